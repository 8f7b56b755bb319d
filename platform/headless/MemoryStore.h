#pragma once
#include <map>
#include <string>

#include "../../engine/services/PreferenceStore.h"

// A preference store in memory, holding values in the same tagged text form as the browser's.
class MemoryStore : public PreferenceStore {
public:
    int getInt(std::string_view key) override;
    float getFloat(std::string_view key) override;
    std::string getString(std::string_view key) override;
    bool hasKey(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    // Stores raw text under a key, as a damaged or hand-edited store would hold it.
    void setRaw(std::string_view key, std::string_view text) { values_[std::string(key)] = std::string(text); }
    // Number of keys written.
    std::size_t size() const { return values_.size(); }

private:
    const std::string* find(std::string_view key) const;
    std::map<std::string, std::string, std::less<>> values_;
};
