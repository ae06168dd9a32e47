// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahlanzeige.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace text {
namespace {

// A number, the separator to write it with, and the complete text expected.
struct Format {
    double x;
    const char* trenner;
    std::string erwartet;
};

class FormatTest : public testing::TestWithParam<Format> {};

TEST_P(FormatTest, AllgemeinesFormat) {
    const Format& f = GetParam();
    // The whole text is compared, so digits, separator, sign and the form of the exponent all have
    // to agree.
    EXPECT_EQ(AllgemeinesFormat(f.x, f.trenner), f.erwartet);
}

// Numbers are cut to 15 significant digits by rounding: 1234567890123456 has 16, its last digit 6
// rounds the one before up, and the result needs an exponent, 1,23456789012346E15. 999999999999999
// has exactly 15 and stays plain, as 1e-5 does at the lower end. The exponent has neither a plus
// sign nor leading zeros. Negative zero is shown as "0", whereas negative infinity keeps its sign.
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

// Rounding to k decimals happens before the text is made, so the 15 digits of the format no longer
// show the remainder: 0.7707 with k = 2 becomes 0.77 and then "0,77".
TEST(Zahlanzeige, ZahlTextRundetVorDemFormat) {
    struct Fall {
        double x;
        int k;
        std::string erwartet;
    };
    // 0.615 gives "0,61" because its double lies just below 0.615, while the double of 0.005 lies
    // just above and gives "0,01". 0.0009399 vanishes to "0" without decimals, since zeros are not
    // filled up to k places.
    const Fall faelle[] = {{0.615, 2, "0,61"}, {0.005, 2, "0,01"}, {0, 2, "0"},         {330, 3, "330"},
                           {0.77, 2, "0,77"},  {1.3, 2, "1,3"},    {0.0009399, 2, "0"}, {-0.004, 2, "0"},
                           {0.51, 3, "0,51"},  {0.123, 2, "0,12"}, {0.7707, 2, "0,77"}, {1.2999, 2, "1,3"}};
    // The message names x and k, because the rows run in one loop and the line number alone would
    // not show which one failed.
    for (const Fall& f : faelle)
        EXPECT_EQ(ZahlText(f.x, f.k, ","), f.erwartet) << f.x << " auf " << f.k;
}

// The 15 digits come from the exact binary value: exact ties at the 16th digit go to the even
// neighbour, and doubles within 1e-20 of a tie fall on their own side of it.
INSTANTIATE_TEST_SUITE_P(
    Exakt, FormatTest,
    testing::Values(Format{1234567890123445.0, ",", "1,23456789012344E15"},
                    Format{1234567890123455.0, ",", "1,23456789012346E15"},
                    Format{8552471285.078125, ",", "8552471285,07812"},
                    Format{19879583691.71875, ",", "19879583691,7188"},
                    Format{0x1.c04770dc99c2dp+2, ",", "7,00436040442496"},      // above the tie
                    Format{0x1.5141307237fd5p+19, ",", "690697,513942714"},     // above
                    Format{0x1.c8724d7902c11p+25, ",", "59827354,9453965"},     // below
                    Format{0x1.57f140621cd6cp-11, ",", "0,000656018044777812"}, // below
                    Format{0x1.4f8b588e368eep-17, ",", "0,00001"}, // rounds up into the plain notation
                    Format{0x1p-1022, ",", "2,2250738585072E-308"},
                    Format{0x0.fffffffffffffp-1022, ",", "2,2250738585072E-308"},
                    Format{0x1p+1023, ",", "8,98846567431158E307"},
                    Format{0x1p-30, ",", "9,31322574615479E-10"},
                    Format{0x1p+60, ",", "1,15292150460685E18"}));

} // namespace
} // namespace text
