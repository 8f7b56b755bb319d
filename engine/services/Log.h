#pragma once
#include <string_view>

// The diagnostic log: single plain-text lines.
class Log {
public:
    virtual ~Log() = default;
    // Writes one line.
    virtual void write(std::string_view line) = 0;
};
