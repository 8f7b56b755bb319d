#include "Exponential.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Exponential {

namespace {
// ln 2 / 8 in two parts; the first holds 32 bits, so that k times it is exact for the k used here.
constexpr double eighthLn2High = 6.93147180369123816490e-01 / 8;
constexpr double eighthLn2Low = 1.90821492927058770002e-10 / 8;
constexpr double eighthsPerUnit = 8 * 1.44269504088896338700e+00;

// 2^(j/8) for j from 0 to 7, each the double nearest.
constexpr double eighthPowers[8] = {1.0,
                                    1.0905077326652577,
                                    1.189207115002721,
                                    1.2968395546510096,
                                    1.4142135623730951,
                                    1.5422108254079407,
                                    1.681792830507429,
                                    1.8340080864093424};

// 1 / n! for n from 0 to 8. A plain array: in a build made for size, std::array's operator[]
// stays a call.
struct Series {
    double terms[9];
};
constexpr Series inverseFactorials = [] {
    Series series{};
    double factorial = 1;
    for (int n = 0; n < 9; ++n) {
        if (n > 1) factorial *= n;
        series.terms[n] = 1 / factorial;
    }
    return series;
}();
}  // namespace

// e^x = 2^m 2^(j/8) e^r, with x = (8m + j) ln 2 / 8 + r and |r| at most ln 2 / 16, where nine
// terms of the series for e^r reach below a double's last place.
double of(double x) {
    if (std::isnan(x)) return x;
    // Past these e^x is below the smallest normal double, or above the largest.
    if (x < -708) return 0;
    if (x > 709) return std::numeric_limits<double>::infinity();
    const double k = std::floor(x * eighthsPerUnit + 0.5);
    const double r = (x - k * eighthLn2High) - k * eighthLn2Low;
    const double* f = inverseFactorials.terms;
    // Pairs of terms summed side by side (Estrin's scheme), so that few operations wait on another.
    const double r2 = r * r, r4 = r2 * r2;
    const double series = (f[0] + f[1] * r) + r2 * (f[2] + f[3] * r) +
                          r4 * ((f[4] + f[5] * r) + r2 * (f[6] + f[7] * r) + r4 * f[8]);
    const int eighths = static_cast<int>(k);
    // 2^m, built from its exponent bits: m is between -1022 and 1023 here.
    const std::uint64_t bits = static_cast<std::uint64_t>((eighths >> 3) + 1023) << 52;
    double power;
    std::memcpy(&power, &bits, sizeof power);
    return series * eighthPowers[eighths & 7] * power;
}

}  // namespace Exponential
