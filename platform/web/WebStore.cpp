#include "WebStore.h"

#include <cstdlib>

#include "../../engine/services/TaggedValue.h"
#include "Bridge.h"

const std::optional<std::string>& WebStore::raw(std::string_view key) {
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    std::optional<std::string> value;
    if (char* stored = tdt_storage_get(std::string(key).c_str())) {
        value = stored;
        std::free(stored);
    }
    return cache_.emplace(std::string(key), std::move(value)).first->second;
}

void WebStore::write(std::string_view key, std::string text) {
    const std::string name(key);
    if (!tdt_storage_set(name.c_str(), text.c_str()) && !warned_) {
        warned_ = true;
        tdt_log("Storage is unavailable: settings are kept for this visit only.");
    }
    cache_[name] = std::move(text);
}

int WebStore::getInt(std::string_view key) {
    const auto& text = raw(key);
    return text ? TaggedValue::toInt(*text).value_or(0) : 0;
}

float WebStore::getFloat(std::string_view key) {
    const auto& text = raw(key);
    return text ? TaggedValue::toFloat(*text).value_or(0.0f) : 0.0f;
}

std::string WebStore::getString(std::string_view key) {
    const auto& text = raw(key);
    return text ? TaggedValue::toString(*text).value_or("") : "";
}

bool WebStore::hasKey(std::string_view key) { return raw(key).has_value(); }

void WebStore::setInt(std::string_view key, int value) { write(key, TaggedValue::ofInt(value)); }

void WebStore::setFloat(std::string_view key, float value) { write(key, TaggedValue::ofFloat(value)); }

void WebStore::setString(std::string_view key, std::string_view value) { write(key, TaggedValue::ofString(value)); }
