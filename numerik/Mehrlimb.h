// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The elementary functions to any precision, on the integers of Ganz.h. The 128-bit fast paths in
// ExtendedMath.cpp fall back on this when they cannot decide a rounding, and their tables come from
// here. Simple rather than fast: schoolbook arithmetic and plain series, each result with a proven
// bound on its error.

#include "Extended.h"
#include "Ganz.h"

#include <cstdint>

namespace numerik::mehrlimb {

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

} // namespace numerik::mehrlimb
