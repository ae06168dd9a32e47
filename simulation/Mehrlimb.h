// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Integers of any length, and on them the elementary functions to any precision. The 128-bit fast paths
// in ExtendedMath.cpp fall back on this when they cannot decide a rounding, and their tables come from
// here. Simple rather than fast: schoolbook arithmetic and plain series, each result with a proven
// bound on its error.

#include "Breit128.h"
#include "Extended.h"

#include <cstdint>
#include <vector>

namespace solar::mehrlimb {

// A signed integer: the magnitude in 64-bit limbs, least significant first, no zero limb on top.
class Ganz {
public:
    Ganz() = default;
    explicit Ganz(std::uint64_t betrag, bool negativ = false);
    static Ganz Aus128(breit::U128 betrag);
    static Ganz Zweihoch(std::int64_t n); // n >= 0

    bool Negativ() const { return negativ_; }
    bool IstNull() const { return glieder_.empty(); }
    std::int64_t Bitlaenge() const; // of the magnitude; 0 for zero
    std::uint64_t Glied(std::size_t i) const { return i < glieder_.size() ? glieder_[i] : 0; }
    std::size_t Glieder() const { return glieder_.size(); }
    // Bits [von, von + 128) of the magnitude.
    breit::U128 Bits128(std::int64_t von) const;
    // Whether any bit of the magnitude below bit n is set.
    bool BitsUnter(std::int64_t n) const;
    // The magnitude modulo 2^n, with the sign kept.
    Ganz UntereBits(std::int64_t n) const;

    Ganz operator-() const;
    Ganz Betrag() const;

    friend Ganz operator+(const Ganz& a, const Ganz& b);
    friend Ganz operator-(const Ganz& a, const Ganz& b);
    friend Ganz operator*(const Ganz& a, const Ganz& b);
    friend Ganz operator<<(const Ganz& a, std::int64_t n);
    // The magnitude shifted, so toward zero.
    friend Ganz operator>>(const Ganz& a, std::int64_t n);
    friend Ganz MalKlein(const Ganz& a, std::uint64_t f);
    // Toward zero; d != 0 and below 2^32.
    friend Ganz TeileKlein(const Ganz& a, std::uint64_t d);
    // Toward zero; b != 0.
    friend Ganz Teile(const Ganz& a, const Ganz& b);
    friend int VergleicheBetrag(const Ganz& a, const Ganz& b);
    friend bool operator<(const Ganz& a, const Ganz& b);
    friend bool operator==(const Ganz& a, const Ganz& b) = default;

private:
    void Kuerzen();

    std::vector<std::uint64_t> glieder_;
    bool negativ_ = false;
};

// wert * 2^-w approximates a real number with |wert - wahr * 2^w| <= fehler (w is the caller's).
struct Naeherung {
    Ganz wert;
    std::uint64_t fehler = 0;
};

// Constants times 2^w, error at most 2. Cached at the largest w asked for so far; thread-safe.
Naeherung Ln2(std::int64_t w);
Naeherung Pi(std::int64_t w);
Naeherung ZweiDurchPi(std::int64_t w);

// Series on an exact argument given times 2^w, the result times 2^w, error at most 2.
Naeherung ExpKern(const Ganz& x, std::int64_t w);                                     // |x| <= 1
Naeherung LogKern(const Ganz& m, std::int64_t w);                                     // 1/2 <= m <= 2
Naeherung AtanKern(const Ganz& v, std::int64_t w);                                    // |v| <= 1
void SinCosKern(const Ganz& r, std::int64_t w, Naeherung& sinus, Naeherung& kosinus); // |r| <= 1

// The functions correctly rounded by this path alone, at ever higher precision until the rounding is
// decided. Only for the arguments the fast paths hand over: finite, outside the shortcuts for tiny
// arguments (|x| >= 2^-65 for Exp, Expm1 and Log1p, >= 2^-32 for Atan, Sin, Cos), Exp and Expm1 not
// beyond overflow or underflow (-11400 <= x <= 11357; Expm1 above -46), Log of positive x != 1,
// Log1p of x > -1.
Extended Exp(Extended x);
Extended Expm1(Extended x);
Extended Log(Extended x);
Extended Log1p(Extended x);
Extended Atan(Extended x);
Extended Sin(Extended x);
Extended Cos(Extended x);

} // namespace solar::mehrlimb
