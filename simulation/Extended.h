#pragma once
// Extended precision as the program defines it: a 64-bit significand with an explicit leading bit,
// a 15-bit exponent (the range of the x87 format, subnormals included), every operation correctly
// rounded to nearest with ties to even. Built on integers only, so the same inputs give the same bits
// on every processor and compiler; the hardware's long double is never used.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "Breit128.h"

namespace solar {

class Extended {
public:
    static constexpr int Bias = 16383;
    static constexpr int MaxExponentFeld = 0x7FFF; // infinities and NaN

    constexpr Extended() = default; // +0
    // Exact: every double is an extended value.
    Extended(double d); // NOLINT(google-explicit-constructor): doubles widen silently, as in the formulas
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
    double ZuDouble() const;
    explicit operator double() const { return ZuDouble(); }

    // The value (-1)^negativ * m * 2^exponent rounded once to extended; kleben says that nonzero bits
    // lie below m's lowest bit (the true value is slightly larger in magnitude than m * 2^exponent).
    static Extended Runden(bool negativ, std::int64_t exponent, breit::U128 m, bool kleben = false);

    static Extended Unendlich(bool negativ = false);
    static Extended NaN();

    constexpr bool Negativ() const { return (se_ & 0x8000) != 0; }
    constexpr int ExponentFeld() const { return se_ & 0x7FFF; }
    constexpr bool IstNaN() const { return ExponentFeld() == MaxExponentFeld && (sig_ << 1) != 0; }
    constexpr bool IstUnendlich() const { return ExponentFeld() == MaxExponentFeld && (sig_ << 1) == 0; }
    constexpr bool IstEndlich() const { return ExponentFeld() != MaxExponentFeld; }
    constexpr bool IstNull() const { return IstEndlich() && sig_ == 0; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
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
    std::uint64_t sig_ = 0;
    std::uint16_t se_ = 0;
};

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

} // namespace solar
