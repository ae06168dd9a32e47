// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitspunkt.h"
#include "Feldwerte.h"

#include "Lasttabelle.h"
#include "Suche.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

namespace solar {
namespace {

using text::Feldtexte;
using text::LeseZahl;
using text::ZahlText;

// Positions count from 1 and the table from 0, so position 20 reads element 19, the 3.3 ohm load.
// Position 0 would wrap to a huge index, which at() answers with an exception. The slider tests
// take their loads through here, whereas the tests of borders and typed input hand
// BerechneArbeitspunkt a resistance directly. Either way the resulting point is checked by its
// range and raw numbers, or by the texts made from Feldwerte.
Arbeitspunkt PunktAnPosition(const Zellzustand& z, int position) {
    return BerechneArbeitspunkt(z, RLastTabelle.at(static_cast<std::size_t>(position - 1)));
}

TEST(Lasttabelle, DreissigLastenVonKurzschlussBisLeerlauf) {
    EXPECT_EQ(RLastTabelle.front(), 0.0);
    EXPECT_EQ(RLastTabelle[19], 3.3);
    EXPECT_EQ(RLastTabelle.back(), 820.0);
    // Strict ascent also rules out duplicates, so no two slider positions share a load. The
    // message names the position of the larger load in the failing pair.
    for (std::size_t i = 1; i < RLastTabelle.size(); ++i)
        EXPECT_LT(RLastTabelle[i - 1], RLastTabelle[i]) << "Position " << i + 1;
}

struct Zeile {
    int position;
    Lastbereich bereich;
    Feldtexte texte;
};

// The rows lie on both sides of each change of range: position 8 (0.39 ohm) still searches the
// voltage, position 9 (0.43 ohm) already the current. The power has to be formed before rounding.
// At position 2 the shown 0,29 times 1,3 would give 0,38, but 0,37 is expected. Trailing zeros are
// dropped, so a power of 0.80 reads "0,8".
TEST(Arbeitspunkt, SchieberAufStufeEins) {
    const Zellzustand z = ZustandDerStufe(0);
    const Zeile zeilen[] = {
        {1, Lastbereich::Kurzschluss, {"0", "0", "1,3", "0"}},
        {2, Lastbereich::Spannungssuche, {"0,22", "0,29", "1,3", "0,37"}},
        {5, Lastbereich::Spannungssuche, {"0,3", "0,39", "1,3", "0,51"}},
        {8, Lastbereich::Spannungssuche, {"0,39", "0,51", "1,3", "0,66"}},
        {9, Lastbereich::Stromsuche, {"0,43", "0,56", "1,29", "0,72"}},
        {11, Lastbereich::Stromsuche, {"0,51", "0,64", "1,25", "0,8"}},
        {12, Lastbereich::Stromsuche, {"0,56", "0,67", "1,19", "0,8"}},
        {18, Lastbereich::Stromsuche, {"1", "0,74", "0,74", "0,54"}},
        {20, Lastbereich::Stromsuche, {"3,3", "0,76", "0,23", "0,18"}},
        {29, Lastbereich::Stromsuche, {"330", "0,77", "0", "0"}},
        {30, Lastbereich::Leerlauf, {"unendlich", "0,77", "0", "0"}},
    };
    for (const Zeile& zeile : zeilen) {
        SCOPED_TRACE(zeile.position);
        const Arbeitspunkt a = PunktAnPosition(z, zeile.position);
        EXPECT_EQ(a.Bereich, zeile.bereich);
        const Feldtexte t = text::TexteSchieber(Feldwerte(a), ",");
        EXPECT_EQ(t.R, zeile.texte.R);
        EXPECT_EQ(t.U, zeile.texte.U);
        EXPECT_EQ(t.I, zeile.texte.I);
        EXPECT_EQ(t.P, zeile.texte.P);
    }
}

// The same point as position 11 in the table above, so the separator is all that may differ.
TEST(Arbeitspunkt, SchieberMitPunktAlsTrenner) {
    const Feldtexte t = text::TexteSchieber(Feldwerte(PunktAnPosition(ZustandDerStufe(0), 11)), ".");
    EXPECT_EQ(t.R, "0.51");
    EXPECT_EQ(t.U, "0.64");
    EXPECT_EQ(t.I, "1.25");
    EXPECT_EQ(t.P, "0.8");
}

// nextafter yields the neighbouring double, which pins each border exactly: 0.4 belongs to the
// current search and 820 to the open circuit, while the next smaller value falls into the range
// below.
TEST(Arbeitspunkt, GrenzfaelleDerBereiche) {
    const Zellzustand z = ZustandDerStufe(0);
    EXPECT_EQ(BerechneArbeitspunkt(z, 0.4).Bereich, Lastbereich::Stromsuche);
    EXPECT_EQ(BerechneArbeitspunkt(z, std::nextafter(0.4, 0.0)).Bereich, Lastbereich::Spannungssuche);
    EXPECT_EQ(BerechneArbeitspunkt(z, std::nextafter(820.0, 0.0)).Bereich, Lastbereich::Stromsuche);
    EXPECT_EQ(BerechneArbeitspunkt(z, 820).Bereich, Lastbereich::Leerlauf);
    EXPECT_EQ(BerechneArbeitspunkt(z, std::numeric_limits<double>::infinity()).Bereich,
              Lastbereich::Leerlauf);
    EXPECT_EQ(BerechneArbeitspunkt(z, 0.0).Bereich, Lastbereich::Kurzschluss);
    // Negative zero compares equal to zero, so it must count as a short circuit although its sign
    // bit is set.
    EXPECT_EQ(BerechneArbeitspunkt(z, -0.0).Bereich, Lastbereich::Kurzschluss);
    // This is the negative double closest to zero. It must already be rejected, so there is no
    // tolerance around the short circuit.
    EXPECT_EQ(BerechneArbeitspunkt(z, -std::numeric_limits<double>::denorm_min()).Bereich,
              Lastbereich::Negativ);
}

// These ranges take their values straight from the cell state or as zero, so exact comparison of
// doubles is right here. The power is zero in each case because voltage or current is. NaN fails
// every ordered comparison, so it has to be led to Negativ on purpose and must not slip into a
// search.
TEST(Arbeitspunkt, OhneSucheFesteWerte) {
    const Zellzustand z = ZustandDerStufe(3);
    struct Fall {
        double R;
        Lastbereich bereich;
        double U, I;
    };
    const Fall faelle[] = {
        {820, Lastbereich::Leerlauf, 0.65, 0},
        {1e300, Lastbereich::Leerlauf, 0.65, 0},
        {0, Lastbereich::Kurzschluss, 0, 0.79},
        {-1, Lastbereich::Negativ, 0, 0},
        {-std::numeric_limits<double>::infinity(), Lastbereich::Negativ, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), Lastbereich::Negativ, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.R);
        const Arbeitspunkt a = BerechneArbeitspunkt(z, f.R);
        EXPECT_EQ(a.Bereich, f.bereich);
        EXPECT_EQ(a.U, f.U);
        EXPECT_EQ(a.I, f.I);
        EXPECT_EQ(a.P, 0.0);
    }
}

TEST(Arbeitspunkt, GeliefertIstEinenSchrittWeiter) {
    // At 819.99 Ohm the current is one step beyond the accepted candidate, so U = R*I exceeds UL.
    const Zellzustand z = ZustandDerStufe(0);
    // Worked through: the accepted current 0.0009386 gives 0.76964 V, the delivered one 0.0009399
    // gives 0.77071 V.
    const Arbeitspunkt a = BerechneArbeitspunkt(z, 819.99);
    EXPECT_EQ(a.I, BerechneStrom(z, 819.99));
    EXPECT_GT(a.U, z.UL);
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.5g %.5g", a.I, a.U);
    EXPECT_STREQ(puffer, "0.0009399 0.77071");
    // Two decimals hide the overshoot, so the field still shows the same text as at open circuit.
    EXPECT_EQ(text::TexteSchieber(Feldwerte(a), ",").U, "0,77");
}

TEST(Arbeitspunkt, MppNurAnDenBekanntenPositionen) {
    // Indexed by level, counted from 0. Level 1 has two entries because 0.51 and 0.56 ohm both
    // show a power of 0,8; the other levels have one position each.
    const std::set<int> mpp[6] = {{11, 12}, {12}, {14}, {15}, {19}, {20}};
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        for (int position = 1; position <= 30; ++position) {
            SCOPED_TRACE(testing::Message() << "Stufe " << stufe + 1 << ", Position " << position);
            const Arbeitspunkt a = PunktAnPosition(z, position);
            const bool erwartet = mpp[stufe].count(position) > 0;
            // Checked at all 30 positions, so a maximum reported at a wrong position fails just as
            // a missed one does.
            EXPECT_EQ(IstMpp(a, z), erwartet);
            if (erwartet) {
                EXPECT_EQ(text::TexteSchieber(Feldwerte(a), ",").P, ZahlText(z.PMpp, 2, ","));
            }
        }
    }
}

