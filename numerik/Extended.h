// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended precision as the program defines it: a 64-bit significand with an explicit leading bit,
// a 15-bit exponent (the range of the x87 format, subnormals included), every operation correctly
// rounded to nearest with ties to even. Built on integers only, so the same inputs give the same bits
// on every processor and compiler; the hardware's long double is never used.

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "Breit128.h"
#include "Gleitkomma.h"

namespace numerik {

class Extended {
public:
    static constexpr int Bias = 16383;
    static constexpr int MaxExponentFeld = 0x7FFF; // infinities and NaN

    constexpr Extended() = default; // +0
    // Exact: every double is an extended value.
    Extended(double d) { // NOLINT(google-explicit-constructor): doubles widen silently, as in the formulas
        const DoubleZerlegung z = ZerlegeDouble(d);
        if (z.feld != 0 && z.feld != 0x7FF) {
            sig_ = z.m << 11;
            se_ = static_cast<std::uint16_t>((z.negativ ? 0x8000 : 0) | (z.feld + Bias - 1023));
        } else {
            *this = AusDoubleSonderfall(d);
        }
    }
    explicit Extended(std::int64_t n); // exact
    explicit Extended(int n) : Extended(static_cast<std::int64_t>(n)) {}

    // The encoding: sign and biased exponent in 16 bits, the significand with its leading bit.
    static constexpr Extended AusBits(std::uint16_t vorzeichenExponent, std::uint64_t signifikand) {
        Extended x;
        x.se_ = vorzeichenExponent;
        x.sig_ = signifikand;
        return x;
    }
    constexpr std::uint16_t VorzeichenExponent() const { return se_; }
    constexpr std::uint64_t Signifikand() const { return sig_; }

    // Correctly rounded to double (ties to even), subnormal doubles and overflow to infinity included.
    double ZuDouble() const {
        const int feld = ExponentFeld();
        if (feld > Bias - 1022 && feld < Bias + 1023) {
            // A normal double: the lower 11 bits decide, and a carry may reach the exponent.
            const std::uint64_t rest = sig_ & 0x7FF;
            std::uint64_t bits = (static_cast<std::uint64_t>(feld - Bias + 1023) << 52) +
                                 ((sig_ >> 11) & ((std::uint64_t{1} << 52) - 1));
            if (RundetAuf(bits, (rest & 0x400) != 0, (rest & 0x3FF) != 0))
                ++bits;
            return std::bit_cast<double>(bits | (static_cast<std::uint64_t>(se_ & 0x8000) << 48));
        }
        return ZuDoubleSonderfall();
    }
    explicit operator double() const { return ZuDouble(); }

    // The value (-1)^negativ * m * 2^exponent rounded once to extended; kleben says that nonzero bits
    // lie below m's lowest bit (the true value is slightly larger in magnitude than m * 2^exponent).
    static Extended Runden(bool negativ, std::int64_t exponent, breit::U128 m, bool kleben = false);

    static constexpr Extended Eins() { return AusBits(Bias, std::uint64_t{1} << 63); }
    static Extended Unendlich(bool negativ = false);
    static Extended NaN();

    constexpr bool Negativ() const { return (se_ & 0x8000) != 0; }
    constexpr int ExponentFeld() const { return se_ & 0x7FFF; }
    constexpr bool IstNaN() const { return ExponentFeld() == MaxExponentFeld && (sig_ << 1) != 0; }
    constexpr bool IstUnendlich() const { return ExponentFeld() == MaxExponentFeld && (sig_ << 1) == 0; }
    constexpr bool IstEndlich() const { return ExponentFeld() != MaxExponentFeld; }
    constexpr bool IstNull() const { return IstEndlich() && sig_ == 0; }

