/*
 * Stores typed preferences as tagged text. The setters encode through TaggedValue and pass the
 * text to setRaw; the getters find the text and decode it, falling back to zero or an empty
 * string.
 */
#include "MemoryStore.h"

#include "../../engine/services/TaggedValue.h"

const std::string* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int MemoryStore::getInt(std::string_view key) {
    const std::string* text = find(key);
    // A missing key and text that does not decode as an int both give 0; hasKey tells them apart,
    // as it looks only for the key.
    return text ? TaggedValue::toInt(*text).value_or(0) : 0;
}

float MemoryStore::getFloat(std::string_view key) {
    const std::string* text = find(key);
    return text ? TaggedValue::toFloat(*text).value_or(0.0f) : 0.0f;
}

std::string MemoryStore::getString(std::string_view key) {
    const std::string* text = find(key);
    return text ? TaggedValue::toString(*text).value_or("") : "";
}

bool MemoryStore::hasKey(std::string_view key) { return find(key) != nullptr; }

void MemoryStore::setInt(std::string_view key, int value) { setRaw(key, TaggedValue::ofInt(value)); }

void MemoryStore::setFloat(std::string_view key, float value) { setRaw(key, TaggedValue::ofFloat(value)); }

void MemoryStore::setString(std::string_view key, std::string_view value) { setRaw(key, TaggedValue::ofString(value)); }
