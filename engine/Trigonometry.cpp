#include "Trigonometry.h"

#include <cmath>

namespace Trigonometry {

namespace {

// Pi / 2 in three parts; the first two hold 33 bits each, so that a whole number of quarter
// turns below 2^20 times either is exact.
constexpr double quarterTurnHigh = 1.57079632673412561417e+00;
constexpr double quarterTurnMiddle = 6.07710050630396597660e-11;
constexpr double quarterTurnLow = 2.02226624879595063154e-21;
constexpr double quartersPerRadian = 6.36619772367581382433e-01;

// The Taylor series' coefficients (-1)^k / (first + 2k)!, k from 0: on [-pi/4, pi/4] seven
// terms of the sine's and eight of the cosine's reach below a double's last place. A plain
// array: in a build made for size, std::array's operator[] stays a call.
struct Series {
    double terms[8];
};
constexpr Series series(int first) {
    Series series{};
    double factorial = 1;
    int n = 1;
    for (int k = 0; k < 8; ++k) {
        while (n < first + 2 * k) factorial *= ++n;
        series.terms[k] = (k % 2 ? -1 : 1) / factorial;
    }
    return series;
}
constexpr Series sineSeries = series(3), cosineSeries = series(2);

// The sine of radians plus `shift` quarter turns, in one function with the series written out,
// so that the music's synthesis, which asks for one a sample, stays quick in a build made for
// size.
double shifted(double radians, int shift) {
    if (!std::isfinite(radians)) return radians - radians;
    const double quarters = std::floor(radians * quartersPerRadian + 0.5);
    const double x = ((radians - quarters * quarterTurnHigh) - quarters * quarterTurnMiddle) - quarters * quarterTurnLow;
    // The whole quarter turns modulo 4, exact for any double.
    const int quarter = (static_cast<int>(quarters - 4 * std::floor(quarters / 4)) + shift) & 3;
    const double y = x * x;
    const double* s = sineSeries.terms;
    const double* c = cosineSeries.terms;
    const double value = quarter & 1
        ? 1 - y * (c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * (c[4] + y * (c[5] + y * (c[6] + y * c[7])))))))
        : x - x * y * (s[0] + y * (s[1] + y * (s[2] + y * (s[3] + y * (s[4] + y * (s[5] + y * s[6]))))));
    return quarter & 2 ? -value : value;
}

}  // namespace

double sine(double radians) { return shifted(radians, 0); }

double cosine(double radians) { return shifted(radians, 1); }

}  // namespace Trigonometry
