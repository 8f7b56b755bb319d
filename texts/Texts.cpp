/*
 * Looks a text up by key in the table of the chosen language, and fills its placeholders in one
 * pass from left to right.
 */
#include "Texts.h"

#include "../engine/services/PreferenceStore.h"
#include "../shell/Language.h"

namespace Texts {

std::string_view french(Text key) { return tables::french[static_cast<std::size_t>(key)]; }

std::string_view english(Text key) { return tables::english[static_cast<std::size_t>(key)]; }

std::string_view in(int language, Text key) { return language == Language::english ? english(key) : french(key); }

std::string_view of(PreferenceStore& store, Text key) { return in(store.getInt(Keys::language), key); }

std::string fill(std::string_view text, std::span<const Value> values) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // With no "{" left, close becomes npos too, so one test ends the loop for both a missing
        // and an unclosed brace.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        out += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Value* found = nullptr;
        // The search runs on after a match, so the last of duplicate names wins.
        for (const Value& value : values)
            if (value.name == name) found = &value;
        out += found ? std::string_view(found->text) : text.substr(open, close - open + 1);
        // Inserted values go only to out, so braces inside them are not expanded.
        text.remove_prefix(close + 1);
    }
    out += text;
    return out;
}

}  // namespace Texts
