#include "WebStore.h"

#include <cstdlib>

#include "Bridge.h"

const std::string* WebStore::rawValue(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::optional<std::string> value;
        if (char* stored = tdt_storage_get(std::string(key).c_str())) {
            value = stored;
            std::free(stored);
        }
        it = cache_.emplace(std::string(key), std::move(value)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void WebStore::writeRaw(std::string_view key, std::string text) {
    const std::string name(key);
    if (!tdt_storage_set(name.c_str(), text.c_str()) && !warned_) {
        warned_ = true;
        tdt_log("Storage is unavailable: settings are kept for this visit only.");
    }
    cache_[name] = std::move(text);
}
