// SPDX-License-Identifier: GPL-3.0-or-later
// The tables compiled into the program (Tafelwerte.inc) against their definitions, recomputed here. The
// cross builds run this too, so the constants are proven on every platform, not only where the file was
// generated.

#include "ExtendedTafeln.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace numerik::tafeln {
namespace {

std::string Hex(std::uint64_t x) {
    char puffer[24];
    std::snprintf(puffer, sizeof puffer, "%016" PRIX64, x);
    return puffer;
}

std::string Hex(U128 x) {
    return Hex(breit::Hoch(x)) + "'" + Hex(breit::Tief(x));
}

std::string Hex(const Drei& d) {
    return Hex(d.g[2]) + "'" + Hex(d.g[1]) + "'" + Hex(d.g[0]);
}

template <class T> void Gleich(const char* name, const T& konstant, const T& berechnet) {
    EXPECT_EQ(Hex(konstant), Hex(berechnet)) << name;
}

// Entry by entry, so that a failure names the entry.
template <class T, std::size_t N>
void Gleich(const char* name, const T (&konstant)[N], const T (&berechnet)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(Hex(konstant[i]), Hex(berechnet[i])) << name << "[" << i << "]";
}

TEST(Tafelwerte, ExpWieDefiniert) {
    const ExpTafel& k = ExpTafeln();
    const ExpTafel b = BerechneExpTafel();
    Gleich("t1", k.t1, b.t1);
    Gleich("d2", k.d2, b.d2);
    Gleich("ln2", k.ln2, b.ln2);
    Gleich("log2e", k.log2e, b.log2e);
    Gleich("a", k.a, b.a);
}

TEST(Tafelwerte, Expm1WieDefiniert) {
    Gleich("a", Expm1Tafeln().a, BerechneExpm1Tafel().a);
}

TEST(Tafelwerte, LogWieDefiniert) {
    const LogTafel& k = LogTafeln();
    const LogTafel b = BerechneLogTafel();
    Gleich("c1", k.c1, b.c1);
    Gleich("l1", k.l1, b.l1);
    Gleich("c2", k.c2, b.c2);
    Gleich("l2", k.l2, b.l2);
    Gleich("ln2", k.ln2, b.ln2);
    Gleich("b", k.b, b.b);
}

TEST(Tafelwerte, AtanWieDefiniert) {
    const AtanTafel& k = AtanTafeln();
    const AtanTafel b = BerechneAtanTafel();
    Gleich("a", k.a, b.a);
    Gleich("pihalbe", k.pihalbe, b.pihalbe);
    Gleich("c", k.c, b.c);
}

TEST(Tafelwerte, SinCosWieDefiniert) {
    const SinCosTafel& k = SinCosTafeln();
    const SinCosTafel b = BerechneSinCosTafel();
    Gleich("s", k.s, b.s);
    Gleich("c", k.c, b.c);
    Gleich("pihalbe", k.pihalbe, b.pihalbe);
    Gleich("sk", k.sk, b.sk);
    Gleich("ck", k.ck, b.ck);
}

TEST(Tafelwerte, ZweiDurchPiWieDefiniert) {
    const ZweiDurchPiTafel& k = ZweiDurchPiKlein();
    const std::vector<std::uint64_t> b = BerechneZweiDurchPi(ZweiDurchPiKleinBits);
    EXPECT_EQ(k.b, ZweiDurchPiKleinBits);
    ASSERT_EQ(k.g.size(), b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        EXPECT_EQ(Hex(k.g[i]), Hex(b[i])) << "g[" << i << "]";
}

// The leading bits of some entries against the well-known digits of pi, ln 2, sqrt 2 and 2/pi: the
// definitions and the file agreeing on a wrong scale would pass the tests above.
TEST(Tafelwerte, BekannteZiffern) {
    EXPECT_EQ(Hex(breit::Hoch(AtanTafeln().pihalbe)), "C90FDAA22168C234");
    EXPECT_EQ(Hex(breit::Hoch(SinCosTafeln().pihalbe)), "C90FDAA22168C234");
    EXPECT_EQ(Hex(breit::Hoch(AtanTafeln().a[64])), "C90FDAA22168C234"); // atan 1 = pi/4
    EXPECT_EQ(Hex(ExpTafeln().ln2.g[2]), "2C5C85FDF473DE6A");
    EXPECT_EQ(Hex(LogTafeln().ln2.g[2]), "0000B17217F7D1CF");
    EXPECT_EQ(Hex(breit::Hoch(ExpTafeln().t1[64])), "B504F333F9DE6484"); // 2^(1/2)
    EXPECT_EQ(Hex(ZweiDurchPiKlein().g.back()), "A2F9836E4E441529");
}

} // namespace
} // namespace numerik::tafeln
