#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "../../engine/services/TaggedStore.h"

// The preference store over localStorage: each key under its own name with the prefix keyPrefix,
// its value as tagged text ("i:3", "f:42.5", "s:Alice"), written at once. Values are also kept
// in memory, so if storage is unavailable or full the app goes on for the visit.
class WebStore : public TaggedStore {
public:
    // Put before every key by the page (library.js), which also reads the stored players and
    // language before the module is up (boot.js).
    static constexpr std::string_view keyPrefix = "tdt:";

protected:
    const std::string* rawValue(std::string_view key) override;
    void writeRaw(std::string_view key, std::string text) override;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> cache_;
    bool warned_ = false;
};
