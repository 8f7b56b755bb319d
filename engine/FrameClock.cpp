#include "FrameClock.h"

#include <cmath>

int FrameClock::framesFor(double seconds) {
    if (seconds <= 0) return 0;
    // A small tolerance keeps 0.7 s at 42 frames despite rounding in the product.
    return static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-6));
}
