#pragma once

// e^x within a few units in the last place of a double, for the sounds' fading, without the
// C library's exp and its 2 kB table.
namespace Exponential {
double of(double x);
}  // namespace Exponential
