#pragma once
#include <string>
#include <string_view>

#include "PreferenceStore.h"

// A preference store that keeps each value as tagged text (see TaggedValue): the typed reads
// and writes are done here; a backend only keeps raw text under keys.
class TaggedStore : public PreferenceStore {
public:
    int getInt(std::string_view key) override;
    float getFloat(std::string_view key) override;
    std::string getString(std::string_view key) override;
    bool hasKey(std::string_view key) override { return rawValue(key) != nullptr; }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

protected:
    // The raw text under a key, or null when the key is absent.
    virtual const std::string* rawValue(std::string_view key) = 0;
    // Keeps raw text under a key.
    virtual void writeRaw(std::string_view key, std::string text) = 0;
};
