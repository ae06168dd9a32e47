// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lasttabelle.h"
#include "Rechenbeispiele.h"
#include "Schnellsuche.h"
#include "Suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace solar {
namespace {

using numerik::Abs;
using numerik::Extended;
using numerik::MalZweihoch;

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// ---------------------------------------------------------------------------------------------------
// The candidates of a pass, against the literal running sums.

struct Folge {
    std::string name;
    double h;
    std::int32_t N;
};

void PrintTo(const Folge& f, std::ostream* os) {
    *os << f.name;
}

void PruefeGegenLaufendeSumme(double h, std::int32_t N) {
    Kandidatenfolge folge(h, N);
    ASSERT_TRUE(folge.Gueltig());
    double x = 0.0;
    for (std::int32_t k = 0; k <= N; ++k) {
        ASSERT_EQ(Bits(folge[k]), Bits(x)) << "h = " << h << ", k = " << k;
        x = Schritt(x, h);
    }
}

class Kandidaten : public testing::TestWithParam<Folge> {};

TEST_P(Kandidaten, WieDieLaufendeSumme) {
    PruefeGegenLaufendeSumme(GetParam().h, GetParam().N);
}

std::vector<Folge> Durchlaufschritte() {
    std::vector<Folge> faelle;
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        const std::string s = "Stufe" + std::to_string(stufe + 1);
        for (std::int32_t N : {100000, 1000000})
            faelle.push_back(
                {s + "_Strom_" + std::to_string(N), (Extended(z.Ik) / Extended(N)).ZuDouble(), N});
        for (std::int32_t N : {10000, 100000, 1000000})
            faelle.push_back(
                {s + "_Spannung_" + std::to_string(N), (Extended(z.UL) / Extended(N)).ZuDouble(), N});
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Durchlaeufe, Kandidaten, testing::ValuesIn(Durchlaufschritte()),
                         [](const auto& info) { return info.param.name; });

// Steps whose sums meet ties: exact multiples, and an odd significand (a tie in the binade above h's).
INSTANTIATE_TEST_SUITE_P(Gleichstaende, Kandidaten,
                         testing::Values(Folge{"Zweierpotenz", 0x1p-20, 3000000},
                                         Folge{"WenigeBits", 3 * 0x1p-22, 3000000},
                                         Folge{"UngeraderSignifikand", 0x1.0000000000001p-8, 3000000}),
                         [](const auto& info) { return info.param.name; });

// The sum is first rounded to 64 bits, then to 53. These steps make the first rounding produce a tie
// that the exact sum does not have, once below and once above the half ulp of [0.5, 1).
TEST(Kandidaten, DoppelteRundung) {
    const double unterHalb = 0x1p-20 + 0x1p-54 + 0x1p-70;
    const double ueberHalb = 0x1p-20 + (0x1p-54 - 0x1p-64) + 0x1p-65 + 0x1p-70;
    for (double h : {unterHalb, ueberHalb}) {
        const std::int32_t N = 1 << 21;
        // The data must show the effect: some step differs from the once-rounded sum.
        bool abweichend = false;
        double x = 0.0;
        for (std::int32_t k = 0; k < N && !abweichend; ++k) {
            abweichend = Schritt(x, h) != x + h;
            x = Schritt(x, h);
        }
        EXPECT_TRUE(abweichend) << h;
        PruefeGegenLaufendeSumme(h, N);
    }
}

TEST(Kandidaten, ZufaelligeSchritte) {
    // Steps with 1 to 53 significant bits over 40 binades; seeded.
    std::mt19937_64 zufall(20240601);
    for (int i = 0; i < 60; ++i) {
        const int bits = 1 + static_cast<int>(zufall() % 53);
        const std::uint64_t m = (zufall() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
        const double h = std::ldexp(static_cast<double>(m), -static_cast<int>(zufall() % 40) - bits);
        PruefeGegenLaufendeSumme(h, 200000);
    }
}

TEST(Kandidaten, ErsterUeber) {
    const double h = (Extended(1.3) / Extended(1e6)).ZuDouble();
    const std::int32_t N = 1000000;
    Kandidatenfolge folge(h, N);
    std::mt19937_64 zufall(7);
    std::uniform_int_distribution<std::int32_t> index(1, N);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t k = index(zufall);
        const double x = folge[k];
        // Just below, at and just above a candidate, and between two.
        EXPECT_EQ(folge.ErsterUeber(std::nextafter(x, 0.0)), k);
        EXPECT_EQ(folge.ErsterUeber(x), k + 1);
        EXPECT_EQ(folge.ErsterUeber(MalZweihoch(Extended(folge[k - 1]) + Extended(x), -1)), k);
    }
    EXPECT_EQ(folge.ErsterUeber(Extended(-1.0)), 0);
    EXPECT_EQ(folge.ErsterUeber(Extended(0.0)), 1);
    EXPECT_EQ(folge.ErsterUeber(Extended(2.0)), N + 1);
}

TEST(Kandidaten, GrenzenDesSchritts) {
    for (double h : {0.0, -1e-6, 1e-310, 0x1p-1000, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Kandidatenfolge(h, 1000).Gueltig()) << h;
    // The longest passes a 32-bit counter allows stay within the fixed room for pieces.
    for (double h : {1e-9, 0.77 / 1e9, 1.0, 0x1.fffffffffffffp-30}) {
        Kandidatenfolge folge(h, std::numeric_limits<std::int32_t>::max());
        EXPECT_GT(folge[std::numeric_limits<std::int32_t>::max()], 0.0) << h;
        EXPECT_TRUE(folge.Gueltig()) << h;
    }
}

// ---------------------------------------------------------------------------------------------------
// The fast search against the stepped search.

enum class Loeser { Strom, Spannung };

struct Ergebnis {
    double x;
    SuchStatistik s;
};

Ergebnis Stufen(Loeser l, const Zellzustand& z, double R, std::int32_t maxN) {
    Ergebnis e{};
    e.x =
        l == Loeser::Strom ? BerechneStromStufen(z, R, &e.s, maxN) : BerechneSpannungStufen(z, R, &e.s, maxN);
    return e;
}

Ergebnis Schnell(Loeser l, const Zellzustand& z, double R, std::int32_t maxN) {
    Ergebnis e{};
    e.x = l == Loeser::Strom ? BerechneStromSchnell(z, R, &e.s, maxN)
                             : BerechneSpannungSchnell(z, R, &e.s, maxN);
    return e;
}

// Everything but the evaluations really made, bit for bit.
testing::AssertionResult Gleich(const Ergebnis& a, const Ergebnis& b) {
    if (Bits(a.x) == Bits(b.x) && a.s.Durchlaeufe == b.s.Durchlaeufe &&
        a.s.Auswertungen == b.s.Auswertungen && Bits(a.s.Akzeptiert) == Bits(b.s.Akzeptiert) &&
        a.s.Index == b.s.Index && a.s.Rueckfall == b.s.Rueckfall)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << std::hexfloat << "stepped " << a.x << " (" << a.s.Durchlaeufe << " passes, " << a.s.Auswertungen
           << " evaluations, index " << a.s.Index << ", accepted " << a.s.Akzeptiert << ", fallback "
           << a.s.Rueckfall << ") vs fast " << b.x << " (" << b.s.Durchlaeufe << ", " << b.s.Auswertungen
           << ", " << b.s.Index << ", " << b.s.Akzeptiert << ", " << b.s.Rueckfall << ")";
}

struct Last {
    Loeser loeser;
    int stufe;
    double R;
    std::int32_t maxN = GroessteDurchlauflaenge;
};

void PrintTo(const Last& l, std::ostream* os) {
    *os << (l.loeser == Loeser::Strom ? "current" : "voltage") << ", level " << l.stufe + 1 << ", R " << l.R
        << ", maxN " << l.maxN;
}

void PruefeLast(const Last& l) {
    const Zellzustand z = ZustandDerStufe(l.stufe);
    EXPECT_TRUE(Gleich(Stufen(l.loeser, z, l.R, l.maxN), Schnell(l.loeser, z, l.R, l.maxN)))
        << testing::PrintToString(l);
}

// Loads drawn log-uniformly from each solver's range, levels and solvers at random; seeded. The
// stepped search makes this slow, so the loads are shared out among threads.
void PruefeZufaelligeLasten(int anzahl, std::uint64_t saat) {
    std::mt19937_64 zufall(saat);
    std::uniform_real_distribution<double> strom(std::log(0.4), std::log(820.0));
    std::uniform_real_distribution<double> spannung(std::log(0.001), std::log(0.4));
    std::vector<Last> lasten;
    for (int i = 0; i < anzahl; ++i) {
        const int stufe = static_cast<int>(zufall() % 6);
        if (zufall() % 2)
            lasten.push_back(
                {Loeser::Strom, stufe, std::fmin(std::exp(strom(zufall)), std::nextafter(820.0, 0.0))});
        else
            lasten.push_back(
                {Loeser::Spannung, stufe, std::fmin(std::exp(spannung(zufall)), std::nextafter(0.4, 0.0))});
    }
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::vector<std::size_t>> abweichend(threads);
    {
        std::vector<std::jthread> arbeiter;
        for (unsigned t = 0; t < threads; ++t)
            arbeiter.emplace_back([&, t] {
                for (std::size_t i = t; i < lasten.size(); i += threads) {
                    const Last& l = lasten[i];
                    const Zellzustand z = ZustandDerStufe(l.stufe);
                    if (!Gleich(Stufen(l.loeser, z, l.R, l.maxN), Schnell(l.loeser, z, l.R, l.maxN)))
                        abweichend[t].push_back(i);
                }
            });
    }
    for (const auto& liste : abweichend)
        for (std::size_t i : liste)
            PruefeLast(lasten[i]); // reports the difference
}

// The first n of the same seeded loads where SOLAR_ZUFALLSLASTEN=n: the sanitizer run looks for memory
// faults, not for another search result, and takes ten times as long per load.
int ZufallslastenAnzahl() {
    const char* n = std::getenv("SOLAR_ZUFALLSLASTEN");
    return n && std::atoi(n) > 0 ? std::min(std::atoi(n), 10000) : 10000;
}

TEST(Schnellsuche, ZufaelligeLasten) {
    PruefeZufaelligeLasten(ZufallslastenAnzahl(), 1);
}

TEST(Schnellsuche, AlleLastenDerTabelleAufAllenStufen) {
    for (int stufe = 0; stufe < 6; ++stufe)
        for (double R : RLastTabelle) {
            if (R > 0.0 && R < 0.4)
                PruefeLast({Loeser::Spannung, stufe, R});
            else if (R >= 0.4 && R < 820.0)
                PruefeLast({Loeser::Strom, stufe, R});
        }
}

class Sonderlasten : public testing::TestWithParam<Last> {};

TEST_P(Sonderlasten, WieDieStufensuche) {
    PruefeLast(GetParam());
}

// The band edges of both searches, the steep diode term just above 0.4 Ohm at levels "5" and "6",
// and the smallest voltage loads the stepped search finishes quickly.
INSTANTIATE_TEST_SUITE_P(Bandraender, Sonderlasten,
                         testing::Values(Last{Loeser::Strom, 0, 0.4}, Last{Loeser::Strom, 5, 0.4},
                                         Last{Loeser::Strom, 4, 0.41}, Last{Loeser::Strom, 5, 0.42},
                                         Last{Loeser::Strom, 4, 0.45}, Last{Loeser::Strom, 5, 0.5},
                                         Last{Loeser::Strom, 0, 154.0}, Last{Loeser::Strom, 4, 667.0},
                                         Last{Loeser::Strom, 0, 819.99},
                                         Last{Loeser::Strom, 0, std::nextafter(820.0, 0.0)},
                                         Last{Loeser::Strom, 5, std::nextafter(820.0, 0.0)},
                                         Last{Loeser::Spannung, 0, std::nextafter(0.4, 0.0)},
                                         Last{Loeser::Spannung, 5, std::nextafter(0.4, 0.0)},
                                         Last{Loeser::Spannung, 0, 0.0385}, Last{Loeser::Spannung, 0, 0.001},
                                         Last{Loeser::Spannung, 0, 1e-4}, Last{Loeser::Spannung, 1, 1e-4},
                                         Last{Loeser::Spannung, 2, 1e-4}, Last{Loeser::Spannung, 3, 1e-4},
                                         Last{Loeser::Spannung, 4, 1e-4}, Last{Loeser::Spannung, 5, 1e-4}));

// Shorter longest passes: the exact root after the last pass, the last candidate of the last pass,
// and a first pass that is already the last.
INSTANTIATE_TEST_SUITE_P(
    KuerzereDurchlaeufe, Sonderlasten,
    testing::Values(Last{Loeser::Strom, 0, 330.0, 100000}, Last{Loeser::Strom, 0, 330.0, 999999},
                    Last{Loeser::Strom, 0, 330.0, 1000000}, Last{Loeser::Strom, 0, 1e-4, 100000},
                    Last{Loeser::Strom, 0, 1.0, 0}, Last{Loeser::Spannung, 0, 0.001, 100000},
                    Last{Loeser::Spannung, 0, 1e-6, 1000000}, Last{Loeser::Spannung, 0, 3e-7, 1000000},
                    Last{Loeser::Spannung, 0, 0.3, -1}, Last{Loeser::Spannung, 5, 1e-9, 100000}));

// Loads the window never passes: negative ones, zero, and loads far beyond the open circuit.
INSTANTIATE_TEST_SUITE_P(
    AusserhalbDerAufrufer, Sonderlasten,
    testing::Values(Last{Loeser::Strom, 0, -1.0, 1000000}, Last{Loeser::Spannung, 0, -0.1, 1000000},
                    Last{Loeser::Strom, 0, -0.0, 100000}, Last{Loeser::Spannung, 0, -0.0, 100000},
                    Last{Loeser::Strom, 0, 0.0, 1000000}, Last{Loeser::Spannung, 0, 0.0, 100000},
                    Last{Loeser::Strom, 0, 5000.0}, Last{Loeser::Strom, 0, 1e4},
                    Last{Loeser::Strom, 0, std::numeric_limits<double>::infinity(), 100000},
                    Last{Loeser::Spannung, 0, std::numeric_limits<double>::quiet_NaN(), 100000}));

TEST(Schnellsuche, AnnahmeDesLetztenKandidatenMitVerfeinerung) {
    // At 1e-4 Ohm the current search's band holds only the first pass's last candidate, which is
    // tested after the refinement: the accepted index reads 0 and the second pass's step is returned.
    const Zellzustand z = ZustandDerStufe(0);
    const Ergebnis schnell = Schnell(Loeser::Strom, z, 1e-4, GroessteDurchlauflaenge);
    EXPECT_TRUE(Gleich(Stufen(Loeser::Strom, z, 1e-4, GroessteDurchlauflaenge), schnell));
    EXPECT_EQ(schnell.s.Durchlaeufe, 2);
    EXPECT_EQ(schnell.s.Auswertungen, 100001u);
    EXPECT_EQ(schnell.s.Index, 0);
    EXPECT_EQ(schnell.x, (Extended(1.3) / Extended(1e6)).ZuDouble());
}

TEST(Schnellsuche, UngueltigesResiduumAmEndeDesDurchlaufs) {
    // A saturation current so small that the last candidates, a little above Ik, make the logarithm's
    // argument negative: the residual is not a number there and the sweep goes on to the next pass.
    Zellzustand z = ZustandDerStufe(0);
    z.I0 = 1e-12;
    const double h = (Extended(z.Ik) / Extended(1e5)).ZuDouble();
    Kandidatenfolge folge(h, 100000);
    ASSERT_TRUE(std::isnan(ResiduumStrom(z, 1e-4, folge[100000])));
    for (std::int32_t maxN : {100000, 1000000}) {
        const Ergebnis schnell = Schnell(Loeser::Strom, z, 1e-4, maxN);
        EXPECT_TRUE(Gleich(Stufen(Loeser::Strom, z, 1e-4, maxN), schnell)) << maxN;
    }
}

// ---------------------------------------------------------------------------------------------------
// What the window relies on: the entry points use the fast form, the worked counts hold, and the
// tiny loads that the stepped search cannot finish in reasonable time answer at once.

using probe::Rechenbeispiel;

class Schnellbeispiele : public testing::TestWithParam<Rechenbeispiel> {};

TEST_P(Schnellbeispiele, ZaehlenWieDieStufensuche) {
    const Rechenbeispiel& b = GetParam();
    const Zellzustand z = ZustandDerStufe(b.stufe);
    SuchStatistik s;
    const double x = b.strom ? BerechneStrom(z, b.R, &s) : BerechneSpannung(z, b.R, &s);
    const Loeser loeser = b.strom ? Loeser::Strom : Loeser::Spannung;
    EXPECT_TRUE(Gleich(Stufen(loeser, z, b.R, GroessteDurchlauflaenge), Ergebnis{x, s}));
    EXPECT_EQ(s.Durchlaeufe, b.durchlaeufe);
    EXPECT_EQ(s.Auswertungen, b.auswertungen);
    EXPECT_EQ(s.Index, b.index);
    // A guess, then two neighbours per pass: no sweep.
    EXPECT_LE(s.EchteAuswertungen, 10u + 3u * static_cast<std::uint64_t>(s.Durchlaeufe));
}

INSTANTIATE_TEST_SUITE_P(Suche, Schnellbeispiele, testing::ValuesIn(probe::Rechenbeispiele));

TEST(Schnellsuche, WinzigeLastenEndenBeimLaengstenDurchlauf) {
    // Below about 3.85e-7 Ohm at level "1" the pass of 10^9 candidates may step over the band; the
    // stepped search would then have made 10001 + 10^5 + ... + 10^9 evaluations.
    const Zellzustand z = ZustandDerStufe(0);
    for (double R : {3e-7, 1e-9}) {
        SuchStatistik s;
        const double u = BerechneSpannung(z, R, &s);
        EXPECT_TRUE(s.Rueckfall) << R;
        EXPECT_EQ(s.Durchlaeufe, 6);
        EXPECT_EQ(s.Auswertungen, 1111110001u);
        EXPECT_EQ(Bits(u), Bits(WurzelSpannung(z, R)));
        EXPECT_LE(s.EchteAuswertungen, 10u + 3u * 6u);
    }
    // At level "2" 1e-8 Ohm is still found in the last pass, 16 candidates in.
    SuchStatistik s;
    const double u = BerechneSpannung(ZustandDerStufe(1), 1e-8, &s);
    EXPECT_FALSE(s.Rueckfall);
    EXPECT_EQ(s.Durchlaeufe, 6);
    EXPECT_EQ(s.Auswertungen, 111110017u);
    EXPECT_EQ(s.Index, 16);
    const double h = (Extended(0.75) / Extended(1e9)).ZuDouble();
    EXPECT_EQ(Bits(u), Bits(Schritt(s.Akzeptiert, h)));
    // It is the first candidate of that pass inside the band.
    Kandidatenfolge folge(h, 1000000000);
    EXPECT_EQ(Bits(folge[16]), Bits(s.Akzeptiert));
    EXPECT_LT(Abs(Extended(ResiduumSpannung(ZustandDerStufe(1), 1e-8, folge[16]))), Toleranz);
    EXPECT_LE(Extended(ResiduumSpannung(ZustandDerStufe(1), 1e-8, folge[15])), -Toleranz);
}

TEST(Schnellsuche, JederAufrufBeginntVonVorn) {
    const Zellzustand z1 = ZustandDerStufe(0);
    const Zellzustand z6 = ZustandDerStufe(5);
    const Ergebnis a = Schnell(Loeser::Strom, z1, 330.0, GroessteDurchlauflaenge);
    Schnell(Loeser::Spannung, z6, 1e-9, GroessteDurchlauflaenge);
    Schnell(Loeser::Strom, z6, 0.42, 100000);
    const Ergebnis b = Schnell(Loeser::Strom, z1, 330.0, GroessteDurchlauflaenge);
    EXPECT_TRUE(Gleich(a, b));
    EXPECT_EQ(a.s.EchteAuswertungen, b.s.EchteAuswertungen);
}

// ---------------------------------------------------------------------------------------------------
// Longer runs, behind the CTest label "long".

TEST(SchnellsucheLang, VieleZufaelligeLasten) {
    PruefeZufaelligeLasten(100000, 2);
}

TEST(SchnellsucheLang, KleinsteLastenDieDieStufensucheBeendet) {
    for (int stufe = 0; stufe < 6; ++stufe)
        for (double R : {1e-5, 1e-6})
            PruefeLast({Loeser::Spannung, stufe, R});
}

TEST(SchnellsucheLang, DurchlaeufeMitEinerMilliardeKandidaten) {
    PruefeGegenLaufendeSumme((Extended(0.77) / Extended(1e9)).ZuDouble(), 1000000000);
    PruefeGegenLaufendeSumme((Extended(1.3) / Extended(1e9)).ZuDouble(), 1000000000);
}

} // namespace
} // namespace solar
