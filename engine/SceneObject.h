#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "View.h"

class Component;
class Widget;
class World;

// A point or offset on screen, in CSS pixels.
struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// One node of the scene tree: a name, its own shown/hidden flag, a parent and children,
// components, CSS classes for its look and, where a game needs geometry, a position and a
// rotation about the axis through the screen. Each object is one element of the page.
class SceneObject {
public:
    SceneObject(World& world, std::string name, SceneObject* parent);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The object's name; tests and readers find it by this name.
    const std::string& name() const { return name_; }
    // The scene tree the object belongs to.
    World& world() const { return *world_; }
    // The parent, or null for a root.
    SceneObject* parent() const { return parent_; }
    // The children, in order.
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    // Creates a child at the end of the children. Its name must be new to its naming scope:
    // the scene (the root above it), or the nearest ancestor that holds its own names. A name
    // already there is reported to the scene tree (World::reportDuplicateNames).
    SceneObject& createChild(std::string name);
    // Makes the object a naming scope of its own: the names under it are unique under it, and
    // may stand again under another such object (one block of player markers per count).
    // Called before its children are created.
    void holdOwnNames() { holdsNames_ = true; }
    // Moves this object under another parent, at the end of its children.
    void setParent(SceneObject& parent);

    // Its own shown flag.
    bool activeSelf() const { return active_; }
    // Shown, and every ancestor shown too.
    bool activeInHierarchy() const;
    // Shows or hides the object with everything under it.
    void setActive(bool active);

    // Adds a CSS class that gives the object its look; returns the object for chaining.
    SceneObject& addClass(std::string_view name) { return setClass(name, true); }
    // Adds or removes a CSS class.
    SceneObject& setClass(std::string_view name, bool on);
    // Whether the object has the class.
    bool hasClass(std::string_view name) const;

    // Position relative to the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    // Rotation in degrees, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    // Adds a component of type T constructed from args.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    // The first component of type T, or null.
    template <class T>
    T* getComponent() const;
    // The components, in the order added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components that are widgets, in the order added; known from when each is attached.
    const std::vector<Widget*>& widgets() const { return widgets_; }

    // The first descendant with this name, depth first, or null.
    SceneObject* findDescendant(std::string_view name) const;

    // Marks the object and everything under it for removal at the end of the frame. From now
    // on lookups by name or type no longer find it.
    void destroy();
    // Whether destroy has been called on it or an ancestor.
    bool destroyed() const { return destroyed_; }

    // The page element that shows the object; it is created when the object is first drawn.
    ElementId element() const { return element_; }
    // Asks for the object to be redrawn at the end of the frame.
    void requestRender();
    // Asks the page to scroll the object into sight once this frame is drawn.
    void reveal();

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void markDestroyed();

    SceneObject* nameScope() const;
    void enterScope(SceneObject& scope);
    void leaveScope();

    World* world_;
    std::string name_;
    SceneObject* parent_;
    // The names under a scope (a root, or an object that holds its own names). Declared before
    // the children, so it outlives them as they leave it.
    bool holdsNames_ = false;
    std::map<std::string, const SceneObject*, std::less<>> names_;
    SceneObject* scope_ = nullptr;  // where this object's name is registered
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Widget*> widgets_;
    bool active_ = true;
    bool destroyed_ = false;

    // What the page shows, and what changed since it was last drawn.
    std::map<std::string, bool, std::less<>> classes_;
    std::vector<std::string> changedClasses_;
    Vec2 position_;
    float rotation_ = 0;
    bool hasGeometry_ = false;
    bool geometryChanged_ = false;
    bool activeChanged_ = true;
    bool parentChanged_ = false;
    bool renderQueued_ = false;
    bool elementCreated_ = false;
    bool revealPending_ = false;
    // When the object last appeared (built or shown), for the tap guard; not set for what was
    // on screen when the app opened.
    bool appeared_ = false;
    std::uint64_t appearedAt_ = 0;
    void noteAppeared();

public:
    // Treats the object as having just appeared, so its controls ignore taps for a moment:
    // what a closing window uncovers is as new under the finger as what a window shows.
    void noteUncovered();

private:
    ElementId element_ = 0;
};

#include "Component.h"

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}
