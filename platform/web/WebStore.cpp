/*
 * Reads ask the page once per key and then answer from the cache; writes go to storage and the
 * cache alike.
 */
#include "WebStore.h"

#include <cstdlib>

#include "Bridge.h"

const std::string* WebStore::rawValue(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::optional<std::string> value;
        std::uint32_t size = 0;
        if (char* stored = tdt_storage_get(key.data(), static_cast<std::uint32_t>(key.size()), &size)) {
            value = std::string(stored, size);
            std::free(stored);
        }
        // Absence is cached too, as an empty optional, so a missing key is not asked for again.
        it = cache_.emplace(std::string(key), std::move(value)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void WebStore::writeRaw(std::string_view key, std::string text) {
    const std::string name(key);
    if (!tdt_storage_set(name.data(), static_cast<std::uint32_t>(name.size()), text.data(),
                         static_cast<std::uint32_t>(text.size())) &&
        !warned_) {
        warned_ = true;
        constexpr std::string_view warning = "Storage is unavailable: settings are kept for this visit only.";
        tdt_log(warning.data(), static_cast<std::uint32_t>(warning.size()));
    }
    // Moved only now, because the storage call above still reads the text; this also replaces a
    // cached absence.
    cache_[name] = std::move(text);
}
