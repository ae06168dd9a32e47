/*
 * Checks how LeseZahl turns typed text and a given decimal separator into a double, or into an
 * empty optional if the text is refused. One table lists texts that must be read, each with the
 * exact double expected, and a second one lists texts that must be refused. The two ends of the
 * range are treated differently: a number too large is refused, while one too small is accepted as
 * zero. A final test feeds in texts of a million characters, where digits and exponent must still
 * be weighed against each other.
 */
#include "Zahleingabe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace solar {
namespace {

// wert is the double the compiler makes of the literal, so reader and compiler have to round
// alike.
struct Angenommen {
    std::string text;
    const char* trenner;
    double wert;
};

class LeseZahlAngenommen : public testing::TestWithParam<Angenommen> {};

TEST_P(LeseZahlAngenommen, GibtDenNaechstenDouble) {
    const Angenommen& a = GetParam();
    const std::optional<double> r = LeseZahl(a.text, a.trenner);
    // ASSERT and not EXPECT: the next line dereferences the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(r.has_value()) << '"' << a.text << '"';
    // The comparison of bits tells -0.0 from 0.0, which matters for the rows "-0" and "-1e-400".
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(a.wert)) << '"' << a.text << '"';
}

// The 1 stands at the 5001st decimal and the exponent moves it back by 5001 places, so the value
// is exactly 1. A reader that judged the leading zeros or the exponent alone would end at zero or
// out of range.
const std::string VieleZiffern = "0," + std::string(5000, '0') + "1E5001";
// 3000 threes differ from 4/3 by less than 1e-3000, far too little to change the nearest double.
const std::string LangeMantisse = "1," + std::string(3000, '3');
// Exactly halfway between 1 and its successor 1 + 2^-52, decided by a 1 at the 2000th decimal.
const std::string KnappUeberDerMitte =
    "1,00000000000000011102230246251565404236316680908203125" + std::string(2000, '0') + "1";

// Blanks and tabs around the number are dropped, and digits may be absent on one side of the
// separator. Near zero the nearest double decides: the smallest one is about 4.94e-324, so
// 2,5e-324 lies above its half and rounds up, while 2e-324 falls to 0. Leading zeros in an
// exponent do not make it large, and a zero mantissa stays zero whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    Zahleingabe, LeseZahlAngenommen,
    testing::Values(Angenommen{"0,4", ",", 0.4}, Angenommen{"0,123", ",", 0.123}, Angenommen{"2", ",", 2},
                    Angenommen{"0,615", ",", 0.615}, Angenommen{"820", ",", 820}, Angenommen{"-1", ",", -1},
                    Angenommen{"0", ",", 0}, Angenommen{"-0", ",", -0.0}, Angenommen{"+0,5", ",", 0.5},
                    Angenommen{"0.5", ".", 0.5}, Angenommen{"  1,5\t", ",", 1.5}, Angenommen{"\t 7 ", ",", 7},
                    Angenommen{"5,", ",", 5}, Angenommen{",5", ",", 0.5}, Angenommen{"-,5", ",", -0.5},
                    Angenommen{"1E-9", ",", 1e-9}, Angenommen{"1e3", ",", 1000},
                    Angenommen{"1,5E+2", ",", 150}, Angenommen{"2e-0", ",", 2}, Angenommen{"007", ",", 7},
                    Angenommen{"1e0000000000000000000000001", ",", 10}, Angenommen{"0,1", ",", 0.1},
                    Angenommen{"0,30000000000000004", ",", 0.30000000000000004},
                    Angenommen{"1,7976931348623157e308", ",", 1.7976931348623157e308},
                    Angenommen{"4,9e-324", ",", 4.9e-324}, Angenommen{"2,5e-324", ",", 5e-324},
                    Angenommen{"2e-324", ",", 0}, Angenommen{"-1e-400", ",", -0.0},
                    Angenommen{"1e-99999999999999999999999", ",", 0}, Angenommen{"0e999999999", ",", 0},
                    Angenommen{VieleZiffern, ",", 1}, Angenommen{LangeMantisse, ",", 4.0 / 3},
                    Angenommen{"1,00000000000000011102230246251565404236316680908203125", ",", 1},
                    Angenommen{KnappUeberDerMitte, ",", 1.0000000000000002},
                    Angenommen{"0\xd9\xab"
                               "25",
                               "\xd9\xab", 0.25}));

