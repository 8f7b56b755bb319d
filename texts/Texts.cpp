/*
 * Looks a text up by key and language, in the compiled tables first and then among the texts
 * landed at run time. The free functions of Texts share one book, made on first use, so lookups
 * after a land see what it brought. Filling placeholders needs no book.
 */
#include "Texts.h"

#include "../engine/services/PreferenceStore.h"
#include "../shell/Language.h"
#include "GameTextsFile.h"

std::string_view TextBook::in(int language, Text key) const {
    const auto index = static_cast<std::size_t>(key);
    const bool english = language == Language::english;
    // Only the French length is checked, so the English table must be at least as long.
    if (index >= french_.size()) return {};
    const std::string_view compiled = english ? english_[index] : french_[index];
    if (!compiled.empty() || landed_.empty()) return compiled;
    // Key 7 has its French at 14 and its English at 15, as land stores them.
    return landed_[2 * index + (english ? 1 : 0)];
}

bool TextBook::land(std::string_view file) {
    const auto entries = GameTextsFile::parse(file, french_.size());
    if (!entries) return false;
    // Sized once for all keys: a later resize could move the strings and leave views already
    // handed out dangling.
    if (landed_.empty()) landed_.resize(2 * french_.size());
    for (const GameTextsFile::Entry& entry : *entries) {
        std::string& french = landed_[2 * entry.key];
        std::string& english = landed_[2 * entry.key + 1];
        if (french.empty() && english.empty()) {
            french = entry.french;
            english = entry.english;
        }
    }
    return true;
}

namespace Texts {

namespace {
TextBook& book() {
    static TextBook texts(std::span(tables::french, textCount), std::span(tables::english, textCount));
    return texts;
}
}  // namespace

std::string_view french(Text key) { return book().in(Language::french, key); }

std::string_view english(Text key) { return book().in(Language::english, key); }

std::string_view in(int language, Text key) { return book().in(language, key); }

bool land(std::string_view file) { return book().land(file); }

std::string_view of(PreferenceStore& store, Text key) { return in(store.getInt(Keys::language), key); }

std::string fill(std::string_view text, std::span<const Value> values) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // An open brace that is never closed ends the search, and the rest is copied as it stands.
        if (close == std::string_view::npos) break;
        out += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Value* found = nullptr;
        for (const Value& value : values)
            if (value.name == name) found = &value;
        out += found ? std::string_view(found->text) : text.substr(open, close - open + 1);
        // Moves past the placeholder in the source text, so braces inside a value are not filled
        // in turn.
        text.remove_prefix(close + 1);
    }
    out += text;
    return out;
}

}  // namespace Texts
