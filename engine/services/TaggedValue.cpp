#include "TaggedValue.h"

#include <cmath>
#include <limits>

#include "../DecimalText.h"

namespace TaggedValue {

std::string ofInt(int value) { return std::string(intTag) + std::to_string(value); }

// Nine significant digits read back as the same float.
std::string ofFloat(float value) { return std::string(floatTag) + DecimalText::general(value, 9); }

std::string ofString(std::string_view value) { return std::string(stringTag) + std::string(value); }

static std::optional<std::string> payload(std::string_view text, std::string_view tag) {
    if (text.substr(0, tag.size()) != tag) return std::nullopt;
    return std::string(text.substr(tag.size()));
}

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

// Moves past a run of decimal digits; false if there was none.
bool digits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && digit(text[count])) ++count;
    text.remove_prefix(count);
    return count > 0;
}

// The whole text is a decimal integer: an optional minus sign, then digits. Nothing else
// (no space, no hex, no plus sign, nothing after a NUL) is a value the app writes.
bool isDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return digits(text) && text.empty();
}

// The whole text is a decimal number: an integer part, an optional fraction and an optional
// exponent ("42", "-0.5", "1e-05"), as the store writes floats.
bool isDecimalNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const bool whole = digits(text);
    bool fraction = false;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = digits(text);
    }
    if (!whole && !fraction) return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
        if (!digits(text)) return false;
    }
    return text.empty();
}
}  // namespace

std::optional<int> toInt(std::string_view text) {
    auto value = payload(text, intTag);
    if (!value || !isDecimalInteger(*value)) return std::nullopt;
    std::string_view digits = *value;
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    // Accumulated as a negative number, whose range reaches the smallest int.
    long long number = 0;
    for (char c : digits) {
        number = number * 10 - (c - '0');
        if (number < std::numeric_limits<int>::min()) return std::nullopt;
    }
    if (!negative && number < -std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(negative ? number : -number);
}

std::optional<float> toFloat(std::string_view text) {
    auto value = payload(text, floatTag);
    if (!value || !isDecimalNumber(*value)) return std::nullopt;
    const float number = DecimalText::read(*value).value;
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<std::string> toString(std::string_view text) { return payload(text, stringTag); }

}  // namespace TaggedValue
