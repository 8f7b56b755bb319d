#pragma once

// e^x within a few units in the last place of a double, for the sounds' pitch and fading,
// without the C library's exp and its 2 kB table. Below -708 it is 0.
namespace Exponential {
double of(double x);
}  // namespace Exponential
