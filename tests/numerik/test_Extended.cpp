// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "MpfrOrakel.h"

namespace numerik {
namespace {

using orakel::Gleich;
using orakel::Mpfr;

// Checks the extended type against MPFR bit for bit, with tables of exact encodings for the edge
// cases. In the random tests an operand is built from raw bits, loaded exactly into an Mpfr, and
// run through both implementations; Gerundet brings the MPFR result into the extended format
// before Gleich compares. ErweiterterBereich has to run before Gerundet is used, because the range
// check and the subnormal rounding depend on MPFR's current exponent limits. Fixed seeds make a
// failure repeatable, and the random loops stop after five mismatches to keep the output readable.
Extended Bits(std::uint16_t se, std::uint64_t sig) {
    return Extended::AusBits(se, sig);
}

// Operands that reach the hard paths: equal and near exponents (cancellation, carries), differences
// around 64 (halfway cases of the sum), the ends of the range (overflow, subnormal results) and
// significands with few bits set (exact ties).
class Operanden {
public:
    explicit Operanden(std::uint64_t saat) : zufall_(saat) {}

    // Returns a finite operand of either sign, zero included. In six of ten draws the exponent
    // field lies from basis - 70 to basis + 69, so two such operands drawn with one basis are at
    // most 139 binary places apart; the other four draws go to the special ranges below.
    Extended Naechster(int basis) {
        const int art = static_cast<int>(zufall_() % 10);
        std::uint64_t sig = zufall_();
        // A quarter of the draws have a one followed by 47 zeros, a quarter have 48 leading ones,
        // which makes carries run far, and the rest stay random.
        switch (zufall_() % 4) {
        case 0:
            sig = 0x8000'0000'0000'0000u | (sig & 0xFFFF);
            break;
        case 1:
            sig |= 0xFFFF'FFFF'FFFF'0000u;
            break;
        default:
            break;
        }
        // A normal extended number stores its leading one explicitly, so bit 63 must be set.
        sig |= 0x8000'0000'0000'0000u;
        int feld = basis + static_cast<int>(zufall_() % 140) - 70;
        if (art == 0)
            feld = static_cast<int>(zufall_() % 0x7FFE) + 1; // anywhere
        else if (art == 1)
            feld = 0x7FFE - static_cast<int>(zufall_() % 3); // near overflow
        else if (art == 2)
            feld = 1 + static_cast<int>(zufall_() % 70); // near the subnormals
        if (art == 3) {
            feld = 0; // subnormal
            // The complement is taken before the shift, so the mask keeps the low 63 - n bits for
            // a shift of n. A shift of 63 leaves nothing and produces a signed zero.
            sig &= ~0x8000'0000'0000'0000u >> (zufall_() % 64);
        }
        // A basis near either end can push the field out of range, for example 1 - 70 = -69.
        // Capping at 0x7FFE keeps infinities and NaNs out of the random operands.
        feld = std::clamp(feld, 0, 0x7FFE);
        const std::uint16_t vz = (zufall_() & 1) != 0 ? 0x8000 : 0;
        // Clamping can also yield field 0, so bit 63 is cleared here once more: with that field a
        // set leading bit would be a second encoding of a normal value, and a bitwise comparison
        // would fail.
        return Bits(static_cast<std::uint16_t>(vz | feld), feld == 0 ? sig & ~0x8000'0000'0000'0000u : sig);
    }

    int Basis() { return static_cast<int>(zufall_() % 0x7FFE) + 1; }

private:
    // Each draw advances this one generator, so adding or reordering draws changes all later
    // operands of a test.
    std::mt19937_64 zufall_;
};

// The numeric value is added to the seed, which gives each operation its own operand sequence.
enum class Op { Plus, Minus, Mal, Durch };

struct OpFall {
    const char* name;
    Op op;
};

class ExtendedGrundrechnung : public ::testing::TestWithParam<OpFall> {};

TEST_P(ExtendedGrundrechnung, GleichtMpfrBitFuerBit) {
    orakel::ErweiterterBereich();
    const Op op = GetParam().op;
    Operanden operanden(0x5EED'0000u + static_cast<unsigned>(op));
    Mpfr a, b, r;
    int fehler = 0;
    for (int i = 0; i < 300000 && fehler < 5; ++i) {
        // Every third round works around 1, the others around a random exponent. Both operands
        // share the basis; with independent ones the smaller summand would mostly vanish below the
        // last bit of the larger.
        const int basis = i % 3 == 0 ? 0x3FFF : operanden.Basis();
        const Extended x = operanden.Naechster(basis);
        const Extended y = operanden.Naechster(basis);
        orakel::Setze(*a, x);
        orakel::Setze(*b, y);
        // MPFR's ternary value tells on which side of the exact result the rounding fell. Gerundet
        // needs it to round a subnormal result correctly instead of rounding twice.
        int t = 0;
        Extended ist;
        switch (op) {
        case Op::Plus:
            t = mpfr_add(*r, *a, *b, MPFR_RNDN);
            ist = x + y;
            break;
        case Op::Minus:
            t = mpfr_sub(*r, *a, *b, MPFR_RNDN);
            ist = x - y;
            break;
        case Op::Mal:
            t = mpfr_mul(*r, *a, *b, MPFR_RNDN);
            ist = x * y;
            break;
        case Op::Durch:
            t = mpfr_div(*r, *a, *b, MPFR_RNDN);
            ist = x / y;
            break;
        }
        // Operands can be zero, so 0 / 0 occurs. Lies then supplies Extended::NaN(), and the
        // operator must return that same encoding to pass.
        const Extended soll = orakel::Gerundet(*r, t);
        if (!Gleich(ist, soll)) {
            ++fehler;
            ADD_FAILURE() << x.Text() << " , " << y.Text() << ": " << ist.Text() << " statt " << soll.Text();
        }
    }
    EXPECT_EQ(fehler, 0);
}

// The name generator puts the operation into the test name, so a single one can be selected with a
// filter.
INSTANTIATE_TEST_SUITE_P(Alle, ExtendedGrundrechnung,
                         ::testing::Values(OpFall{"Plus", Op::Plus}, OpFall{"Minus", Op::Minus},
                                           OpFall{"Mal", Op::Mal}, OpFall{"Durch", Op::Durch}),
                         [](const auto& info) { return std::string(info.param.name); });

const Extended Eins = Extended(1.0);
const Extended Ulp1 = Bits(0x3FFF - 63, 0x8000'0000'0000'0000u); // 2^-63, the spacing above 1
const Extended KleinsteSub = Bits(0, 1);                         // 2^-16445
const Extended GroessteEndl = Bits(0x7FFE, ~std::uint64_t{0});

struct Sonderfall {
    const char* name;
    Extended ist;
    Extended soll;
};

// Gleich compares encodings because == cannot: it treats -0 and +0 as equal and a NaN as unequal
// to itself.
TEST(Extended, Sonderfaelle) {
    const Extended inf = Extended::Unendlich();
    const Extended nan = Extended::NaN();
    const Extended null = Extended(0.0);
    const Extended minusNull = -null;
    const Extended haelfte = MalZweihoch(Ulp1, -1);
    // Ties are counted in last places: three smallest subnormals are exact, halving them gives 1.5
    // units, and the even neighbour is 2. Half a unit goes to 0 for the same reason. Below 1 the
    // spacing is only 2^-64, so 1 - 2^-64 is exact and 1 - 2^-65 is the tie.
    const Sonderfall faelle[] = {
        {"1 + ulp/2 ties to even (1)", Eins + haelfte, Eins},
        {"1+ulp + ulp/2 ties to even (1+2ulp)", (Eins + Ulp1) + haelfte, Eins + Ulp1 + Ulp1},
        {"1 - ulp/2 is exact below 1", Eins - haelfte, Bits(0x3FFE, ~std::uint64_t{0})},
        {"1 - ulp/4 ties to even (1)", Eins - MalZweihoch(haelfte, -1), Eins},
        {"largest + ulp overflows", GroessteEndl + Bits(0x7FFE - 63, 0x8000'0000'0000'0000u), inf},
        {"largest * 2 overflows", GroessteEndl * Extended(2.0), inf},
        {"largest / 0.5 overflows", GroessteEndl / Extended(0.5), Extended::Unendlich(false)},
        {"-largest * 2", -GroessteEndl * Extended(2.0), -inf},
        {"smallest subnormal / 2 ties to 0", KleinsteSub / Extended(2.0), null},
        {"3 * smallest / 2 ties up to 2*smallest", KleinsteSub * Extended(3.0) / Extended(2.0), Bits(0, 2)},
        {"smallest normal - smallest subnormal", Bits(1, 0x8000'0000'0000'0000u) - KleinsteSub,
         Bits(0, 0x7FFF'FFFF'FFFF'FFFFu)},
        {"subnormal sum reaching normal", Bits(0, 0x4000'0000'0000'0000u) + Bits(0, 0x4000'0000'0000'0000u),
         Bits(1, 0x8000'0000'0000'0000u)},
        {"x - x = +0", Eins - Eins, null},
        {"-0 + -0 = -0", minusNull + minusNull, minusNull},
        {"-0 + 0 = +0", minusNull + null, null},
        {"0 * -1 = -0", null * Extended(-1.0), minusNull},
        {"1 / 0 = inf", Eins / null, inf},
        {"-1 / 0 = -inf", -Eins / null, -inf},
        {"1 / -0 = -inf", Eins / minusNull, -inf},
        {"1 / inf = 0", Eins / inf, null},
        {"inf - inf = nan", inf - inf, nan},
        {"0 * inf = nan", null * inf, nan},
        {"0 / 0 = nan", null / null, nan},
        {"inf / inf = nan", inf / inf, nan},
        {"nan + 1 = nan", nan + Eins, nan},
        {"inf + 1 = inf", inf + Eins, inf},
        {"1 / 3 rounds down", Eins / Extended(3.0), Bits(0x3FFD, 0xAAAA'AAAA'AAAA'AAABu)},
    };
    for (const Sonderfall& f : faelle)
        EXPECT_TRUE(Gleich(f.ist, f.soll)) << f.name << ": " << f.ist.Text() << " statt " << f.soll.Text();
}

// The integers are exact in the extended type, so only the division rounds. A double literal such
// as 0.04 would bring just 53 correct bits.
TEST(Extended, KonstantenSindDieNaechstenZuIhrenDezimalwerten) {
    // The nearest extended values to 0.04 and 0.001 are the quotients 4/100 and 1/1000, correctly rounded.
    EXPECT_TRUE(Gleich(Extended(4.0) / Extended(100.0), Bits(0x3FFA, 0xA3D7'0A3D'70A3'D70Au)));
    // 1/1000 is 1.024 * 2^-10, hence the field 0x3FFF - 10 = 0x3FF5.
    EXPECT_TRUE(Gleich(Extended(1.0) / Extended(1000.0), Bits(0x3FF5, 0x8312'6E97'8D4F'DF3Bu)));
    Mpfr pi;
    // An Mpfr has 64 bits by default, so pi is rounded once to the extended significand and Lies
    // can take it directly.
    mpfr_const_pi(*pi, MPFR_RNDN);
    EXPECT_TRUE(Gleich(orakel::Lies(*pi), Pi)) << Pi.Text();
}

// Doubles of every kind, extended values near the double boundaries: to double and back.
TEST(Extended, UmwandlungVonUndZuDouble) {
    orakel::ErweiterterBereich();
    std::mt19937_64 zufall(77);
    Mpfr a;
    int fehler = 0;
    for (int i = 0; i < 200000 && fehler < 5; ++i) {
        const double d = std::bit_cast<double>(zufall());
        if (std::isnan(d))
            continue;
        const Extended x(d);
        mpfr_set_d(*a, d, MPFR_RNDN);
        // Even the smallest double, 2^-1074, is a normal extended number, so no subnormal rounding
        // is needed before Lies. Comparing bits on the way back also catches a lost sign of zero.
        if (!Gleich(x, orakel::Lies(*a)) ||
            std::bit_cast<std::uint64_t>(x.ZuDouble()) != std::bit_cast<std::uint64_t>(d)) {
            ++fehler;
            ADD_FAILURE() << d << " -> " << x.Text();
        }
    }
    Operanden operanden(91);
    for (int i = 0; i < 200000 && fehler < 5; ++i) {
        // Around the double range: overflow, the subnormal doubles, and below them.
        const int basis = 0x3FFF + (i % 2 == 0 ? 1 : -1) * (1000 + static_cast<int>(i % 100));
        Extended x = operanden.Naechster(i % 3 == 0 ? basis : 0x3FFF);
        // A double keeps 53 of the 64 significand bits. Setting the lower 11 to 0x400 puts a value
        // in the normal double range exactly halfway between two doubles.
        if (i % 5 == 0) // ties at the double's last bit
            x = Bits(x.VorzeichenExponent(), (x.Signifikand() & ~std::uint64_t{0x7FF}) | 0x400);
        orakel::Setze(*a, x);
        const double soll = mpfr_get_d(*a, MPFR_RNDN);
        if (std::bit_cast<std::uint64_t>(x.ZuDouble()) != std::bit_cast<std::uint64_t>(soll)) {
            ++fehler;
            ADD_FAILURE() << x.Text() << " -> " << x.ZuDouble() << " statt " << soll;
        }
    }
    EXPECT_EQ(fehler, 0);
    EXPECT_TRUE(std::isnan(Extended::NaN().ZuDouble()));
    EXPECT_EQ(Extended::Unendlich(true).ZuDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit((-Extended(0.0)).ZuDouble()));
    EXPECT_EQ(Extended(std::numeric_limits<double>::denorm_min()).ZuDouble(),
              std::numeric_limits<double>::denorm_min());
}

// The shared building blocks of the conversions: each decomposition read back against an independent
// reconstruction, and the ties-to-even step against the hardware's rounding of the same quarter steps.
TEST(Extended, ZerlegungenUndRundungsschritt) {
    orakel::ErweiterterBereich();
    std::mt19937_64 zufall(5);
    Mpfr a;
    int fehler = 0;
    for (int i = 0; i < 100000 && fehler < 5; ++i) {
        const auto se = static_cast<std::uint16_t>(zufall() % 0x10000);
        const std::uint64_t r = zufall() >> (i % 64);
        const bool subnormal = (se & 0x7FFF) == 0;
        // Outside field 0 the leading bit is forced on, so that x is a regular encoding.
        const Extended x = Bits(se, subnormal ? r : r | (std::uint64_t{1} << 63));
        const Zerlegung z = Zerlege(x);
        bool richtig = z.negativ == x.Negativ();
        if (x.IstNaN() || x.IstUnendlich() || x.IstNull()) {
            const auto art = x.IstNaN()    ? Zerlegung::Art::NaN
                             : x.IstNull() ? Zerlegung::Art::Null
                                           : Zerlegung::Art::Unendlich;
            richtig = richtig && z.art == art;
        } else {
            orakel::Setze(*a, x);
            // MPFR scales its significand to [0.5, 1), Zerlege to [1, 2), hence the - 1: the
            // number 1 has MPFR exponent 1 but z.e = 0. Runden takes m as an integer, so 2^63 *
            // 2^(0 - 63) gives 1 again.
            richtig = richtig && z.art == Zerlegung::Art::Endlich && (z.m >> 63) == 1 &&
                      z.e == mpfr_get_exp(*a) - 1 && Gleich(Extended::Runden(z.negativ, z.e - 63, z.m), x);
        }
        const double d = std::bit_cast<double>(zufall());
        if (std::isfinite(d)) {
            // The parts mean m * 2^e. With m below 2^53 both the cast and ldexp are exact, so
            // equality is a fair test; field 0 must occur exactly for zeros and subnormals.
            const DoubleZerlegung dz = ZerlegeDouble(d);
            richtig = richtig && dz.negativ == std::signbit(d) && dz.m < (std::uint64_t{1} << 53) &&
                      std::ldexp(static_cast<double>(dz.m), dz.e) == std::fabs(d) &&
                      (dz.feld == 0) == (std::fpclassify(d) != FP_NORMAL);
        }
        if (!richtig) {
            ++fehler;
            ADD_FAILURE() << x.Text() << " / " << d;
        }
    }
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(ZerlegeDouble(std::numeric_limits<double>::infinity()).feld, 0x7FF);

    for (std::uint64_t behalten = 0; behalten < 8; ++behalten)
        for (const bool rundeBit : {false, true})
            for (const bool klebt : {false, true}) {
                // The round bit counts one half and the sticky bit one quarter: 2.5 stays at 2,
                // 3.5 goes to 4, and 2.75 goes to 3. nearbyint does the same in the default
                // rounding mode.
                const double wert = static_cast<double>(behalten) + (rundeBit ? 0.5 : 0) + (klebt ? 0.25 : 0);
                EXPECT_EQ(static_cast<double>(behalten + (RundetAuf(behalten, rundeBit, klebt) ? 1 : 0)),
                          std::nearbyint(wert))
                    << behalten << rundeBit << klebt;
            }
}

TEST(Extended, GanzzahlenUndZweierpotenzen) {
    struct Fall {
        std::int64_t n;
        double soll;
    };
    // INT64_MAX has 63 one bits and rounds up to 2^63 as a double; 2^53 + 1 is a tie that falls to
    // the even 2^53.
    for (const Fall f : {Fall{0, 0.0}, Fall{-1, -1.0}, Fall{1000, 1000.0}, Fall{INT64_MAX, 0x1p63},
                         Fall{INT64_MIN, -0x1p63}, Fall{(std::int64_t{1} << 53) + 1, 0x1p53}}) {
        EXPECT_EQ(Extended(f.n).ZuDouble(), f.soll) << f.n;
    }
    // In the extended type the same integer is exact: its 63 ones are shifted left by one place,
    // with exponent 62.
    EXPECT_TRUE(Gleich(Extended(INT64_MAX), Bits(0x3FFF + 62, 0xFFFF'FFFF'FFFF'FFFEu)));
    EXPECT_TRUE(Gleich(MalZweihoch(Eins, -16445), KleinsteSub));
    EXPECT_TRUE(Gleich(MalZweihoch(Eins, -16446), Extended(0.0))); // a tie, to even
    EXPECT_TRUE(Gleich(MalZweihoch(Eins, 16384), Extended::Unendlich()));
    EXPECT_TRUE(Gleich(MalZweihoch(KleinsteSub, 16445), Eins));

    struct Teil {
        Extended x;
        std::int64_t soll;
    };
    // The fraction is cut off towards zero, values beyond the range stop at the nearest int64
    // limit, and NaN gives 0. 2^62 + 0.5 needs all 64 significand bits, so a detour through double
    // would lose the half.
    for (const Teil t :
         {Teil{Extended(2.75), 2}, Teil{Extended(-2.75), -2}, Teil{Extended(0.999), 0},
          Teil{Extended(0x1p62) + Extended(0.5), std::int64_t{1} << 62}, Teil{Extended(0x1p63), INT64_MAX},
          Teil{Extended(-1e300), INT64_MIN}, Teil{KleinsteSub, 0}, Teil{Extended::NaN(), 0},
          Teil{Extended::Unendlich(), INT64_MAX}}) {
        EXPECT_EQ(GanzzahlTeil(t.x), t.soll) << t.x.Text();
    }
}

TEST(Extended, NaechsteGanzzahlGegenMpfr) {
    orakel::ErweiterterBereich();
    Operanden operanden(5);
    Mpfr a, r;
    int fehler = 0;
    for (int i = 0; i < 100000 && fehler < 5; ++i) {
        // Exponents around 30 reach from pure fractions to values above 2^63, which have no
        // fraction bits left.
        Extended x = operanden.Naechster(0x3FFF + 30);
        if (i % 4 == 0) // exact halves
            x = Extended(static_cast<double>(i % 1000) + 0.5) * Extended((i & 8) != 0 ? -1.0 : 1.0);
        orakel::Setze(*a, x);
        const int t = mpfr_rint(*r, *a, MPFR_RNDN);
        const Extended soll = orakel::Gerundet(*r, t);
        if (!Gleich(NaechsteGanzzahl(x), soll)) {
            ++fehler;
            ADD_FAILURE() << x.Text() << " -> " << NaechsteGanzzahl(x).Text() << " statt " << soll.Text();
        }
    }
    EXPECT_EQ(fehler, 0);
    // The result is zero but keeps the sign of the operand, which Gleich can see.
    EXPECT_TRUE(Gleich(NaechsteGanzzahl(Extended(-0.3)), -Extended(0.0)));
}

TEST(Extended, VergleicheGegenMpfr) {
    orakel::ErweiterterBereich();
    Operanden operanden(11);
    Mpfr a, b;
    int fehler = 0;
    for (int i = 0; i < 100000 && fehler < 5; ++i) {
        const Extended x = operanden.Naechster(0x3FFF);
        // Random pairs are practically never equal, so every seventh round repeats x, and
        // multiples of 11 not already taken by that use -x.
        const Extended y = i % 7 == 0 ? x : i % 11 == 0 ? -x : operanden.Naechster(0x3FFF);
        orakel::Setze(*a, x);
        orakel::Setze(*b, y);
        // mpfr_cmp promises only a sign, so just the sign of c is used. It has no answer for NaN,
        // which Naechster does not produce; NaN is checked separately below.
        const int c = mpfr_cmp(*a, *b);
        if ((x < y) != (c < 0) || (x == y) != (c == 0) || (x > y) != (c > 0) || (x <= y) != (c <= 0)) {
            ++fehler;
            ADD_FAILURE() << x.Text() << " <=> " << y.Text();
        }
    }
    EXPECT_EQ(fehler, 0);
    const Extended nan = Extended::NaN();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < Eins);
    EXPECT_FALSE(Eins < nan);
    EXPECT_FALSE(nan <= nan);
    EXPECT_TRUE(Extended(0.0) == -Extended(0.0));
    EXPECT_FALSE(-Extended(0.0) < Extended(0.0));
    EXPECT_TRUE(-Extended::Unendlich() < -GroessteEndl);
    EXPECT_TRUE(KleinsteSub > Extended(0.0));
    // Min passes over a NaN in either position and returns one only when both arguments are NaN.
    EXPECT_TRUE(Gleich(Min(nan, Eins), Eins));
    EXPECT_TRUE(Gleich(Min(Eins, nan), Eins));
    EXPECT_TRUE(Min(nan, nan).IstNaN());
    EXPECT_TRUE(Gleich(Min(Extended(2.0), Eins), Eins));
}

} // namespace
} // namespace numerik
