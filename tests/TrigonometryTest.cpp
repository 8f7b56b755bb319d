#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "../engine/Trigonometry.h"

namespace {

// Within a few units in the last place of the C library's values, which are within one, over
// the angles the app turns: the arrow's degrees, the markers' places and the music's phases.
TEST(Trigonometry, FollowsTheCLibrary) {
    std::vector<double> angles{0.0, -0.0, 1e-300, std::numbers::pi / 4, std::numbers::pi / 2, std::numbers::pi,
                               -std::numbers::pi, 2 * std::numbers::pi, 1e5 * std::numbers::pi, -12345.678};
    std::mt19937 random(2);
    std::uniform_real_distribution<double> small(-10, 10), wide(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) angles.push_back(small(random));
    for (int i = 0; i < 20000; ++i) angles.push_back(wide(random));
    for (double angle : angles) {
        SCOPED_TRACE(angle);
        EXPECT_NEAR(Trigonometry::sine(angle), std::sin(angle), 4 * std::numeric_limits<double>::epsilon());
        EXPECT_NEAR(Trigonometry::cosine(angle), std::cos(angle), 4 * std::numeric_limits<double>::epsilon());
    }
    // Whole quarter turns land on the axes' exact values as closely as the C library's.
    EXPECT_EQ(Trigonometry::cosine(0), 1.0);
    EXPECT_EQ(Trigonometry::sine(std::numbers::pi / 2), 1.0);
}

TEST(Trigonometry, AnAngleThatIsNoNumberGivesNoNumber) {
    for (double angle : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(Trigonometry::sine(angle)));
        EXPECT_TRUE(std::isnan(Trigonometry::cosine(angle)));
    }
}

}  // namespace