// The typed text is needed twice: LeseZahl turns it into the load, and TexteEingabe receives it
// again because the R field can repeat it unchanged.
struct Getippt {
    std::string text;
    Lastbereich bereich;
    Feldtexte texte;
};

class Eingabe : public testing::TestWithParam<Getippt> {};

TEST_P(Eingabe, StufeEins) {
    const Getippt& g = GetParam();
    const Zellzustand z = ZustandDerStufe(0);
    const std::optional<double> R = LeseZahl(g.text, ",");
    // Must be an ASSERT: it ends the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(R.has_value());
    const Arbeitspunkt a = BerechneArbeitspunkt(z, *R);
    EXPECT_EQ(a.Bereich, g.bereich);
    const Feldtexte t = text::TexteEingabe(Feldwerte(a), g.text, ",");
    EXPECT_EQ(t.R, g.texte.R);
    EXPECT_EQ(t.U, g.texte.U);
    EXPECT_EQ(t.I, g.texte.I);
    EXPECT_EQ(t.P, g.texte.P);
}

// Calculation uses the typed value, not the rounded one shown: "0,123" and "0,12" both show 0,12
// ohm, yet their powers are 0,21 and 0,2. "0,615" shows 0,61 because the nearest double lies just
// below 0.615. A typed zero comes back verbatim, blanks and sign included, whereas "0,001" is
// searched and merely rounds to "0". Negative loads replace all four fields with words, however
// small they are.
INSTANTIATE_TEST_SUITE_P(
    Arbeitspunkt, Eingabe,
    testing::Values(Getippt{"0,4", Lastbereich::Stromsuche, {"0,4", "0,52", "1,3", "0,67"}},
                    Getippt{"0,123", Lastbereich::Spannungssuche, {"0,12", "0,16", "1,3", "0,21"}},
                    Getippt{"0,12", Lastbereich::Spannungssuche, {"0,12", "0,16", "1,3", "0,2"}},
                    Getippt{"2", Lastbereich::Stromsuche, {"2", "0,76", "0,38", "0,29"}},
                    Getippt{"0,615", Lastbereich::Stromsuche, {"0,61", "0,69", "1,12", "0,77"}},
                    Getippt{"0,5555", Lastbereich::Stromsuche, {"0,56", "0,67", "1,2", "0,8"}},
                    Getippt{"820", Lastbereich::Leerlauf, {"unendlich", "0,77", "0", "0"}},
                    Getippt{"1000", Lastbereich::Leerlauf, {"unendlich", "0,77", "0", "0"}},
                    Getippt{"0", Lastbereich::Kurzschluss, {"0", "0", "1,3", "0"}},
                    Getippt{" 0,00 ", Lastbereich::Kurzschluss, {" 0,00 ", "0", "1,3", "0"}},
                    Getippt{"-0", Lastbereich::Kurzschluss, {"-0", "0", "1,3", "0"}},
                    Getippt{"0,001", Lastbereich::Spannungssuche, {"0", "0", "1,3", "0"}},
                    Getippt{"-1", Lastbereich::Negativ, {"Möglich !", "Du Idiot !", "Keine", "Lösung"}},
                    Getippt{
                        "-1e-300", Lastbereich::Negativ, {"Möglich !", "Du Idiot !", "Keine", "Lösung"}}));

