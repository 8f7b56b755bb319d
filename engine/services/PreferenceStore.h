#pragma once
#include <string>
#include <string_view>

// The persistent key-value store: the app's only saved state. Reads of an absent key, or of a
// key holding another type, yield the type's zero; every write takes effect at once.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // The stored integer, or 0.
    virtual int getInt(std::string_view key) = 0;
    // The stored float, or 0.
    virtual float getFloat(std::string_view key) = 0;
    // The stored string, or the empty string.
    virtual std::string getString(std::string_view key) = 0;
    // Whether the key holds a value of any type.
    virtual bool hasKey(std::string_view key) = 0;
    // Writes an integer, replacing any earlier value.
    virtual void setInt(std::string_view key, int value) = 0;
    // Writes a float, replacing any earlier value.
    virtual void setFloat(std::string_view key, float value) = 0;
    // Writes a string, replacing any earlier value.
    virtual void setString(std::string_view key, std::string_view value) = 0;
};
