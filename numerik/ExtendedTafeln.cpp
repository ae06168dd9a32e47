// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of ExtendedMath.cpp from the multi-limb path, each entry with its proven bound. The program
// itself reads the same numbers from Tafelwerte.inc: computing them at every start cost milliseconds.

#include "ExtendedTafeln.h"
#include "Mehrlimb.h"

namespace numerik::tafeln {

using mehrlimb::Naeherung;

namespace {

constexpr std::uint64_t Halb = std::uint64_t{1} << 63;
constexpr std::int64_t TafelBits = 256;

// A lower bound of the true value times 2^ziel, less than 1 + 2^-(TafelBits - ziel - 3) below it.
Ganz Unten(const Naeherung& n, std::int64_t ziel) {
    // The shift cuts the magnitude, so it rounds down only while the difference is not negative;
    // eintrag negates the logarithm for that reason.
    return (n.wert - Ganz(n.fehler)) >> (TafelBits - ziel);
}

// Drops the sign and any bit from 2^128 up, so an entry has to be scaled below 2^128 first, as
// 2^(j/128) 2^127 is.
U128 Als128(const Ganz& g) {
    return g.Bits128(0);
}

Drei Als192(const Ganz& g) {
    return {{g.Glied(0), g.Glied(1), g.Glied(2)}};
}

// floor(2^p / q).
U128 Bruch(std::int64_t p, const Ganz& q) {
    // p must not be negative; the smallest in use is 128 - 14 * 8 = 16, for b[9] of the logarithm.
    return Als128(Teile(Ganz::Zweihoch(p), q));
}

Ganz Fakultaet(std::uint64_t n) {
    Ganz f(1);
    for (std::uint64_t i = 2; i <= n; ++i)
        f = MalKlein(f, i);
    return f;
}

Ganz Ln2Tafel() {
    return mehrlimb::Ln2(TafelBits).wert;
}

U128 PiHalbe() {
    // pi 2^128 / 4, error of pi at most 2
    return Als128((mehrlimb::Pi(128).wert - Ganz(2)) >> 2);
}

} // namespace

ExpTafel BerechneExpTafel() {
    ExpTafel t{};
    const Ganz l = Ln2Tafel(); // error at most 2
    for (std::uint64_t j = 0; j < 128; ++j) {
        // exp(0) = 1 is exact. Going through Unten could put t1[0] below 2^127 and take d2[0]
        // below zero, where Als128 loses the sign.
        if (j == 0) {
            t.t1[0] = U128{1} << 127;
            t.d2[0] = 0;
            continue;
        }
        // j ln2 / 128 off by less than 3, exp' < 2: 3 + 2 * 3
        Naeherung e = mehrlimb::ExpKern(MalKlein(l, j) >> 7, TafelBits);
        e.fehler += 6;
        t.t1[j] = Als128(Unten(e, 127));
        Naeherung d = mehrlimb::ExpKern(MalKlein(l, j) >> 14, TafelBits);
        d.fehler += 4;
        // Taking off the 1 before the cut leaves all 128 bits to the small fraction.
        d.wert = d.wert - Ganz::Zweihoch(TafelBits);
        t.d2[j] = Als128(Unten(d, 128));
    }
    t.ln2 = Als192((l - Ganz(2)) >> (TafelBits - 190));
    // 2^319 / (ln2 2^256) = 2^63 / ln2, about 1.44 * 2^63, so one limb holds it.
    t.log2e = Teile(Ganz::Zweihoch(TafelBits + 63), l).Glied(0);
    for (std::uint64_t k = 2; k <= 7; ++k)
        t.a[k] = Bruch(128 - 14 * static_cast<std::int64_t>(k - 1), Fakultaet(k));
    return t;
}

Expm1Tafel BerechneExpm1Tafel() {
    Expm1Tafel t{};
    // From k = 1, 2^123 / 2! = 2^122, down to k = 15, floor(2^53 / 16!) = 430; a[0] stays zero.
    for (std::uint64_t k = 1; k <= 15; ++k)
        t.a[k] = Bruch(128 - 5 * static_cast<std::int64_t>(k), Fakultaet(k + 1));
    return t;
}

LogTafel BerechneLogTafel() {
    LogTafel t{};
    // c = 2^63 stands for exactly 1, whose logarithm is exactly 0; less an error bound it could
    // turn negative, and Als192 keeps only the magnitude.
    const auto eintrag = [](std::uint64_t c) {
        // c 2^-63 in (1/2, 1]: log c off by at most 3
        if (c == Halb)
            return Drei{};
        const Naeherung n = mehrlimb::LogKern(Ganz(c) << (TafelBits - 63), TafelBits);
        return Als192(Unten({-n.wert, n.fehler}, 176));
    };
    for (std::uint64_t i = 0; i < 128; ++i) {
        // Adding the divisor less one rounds the quotient up; i = 0 gives floor((2^70 + 127) /
        // 128) = 2^63, the case eintrag answers with zero.
        const Ganz c = Teile(Ganz::Zweihoch(70) + Ganz(127 + i), Ganz(128 + i));
        t.c1[i] = c.Glied(0);
        t.l1[i] = eintrag(t.c1[i]);
    }
    for (std::uint64_t i = 0; i < 129; ++i) {
        const Ganz c = Teile(Ganz::Zweihoch(77) + Ganz(16383 + i), Ganz(16384 + i));
        t.c2[i] = c.Glied(0);
        t.l2[i] = eintrag(t.c2[i]);
    }
    t.ln2 = Als192((Ln2Tafel() - Ganz(2)) >> (TafelBits - 176));
    for (std::uint64_t k = 2; k <= 9; ++k)
        t.b[k] = Bruch(128 - 14 * static_cast<std::int64_t>(k - 1), Ganz(k));
    return t;
}

AtanTafel BerechneAtanTafel() {
    AtanTafel t{};
    t.a[0] = 0;
    for (std::uint64_t i = 1; i <= 64; ++i)
        t.a[i] = Als128(Unten(mehrlimb::AtanKern(Ganz(i) << (TafelBits - 6), TafelBits), 128));
    t.pihalbe = PiHalbe();
    for (std::uint64_t k = 1; k <= 8; ++k)
        t.c[k] = Bruch(128 - 13 * static_cast<std::int64_t>(k), Ganz(2 * k + 1));
    return t;
}

SinCosTafel BerechneSinCosTafel() {
    SinCosTafel t{};
    // Entry 0 stays zero: cos(0) 2^128 would need a 129th bit. The last argument, 51/64 = 0.797,
    // lies just past pi/4 = 0.785.
    for (std::uint64_t j = 1; j < 52; ++j) {
        Naeherung s;
        Naeherung c;
        mehrlimb::SinCosKern(Ganz(j) << (TafelBits - 6), TafelBits, s, c);
        t.s[j] = Als128(Unten(s, 128));
        t.c[j] = Als128(Unten(c, 128));
    }
    t.pihalbe = PiHalbe();
    for (std::uint64_t k = 1; k <= 6; ++k) {
        t.sk[k] = Bruch(128 - 13 * static_cast<std::int64_t>(k), Fakultaet(2 * k + 1));
        t.ck[k] = Bruch(128 - 13 * static_cast<std::int64_t>(k), Fakultaet(2 * k));
    }
    return t;
}

std::vector<std::uint64_t> BerechneZweiDurchPi(std::int64_t b) {
    const Naeherung n = mehrlimb::ZweiDurchPi(b);
    const Ganz u = n.wert - Ganz(n.fehler);
    // With b a multiple of 64, 2/pi < 1 keeps the value within b / 64 limbs: 16 for b = 1024.
    std::vector<std::uint64_t> g(static_cast<std::size_t>(b / 64));
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = u.Glied(i);
    return g;
}

} // namespace numerik::tafeln