TEST(Arbeitspunkt, EingabeMitMppAendertNurDenWert) {
    // The power equals the level's maximum; whether the MPP field shows it is the window's business.
    const Zellzustand z = ZustandDerStufe(0);
    // 0.5555 ohm is not a slider load, so the maximum has to be recognised from the point itself
    // and not from a position.
    EXPECT_TRUE(IstMpp(BerechneArbeitspunkt(z, 0.5555), z));
}

// Slow-ish: the stepped search needs about 1.1e7 evaluations here.
TEST(Arbeitspunkt, WinzigeLastBrauchtFuenfDurchlaeufe) {
    const Zellzustand z = ZustandDerStufe(0);
    SuchStatistik s;
    // Called for its statistics alone; the voltage is discarded, and BerechneArbeitspunkt below
    // searches once more.
    BerechneSpannung(z, 1e-5, &s);
    EXPECT_EQ(s.Durchlaeufe, 5);
    // The total fits four passes without a hit, growing tenfold from 10000 to 10000000 candidates
    // (11110000 together), and a fifth that ends after 1689.
    EXPECT_EQ(s.Auswertungen, 11111689u);
    EXPECT_FALSE(s.Rueckfall);
    const Arbeitspunkt a = BerechneArbeitspunkt(z, *LeseZahl("1e-5", ","));
    EXPECT_EQ(a.Bereich, Lastbereich::Spannungssuche);
    const Feldtexte t = text::TexteEingabe(Feldwerte(a), "1e-5", ",");
    EXPECT_EQ(t.R, "0");
    EXPECT_EQ(t.U, "0");
    EXPECT_EQ(t.I, "1,3");
    EXPECT_EQ(t.P, "0");
}

