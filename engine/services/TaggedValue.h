#pragma once
#include <optional>
#include <string>
#include <string_view>

// How a preference value is written as text: a one-letter type tag, a colon, then the value
// ("i:3", "f:42.5", "s:Alice"). Both stores use it; the web store keeps it in localStorage.
namespace TaggedValue {
// The tag that starts each type's text. The page reads stored values before the module is up
// with these (the web build writes them into web/boot.js).
inline constexpr std::string_view intTag = "i:";
inline constexpr std::string_view floatTag = "f:";
inline constexpr std::string_view stringTag = "s:";

// Text for an integer.
std::string ofInt(int value);
// Text for a float.
std::string ofFloat(float value);
// Text for a string.
std::string ofString(std::string_view value);
// The integer held by text, if it is a well-formed integer entry.
std::optional<int> toInt(std::string_view text);
// The float held by text, if it is a well-formed float entry.
std::optional<float> toFloat(std::string_view text);
// The string held by text, if it is a string entry.
std::optional<std::string> toString(std::string_view text);
}  // namespace TaggedValue
