// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions against MPFR, bit for bit: special values, the neighbours of every threshold
// and path boundary, arguments whose results lie extremely close to halfway points, random arguments
// over the program's ranges and the whole extended range, and the multi-limb path on its own.

#include "Extended.h"
#include "Mehrlimb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "MpfrOrakel.h"

namespace numerik {
namespace {

using orakel::Mpfr;

// Ties one function's three implementations together under a common shape: the normal entry point,
// the multi-limb path and the MPFR counterpart that supplies the expected result. Because f and
// langsam have the same type, a pointer to member can pick either, and one comparison routine
// serves both.
struct Funktion {
    // Becomes part of the generated test names as well as the failure messages, so it may hold
    // only letters, digits and underscores.
    const char* name;
    Extended (*f)(Extended);
    Extended (*langsam)(Extended); // the multi-limb path alone
    int (*referenz)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
};

const Funktion FExp{"Exp", Exp, mehrlimb::Exp, mpfr_exp};
const Funktion FExpm1{"Expm1", Expm1, mehrlimb::Expm1, mpfr_expm1};
const Funktion FLog{"Log", Log, mehrlimb::Log, mpfr_log};
const Funktion FLog1p{"Log1p", Log1p, mehrlimb::Log1p, mpfr_log1p};
const Funktion FAtan{"Atan", Atan, mehrlimb::Atan, mpfr_atan};
const Funktion FSin{"Sin", Sin, mehrlimb::Sin, mpfr_sin};
const Funktion FCos{"Cos", Cos, mehrlimb::Cos, mpfr_cos};
// Holds addresses, as the case tables below do, so each function has a single Funktion object and
// its name and pointers are written once.
const Funktion* const Alle[] = {&FExp, &FExpm1, &FLog, &FLog1p, &FAtan, &FSin, &FCos};

// Takes the raw encoding: se is the sign bit above the 15-bit biased exponent, sig the full 64-bit
// significand. The leading one is explicit in this format, so for a normal number the caller must
// set bit 63 of sig.
Extended Bits(std::uint16_t se, std::uint64_t sig) {
    return Extended::AusBits(se, sig);
}

// Computes the expected value: x goes into an MPFR number, MPFR evaluates the function, and
// Gerundet turns the outcome back into an Extended. The expectation is computed afresh for each
// argument, so the tables that use it store inputs only.
Extended Referenz(const Funktion& f, Extended x) {
    orakel::ErweiterterBereich();
    Mpfr a;
    Mpfr r;
    orakel::Setze(*a, x);
    // The return value is MPFR's ternary value: zero if r is exact, otherwise its sign tells
    // whether r lies above or below the true result. It must travel with r, since r alone no
    // longer shows on which side of a halfway point the true result was.
    const int t = f.referenz(*r, *a, MPFR_RNDN);
    return orakel::Gerundet(*r, t);
}

// A NaN matches any other NaN here, so neither its sign nor its payload is tested. Without the
// first clause, results outside a function's domain would depend on how the two sides happen to
// encode NaN.
bool Gleich(Extended a, Extended b) {
    return (a.IstNaN() && b.IstNaN()) || orakel::Gleich(a, b);
}

// Compares one argument; reports the first few differences of a run in full.
class Vergleich {
public:
    // The parameter points to a data member of Funktion that is itself a function pointer. It
    // selects the column of the table under test: f by default, &Funktion::langsam for the
    // multi-limb path.
    explicit Vergleich(Extended (*Funktion::*weg)(Extended) = &Funktion::f) : weg_(weg) {}

    void operator()(const Funktion& f, Extended x) {
        ++anzahl_;
        // The parentheses are needed: the call operator binds tighter than .*, so the member must
        // be selected before it is called.
        const Extended ist = (f.*weg_)(x);
        const Extended soll = Referenz(f, x);
        // The increment sits behind the &&, so fehler_ counts every mismatch but nothing else,
        // while only the first ten print a message. ADD_FAILURE is not fatal, so the run goes on
        // and the count stays complete; callers then check that it is zero.
        if (!Gleich(ist, soll) && ++fehler_ <= 10)
            ADD_FAILURE() << f.name << "(" << x.Text() << ") = " << ist.Text() << " statt " << soll.Text();
    }

