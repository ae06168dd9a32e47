// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is typed into the R field ends in "Fehler !" or in a correct operating point, never in an
// exception, a hang or a field that shows "NAN" or "INF".

#include "Arbeitspunkt.h"
#include "Feldwerte.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solar {
namespace {

using text::FehlerText;
using text::Feldtexte;
using text::LeseZahl;
using text::ZahlText;

// The double-click on the R field, without the drawing: the texts of the four fields. A refused
// text sets only the R field.
Feldtexte Doppelklick(const Zellzustand& z, const std::string& getippt, const char* trenner) {
    const std::optional<double> R = LeseZahl(getippt, trenner);
    if (!R)
        return {FehlerText, "-", "-", "-"};
    return text::TexteEingabe(Feldwerte(BerechneArbeitspunkt(z, *R)), getippt, trenner);
}

struct LesbarerText {
    const char* art;
    std::string text;
    const char* trenner;
    double R; // the load the text stands for, bit for bit
    Feldtexte felder;
};

// Level "1".
const Feldtexte Zwei{"2", "0,76", "0,38", "0,29"};
const Feldtexte Leerlauf{"unendlich", "0,77", "0", "0"};
const Feldtexte Winzig{"0", "0", "1,3", "0"};
const Feldtexte Negativ{"M\xC3\xB6glich !", "Du Idiot !", "Keine", "L\xC3\xB6sung"};
Feldtexte Kurzschluss(const std::string& getippt) {
    return {getippt, "0", "1,3", "0"};
}

const std::vector<LesbarerText> LesbareTexte = {
    {"blanks and tabs around", " \t 2 \t ", ",", 2, Zwei},
    {"plus sign", "+2", ",", 2, Zwei},
    {"trailing separator", "2,", ",", 2, Zwei},
    {"leading zeros", std::string(10'000, '0') + "2", ",", 2, Zwei},
    {"trailing zeros", "2," + std::string(100'000, '0'), ",", 2, Zwei},
    {"zeros after the separator, scaled back", "0," + std::string(10'000, '0') + "2e10001", ",", 2, Zwei},
    {"many digits, scaled back", "2" + std::string(5'000, '0') + "e-5000", ",", 2, Zwei},
    {"exponent with leading zeros", "2e-" + std::string(1'000, '0'), ",", 2, Zwei},
    {"point where the point is the separator", "2.0", ".", 2, {"2", "0.76", "0.38", "0.29"}},
    {"Arabic separator",
     "0\xD9\xAB"
     "4",
     "\xD9\xAB",
     0.4,
     {"0\xD9\xAB"
      "4",
      "0\xD9\xAB"
      "52",
      "1\xD9\xAB"
      "3",
      "0\xD9\xAB"
      "67"}},
    {"largest double", "1,7976931348623157e308", ",", 1.7976931348623157e308, Leerlauf},
    {"rounds down to the largest double", "1,7976931348623158e308", ",", 1.7976931348623157e308, Leerlauf},
    {"open circuit by exponent", "8,2E+2", ",", 820, Leerlauf},
    {"just below 820, rounds to 820", "819,99999999999999999", ",", 820, Leerlauf},
    {"just above 820", "820," + std::string(300, '0') + "1", ",", 820, Leerlauf},
    {"millionth of an ohm", "0,000001", ",", 1e-6, Winzig},
    {"negative largest double", "-1,7976931348623157e308", ",", -1.7976931348623157e308, Negativ},
    {"negative smallest subnormal", "-4,9e-324", ",", -4.9e-324, Negativ},
    {"underflow to zero", "1e-400", ",", 0, Kurzschluss("1e-400")},
    {"negative underflow to zero", "-1e-400", ",", -0.0, Kurzschluss("-1e-400")},
    {"zero with a huge exponent", "0e" + std::string(1'000, '9'), ",", 0,
     Kurzschluss("0e" + std::string(1'000, '9'))},
};

TEST(FeindlicheTexte, LesbaresGibtDenRichtigenArbeitspunkt) {
    const Zellzustand z = ZustandDerStufe(0);
    for (const LesbarerText& l : LesbareTexte) {
        const std::optional<double> R = LeseZahl(l.text, l.trenner);
        ASSERT_TRUE(R.has_value()) << l.art;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*R), std::bit_cast<std::uint64_t>(l.R)) << l.art;
        Feldtexte t;
        ASSERT_NO_THROW(t = Doppelklick(z, l.text, l.trenner)) << l.art;
        EXPECT_EQ(t.R, l.felder.R) << l.art;
        EXPECT_EQ(t.U, l.felder.U) << l.art;
        EXPECT_EQ(t.I, l.felder.I) << l.art;
        EXPECT_EQ(t.P, l.felder.P) << l.art;
    }
}

// Loads far below a milliohm are as good as a short circuit: the current is Ik. Whether the program
// computes that or refuses such loads with "Fehler !" is its choice; a wrong current is not.
TEST(FeindlicheTexte, WinzigeLastenGebenDenKurzschlussstromOderFehler) {
    const char* winzig[] = {
        "1e-9",   "1e-50",   "1e-60", "1e-61", "1e-100", "1e-300", "2,2250738585072014e-308",
        "1e-320", "4,9e-324"};
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        const Feldtexte kurzschluss{"0", "0", ZahlText(z.Ik, 2, ","), "0"};
        for (const char* text : winzig) {
            const Feldtexte t = Doppelklick(z, text, ",");
            if (t.R == FehlerText)
                continue;
            EXPECT_EQ(t.R, kurzschluss.R) << text << " level " << stufe + 1;
            EXPECT_EQ(t.U, kurzschluss.U) << text << " level " << stufe + 1;
            EXPECT_EQ(t.I, kurzschluss.I) << text << " level " << stufe + 1;
            EXPECT_EQ(t.P, kurzschluss.P) << text << " level " << stufe + 1;
        }
    }
}

// The extremes at every level: each ends in its regime with finite values, and a tiny load in the
// voltage search finishes (the plain stepped search would not).
TEST(FeindlicheTexte, ExtremeLastenInAllenStufen) {
    struct Extrem {
        const char* text;
        Lastbereich bereich;
    };
    const Extrem extreme[] = {
        {"1e-9", Lastbereich::Spannungssuche},
        {"0,39999999999999999", Lastbereich::Spannungssuche},
        {"0,4", Lastbereich::Stromsuche},
        {"819,9999999999999", Lastbereich::Stromsuche},
        {"1,7976931348623157e308", Lastbereich::Leerlauf},
        {"-4,9e-324", Lastbereich::Negativ},
    };
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        for (const Extrem& e : extreme) {
            const Arbeitspunkt a = BerechneArbeitspunkt(z, *LeseZahl(e.text, ","));
            EXPECT_EQ(a.Bereich, e.bereich) << e.text << " level " << stufe + 1;
            EXPECT_TRUE(std::isfinite(a.U) && std::isfinite(a.I) && std::isfinite(a.P))
                << e.text << " level " << stufe + 1;
            if (e.bereich == Lastbereich::Spannungssuche || e.bereich == Lastbereich::Stromsuche) {
                // Near the characteristic: the search accepts a point within its tolerance of 1 mA and
                // returns one step further, so U and I may lie a little beyond UL and Ik.
                EXPECT_GE(a.U, 0.0) << e.text;
                EXPECT_LE(a.U, z.UL + 0.005) << e.text;
                EXPECT_GE(a.I, 0.0) << e.text;
                EXPECT_LE(a.I, z.Ik + 0.005) << e.text;
            }
            const Feldtexte t = text::TexteEingabe(Feldwerte(a), e.text, ",");
            for (const std::string* f : {&t.R, &t.U, &t.I, &t.P}) {
                EXPECT_FALSE(f->empty()) << e.text;
                EXPECT_EQ(f->find("NAN"), std::string::npos) << e.text;
                EXPECT_EQ(f->find("INF"), std::string::npos) << e.text;
            }
        }
    }
}

} // namespace
} // namespace solar
