#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "../engine/Exponential.h"

namespace {

// Within a few units in the last place of the C library's exp, from the sounds' fading (a few
// hundredths to a few tens below 0) to the ends of a double's range.
TEST(Exponential, FollowsTheCLibrary) {
    std::vector<double> powers{0.0, -0.0, 1.0, -1.0, -1e-300, 0.5 * std::log(2.0), -0.5 * std::log(2.0), -30.0, -700.0, 700.0};
    std::mt19937 random(3);
    std::uniform_real_distribution<double> fading(-60, 0), wide(-700, 700);
    for (int i = 0; i < 20000; ++i) powers.push_back(fading(random));
    for (int i = 0; i < 20000; ++i) powers.push_back(wide(random));
    for (double x : powers) {
        SCOPED_TRACE(x);
        const double expected = std::exp(x);
        EXPECT_NEAR(Exponential::of(x), expected, 4 * std::numeric_limits<double>::epsilon() * expected);
    }
    EXPECT_EQ(Exponential::of(0), 1.0);
    EXPECT_EQ(Exponential::of(-800), 0.0);
    EXPECT_EQ(Exponential::of(800), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Exponential::of(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
