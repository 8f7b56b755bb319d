#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/TextKeys.h"

class PreferenceStore;

// The texts by key: the compiled tables, and for a key they leave empty (in the web build, each
// game's own texts, which come in the game's file: GameTextsFile) the text that file brought
// once it has landed. A key nothing brought reads as empty.
class TextBook {
public:
    TextBook(std::span<const std::string_view> french, std::span<const std::string_view> english)
        : french_(french), english_(english) {}
    // The text in a language code: 1 is English, any other value French.
    std::string_view in(int language, Text key) const;
    // Takes the texts of a game's file for the keys the tables leave empty; a text already here
    // stays as it is, so what was handed out stays valid. A damaged file is refused whole
    // (false).
    bool land(std::string_view file);

private:
    std::span<const std::string_view> french_, english_;
    std::vector<std::string> landed_;  // two a key, French then English, once a file has landed
};

// Every word of the interface, by key, from the text tables texts/fr.txt and texts/en.txt.
namespace Texts {
// The French and the English text.
std::string_view french(Text key);
std::string_view english(Text key);
// The text in a language code: 1 is English, any other value French.
std::string_view in(int language, Text key);
// The text in the stored language.
std::string_view of(PreferenceStore& store, Text key);
// Hands a game's texts file over to the app's texts once it has arrived (the game's scene
// builder does, before it builds): its texts answer their keys from then on.
bool land(std::string_view file);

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