    // The common case inline: normal operands and a normal result. Everything else, in the source.
    friend Extended operator+(Extended a, Extended b) {
        Extended r;
        return BeideNormal(a, b) && SummeNormal(a, b, r) ? r : SummeAllgemein(a, b);
    }
    friend Extended operator-(Extended a, Extended b) { return a + -b; }
    friend Extended operator*(Extended a, Extended b) {
        if (BeideNormal(a, b)) {
            breit::U128 p = breit::Mal(a.sig_, b.sig_);
            std::int64_t feld = std::int64_t{a.ExponentFeld()} + b.ExponentFeld() - Bias + 1;
            if (breit::Hoch(p) >> 63 == 0) {
                p <<= 1;
                --feld;
            }
            Extended r;
            if (RundeNormal(a.Negativ() != b.Negativ(), feld, p, false, r))
                return r;
        }
        return ProduktAllgemein(a, b);
    }
    friend Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a) {
        a.se_ ^= 0x8000;
        return a;
    }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // IEEE comparisons: NaN is unordered, -0 == +0.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator>=(Extended a, Extended b) { return b <= a; }

    // The bits written out, for test messages: "-0x1.23...p-5"-like, exact.
    std::string Text() const;

private:
    static Extended AusDoubleSonderfall(double d);
    double ZuDoubleSonderfall() const;
    static Extended SummeAllgemein(Extended a, Extended b);
    static Extended ProduktAllgemein(Extended a, Extended b);

    static constexpr bool BeideNormal(Extended a, Extended b) {
        return static_cast<unsigned>(a.ExponentFeld() - 1) < MaxExponentFeld - 1 &&
               static_cast<unsigned>(b.ExponentFeld() - 1) < MaxExponentFeld - 1;
    }

    // m (top bit set) with the exponent field feld of its upper half, rounded; false unless the result
    // is normal.
    static constexpr bool RundeNormal(bool negativ, std::int64_t feld, breit::U128 m, bool kleben,
                                      Extended& r) {
        std::uint64_t q = breit::Hoch(m);
        const std::uint64_t t = breit::Tief(m);
        constexpr std::uint64_t halb = std::uint64_t{1} << 63;
        if (RundetAuf(q, (t & halb) != 0, (t & ~halb) != 0 || kleben)) {
            if (++q == 0) {
                q = halb;
                ++feld;
            }
        }
        if (feld < 1 || feld >= MaxExponentFeld)
            return false;
        r = AusBits(static_cast<std::uint16_t>((negativ ? 0x8000 : 0) | feld), q);
        return true;
    }

    // Both normal; false when the result is not (cancellation into the subnormals).
    static constexpr bool SummeNormal(Extended a, Extended b, Extended& r) {
        const bool aGroesser =
            a.ExponentFeld() > b.ExponentFeld() || (a.ExponentFeld() == b.ExponentFeld() && a.sig_ >= b.sig_);
        const Extended g = aGroesser ? a : b;
        const Extended k = aGroesser ? b : a;
        const int d = g.ExponentFeld() - k.ExponentFeld();
        if (d >= 66) {
            // k is below a quarter of g's last place, and of the half-size place below a power of two.
            r = g;
            return true;
        }
        if (d < 64) {
            // k aligned to g fits two words exactly; the sum or difference then needs one rounding.
            const std::uint64_t kh = k.sig_ >> d;
            const std::uint64_t kl = d == 0 ? 0 : k.sig_ << (64 - d);
            if (g.Negativ() == k.Negativ()) {
                const std::uint64_t h = g.sig_ + kh;
                if (h < kh) // carry: one bit more
                    return RundeNormal(g.Negativ(), g.ExponentFeld() + 1,
                                       breit::Aus((h >> 1) | (std::uint64_t{1} << 63), (h << 63) | (kl >> 1)),
                                       (kl & 1) != 0, r);
                return RundeNormal(g.Negativ(), g.ExponentFeld(), breit::Aus(h, kl), false, r);
            }
            const std::uint64_t l = 0 - kl;
            const std::uint64_t h = g.sig_ - kh - (kl != 0 ? 1 : 0);
            if (h == 0 && l == 0) {
                r = Extended();
                return true;
            }
            const breit::U128 diff = breit::Aus(h, l);
            const int lz = breit::FuehrendeNullen(diff);
            return RundeNormal(g.Negativ(), g.ExponentFeld() - lz, diff << lz, false, r);
        }
        // 63 guard bits and a sticky bit below the significands: the one rounding is exact.
        const breit::U128 G = static_cast<breit::U128>(g.sig_) << 63;
        const breit::U128 K = breit::RechtsKlebend(static_cast<breit::U128>(k.sig_) << 63, d);
        if (g.Negativ() == k.Negativ()) {
            const breit::U128 s = G + K;
            if (breit::Hoch(s) >> 63 != 0)
                return RundeNormal(g.Negativ(), g.ExponentFeld() + 1, s, false, r);
            return RundeNormal(g.Negativ(), g.ExponentFeld(), s << 1, false, r);
        }
        const breit::U128 diff = G - K;
        if (diff == 0) {
            r = Extended();
            return true;
        }
        const int lz = breit::FuehrendeNullen(diff);
        return RundeNormal(g.Negativ(), g.ExponentFeld() + 1 - lz, diff << lz, false, r);
    }