// There is no expected value, because a refusal carries no reason, only the empty optional.
struct Abgelehnt {
    std::string text;
    const char* trenner;
};

class LeseZahlAbgelehnt : public testing::TestWithParam<Abgelehnt> {};

TEST_P(LeseZahlAbgelehnt, GibtNichts) {
    const Abgelehnt& a = GetParam();
    EXPECT_FALSE(LeseZahl(a.text, a.trenner).has_value()) << '"' << a.text << '"';
}

// The separator not passed in is refused instead of being taken for a thousands separator, so
// "1.000,5" and "0.5" fail with a comma. Blanks count only at the ends: "- 1" and "1 e5" are
// refused, and so is a line feed. The text with a NUL is given its length, since a string built
// from the bare literal would stop before the NUL.
INSTANTIATE_TEST_SUITE_P(
    Zahleingabe, LeseZahlAbgelehnt,
    testing::Values(Abgelehnt{"", ","}, Abgelehnt{"   ", ","}, Abgelehnt{"\t", ","}, Abgelehnt{"abc", ","},
                    Abgelehnt{"0.5", ","}, Abgelehnt{"0,5", "."}, Abgelehnt{"1.000,5", ","},
                    Abgelehnt{"1 000", ","}, Abgelehnt{"1,2,3", ","}, Abgelehnt{",", ","},
                    Abgelehnt{"-", ","}, Abgelehnt{"+", ","}, Abgelehnt{"+-1", ","}, Abgelehnt{"--1", ","},
                    Abgelehnt{"1e", ","}, Abgelehnt{"1e+", ","}, Abgelehnt{"e5", ","}, Abgelehnt{",e5", ","},
                    Abgelehnt{"1e5,5", ","}, Abgelehnt{"1e 5", ","}, Abgelehnt{"1 e5", ","},
                    Abgelehnt{"- 1", ","}, Abgelehnt{"inf", ","}, Abgelehnt{"INF", ","},
                    Abgelehnt{"nan", ","}, Abgelehnt{"NaN", ","}, Abgelehnt{"infinity", ","},
                    Abgelehnt{"0x1p3", ","}, Abgelehnt{"0x10", ","}, Abgelehnt{"1e309", ","},
                    Abgelehnt{"1,8e308", ","}, Abgelehnt{"-1,8e308", ","},
                    Abgelehnt{"1e99999999999999999999999", ","}, Abgelehnt{"unendlich", ","},
                    Abgelehnt{"Fehler !", ","}, Abgelehnt{"Möglich !", ","}, Abgelehnt{"12a", ","},
                    Abgelehnt{"1\n", ","}, Abgelehnt{std::string("1\0", 2), ","},
                    Abgelehnt{"\xc2\xa0"
                              "1",
                              ","},
                    Abgelehnt{"0,5", "\xd9\xab"}, Abgelehnt{"1" + std::string(400, '0'), ","}));

TEST(Zahleingabe, RiesigeTexteSindSchnellErledigt) {
    // A million digits, and an exponent of a million digits: read once each, no quadratic work.
    const std::string ziffern = "1" + std::string(1'000'000, '0') + "e-1000000";
    // 1 followed by a million zeros is 10^1000000, which the exponent -1000000 cancels to exactly
    // 1. Neither part may be judged out of range before both are combined.
    const std::optional<double> a = LeseZahl(ziffern, ",");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, 1.0);
    const std::string exponent = "1e" + std::string(1'000'000, '9');
    // An exponent of a million nines fits no integer type; its sign alone settles the outcome,
    // refusal here and zero in the case below.
    EXPECT_FALSE(LeseZahl(exponent, ",").has_value());
    const std::string kleinerExponent = "1e-" + std::string(1'000'000, '9');
    ASSERT_TRUE(LeseZahl(kleinerExponent, ",").has_value());
    EXPECT_EQ(*LeseZahl(kleinerExponent, ","), 0.0);
}

} // namespace
} // namespace solar
