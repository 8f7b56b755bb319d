#include "Trigonometry.h"

#include <array>
#include <cmath>

namespace Trigonometry {

namespace {

// Pi / 2 in three parts; the first two hold 33 bits each, so that a whole number of quarter
// turns below 2^20 times either is exact.
constexpr double quarterTurnHigh = 1.57079632673412561417e+00;
constexpr double quarterTurnMiddle = 6.07710050630396597660e-11;
constexpr double quarterTurnLow = 2.02226624879595063154e-21;
constexpr double quartersPerRadian = 6.36619772367581382433e-01;

// The Taylor series' coefficients (-1)^k / (first + 2k)!, k from 0: eight terms reach
// below a double's last place on [-pi/4, pi/4].
constexpr std::array<double, 8> series(int first) {
    std::array<double, 8> terms{};
    double factorial = 1;
    int n = 1;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        while (n < first + 2 * static_cast<int>(k)) factorial *= ++n;
        terms[k] = (k % 2 ? -1 : 1) / factorial;
    }
    return terms;
}
constexpr std::array<double, 8> sineTerms = series(3), cosineTerms = series(2);

// The sum of terms[k] * y^k.
double polynomial(const std::array<double, 8>& terms, double y) {
    double sum = 0;
    for (std::size_t k = terms.size(); k-- > 0;) sum = sum * y + terms[k];
    return sum;
}

// On [-pi/4, pi/4]: x - x^3/3! + x^5/5! ... and 1 - x^2/2! + x^4/4! ...
double sineNear(double x) { return x - x * x * x * polynomial(sineTerms, x * x); }
double cosineNear(double x) { return 1 - x * x * polynomial(cosineTerms, x * x); }

// The angle as a whole number of quarter turns (modulo 4) and what is left, within pi/4.
struct Reduced {
    int quarter;
    double rest;
};
Reduced reduce(double radians) {
    const double quarters = std::floor(radians * quartersPerRadian + 0.5);
    const double rest = ((radians - quarters * quarterTurnHigh) - quarters * quarterTurnMiddle) - quarters * quarterTurnLow;
    return {static_cast<int>(quarters - 4 * std::floor(quarters / 4)), rest};
}

}  // namespace

double sine(double radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const auto [quarter, rest] = reduce(radians);
    switch (quarter) {
        case 0: return sineNear(rest);
        case 1: return cosineNear(rest);
        case 2: return -sineNear(rest);
        default: return -cosineNear(rest);
    }
}

double cosine(double radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const auto [quarter, rest] = reduce(radians);
    switch (quarter) {
        case 0: return cosineNear(rest);
        case 1: return -sineNear(rest);
        case 2: return -cosineNear(rest);
        default: return sineNear(rest);
    }
}

}  // namespace Trigonometry