    std::uint64_t sig_ = 0;
    std::uint16_t se_ = 0;
};

// x = (-1)^negativ * m * 2^(e - 63) with m's top bit set, for finite nonzero x (subnormals too, shifted
// up); m and e are 0 for the other kinds.
struct Zerlegung {
    enum class Art { Null, Endlich, Unendlich, NaN };
    Art art;
    bool negativ;
    std::uint64_t m;
    std::int64_t e;
};

constexpr Zerlegung Zerlege(Extended x) {
    const int feld = x.ExponentFeld();
    const std::uint64_t s = x.Signifikand();
    if (feld != 0 && feld != Extended::MaxExponentFeld) // normal: the leading bit is set
        return {Zerlegung::Art::Endlich, x.Negativ(), s, std::int64_t{feld} - Extended::Bias};
    if (feld == Extended::MaxExponentFeld)
        return {(s << 1) == 0 ? Zerlegung::Art::Unendlich : Zerlegung::Art::NaN, x.Negativ(), 0, 0};
    if (s == 0)
        return {Zerlegung::Art::Null, x.Negativ(), 0, 0};
    const int lz = std::countl_zero(s); // subnormals share the smallest normal exponent
    return {Zerlegung::Art::Endlich, x.Negativ(), s << lz, std::int64_t{1} - Extended::Bias - lz};
}

// The same encoding to the bit: unlike ==, tells -0 from +0 and matches a NaN with itself.
constexpr bool GleicheBits(Extended a, Extended b) {
    return a.VorzeichenExponent() == b.VorzeichenExponent() && a.Signifikand() == b.Signifikand();
}

Extended Abs(Extended x);
// The nearest integer, exact halves to the even one.
Extended NaechsteGanzzahl(Extended x);
// x * 2^n, correctly rounded.
Extended MalZweihoch(Extended x, int n);
// The smaller of two values; a NaN gives way to the other value, as fmin does.
Extended Min(Extended a, Extended b);
// The integer part (towards zero), held to the range of int64; 0 for NaN.
std::int64_t GanzzahlTeil(Extended x);

// Elementary functions, each correctly rounded to nearest (ties to even).
Extended Exp(Extended x);
Extended Expm1(Extended x);
Extended Log(Extended x);
Extended Log1p(Extended x);
Extended Atan(Extended x);
Extended Sin(Extended x);
Extended Cos(Extended x);

// pi, the extended value nearest to it.
inline constexpr Extended Pi = Extended::AusBits(0x4000, 0xC90FDAA22168C235);

void PrintTo(Extended x, std::ostream* os); // test messages

} // namespace numerik
