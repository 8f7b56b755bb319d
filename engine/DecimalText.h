#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Floats written as decimal text and read back, exactly as the C library's "%.<n>g", "%.<n>f"
// and strtof do for the forms the app writes and the page sends, without pulling the C
// library's formatted printing and scanning (and their long-double arithmetic) into the module.
// Both directions are exact: digits are worked out from the float's binary value, and a
// decimal is rounded to the nearest float, ties to even.
namespace DecimalText {

// The text of printf's "%.<significant>g": 9 digits round-trip every float.
std::string general(float value, int significant);
// The text of printf's "%.<decimals>f".
std::string fixed(float value, int decimals);

// A number read from the start of a text.
struct Reading {
    float value = 0;
    std::size_t length = 0;  // characters read; 0 when the text does not start with a number
};
// Reads the longest decimal number at the start of text: an optional sign, digits with an
// optional fraction, then an optional exponent ("-0.5", "42", ".5", "1e-05"). Out of range
// reads as an infinity or zero, as strtof does.
Reading read(std::string_view text);

}  // namespace DecimalText
