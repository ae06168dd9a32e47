// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stufensuche.h"

#include "Rechenbeispiele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace solar {
namespace {

// The decimals as written, compared at exactly the digits written.
std::string AufStellen(double x, const std::string& wie) {
    int stellen = 0;
    bool fuehrend = true;
    for (char c : wie) {
        if (c < '0' || c > '9')
            continue;
        if (c != '0')
            fuehrend = false;
        if (!fuehrend)
            ++stellen;
    }
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.*g", stellen, x);
    return puffer;
}

using probe::Rechenbeispiel;

class Rechenbeispiele : public testing::TestWithParam<Rechenbeispiel> {};

TEST_P(Rechenbeispiele, StufensucheWieBerechnet) {
    const Rechenbeispiel& b = GetParam();
    const Zellzustand z = ZustandDerStufe(b.stufe);
    SuchStatistik s;
    const double x = b.strom ? BerechneStromStufen(z, b.R, &s) : BerechneSpannungStufen(z, b.R, &s);
    EXPECT_EQ(s.Durchlaeufe, b.durchlaeufe);
    EXPECT_EQ(s.Auswertungen, b.auswertungen);
    EXPECT_EQ(s.EchteAuswertungen, b.auswertungen);
    EXPECT_EQ(s.Index, b.index);
    EXPECT_FALSE(s.Rueckfall);
    EXPECT_EQ(AufStellen(s.Akzeptiert, b.akzeptiert), b.akzeptiert);
    EXPECT_EQ(AufStellen(x, b.geliefert), b.geliefert);

    // Returned is the candidate after the accepted one, a running sum with the accepting pass's step.
    const double bereich = b.strom ? z.Ik : z.UL;
    std::int64_t N = b.strom ? 100000 : 10000;
    for (int i = 1; i < b.durchlaeufe; ++i)
        N *= 10;
    const double h = (Extended(bereich) / Extended(N)).ZuDouble();
    EXPECT_EQ(x, (Extended(s.Akzeptiert) + Extended(h)).ZuDouble());
    EXPECT_LT(
        Abs(Extended(b.strom ? ResiduumStrom(z, b.R, s.Akzeptiert) : ResiduumSpannung(z, b.R, s.Akzeptiert))),
        Toleranz);
}

INSTANTIATE_TEST_SUITE_P(Stufensuche, Rechenbeispiele, testing::ValuesIn(probe::Rechenbeispiele));

TEST(Stufensuche, ZuKurzeDurchlaeufeGebenDieExakteWurzel) {
    // 0.001 Ohm needs a third pass of 10^6; with 10^5 as the longest the search gives up after two.
    const Zellzustand z = ZustandDerStufe(0);
    SuchStatistik s;
    const double u = BerechneSpannungStufen(z, 0.001, &s, 100000);
    EXPECT_TRUE(s.Rueckfall);
    EXPECT_EQ(s.Durchlaeufe, 2);
    EXPECT_EQ(s.Auswertungen, 10001u + 100000u);
    EXPECT_EQ(u, WurzelSpannung(z, 0.001));
    // The root lies between the accepted candidate of the full search and the one after it.
    EXPECT_GT(u, 0.00129976);
    EXPECT_LT(u, 0.00130053);
    EXPECT_LT(std::fabs(ResiduumSpannung(z, 0.001, u)), 1e-12);
}

TEST(Stufensuche, ZuKurzeDurchlaeufeImStrom) {
    // 330 Ohm misses in the first pass; allowing only that pass yields the root.
    const Zellzustand z = ZustandDerStufe(0);
    SuchStatistik s;
    const double i = BerechneStromStufen(z, 330, &s, 100000);
    EXPECT_TRUE(s.Rueckfall);
    EXPECT_EQ(s.Durchlaeufe, 1);
    EXPECT_EQ(s.Auswertungen, 100001u);
    EXPECT_EQ(i, WurzelStrom(z, 330));
    EXPECT_LT(std::fabs(ResiduumStrom(z, 330, i)), 1e-12);
}

} // namespace
} // namespace solar