    long Fehler() const { return fehler_; }
    long Anzahl() const { return anzahl_; }

private:
    Extended (*Funktion::*weg_)(Extended);
    long fehler_ = 0;
    long anzahl_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Special values: the IEEE conventions.

const Extended Null;
// Made by negation, because a subtraction such as 0 - 0 gives +0 under round to nearest.
const Extended NegNull = -Extended();
const Extended Inf = Extended::Unendlich();
const Extended NegInf = Extended::Unendlich(true);
const Extended NaN = Extended::NaN();
const Extended Eins = Extended::Eins();
// The bits dropped after ...C234 start with C4, more than half a unit, so rounding to nearest
// gives ...C235. The exponent field 0x3FFF equals the bias, which puts the value in [1, 2).
const Extended PiHalbe = Bits(0x3FFF, 0xC90FDAA22168C235); // pi/2 = 0xC90FDAA22168C234C4C6...p-63

struct Sonderwert {
    const Funktion* f;
    Extended x;
    // Written out by hand rather than taken from MPFR, so this table checks the conventions
    // independently of the reference.
    Extended soll;
};

TEST(ExtendedMath, Sonderwerte) {
    // Finite entries sit just past a limit. Exp(11357) overflows because 16384 ln 2 is about
    // 11356.52; Exp(-11400) is below 2^-16446, half the smallest subnormal, and rounds to 0. For
    // Expm1(-46), e^-46 is about 1.05e-20, less than half the spacing of 2^-64 below 1, so the
    // result is -1. Log tells -0, which gives -Inf, from the smallest negative subnormal, which
    // gives NaN.
    const Sonderwert faelle[] = {
        {&FExp, NaN, NaN},
        {&FExp, Null, Eins},
        {&FExp, NegNull, Eins},
        {&FExp, Inf, Inf},
        {&FExp, NegInf, Null},
        {&FExp, Extended(11357.0), Inf},
        {&FExp, Extended(-11400.0), Null},
        {&FExpm1, NaN, NaN},
        {&FExpm1, Null, Null},
        {&FExpm1, NegNull, NegNull},
        {&FExpm1, Inf, Inf},
        {&FExpm1, NegInf, -Eins},
        {&FExpm1, Extended(-46.0), -Eins},
        {&FLog, NaN, NaN},
        {&FLog, Null, NegInf},
        {&FLog, NegNull, NegInf},
        {&FLog, Eins, Null},
        {&FLog, -Eins, NaN},
        {&FLog, Inf, Inf},
        {&FLog, NegInf, NaN},
        {&FLog, Bits(0x8000, 1), NaN},
        {&FLog1p, NaN, NaN},
        {&FLog1p, Null, Null},
        {&FLog1p, NegNull, NegNull},
        {&FLog1p, -Eins, NegInf},
        {&FLog1p, Extended(-2.0), NaN},
        {&FLog1p, Inf, Inf},
        {&FLog1p, NegInf, NaN},
        {&FAtan, NaN, NaN},
        {&FAtan, Null, Null},
        {&FAtan, NegNull, NegNull},
        {&FAtan, Inf, PiHalbe},
        {&FAtan, NegInf, -PiHalbe},
        {&FSin, NaN, NaN},
        {&FSin, Null, Null},
        {&FSin, NegNull, NegNull},
        {&FSin, Inf, NaN},
        {&FSin, NegInf, NaN},
        {&FCos, NaN, NaN},
        {&FCos, Null, Eins},
        {&FCos, NegNull, Eins},
        {&FCos, Inf, NaN},
        {&FCos, NegInf, NaN},
    };
    for (const Sonderwert& s : faelle) {
        // Calls f only. The multi-limb path gets finite, nonzero arguments in its own test further
        // down.
        const Extended ist = s.f->f(s.x);
        EXPECT_TRUE(Gleich(ist, s.soll)) << s.f->name << "(" << s.x.Text() << ") = " << ist.Text();
    }
}

// ---------------------------------------------------------------------------------------------------
// The neighbours of every threshold and path boundary: the shortcuts for tiny arguments, overflow and
// underflow, the switch between series and tables, the reduction tables for sin and cos, the ends of
// the extended range.

// x moved by k units of the last place, across exponent boundaries (x finite, nonnegative).
Extended Nachbar(Extended x, int k) {
    const int feld = x.ExponentFeld();
    const std::uint64_t sig = x.Signifikand();
    // Maps the nonnegative values to consecutive integers, so that a step of one place is a step
    // of 1 even where the exponent changes. Since sig carries its leading one, field e contributes
    // (e - 1) * 2^63 plus sig. The largest subnormal becomes 2^63 - 1 and the smallest normal,
    // field 1, becomes 2^63, so the two ranges join without a gap.
    const breit::U128 ordnung = feld == 0 ? breit::U128{sig} : (breit::U128(feld - 1) << 63) + sig;
    // A negative k is sign-extended and the sum wraps. Stepping below zero, as with the smallest
    // subnormal and k = -2, therefore yields a huge number that decodes to field 0xFFFF, a NaN,
    // which the caller drops as not finite.
    const breit::U128 neu = ordnung + static_cast<breit::U128>(static_cast<std::int64_t>(k));
    // Below 2^63 the result is a subnormal or zero: the field is 0 and the leading bit must stay
    // clear.
    if (breit::Hoch(neu) == 0 && (breit::Tief(neu) >> 63) == 0)
        return Bits(0, breit::Tief(neu));
    const std::uint64_t f = static_cast<std::uint64_t>(neu >> 63);
    // Bit 63 of neu is the lowest bit of the field, so in the significand it is overwritten by the
    // explicit leading one. For 1 and k = -1, ordnung is 0x3FFF * 2^63 and neu is one less; the
    // field becomes 0x3FFE and the significand all ones, which is 1 - 2^-64.
    return Bits(static_cast<std::uint16_t>(f), breit::Tief(neu) | (std::uint64_t{1} << 63));
}

// Valid for n from -16382 to 16383, where the field stays within 1 to 0x7FFE. Smaller powers are
// subnormal and need Bits with field 0.
Extended Zweihoch(int n) {
    return Bits(static_cast<std::uint16_t>(Extended::Bias + n), std::uint64_t{1} << 63);
}

TEST(ExtendedMath, NachbarnDerSchwellen) {
    // List positive values only: Nachbar requires them, and the loop below adds the negated
    // argument itself. Each value is tried with all functions, including those for which it is no
    // boundary.
    const Extended schwellen[] = {
        Zweihoch(-65),
        Zweihoch(-64),
        Zweihoch(-33),
        Zweihoch(-32),
        Zweihoch(-31),
        Zweihoch(-15),
        Zweihoch(-14),
        Zweihoch(-8),
        Zweihoch(-7),
        Zweihoch(-6),
        Zweihoch(-5),
        Zweihoch(-4),
        Zweihoch(-1),
        Eins,
        Zweihoch(1),
        Zweihoch(6),
        Zweihoch(7),
        Zweihoch(13),
        Zweihoch(65),
        Zweihoch(66),
        Zweihoch(127),
        Zweihoch(829),
        Zweihoch(830),
        Zweihoch(16383),
        Extended(1.0) - Zweihoch(-14),
        Extended(1.0) + Zweihoch(-14),
        Extended(0.75),
        Extended(1.5),
        Bits(0x3FFE, 0xC90FDAA22168C235), // pi/4
        PiHalbe,
        Pi,
        Extended(46.0),
        Extended(11357.0),
        Extended(11400.0),
        Bits(0x400C, 0xB17217F7D1CF79AC), // ln(largest finite), where exp overflows
        Bits(0x400C, 0xB2196B4DBDCA6D3C), // below ln(2^-16445)
        Extended(3e8),
        Bits(0, 1),
        Bits(0, 2),
        Bits(1, std::uint64_t{1} << 63),
        Bits(0x7FFE, ~std::uint64_t{0}),
    };
    // Shared by all functions, so the limit of ten printed differences applies to the whole test;
    // a badly broken function early in Alle can use it up, though the final count still includes
    // the others.
    Vergleich vergleiche;
    for (const Funktion* f : Alle)
        for (const Extended s : schwellen)
            for (int k = -4; k <= 4; ++k) {
                const Extended x = Nachbar(s, k);
                // Drops the steps that leave the finite range: one step up from the largest finite
                // value gives infinity, further ones NaN, and steps below zero also come back as
                // NaN.
                if (!x.IstEndlich())
                    continue;
                vergleiche(*f, x);
                vergleiche(*f, -x);
            }
    EXPECT_EQ(vergleiche.Fehler(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Arguments whose exact results lie within 2^-17 to 2^-122 of an ulp from a halfway point between
// extended values (a few further from 2^-62 only to round out a series). Found by a one-off search with
// MPFR at 320 bits:
// - kreuzung: for tiny arguments f(x)/ulp drifts by far less than one per step of x, so bisection over
//   each binade finds the steps where it crosses a halfway point (|x| from 2^-65 to 2^-55 for Exp,
//   Expm1, Log1p, from 2^-32 to 2^-26 for Atan, Sin, Cos);
// - eins: Log at 1 + j 2^-63 and 1 - j 2^-64, j up to 20000;
// - zufall: the closest of 400000 random arguments per range the program uses (Exp on [0, 22],
//   [-30, 0] and near overflow and underflow, Expm1 on [-1, 1], Log on [1, 3e8] and wide, Log1p,
//   Atan on [0, 1e4], Sin and Cos on [0, pi/2]);
// - reduktion: for Sin and Cos the extended values nearest to a multiple of pi/2 (|x 2/pi - k| down to
//   2^-73), from the continued fractions of 2^(e-63) 2/pi modulo 1.
struct Schwer {
    const Funktion* f;
    // Includes the sign: 0xBFBE is 0x3FBE with bit 15 set, so a negative number with exponent
    // 0x3FBE - 0x3FFF = -65.
    std::uint16_t se;
    std::uint64_t sig;
};

// Neighbouring entries often straddle a halfway point. For Exp at -2^-65 (0xBFBE,
// 0x8000000000000000) the result is about 1 - 2^-65 + 2^-131, just above the midpoint of 1 - 2^-64
// and 1, and rounds to 1. The next significand, ...0001, subtracts another 2^-128, which drops it
// below the midpoint, so it rounds to 1 - 2^-64. An error of a tiny fraction of an ulp is enough
// to get one of them wrong.
const Schwer SchwereFaelle[] = {
    // clang-format off
    // kreuzung
    {&FExpm1, 0x3FBF, 0xB504F333F9DE6484}, {&FExpm1, 0x3FBF, 0xB504F333F9DE6485},
    {&FLog1p, 0x3FBF, 0xB504F333F9DE6485}, {&FLog1p, 0x3FBF, 0xB504F333F9DE6484},
    {&FExp, 0x3FC0, 0xBFFFFFFFFFFFFFFF}, {&FExp, 0x3FC0, 0xBFFFFFFFFFFFFFFE},
    {&FExpm1, 0x3FC0, 0xDDB3D742C265539D}, {&FExpm1, 0x3FC0, 0xFFFFFFFFFFFFFFFF},
    {&FLog1p, 0x3FC0, 0xDDB3D742C265539F}, {&FLog1p, 0x3FC0, 0xDDB3D742C265539E},
    {&FExp, 0x3FC1, 0xDFFFFFFFFFFFFFFD}, {&FExp, 0x3FC1, 0x9FFFFFFFFFFFFFFE},
    {&FExpm1, 0x3FC1, 0x9CC470A0490973E8}, {&FExpm1, 0x3FC1, 0xCA62C1D6D2DA948F},
    {&FLog1p, 0x3FC1, 0xEF77508B41FA4905}, {&FLog1p, 0x3FC1, 0x9CC470A0490973E9},
    {&FExp, 0x3FC2, 0xEFFFFFFFFFFFFFF9}, {&FExp, 0x3FC2, 0xAFFFFFFFFFFFFFFC},
    {&FExpm1, 0x3FC2, 0x8F1BBCDCBFA53E0A}, {&FExpm1, 0x3FC2, 0xE6C15A230ACF9B06},
    {&FLog1p, 0x3FC2, 0xC000000000000003}, {&FLog1p, 0x3FC2, 0xD443949FEB79A0B8},
    {&FExp, 0x3FC3, 0xF7FFFFFFFFFFFFF1}, {&FExp, 0x3FC3, 0xA7FFFFFFFFFFFFF9},
    {&FExpm1, 0x3FC3, 0xA32B2AF8917FB30A}, {&FExpm1, 0x3FC3, 0x9617E2CAA2B53667},
    {&FLog1p, 0x3FC3, 0xCF623A5130931EB3}, {&FLog1p, 0x3FC3, 0xC542E127B832CBF4},
    {&FExp, 0x3FC4, 0xFBFFFFFFFFFFFFE1}, {&FExp, 0x3FC4, 0xD3FFFFFFFFFFFFEA},
    {&FExpm1, 0x3FC4, 0x92A475C8A8F42996}, {&FExpm1, 0x3FC4, 0xD1D68950ED0B029B},
    {&FLog1p, 0x3FC4, 0xF1983E62B67ADEF4}, {&FLog1p, 0x3FC4, 0x83F07B357F6837B3},
    {&FExp, 0x3FC5, 0xFDFFFFFFFFFFFFC1}, {&FExp, 0x3FC5, 0x95FFFFFFFFFFFFEA},
    {&FExpm1, 0x3FC5, 0xA197927D80E3D269}, {&FExpm1, 0x3FC5, 0xD30DF367F64CB62E},
    {&FLog1p, 0x3FC5, 0xB3997C68717BB6D7}, {&FLog1p, 0x3FC5, 0xD09D4E5CCB328429},
    {&FExp, 0x3FC6, 0xFEFFFFFFFFFFFF81}, {&FExp, 0x3FC6, 0xB4FFFFFFFFFFFFC0},
    {&FExpm1, 0x3FC6, 0xE869D6342F6D225F}, {&FExpm1, 0x3FC6, 0xD99F9F8A486F7530},
    {&FLog1p, 0x3FC6, 0x900000000000001B}, {&FLog1p, 0x3FC6, 0xF00000000000004B},
    {&FExp, 0x3FC7, 0xFF7FFFFFFFFFFF01}, {&FExp, 0x3FC7, 0xA57FFFFFFFFFFF95},
    {&FExpm1, 0x3FC7, 0xD6F5E0CDB8B81721}, {&FExpm1, 0x3FC7, 0x9F9978BFF4681ED9},
    {&FLog1p, 0x3FC7, 0x95AA9257093C6DDC}, {&FLog1p, 0x3FC7, 0x9C5BCABCE9F554BB},
    {&FAtan, 0x3FDF, 0xB89BA24891F7B2E7}, {&FAtan, 0x3FDF, 0xB89BA24891F7B2E8},
    {&FSin, 0x3FDF, 0xE89768578D13F79F}, {&FSin, 0x3FDF, 0xE89768578D13F79E},
    {&FAtan, 0x3FE0, 0xC6DCE5BA88F4ED27}, {&FAtan, 0x3FE0, 0xA7BA3A1CD9A453B3},
    {&FSin, 0x3FE0, 0x9285FF0D8417A7CE}, {&FSin, 0x3FE0, 0xFA8D3101BF4AAAF0},
    {&FAtan, 0x3FE1, 0xCA1F9E29B6B7395B}, {&FAtan, 0x3FE1, 0xC37DDE344787421B},
    {&FSin, 0x3FE1, 0x9DD66B2B0FFAEC88}, {&FSin, 0x3FE1, 0xB09236B56CD76E84},
    {&FAtan, 0x3FE2, 0xBF1B61FB5ACB9008}, {&FAtan, 0x3FE2, 0x9408B97C73839C3B},
    {&FSin, 0x3FE2, 0xF3050638B0193259}, {&FSin, 0x3FE2, 0x8F67AAED5345261A},
    {&FAtan, 0x3FE3, 0xCD79F5F671E94309}, {&FAtan, 0x3FE3, 0x8F0167FF6E52E989},
    {&FSin, 0x3FE3, 0x8E9A91FE72AD697F}, {&FSin, 0x3FE3, 0xBDC0658F5C23965C},
    {&FAtan, 0x3FE4, 0xAE82C72DC245CBBE}, {&FAtan, 0x3FE4, 0x82E4797464A9749F},
    {&FSin, 0x3FE4, 0xB64BA86ED18175FB}, {&FSin, 0x3FE4, 0xEFDB91CBADB84970},
    {&FExp, 0xBFBE, 0x8000000000000000}, {&FExp, 0xBFBE, 0x8000000000000001},
    {&FExp, 0xBFBF, 0xC000000000000001}, {&FExp, 0xBFBF, 0xC000000000000000},
    {&FExpm1, 0xBFBF, 0xB504F333F9DE6485}, {&FExpm1, 0xBFBF, 0xB504F333F9DE6484},
    {&FLog1p, 0xBFBF, 0xB504F333F9DE6484}, {&FLog1p, 0xBFBF, 0xB504F333F9DE6485},
    {&FExp, 0xBFC0, 0xA000000000000001}, {&FExp, 0xBFC0, 0xE000000000000002},
    {&FExpm1, 0xBFC0, 0xDDB3D742C265539E}, {&FExpm1, 0xBFC0, 0xDDB3D742C265539F},
    {&FLog1p, 0xBFC0, 0xDDB3D742C265539D}, {&FLog1p, 0xBFC0, 0xDDB3D742C265539C},
    {&FExp, 0xBFC1, 0xB000000000000002}, {&FExp, 0xBFC1, 0x9000000000000001},
    {&FExpm1, 0xBFC1, 0xCA62C1D6D2DA9491}, {&FExpm1, 0xBFC1, 0xEF77508B41FA4904},
    {&FLog1p, 0xBFC1, 0x9CC470A0490973E7}, {&FLog1p, 0xBFC1, 0xEF77508B41FA4900},
    {&FExp, 0xBFC2, 0xC800000000000005}, {&FExp, 0xBFC2, 0xB800000000000004},
    {&FExpm1, 0xBFC2, 0x8F1BBCDCBFA53E0C}, {&FExpm1, 0xBFC2, 0xE6C15A230ACF9B0A},
    {&FLog1p, 0xBFC2, 0xBFFFFFFFFFFFFFFD}, {&FLog1p, 0xBFC2, 0xA953FD4E97C74DBA},
    {&FExp, 0xBFC3, 0xD40000000000000B}, {&FExp, 0xBFC3, 0x9C00000000000006},
    {&FExpm1, 0xBFC3, 0xFBF7DF5C6A788F11}, {&FExpm1, 0xBFC3, 0xC542E127B832CBF1},
    {&FLog1p, 0xBFC3, 0xA32B2AF8917FB308}, {&FLog1p, 0xBFC3, 0xCF623A5130931EA5},
    {&FExp, 0xBFC4, 0x960000000000000B}, {&FExp, 0xBFC4, 0xE200000000000019},
    {&FExpm1, 0xBFC4, 0x92A475C8A8F4299D}, {&FExpm1, 0xBFC4, 0xCCE664CCFFF8016D},
    {&FLog1p, 0xBFC4, 0xF1983E62B67ADECE}, {&FExp, 0xBFC5, 0xB500000000000020},
    {&FExp, 0xBFC5, 0xD90000000000002E}, {&FExpm1, 0xBFC5, 0xA197927D80E3D27A},
    {&FExpm1, 0xBFC5, 0xD30DF367F64CB64B}, {&FLog1p, 0xBFC5, 0xB3997C68717BB6AD},
    {&FLog1p, 0xBFC5, 0x85DD983D657ED74B}, {&FExp, 0xBFC6, 0x8B80000000000026},
    {&FExpm1, 0xBFC6, 0xC87ABB9F20872099}, {&FExpm1, 0xBFC6, 0x8A906689B97F544F},
    {&FLog1p, 0xBFC6, 0x8FFFFFFFFFFFFFE5}, {&FLog1p, 0xBFC6, 0xEFFFFFFFFFFFFFB5},
    {&FExp, 0xBFC7, 0xC9C000000000009F}, {&FExp, 0xBFC7, 0xF4C00000000000EA},
    {&FExpm1, 0xBFC7, 0xDD69E4507536B218}, {&FExpm1, 0xBFC7, 0xFDBD723DC83E5ABA},
    {&FLog1p, 0xBFC7, 0xF2EA664862CE127A}, {&FLog1p, 0xBFC7, 0xD1886679D9BAFF70},
    {&FAtan, 0xBFDF, 0xB89BA24891F7B2E7}, {&FAtan, 0xBFDF, 0xB89BA24891F7B2E8},
    {&FSin, 0xBFDF, 0xE89768578D13F79F}, {&FSin, 0xBFDF, 0xE89768578D13F79E},
    {&FAtan, 0xBFE0, 0xC6DCE5BA88F4ED27}, {&FAtan, 0xBFE0, 0xA7BA3A1CD9A453B3},
    {&FSin, 0xBFE0, 0x9285FF0D8417A7CE}, {&FSin, 0xBFE0, 0xFA8D3101BF4AAAF0},
    {&FAtan, 0xBFE1, 0xCA1F9E29B6B7395B}, {&FAtan, 0xBFE1, 0xC37DDE344787421B},
    {&FSin, 0xBFE1, 0x9DD66B2B0FFAEC88}, {&FSin, 0xBFE1, 0xB09236B56CD76E84},
    {&FAtan, 0xBFE2, 0xBF1B61FB5ACB9008}, {&FAtan, 0xBFE2, 0x9408B97C73839C3B},
    {&FSin, 0xBFE2, 0xF3050638B0193259}, {&FSin, 0xBFE2, 0x8F67AAED5345261A},
    {&FAtan, 0xBFE3, 0xCD79F5F671E94309}, {&FAtan, 0xBFE3, 0x8F0167FF6E52E989},
    {&FSin, 0xBFE3, 0x8E9A91FE72AD697F}, {&FSin, 0xBFE3, 0xBDC0658F5C23965C},
    {&FAtan, 0xBFE4, 0xAE82C72DC245CBBE}, {&FAtan, 0xBFE4, 0x82E4797464A9749F},
    {&FSin, 0xBFE4, 0xB64BA86ED18175FB}, {&FSin, 0xBFE4, 0xEFDB91CBADB84970},
    {&FCos, 0x3FDF, 0x8000000000000000}, {&FCos, 0x3FDF, 0xDDB3D742C265539E},
    {&FCos, 0x3FE0, 0x8F1BBCDCBFA53E0B}, {&FCos, 0x3FE0, 0xD443949FEB79A0B5},
    {&FCos, 0x3FE1, 0x92A475C8A8F4299A}, {&FCos, 0x3FE1, 0xD6A99B4B1F77DD12},
    {&FCos, 0x3FE2, 0x9383410C8174D112}, {&FCos, 0x3FE2, 0x98A15985494D5990},
    {&FCos, 0x3FE3, 0xCE9C59CAD68D93B2}, {&FCos, 0x3FE3, 0xE919D06C91A321E0},
    {&FCos, 0x3FE4, 0xBFB546CAEF8DD66F}, {&FCos, 0x3FE4, 0xD6EC599855FEE837},
    // eins
    {&FLog, 0x3FFE, 0xFFFFFFFFFFFFFFFE}, {&FLog, 0x3FFE, 0xFFFFFFFFFFFFFFF4},
    {&FLog, 0x3FFF, 0x8000000000000006}, {&FLog, 0x3FFE, 0xFFFFFFFFFFFFFFD8},
    {&FLog, 0x3FFF, 0x8000000000000014}, {&FLog, 0x3FFE, 0xFFFFFFFFFFFFFFC8},
    // zufall
    {&FExp, 0x4000, 0x92609869F2E1D14A}, {&FExp, 0x4002, 0xC69564EAF77DC071},
    {&FExp, 0x4002, 0xC49503149507B78C}, {&FExp, 0xC003, 0x9C06DB14A0D1D28D},
    {&FExp, 0xC002, 0x9F0EEF6E15B57610}, {&FExp, 0xC002, 0xBBE22B772DB8F013},
    {&FExp, 0xC00C, 0xB1FDADEB643D3927}, {&FExp, 0xC00C, 0xB20458CB5A421864},
    {&FExp, 0x400C, 0xB17018D5DA6FFFE6}, {&FExp, 0x400C, 0xB1121F274814B948},
    {&FExpm1, 0xBFFD, 0xE998072403F34404}, {&FExpm1, 0x3FFE, 0xAC3D10A5B4D831E9},
    {&FExpm1, 0x3FFD, 0x97157B17BB7CA082}, {&FLog, 0x401A, 0x9AEA02A4CD812CCD},
    {&FLog, 0x401B, 0x824049B4E5914E22}, {&FLog, 0x401A, 0x8A8E91EF6395EA88},
    {&FLog, 0x43E2, 0x9A58916FBD7664E1}, {&FLog, 0x43E2, 0xF4054F1C21A8D0FB},
    {&FLog1p, 0x401B, 0x84D93207704F763C}, {&FLog1p, 0x401B, 0x808035CFCBF31DC9},
    {&FLog1p, 0x401A, 0xB76A73203E58F1A6}, {&FAtan, 0x4008, 0xBA4B57A085C6FB14},
    {&FAtan, 0x400B, 0xD4FA08F2AB622DDA}, {&FAtan, 0x400B, 0xC116D968FCDC7D19},
    {&FSin, 0x3FFC, 0x8ABC7CE0C02A1404}, {&FSin, 0x3FFE, 0xC45CEE1592B5C72C},
    {&FSin, 0x3FFC, 0xFEBB7C4DF760FF16}, {&FCos, 0x3FFC, 0xEA3C67220322BE00},
    {&FCos, 0x3FFE, 0x9567C3C8F5108BD8}, {&FCos, 0x3FFF, 0x837B17DA7FADDAE5},
    // reduktion
    {&FSin, 0x6964, 0xF28AB66522546EE1}, {&FCos, 0x6964, 0xF28AB66522546EE1},
    {&FSin, 0x77FD, 0x88F5685B3BC93295}, {&FCos, 0x77FD, 0x88F5685B3BC93295},
    {&FSin, 0x47B7, 0x9F832C4E6148E33A}, {&FCos, 0x47B7, 0x9F832C4E6148E33A},
    {&FSin, 0x40A0, 0xC9A2E9435FBF833A}, {&FCos, 0x40A0, 0xC9A2E9435FBF833A},
    {&FSin, 0x7822, 0xA287703A37F8F961}, {&FCos, 0x7822, 0xA287703A37F8F961},
    {&FSin, 0x6C6D, 0xBEEC93C107CC648F}, {&FCos, 0x6C6D, 0xBEEC93C107CC648F},
    {&FSin, 0x725A, 0xA7924B6C4184DF91}, {&FCos, 0x725A, 0xA7924B6C4184DF91},
    {&FSin, 0x40A1, 0xC9A2E9435FBF833A}, {&FCos, 0x40A1, 0xC9A2E9435FBF833A},
    // clang-format on
};

// A new hard case needs only the function and the bits of its argument, since the expected result
// comes from MPFR at run time.
TEST(ExtendedMath, SchwereFaelle) {
    Vergleich vergleiche;
    for (const Schwer& s : SchwereFaelle)
        vergleiche(*s.f, Bits(s.se, s.sig));
    EXPECT_EQ(vergleiche.Fehler(), 0);
}

// The fallback must be right on its own: most of its inputs come from the hard cases above.
TEST(ExtendedMath, MehrlimbWegAllein) {
    Vergleich vergleiche(&Funktion::langsam);
    // A fixed seed gives the same arguments on each run. All lambda calls draw from this one
    // generator, so inserting or reordering calls changes the arguments of those that follow.
    std::mt19937_64 zufall(0x5EED);
    // Gives a magnitude in [2^von, 2^bis) with a uniformly drawn exponent, so small and large
    // binades are equally likely. bis must be greater than von, as their difference is the
    // modulus.
    const auto zweierpotenz = [&](int von, int bis, bool vorzeichen) {
        const int feld = Extended::Bias + von + static_cast<int>(zufall() % static_cast<unsigned>(bis - von));
        const std::uint16_t vz = vorzeichen && (zufall() & 1) != 0 ? 0x8000 : 0;
        return Bits(static_cast<std::uint16_t>(vz | feld), zufall() | (std::uint64_t{1} << 63));
    };
    for (int i = 0; i < 200; ++i) {
        // The upper bound keeps |x| below 2^13 = 8192, so results neither overflow nor become
        // subnormal.
        vergleiche(FExp, zweierpotenz(-65, 13, true));
        vergleiche(FExpm1, zweierpotenz(-65, 5, true));
        vergleiche(FLog, zweierpotenz(-16000, 16000, false));
        // Covers both sides of 1, where the logarithm passes through zero. The exponent of the
        // distance is uniform, so arguments extremely close to 1 come up as often as distant ones.
        vergleiche(FLog, Eins + zweierpotenz(-64, -1, true));
        vergleiche(FLog1p, zweierpotenz(-65, 0, true));
        // Positive only: at -1 and below Log1p has no finite result, so the signed call above
        // stops short of |x| = 1.
        vergleiche(FLog1p, zweierpotenz(0, 16000, false));
        vergleiche(FAtan, zweierpotenz(-32, 80, true));
        vergleiche(FSin, zweierpotenz(-32, 2, true));
        vergleiche(FCos, zweierpotenz(-32, 2, true));
        // Arguments of 4 and more, up to 2^16000, are tried on every tenth pass, twenty for each
        // of the two functions.
        if (i % 10 == 0) {
            vergleiche(FSin, zweierpotenz(2, 16000, true));
            vergleiche(FCos, zweierpotenz(2, 16000, true));
        }
    }
    EXPECT_EQ(vergleiche.Fehler(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Random arguments, reproducible.

enum class Verteilung {
    Gleich,   // uniform on [von, bis), all 64 bits of the significand random
    Exponent, // |x| in [2^von, 2^bis), the exponent uniform
    Grad,     // the program's angles: a uniform angle in [von, bis] degrees times pi/180
    EinsPlus, // 1 + d with |d| in [2^von, 2^bis)
    // Ignores von and bis, which are 0 in the table. Zero itself can occur.
    Subnormal,
};

struct Bereich {
    const char* name;
    const Funktion* f;
    Verteilung verteilung;
    // The meaning of von and bis depends on verteilung: bounds of the value for Gleich, degrees
    // for Grad, and whole-numbered exponents of two for Exponent and EinsPlus, where they are cast
    // to int.
    double von;
    double bis;
    bool beideVorzeichen;
};

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter, so it must
// stay in the namespace of Bereich. Without it the struct would be shown as raw bytes.
void PrintTo(const Bereich& b, std::ostream* os) {
    *os << b.f->name << "_" << b.name;
}

// Produces the argument sequence for one range. The sequence is fixed by the range and the seed,
// and each draw advances the shared generator, so an added or removed draw changes all later
// arguments.
class Argumente {
public:
    Argumente(const Bereich& b, std::uint64_t saat) : b_(b), zufall_(saat) {}

    Extended Naechstes() {
        Extended x;
        switch (b_.verteilung) {
        case Verteilung::Gleich:
            x = Gleichverteilt(b_.von, b_.bis);
            break;
        case Verteilung::Exponent:
            x = Zweierpotenz(static_cast<int>(b_.von), static_cast<int>(b_.bis));
            break;
        case Verteilung::Grad:
            // Computed in extended arithmetic, multiplying before dividing; another order could
            // round differently and give other arguments.
            x = Gleichverteilt(b_.von, b_.bis) * Pi / Extended(180.0);
            break;
        case Verteilung::EinsPlus:
            x = Eins + Zweierpotenz(static_cast<int>(b_.von), static_cast<int>(b_.bis));
            break;
        case Verteilung::Subnormal:
            // The shift of 1 to 63 clears at least bit 63, as field 0 requires for a subnormal.
            // Varying it spreads the values over all subnormal magnitudes; a shift of 63 leaves
            // just 0 or 1.
            x = Bits(0, zufall_() >> (1 + zufall_() % 63));
            break;
        }
        // The sign is drawn only if both are wanted, so changing that flag for a range also
        // changes the magnitudes that follow.
        return b_.beideVorzeichen && (zufall_() & 1) != 0 ? -x : x;
    }

private:
    Extended Gleichverteilt(double von, double bis) {
        const Extended d(std::uniform_real_distribution<double>(von, bis)(zufall_));
        if (d.IstNull())
            return d;
        // A double has 53 significant bits, so its low 11 of 64 are zero after conversion; 0x7FF
        // fills exactly those with random bits. This enlarges |x| by less than one unit of the
        // double's last place. Zero has returned already, because setting bits under field 0 would
        // turn it into a subnormal.
        return Bits(d.VorzeichenExponent(), d.Signifikand() | (zufall_() & 0x7FF));
    }

    Extended Zweierpotenz(int von, int bis) {
        // bis is exclusive and must exceed von. The widest range in the table, -16382 to 16384,
        // gives fields 1 to 0x7FFE, which are exactly the normal numbers.
        const int feld =
            Extended::Bias + von + static_cast<int>(zufall_() % static_cast<unsigned>(bis - von));
        return Bits(static_cast<std::uint16_t>(feld), zufall_() | (std::uint64_t{1} << 63));
    }

    Bereich b_;
    std::mt19937_64 zufall_;
};

// Each function gets at least four ranges: 4 x 30000 in the normal run, 4 x 2.6 million in the long one.
const Bereich Bereiche[] = {
    {"Programm_0_bis_22", &FExp, Verteilung::Gleich, 0, 22, false},
    {"Programm_minus30_bis_0", &FExp, Verteilung::Gleich, -30, 0, false},
    {"Ganzer_Bereich", &FExp, Verteilung::Exponent, -70, 14, true},
    {"Ueberlauf", &FExp, Verteilung::Gleich, 11340, 11360, false},
    {"Subnormal_und_Unterlauf", &FExp, Verteilung::Gleich, -11410, -11340, false},
    {"Minus1_bis_1", &FExpm1, Verteilung::Gleich, -1, 1, false},
    {"Klein", &FExpm1, Verteilung::Exponent, -70, -4, true},
    {"Mittel", &FExpm1, Verteilung::Gleich, -50, 30, false},
    {"Ganzer_Bereich", &FExpm1, Verteilung::Exponent, -4, 14, true},
    {"Programm_1_bis_3e8", &FLog, Verteilung::Gleich, 1, 3e8, false},
    {"Ganzer_Bereich", &FLog, Verteilung::Exponent, -16382, 16384, false},
    {"Subnormal", &FLog, Verteilung::Subnormal, 0, 0, false},
    {"Nahe_1", &FLog, Verteilung::EinsPlus, -64, -1, true},
    {"Klein", &FLog1p, Verteilung::Exponent, -70, 0, true},
    {"Programm_0_bis_3e8", &FLog1p, Verteilung::Gleich, 0, 3e8, false},
    {"Gross", &FLog1p, Verteilung::Exponent, 0, 16384, false},
    {"Minus1_bis_0", &FLog1p, Verteilung::Gleich, -1, 0, false},
    {"Programm_0_bis_1e4", &FAtan, Verteilung::Gleich, 0, 1e4, false},
    {"Minus2_bis_2", &FAtan, Verteilung::Gleich, -2, 2, false},
    {"Weit", &FAtan, Verteilung::Exponent, -40, 70, true},
    {"Ganzer_Bereich", &FAtan, Verteilung::Exponent, -16382, 16384, true},
    {"Programm_0_bis_pi_halbe", &FSin, Verteilung::Gleich, 0, 1.5707963267948966, false},
    {"Programm_Grad", &FSin, Verteilung::Grad, 0, 90, false},
    {"Mittel", &FSin, Verteilung::Exponent, -40, 12, true},
    {"Riesig", &FSin, Verteilung::Exponent, 12, 16384, true},
    {"Programm_0_bis_pi_halbe", &FCos, Verteilung::Gleich, 0, 1.5707963267948966, false},
    {"Programm_Grad", &FCos, Verteilung::Grad, 0, 90, false},
    {"Mittel", &FCos, Verteilung::Exponent, -40, 12, true},
    {"Riesig", &FCos, Verteilung::Exponent, 12, 16384, true},
};

// GoogleTest needs unique names of letters, digits and underscores. The function name goes in
// front because range names repeat: Ganzer_Bereich appears under Exp, Expm1, Log and Atan.
std::string Name(const testing::TestParamInfo<Bereich>& info) {
    return std::string(info.param.f->name) + "_" + info.param.name;
}

void PruefeZufaellig(const Bereich& b, long anzahl, std::uint64_t saat) {
    Argumente argumente(b, saat);
    Vergleich vergleiche;
    // Stops at ten differences, the number that Vergleich prints, so a broken function does not
    // keep a run of millions going.
    for (long i = 0; i < anzahl && vergleiche.Fehler() < 10; ++i)
        vergleiche(*b.f, argumente.Naechstes());
    EXPECT_EQ(vergleiche.Fehler(), 0);
    // Confirms that the loop reached its full number of arguments rather than ending early.
    EXPECT_EQ(vergleiche.Anzahl(), anzahl);
}

// Adds no state; the separate class gives the short run its own suite name, with one test for each
// entry of Bereiche.
class ExtendedMathZufall : public testing::TestWithParam<Bereich> {};

TEST_P(ExtendedMathZufall, GleichtMpfr) {
    PruefeZufaellig(GetParam(), 30000, 1);
}

// Alle is here just the instantiation prefix, unrelated to the array of that name. A full test
// name reads Alle/ExtendedMathZufall.GleichtMpfr/Exp_Programm_0_bis_22.
INSTANTIATE_TEST_SUITE_P(Alle, ExtendedMathZufall, testing::ValuesIn(Bereiche), Name);

// Longer runs, behind the CTest label "long": other arguments, many more of them.
class ExtendedMathLang : public testing::TestWithParam<Bereich> {};

TEST_P(ExtendedMathLang, GleichtMpfr) {
    // The seed must differ from that of the short run; with the same one, the first 30000
    // arguments of each range would be repeats.
    PruefeZufaellig(GetParam(), 2600000, 2);
}

// Uses the same ranges and names as the short run, so the two differ only in the suite name, and
// that is what a test filter has to select on.
INSTANTIATE_TEST_SUITE_P(Alle, ExtendedMathLang, testing::ValuesIn(Bereiche), Name);

} // namespace
} // namespace numerik
