#include "TaggedValue.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace TaggedValue {

std::string ofInt(int value) { return "i:" + std::to_string(value); }

std::string ofFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(value));
    return text;
}

std::string ofString(std::string_view value) { return "s:" + std::string(value); }

static std::optional<std::string> payload(std::string_view text, char tag) {
    if (text.size() < 2 || text[0] != tag || text[1] != ':') return std::nullopt;
    return std::string(text.substr(2));
}

std::optional<int> toInt(std::string_view text) {
    auto digits = payload(text, 'i');
    if (!digits || digits->empty() || std::isspace(static_cast<unsigned char>(digits->front()))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(digits->c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> toFloat(std::string_view text) {
    auto digits = payload(text, 'f');
    if (!digits || digits->empty() || std::isspace(static_cast<unsigned char>(digits->front()))) return std::nullopt;
    char* end = nullptr;
    float value = std::strtof(digits->c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> toString(std::string_view text) { return payload(text, 's'); }

}  // namespace TaggedValue
