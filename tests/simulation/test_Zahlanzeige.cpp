#include "Zahlanzeige.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace solar {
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
    Zahlanzeige, RundeTest,
    testing::Values(
        // The double 0.615 lies below 0.615, and its product with 100 in extended precision stays below
        // 61.5; a product rounded to double first would be exactly 61.5 and give 0.62.
        Rundung{0.615, 2, 0.61}, Rundung{0.005, 2, 0.01}, Rundung{0.5555, 2, 0.56},
        // Exact halves go to the even neighbour.
        Rundung{0.5, 0, 0.0}, Rundung{1.5, 0, 2.0}, Rundung{2.5, 0, 2.0}, Rundung{-2.5, 0, -2.0},
        Rundung{0.125, 2, 0.12}, Rundung{0.375, 2, 0.38}, Rundung{0.0625, 3, 0.062}, Rundung{0.77, 2, 0.77},
        Rundung{1.3, 2, 1.3}, Rundung{330, 3, 330}, Rundung{0.0023322, 2, 0.0}, Rundung{-0.001, 2, -0.0},
        Rundung{0.80347, 2, 0.8}, Rundung{1e300, 2, 1e300}));

TEST(Zahlanzeige, RundeLaesstUnendlichUndNaNDurch) {
    EXPECT_EQ(Runde(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Runde(std::numeric_limits<double>::quiet_NaN(), 2)));
}

struct Format {
    double x;
    const char* trenner;
    std::string erwartet;
};

class FormatTest : public testing::TestWithParam<Format> {};

TEST_P(FormatTest, AllgemeinesFormat) {
    const Format& f = GetParam();
    EXPECT_EQ(AllgemeinesFormat(f.x, f.trenner), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Zahlanzeige, FormatTest,
    testing::Values(
        Format{0, ",", "0"}, Format{-0.0, ",", "0"}, Format{330, ",", "330"}, Format{0.77, ",", "0,77"},
        Format{1.3, ",", "1,3"}, Format{1.3, ".", "1.3"}, Format{-0.52, ",", "-0,52"},
        Format{100, ",", "100"}, Format{0.1 + 0.2, ",", "0,3"}, Format{1.0 / 3, ",", "0,333333333333333"},
        Format{2.0 / 3, ",", "0,666666666666667"}, Format{123456789012345.0, ",", "123456789012345"},
        Format{1234567890123456.0, ",", "1,23456789012346E15"}, Format{999999999999999.9, ",", "1E15"},
        Format{1e15, ",", "1E15"}, Format{999999999999999.0, ",", "999999999999999"},
        Format{1e20, ",", "1E20"}, Format{-1.5e20, ",", "-1,5E20"}, Format{1.5e-7, ",", "1,5E-7"},
        Format{1e-5, ",", "0,00001"}, Format{1.25e-5, ",", "0,0000125"}, Format{9.99e-6, ",", "9,99E-6"},
        Format{5e-324, ",", "4,94065645841247E-324"},
        Format{1.7976931348623157e308, ",", "1,79769313486232E308"},
        Format{0.1, "\xd9\xab",
               "0\xd9\xab"
               "1"},
        // Exact ties at the 16th digit go to the even neighbour.
        Format{1000000000000005.0, ",", "1E15"}, Format{1000000000000015.0, ",", "1,00000000000002E15"},
        Format{std::numeric_limits<double>::infinity(), ",", "INF"},
        Format{-std::numeric_limits<double>::infinity(), ",", "-INF"},
        Format{std::numeric_limits<double>::quiet_NaN(), ",", "NAN"}));

TEST(Zahlanzeige, ZahlTextRundetVorDemFormat) {
    struct Fall {
        double x;
        int k;
        std::string erwartet;
    };
    const Fall faelle[] = {{0.615, 2, "0,61"}, {0.005, 2, "0,01"}, {0, 2, "0"},         {330, 3, "330"},
                           {0.77, 2, "0,77"},  {1.3, 2, "1,3"},    {0.0009399, 2, "0"}, {-0.004, 2, "0"},
                           {0.51, 3, "0,51"},  {0.123, 2, "0,12"}, {0.7707, 2, "0,77"}, {1.2999, 2, "1,3"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ZahlText(f.x, f.k, ","), f.erwartet) << f.x << " auf " << f.k;
}

} // namespace
} // namespace solar
