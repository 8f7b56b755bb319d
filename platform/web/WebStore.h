#pragma once
#include <map>
#include <optional>
#include <string>

#include "../../engine/services/PreferenceStore.h"

// The preference store over localStorage: each key under its own name with the prefix "tdt:",
// its value as tagged text ("i:3", "f:42.5", "s:Alice"), written at once. Values are also kept
// in memory, so if storage is unavailable or full the app goes on for the visit.
class WebStore : public PreferenceStore {
public:
    int getInt(std::string_view key) override;
    float getFloat(std::string_view key) override;
    std::string getString(std::string_view key) override;
    bool hasKey(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

private:
    const std::optional<std::string>& raw(std::string_view key);
    void write(std::string_view key, std::string text);
    std::map<std::string, std::optional<std::string>, std::less<>> cache_;
    bool warned_ = false;
};
