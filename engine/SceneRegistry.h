#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Callback.h"

class SceneObject;

// How one scene is made: the packaged files it needs before it can show (fetched during a
// background load) and the builder that creates its objects under the scene root.
struct SceneDefinition {
    std::vector<std::string> assets;
    Callback<void(SceneObject& root)> build;
};

// The scenes the app knows, by name.
class SceneRegistry {
public:
    // Registers a scene under a name.
    void add(std::string name, SceneDefinition definition) { scenes_[std::move(name)] = std::move(definition); }
    // The scene of that name, or null.
    const SceneDefinition* find(std::string_view name) const {
        auto it = scenes_.find(name);
        return it == scenes_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, SceneDefinition, std::less<>> scenes_;
};
