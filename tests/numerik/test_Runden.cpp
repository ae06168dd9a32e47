// SPDX-License-Identifier: GPL-3.0-or-later
#include "Runden.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace numerik {
namespace {

struct Rundung {
    double x;
    int k;
    double erwartet;
};

class RundeTest : public testing::TestWithParam<Rundung> {};

TEST_P(RundeTest, RundetImErweitertenFormat) {
    const Rundung& r = GetParam();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Runde(r.x, r.k)), std::bit_cast<std::uint64_t>(r.erwartet))
        << r.x << " auf " << r.k;
}

INSTANTIATE_TEST_SUITE_P(
    Runden, RundeTest,
    testing::Values(
        // The double 0.615 lies below 0.615, and its product with 100 in extended precision stays below
        // 61.5; a product rounded to double first would be exactly 61.5 and give 0.62.
        Rundung{0.615, 2, 0.61}, Rundung{0.005, 2, 0.01}, Rundung{0.5555, 2, 0.56},
        // Exact halves go to the even neighbour.
        Rundung{0.5, 0, 0.0}, Rundung{1.5, 0, 2.0}, Rundung{2.5, 0, 2.0}, Rundung{-2.5, 0, -2.0},
        Rundung{0.125, 2, 0.12}, Rundung{0.375, 2, 0.38}, Rundung{0.0625, 3, 0.062}, Rundung{0.77, 2, 0.77},
        Rundung{1.3, 2, 1.3}, Rundung{330, 3, 330}, Rundung{0.0023322, 2, 0.0}, Rundung{-0.001, 2, -0.0},
        Rundung{0.80347, 2, 0.8}, Rundung{1e300, 2, 1e300}));

TEST(Runden, RundeLaesstUnendlichUndNaNDurch) {
    EXPECT_EQ(Runde(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Runde(std::numeric_limits<double>::quiet_NaN(), 2)));
}

} // namespace
} // namespace numerik
