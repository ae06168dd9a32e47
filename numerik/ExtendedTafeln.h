// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the elementary functions, inside the extended type only. The program reads constants
// compiled in from Tafelwerte.inc; the Berechne functions define them from the multi-limb path, for the
// generator of that file and for the test that recomputes every entry on each platform. The error
// bounds count units of the last place, as in ExtendedMath.cpp.

#include "Breit128.h"

#include <cstdint>
#include <span>
#include <vector>

namespace numerik::tafeln {

using breit::U128;

// 192 bits, least significant limb first, arithmetic modulo 2^192.
struct Drei {
    std::uint64_t g[3] = {0, 0, 0};
};

// exp(x) = 2^k 2^(j1/128) 2^(j2/2^14) exp(r), 0 <= r < ln2 / 2^14.
struct ExpTafel {
    U128 t1[128]{};        // 2^(j/128) 2^127, within [0, 2) below
    U128 d2[128]{};        // (2^(j/2^14) - 1) 2^128, within [0, 2) below
    Drei ln2{};            // ln2 2^190, floor
    std::uint64_t log2e{}; // about 2^63 / ln2, for a first guess only
    U128 a[8]{};           // 2^-14(k-1) / k! times 2^128, floor, k = 2..7
};

// expm1(x) for |x| < 2^-5 by its series in |x| 2^5.
struct Expm1Tafel {
    U128 a[16]{}; // 2^-5k / (k+1)! times 2^128, floor, k = 1..15
};

// log y = e ln2 - log c1 - log c2 + log1p(z2), y c1 c2 = 1 + z2 with 0 <= z2 < 2^-14.
struct LogTafel {
    std::uint64_t c1[128]{}; // ceil(2^70 / (128 + i)): c1 2^-63 >= 1 / (1 + i/128)
    Drei l1[128]{};          // -log(c1 2^-63) 2^176, within [0, 2) below
    std::uint64_t c2[129]{}; // ceil(2^77 / (2^14 + i))
    Drei l2[129]{};
    Drei ln2{};   // ln2 2^176, floor
    U128 b[10]{}; // 2^-14(k-1) / k times 2^128, floor, k = 2..9
};

struct AtanTafel {
    U128 a[65]{};   // atan(i/64) 2^128, within [0, 2) below
    U128 pihalbe{}; // pi/2 2^127, floor
    U128 c[9]{};    // 2^-13k / (2k + 1) times 2^128, floor, k = 1..8
};

struct SinCosTafel {
    U128 s[52]{};   // sin(j/64) 2^128, within [0, 2) below
    U128 c[52]{};   // cos(j/64) 2^128, likewise (j >= 1)
    U128 pihalbe{}; // pi/2 2^127, floor
    U128 sk[7]{};   // 2^-13k / (2k + 1)! times 2^128, floor, k = 1..6
    U128 ck[7]{};   // 2^-13k / (2k)! times 2^128, floor, k = 1..6
};

// floor(2/pi 2^b) less something in [0, 4), limbs least significant first. The small table serves
// arguments below 2^829, which is all the program itself asks for; the large one every extended value.
struct ZweiDurchPiTafel {
    std::int64_t b;
    std::span<const std::uint64_t> g;
};
constexpr std::int64_t ZweiDurchPiKleinBits = 1024;
constexpr std::int64_t ZweiDurchPiGrossBits = std::int64_t{64} * 262;

// The program's tables; all but the large one constant.
const ExpTafel& ExpTafeln();
const Expm1Tafel& Expm1Tafeln();
const LogTafel& LogTafeln();
const AtanTafel& AtanTafeln();
const SinCosTafel& SinCosTafeln();
const ZweiDurchPiTafel& ZweiDurchPiKlein();
const ZweiDurchPiTafel& ZweiDurchPiGross(); // computed at its first use

// The definitions, slow (milliseconds).
ExpTafel BerechneExpTafel();
Expm1Tafel BerechneExpm1Tafel();
LogTafel BerechneLogTafel();
AtanTafel BerechneAtanTafel();
SinCosTafel BerechneSinCosTafel();
std::vector<std::uint64_t> BerechneZweiDurchPi(std::int64_t b); // b / 64 limbs

} // namespace numerik::tafeln
