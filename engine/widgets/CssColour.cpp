#include "CssColour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

static int channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

std::string cssColour(Colour colour) {
    char text[64];
    std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %.3g)", channel(colour.r), channel(colour.g),
                  channel(colour.b), static_cast<double>(std::clamp(colour.a, 0.0f, 1.0f)));
    return text;
}
