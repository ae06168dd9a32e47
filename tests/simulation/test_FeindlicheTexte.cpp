// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is typed into the R field ends in "Fehler !" or in a correct operating point, never in an
// exception, a hang or a field that shows "NAN" or "INF".

#include "Arbeitspunkt.h"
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

// The double-click on the R field, without the drawing: the texts of the four fields. A refused
// text sets only the R field.
Feldtexte Doppelklick(const Zellzustand& z, const std::string& getippt, const char* trenner) {
    const std::optional<double> R = LeseZahl(getippt, trenner);
    if (!R)
        return {FehlerText, "-", "-", "-"};
    return TexteEingabe(BerechneArbeitspunkt(z, *R), getippt, trenner);
}

std::string Lesbar(const std::string& s) {
    std::string r;
    for (unsigned char c : s.substr(0, 60))
        if (c >= 0x20 && c < 0x7F)
            r += static_cast<char>(c);
        else
            r += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    return s.size() > 60 ? r + "... (" + std::to_string(s.size()) + " bytes)" : r;
}

struct UnlesbarerText {
    const char* art;
    std::string text;
};

const std::vector<UnlesbarerText> UnlesbareTexte = {
    {"control character before", "\x01"
                                 "2"},
    {"control character after", "2\x7f"},
    {"carriage return", "2\r"},
    {"line feed", "2\n"},
    {"vertical tab", "\v2"},
    {"form feed", "2\f"},
    {"escape sequence", "\x1b[31m2"},
    {"NUL inside", std::string("2\0"
                               "5",
                               3)},
    {"NUL alone", std::string(1, '\0')},
    {"fullwidth digit", "\xEF\xBC\x92"},
    {"Arabic-Indic digit", "\xD9\xA2"},
    {"Extended Arabic-Indic digit", "\xDB\xB2"},
    {"Devanagari digit", "\xE0\xA5\xA8"},
    {"superscript two", "\xC2\xB2"},
    {"mathematical bold digit", "\xF0\x9D\x9F\x90"},
    {"circled digit", "\xE2\x91\xA1"},
    {"Roman numeral", "\xE2\x85\xA1"},
    {"minus sign", "\xE2\x88\x92"
                   "1"},
    {"fullwidth plus", "\xEF\xBC\x8B"
                       "2"},
    {"no-break space", "\xC2\xA0"
                       "2"},
    {"narrow no-break space as thousands separator", "1\xE2\x80\xAF"
                                                     "000"},
    {"ideographic space", "\xE3\x80\x80"
                          "2"},
    {"byte order mark", "\xEF\xBB\xBF"
                        "2"},
    {"zero-width space", "2\xE2\x80\x8B"},
    {"overlong UTF-8 digit", "\xC0\xB2"},
    {"stray byte", "2\xFF"},
    {"lone continuation byte", "\x80"
                               "2"},
    {"truncated UTF-8", "2\xE2\x82"},
    {"inf", "inf"},
    {"negative inf", "-inf"},
    {"INF", "+INF"},
    {"Infinity", "Infinity"},
    {"nan", "nan"},
    {"nan with payload", "nan(123)"},
    {"NaN", "-NaN"},
    {"infinite exponent", "1e+inf"},
    {"infinity of another runtime", "1,#INF"},
    {"quiet NaN of another runtime", "1,#QNAN"},
    {"hexadecimal float", "0x1p3"},
    {"hexadecimal float, capitals", "0X1P-3"},
    {"hexadecimal float with separator", "0x1,8p1"},
    {"hexadecimal zero", "-0x0p0"},
    {"hexadecimal prefix only", "0x"},
    {"both separators", "1.000,5"},
    {"both separators, other order", "1,000.5"},
    {"two commas", "1,5,5"},
    {"the other separator", "2.5"},
    {"apostrophe thousands", "1'000"},
    {"beyond the range", "1e309"},
    {"just beyond the range", "1,7976931348623159e308"},
    {"negative beyond the range", "-1e309"},
    {"exponent beyond 32 bits", "1e2147483648"},
    {"exponent beyond 64 bits", "1e9223372036854775808"},
    {"exponent of many digits", "1e" + std::string(10'000, '9')},
    {"fraction scaled beyond the range", "0,1e310"},
    {"310 digits", std::string(310, '9')},
    {"100000 digits", std::string(100'000, '9')},
    {"exponent without digits", "1e"},
    {"exponent with sign only", "1e+"},
    {"two exponent signs", "1e--5"},
    {"two exponents", "1e5e5"},
    {"separator in exponent", "1E5,0"},
    {"Fortran exponent", "1d5"},
    {"superscript exponent", "1e\xE2\x81\xB5"},
    {"sum", "1+1"},
    {"product", "2*3"},
    {"quotient", "1/2"},
    {"parentheses", "(1)"},
    {"unit sign", "2\xCE\xA9"},
    {"unit word", "2 Ohm"},
    {"SI prefix", "2k"},
    {"percent", "2%"},
    {"sign only", "-"},
    {"separator only", ","},
    {"blanks only", "    "},
    {"empty", ""},
    {"the program's open circuit", "unendlich"},
    {"the program's error", "Fehler !"},
    {"the program's sentence", "Du Idiot !"},
    {"the program's sentence, last word", "M\xC3\xB6glich !"},
};

TEST(FeindlicheTexte, UnlesbaresGibtFehlerInAllenStufen) {
    for (int stufe = 0; stufe < 6; ++stufe) {
        const Zellzustand z = ZustandDerStufe(stufe);
        for (const UnlesbarerText& u : UnlesbareTexte) {
            Feldtexte t;
            ASSERT_NO_THROW(t = Doppelklick(z, u.text, ",")) << u.art;
            EXPECT_EQ(t.R, "Fehler !") << u.art << ": \"" << Lesbar(u.text) << '"';
            EXPECT_EQ(t.U, "-") << u.art;
        }
    }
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
            const Feldtexte t = TexteEingabe(a, e.text, ",");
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
