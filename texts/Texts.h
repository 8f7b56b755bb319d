#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/TextKeys.h"

class PreferenceStore;

// Every word of the interface, by key, from the text tables texts/fr.txt and texts/en.txt.
namespace Texts {
// The French and the English text.
std::string_view french(Text key);
std::string_view english(Text key);
// The text in a language code: 1 is English, any other value French.
std::string_view in(int language, Text key);
// The text in the stored language.
std::string_view of(PreferenceStore& store, Text key);

// A value for a {name} placeholder.
struct Value {
    std::string_view name;
    std::string text;
};
// The text with each {name} replaced by its value; a placeholder without one is left as it is.
std::string fill(std::string_view text, std::span<const Value> values);
inline std::string fill(std::string_view text, std::initializer_list<Value> values) {
    return fill(text, std::span<const Value>(values.begin(), values.size()));
}

namespace tables {
extern const std::string_view french[];
extern const std::string_view english[];
}  // namespace tables
}  // namespace Texts
