/*
 * Turns typed preference reads and writes into tagged text: setters encode through TaggedValue and
 * pass the result to writeRaw, getters decode what rawValue finds.
 */
#include "TaggedStore.h"

#include "../Utf8.h"
#include "TaggedValue.h"

int TaggedStore::getInt(std::string_view key) {
    const std::string* text = rawValue(key);
    // A missing key and an entry that toInt rejects both end as 0: "f:42.5" has the wrong tag,
    // "i:3x" has text after its digits.
    return text ? TaggedValue::toInt(*text).value_or(0) : 0;
}

float TaggedStore::getFloat(std::string_view key) {
    const std::string* text = rawValue(key);
    return text ? TaggedValue::toFloat(*text).value_or(0.0f) : 0.0f;
}

std::string TaggedStore::getString(std::string_view key) {
    const std::string* text = rawValue(key);
    // Stored text may have been edited outside the app: it comes back well-formed.
    return text ? Utf8::wellFormed(TaggedValue::toString(*text).value_or("")) : "";
}

void TaggedStore::setInt(std::string_view key, int value) { writeRaw(key, TaggedValue::ofInt(value)); }

void TaggedStore::setFloat(std::string_view key, float value) { writeRaw(key, TaggedValue::ofFloat(value)); }

void TaggedStore::setString(std::string_view key, std::string_view value) { writeRaw(key, TaggedValue::ofString(value)); }
