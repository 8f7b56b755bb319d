/*
 * Writes a colour as CSS text, clamping each part to 0 to 1 first.
 */
#include "CssColour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "../DecimalText.h"

// Rounds to nearest: 0.5 becomes 127.5, then 128.
static int channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

std::string cssColour(Colour colour) {
    return "rgba(" + std::to_string(channel(colour.r)) + ", " + std::to_string(channel(colour.g)) + ", " +
           std::to_string(channel(colour.b)) + ", " + DecimalText::general(std::clamp(colour.a, 0.0f, 1.0f), 3) + ")";
}
