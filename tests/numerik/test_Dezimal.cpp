// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace numerik {
namespace {

// Checks that dezimal::KuerzesterText writes a double with the same characters as std::to_chars
// does when given no format. A table of values with written-out texts needs nothing from the
// library; where floating-point to_chars is available, generated doubles are compared with it
// directly. Both tests print a mismatch as hexfloat, which identifies the double exactly.
struct Kurz {
    double x;
    std::string erwartet;
};

class KuerzesterText : public testing::TestWithParam<Kurz> {};

TEST_P(KuerzesterText, WieToChars) {
    const Kurz& k = GetParam();
    EXPECT_EQ(dezimal::KuerzesterText(k.x), k.erwartet) << std::hexfloat << k.x;
}

// Length decides the form: 1e4 takes five characters both as 10000 and as 1e+04, so the plain form
// wins the tie, while 1e5 would take six plain characters against five for 1e+05.
INSTANTIATE_TEST_SUITE_P(
    Dezimal, KuerzesterText,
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
TEST(Dezimal, KuerzesterTextGleichToChars) {
    // Bit patterns of the whole range, log-uniform loads as the calculator meets them, and integers.
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> exponent(-9, 5);
    for (int i = 0; i < 300000; ++i) {
        double x;
        switch (i % 3) {
        case 0:
            x = std::bit_cast<double>(zufall());
            break;
        case 1:
            x = std::pow(10.0, exponent(zufall));
            break;
        default:
            // The random shift of 0 to 63 bits varies the length of the integer; one longer than
            // 53 bits may be rounded by the conversion.
            x = static_cast<double>(zufall() >> (zufall() % 64));
        }
        char puffer[64];
        // to_chars writes no terminating zero, so the text ends at r.ptr. The longest shortest
        // form, such as -2.2250738585072014e-308, has 24 characters and fits the buffer.
        const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, x);
        ASSERT_EQ(dezimal::KuerzesterText(x), std::string(puffer, r.ptr)) << std::hexfloat << x;
    }
}
#endif

} // namespace
} // namespace numerik
