// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stufensuche.h"

#include "Rechenbeispiele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace solar {
namespace {

using numerik::Abs;
using numerik::Extended;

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

// Passes limited below what the load needs: the search gives up after the longest allowed one and returns
// the exact root instead.
struct Rueckfall {
    bool strom; // the current search, else the voltage search
    double R;
    std::int32_t maxN;
    int durchlaeufe;
    std::uint64_t auswertungen;
    bool vorDemNaechsten; // the root comes before the candidate after the one the full search accepts
};

void PrintTo(const Rueckfall& r, std::ostream* os) {
    *os << (r.strom ? "current" : "voltage") << ", R " << r.R << ", maxN " << r.maxN;
}

class ZuKurzeDurchlaeufe : public testing::TestWithParam<Rueckfall> {};

TEST_P(ZuKurzeDurchlaeufe, GebenDieExakteWurzel) {
    const Rueckfall& r = GetParam();
    const Zellzustand z = ZustandDerStufe(0);
    auto suche = [&](SuchStatistik* s, std::int32_t maxN) {
        return r.strom ? BerechneStromStufen(z, r.R, s, maxN) : BerechneSpannungStufen(z, r.R, s, maxN);
    };
    SuchStatistik s;
    const double x = suche(&s, r.maxN);
    EXPECT_TRUE(s.Rueckfall);
    EXPECT_EQ(s.Durchlaeufe, r.durchlaeufe);
    EXPECT_EQ(s.Auswertungen, r.auswertungen);
    EXPECT_EQ(s.EchteAuswertungen, r.auswertungen);
    EXPECT_EQ(x, r.strom ? WurzelStrom(z, r.R) : WurzelSpannung(z, r.R));
    EXPECT_LT(std::fabs(r.strom ? ResiduumStrom(z, r.R, x) : ResiduumSpannung(z, r.R, x)), 1e-12);

    // The unlimited search comes from below and accepts a candidate short of the root.
    SuchStatistik voll;
    const double danach = suche(&voll, GroessteDurchlauflaenge);
    ASSERT_FALSE(voll.Rueckfall);
    EXPECT_GT(voll.Durchlaeufe, r.durchlaeufe);
    EXPECT_GT(x, voll.Akzeptiert);
    if (r.vorDemNaechsten)
        EXPECT_LT(x, danach);
    else
        EXPECT_GT(x, danach);
}

INSTANTIATE_TEST_SUITE_P(
    Stufensuche, ZuKurzeDurchlaeufe,
    testing::Values(
        // 0.001 Ohm needs a third pass of 10^6; with 10^5 as the longest the search gives up after two.
        Rueckfall{false, 0.001, 100000, 2, 10001u + 100000u, true},
        // 330 Ohm misses in the first pass; allowing only that pass yields the root. The tolerance lets
        // the full search stop more than a step short of it.
        Rueckfall{true, 330, 100000, 1, 100001u, false}));

} // namespace
} // namespace solar
