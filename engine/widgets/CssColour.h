#pragma once
#include <string>

#include "../Colour.h"

// The CSS form of a colour, "rgba(r, g, b, a)" with channels from 0 to 255.
std::string cssColour(Colour colour);
