#pragma once
#include <map>
#include <string>

#include "../../engine/services/TaggedStore.h"

// A preference store in memory, holding values in the same tagged text form as the browser's.
class MemoryStore : public TaggedStore {
public:
    // Stores raw text under a key, as a damaged or hand-edited store would hold it.
    void setRaw(std::string_view key, std::string_view text) { writeRaw(key, std::string(text)); }
    // Number of keys written.
    std::size_t size() const { return values_.size(); }

protected:
    const std::string* rawValue(std::string_view key) override {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    void writeRaw(std::string_view key, std::string text) override { values_[std::string(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};