TEST(Arbeitspunkt, RueckfallNurWoDieStufensucheKeinEndeFaende) {
    // Every track bar point and loads down to 1e-6 ohm come from the stepped search itself.
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        for (double R : RLastTabelle)
            EXPECT_FALSE(BerechneArbeitspunkt(z, R).Rueckfall) << stufe << " " << R;
        // Far smaller than the smallest non-zero slider load of 0.22 ohm, so the stepped search
        // keeps a wide margin below the track bar.
        EXPECT_FALSE(BerechneArbeitspunkt(z, 1e-6).Rueckfall) << stufe;
    }
    // Far below, the longest pass misses and the exact root stands in; the point says so.
    const Zellzustand z = ZustandDerStufe(0);
    // The last value is the smallest positive double, so the fallback is tested down to the end of
    // the range above zero.
    for (double R : {1e-9, 1e-12, 5e-324}) {
        const Arbeitspunkt a = BerechneArbeitspunkt(z, R);
        EXPECT_EQ(a.Bereich, Lastbereich::Spannungssuche) << R;
        EXPECT_TRUE(a.Rueckfall) << R;
        // Exact equality holds only if the root is passed on unchanged, without the extra step
        // that a search result carries.
        EXPECT_EQ(a.U, WurzelSpannung(z, R)) << R;
    }
    // Loads outside both search ranges run no search, so they must not report a fallback either.
    for (double R : {0.0, -1.0, 820.0, 1000.0})
        EXPECT_FALSE(BerechneArbeitspunkt(z, R).Rueckfall) << R;
}

} // namespace
} // namespace solar
