#pragma once

// A colour with red, green, blue and alpha channels from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Colour&, const Colour&) = default;
};
