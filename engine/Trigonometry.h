#pragma once

// Sine and cosine of an angle in radians, within about one unit in the last place of a double
// for angles up to a million radians, without the C library's reduction of huge angles
// (which is most of its code in the module). Past that the result stays between -1 and 1 and
// loses precision; nothing the app turns comes near.
namespace Trigonometry {
double sine(double radians);
double cosine(double radians);
}  // namespace Trigonometry
