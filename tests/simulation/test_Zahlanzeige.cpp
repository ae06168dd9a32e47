// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahlanzeige.h"

#include "Dezimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <version>

namespace solar {
namespace {

// One rounding case: x rounded to k decimals has to come out as erwartet, down to the last bit.
struct Rundung {
    double x;
    int k;
    double erwartet;
};

// The body is empty because the cases share no set-up; TestWithParam only hands the current row to
// the test through GetParam().
class RundeTest : public testing::TestWithParam<Rundung> {};

TEST_P(RundeTest, RundetImErweitertenFormat) {
    const Rundung& r = GetParam();
    // Bits are compared instead of values because 0.0 == -0.0 holds for doubles. The row {-0.001,
    // 2, -0.0} demands that a negative number rounded away to nothing keeps its sign, which a
    // plain EXPECT_EQ could not tell apart.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Runde(r.x, r.k)), std::bit_cast<std::uint64_t>(r.erwartet))
        << r.x << " auf " << r.k;
}

// An exact half can only arise where x is a finite binary fraction: 0.125 * 100 = 12.5 goes to 12
// and gives 0.12, 0.375 * 100 = 37.5 goes to 38 and gives 0.38. 0.005 is no such tie, since its
// double lies slightly above 0.005, so the product exceeds 0.5 and rounds up to 0.01. The row
// 1e300 checks that scaling by 100 and back leaves a huge value unchanged.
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
    // NaN compares unequal to itself, so EXPECT_EQ would fail even on a correct result; isnan is
    // the check that works.
    EXPECT_TRUE(std::isnan(Runde(std::numeric_limits<double>::quiet_NaN(), 2)));
}

struct Format {
    double x;
    // The separator is a string and not a char because it may take several bytes in UTF-8, as the
    // two-byte "\xd9\xab" in the table does.
    const char* trenner;
    std::string erwartet;
};

class FormatTest : public testing::TestWithParam<Format> {};

TEST_P(FormatTest, AllgemeinesFormat) {
    const Format& f = GetParam();
    // Both the digits and the notation are checked as one text, so a superfluous trailing zero or
    // a sign on zero fails as well.
    EXPECT_EQ(AllgemeinesFormat(f.x, f.trenner), f.erwartet);
}

// The text carries at most 15 significant digits without trailing zeros: 0.1 + 0.2 is
// 0.30000000000000004 as a double and becomes "0,3". The notation is chosen after rounding, so
// 999999999999999.9 turns into 1E15 although the number itself is below that limit. At the small
// end 1e-5 is still written plainly, while 9.99e-6 gets an exponent. The literal with the two-byte
// separator is split because a hex escape would otherwise swallow the digit 1 that follows.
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

// The two steps are tested together: the value is rounded to k decimals first, then written in the
// general format. 0.615 with k = 2 therefore shows "0,61", as the rounding table above has it, and
// -0.004 becomes a negative zero that is shown as "0" without a sign.
TEST(Zahlanzeige, ZahlTextRundetVorDemFormat) {
    struct Fall {
        double x;
        int k;
        std::string erwartet;
    };
    // k is an upper limit on the decimals, not a fixed width: 330 with k = 3 stays "330", and
    // 1.2999 with k = 2 rounds to 1.3 and is not padded to "1,30".
    const Fall faelle[] = {{0.615, 2, "0,61"}, {0.005, 2, "0,01"}, {0, 2, "0"},         {330, 3, "330"},
                           {0.77, 2, "0,77"},  {1.3, 2, "1,3"},    {0.0009399, 2, "0"}, {-0.004, 2, "0"},
                           {0.51, 3, "0,51"},  {0.123, 2, "0,12"}, {0.7707, 2, "0,77"}, {1.2999, 2, "1,3"}};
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

// A double and its shortest text that still reads back as the same double. There is no separator
// here, since this text is written with a point.
struct Kurz {
    double x;
    std::string erwartet;
};

class KuerzesterText : public testing::TestWithParam<Kurz> {};

TEST_P(KuerzesterText, WieToChars) {
    const Kurz& k = GetParam();
    // The failing value is printed as a hexadecimal float, which shows its exact bits; the default
    // six digits would make neighbouring doubles look alike.
    EXPECT_EQ(dezimal::KuerzesterText(k.x), k.erwartet) << std::hexfloat << k.x;
}

// The length of the whole text decides between the notations, and an exponent has at least two
// digits. 0.0001 takes six characters against five for "1e-04", so the exponent wins; 0.001 and
// "1e-03" both take five, so the plain form stays. For 2^60 the shortest digits padded with zeros
// would be 1152921504606847000, equally long as the exact 1152921504606846976, which is what is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Zahlanzeige, KuerzesterText,
    testing::Values(Kurz{0x1p-1074, "5e-324"}, Kurz{0x1p-1073, "1e-323"},
                    Kurz{0x1.fffffffffffffp+1023, "1.7976931348623157e+308"},
                    Kurz{0x1p-1022, "2.2250738585072014e-308"},
                    Kurz{0x0.fffffffffffffp-1022, "2.225073858507201e-308"},
                    Kurz{0x1p-44, "5.684341886080802e-14"}, Kurz{0.1 + 0.2, "0.30000000000000004"},
                    Kurz{0x1.0000000000001p+0, "1.0000000000000002"},
                    // Plain or with an exponent, whichever is shorter; plain on a tie.
                    Kurz{1e4, "10000"}, Kurz{1e5, "1e+05"}, Kurz{0.001, "0.001"}, Kurz{0.0001, "1e-04"},
                    Kurz{0x1.02cbc4d6cba8dp-13, "0.00012340353597424907"},
                    Kurz{0x1.9e1df6d0c7c14p-17, "1.2341649751555459e-05"}, Kurz{123381120.0, "123381120"},
                    Kurz{1234128544.0, "1234128544"}, Kurz{1e20, "1e+20"}, Kurz{1e23, "1e+23"},
                    Kurz{1e-6, "1e-06"}, Kurz{0x1.1e7f4fa6b17c3p+50, "1260028490860016.8"},
                    // Plain integers are exact: as short as the shortest digits with zeros, and nearer.
                    Kurz{0x1p+53, "9007199254740992"}, Kurz{0x1p+60, "1152921504606846976"},
                    Kurz{0x1p+63, "9223372036854775808"}, Kurz{3, "3"}, Kurz{1338, "1338"}, Kurz{-10, "-10"},
                    Kurz{0.01, "0.01"}, Kurz{0, "0"}, Kurz{-0.0, "-0"},
                    Kurz{std::numeric_limits<double>::infinity(), "inf"},
                    Kurz{-std::numeric_limits<double>::infinity(), "-inf"}));

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Takes the standard library's own shortest conversion as the reference, and so is compiled only
// where the feature macro reports std::to_chars for floating-point numbers. The generator has a
// fixed seed, so a run can be repeated with the same library.
TEST(Zahlanzeige, KuerzesterTextGleichToChars) {
    // Bit patterns of the whole range, log-uniform loads as the calculator meets them, and integers.
    std::mt19937_64 zufall(4711);
    // These are powers of ten, not values: 10 to the power of -9 up to 5 spreads the loads from
    // 1e-9 to 1e5 with each decade equally likely.
    std::uniform_real_distribution<double> exponent(-9, 5);
    // The remainder of i selects the kind of number, so each of the three kinds gets 100000
    // values.
    for (int i = 0; i < 300000; ++i) {
        double x;
        switch (i % 3) {
        case 0:
            // Random bits reach subnormals and huge exponents alike. Infinities and NaNs are not
            // filtered out, so their texts have to match the library's too.
            x = std::bit_cast<double>(zufall());
            break;
        case 1:
            x = std::pow(10.0, exponent(zufall));
            break;
        default:
            // The random shift of 0 to 63 bits yields integers of very different lengths instead
            // of nearly always huge ones. The remainder keeps the shift below 64, where it would
            // be undefined for a 64-bit value. Integers beyond 2^53 may be rounded by the cast.
            x = static_cast<double>(zufall() >> (zufall() % 64));
        }
        // 64 characters are ample: the longest shortest-form text, such as
        // -1.7976931348623157e+308, has 24.
        char puffer[64];
        const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, x);
        // to_chars writes no terminating NUL, so the string has to be built from the range up to
        // r.ptr. ASSERT ends the test at the first mismatch, which avoids thousands of messages
        // from one cause.
        ASSERT_EQ(dezimal::KuerzesterText(x), std::string(puffer, r.ptr)) << std::hexfloat << x;
    }
}
#endif

} // namespace
} // namespace solar
