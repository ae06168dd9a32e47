// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's entry point in this process: arguments, standard input and both output streams.

#include "Ausgabe.h"
#include "Rechner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Ergebnis {
    int status = -1;
    std::string aus;
    std::string fehler;
};

Ergebnis Rechne(const std::vector<std::string>& argumente, const std::string& eingabe = "",
                const solar::Bildmaler& maler = {}, std::string_view trenner = ".") {
    std::istringstream ein(eingabe);
    std::ostringstream aus;
    std::ostringstream fehler;
    Ergebnis e;
    e.status = solar::FuehreRechnerAus(argumente, ein, aus, fehler, trenner, maler);
    e.aus = aus.str();
    e.fehler = fehler.str();
    return e;
}

using ausgabe::Zeilen;
const std::string Kopf = ausgabe::CsvKopf;

TEST(RechnerIntern, VieleLastenEineKopfzeileInDerReihenfolge) {
    const Ergebnis e = Rechne(
        {"--load", "2", "--load", "abc", "--load=0,4", "--load", "-3", "--csv", "--decimal-separator", ","});
    EXPECT_EQ(e.status, 2);
    const std::vector<std::string> z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), 5u) << e.aus;
    EXPECT_EQ(z[0], Kopf);
    EXPECT_TRUE(z[1].starts_with("1;;current;2;0,75")) << z[1];
    EXPECT_TRUE(z[1].ends_with(";2;0,76;0,38;0,29;;0;2")) << z[1];
    EXPECT_EQ(z[2], "1;;unreadable;;;;;Fehler !;;;;;;abc");
    EXPECT_TRUE(z[3].starts_with("1;;current;0,4;0,5")) << z[3];
    EXPECT_TRUE(z[3].ends_with(";0,4;0,52;1,3;0,67;;0;0,4")) << z[3];
    EXPECT_EQ(z[4], "1;;negative;-3;;;;Möglich !;Du Idiot !;Keine;Lösung;;;-3");
    EXPECT_EQ(e.fehler, "solarzelle-cli: --load \"abc\" ist kein Widerstand (Dezimaltrennzeichen \",\")\n");
}

TEST(RechnerIntern, LastenVonDerStandardeingabe) {
    // Every line a row, the unreadable one named by its number, the rest still written.
    const Ergebnis e = Rechne({"--loads", "-", "--csv", "--level", "3"}, "0.62\r\n1,5\n\n1000");
    EXPECT_EQ(e.status, 2);
    const std::vector<std::string> z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), 5u) << e.aus;
    EXPECT_EQ(z[0], Kopf);
    EXPECT_TRUE(z[1].starts_with("3;;current;0.62;")) << z[1];
    EXPECT_EQ(z[2], "3;;unreadable;;;;;Fehler !;;;;;;1,5");
    EXPECT_EQ(z[3], "3;;unreadable;;;;;Fehler !;;;;;;");
    EXPECT_EQ(z[4], "3;;open;1000;0.7;0;0;unendlich;0.7;0;0;;0;1000");
    EXPECT_NE(e.fehler.find("-:2: \"1,5\""), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("-:3: \"\""), std::string::npos) << e.fehler;
    EXPECT_EQ(e.fehler.find("-:1:"), std::string::npos) << e.fehler;
    EXPECT_EQ(e.fehler.find("-:4:"), std::string::npos) << e.fehler;
}

TEST(RechnerIntern, CsvFelderWieRfc4180UndUtf8) {
    // Quoted only where a field holds the field separator, a quote or a line break; bytes that are
    // not UTF-8 become U+FFFD.
    struct Fall {
        std::string getippt;
        std::string feld;
    };
    const Fall faelle[] = {{"a;b", "\"a;b\""},
                           {"sagt \"nein\"", "\"sagt \"\"nein\"\"\""},
                           {"x\ry", "\"x\ry\""},
                           {"Ohm, 5", "Ohm, 5"},
                           {"\xFF"
                            "5",
                            "\xEF\xBF\xBD"
                            "5"},
                           {"\xC3\xA4\xC3", "\xC3\xA4\xEF\xBF\xBD"},
                           {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}};
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne({"--load", f.getippt, "--csv"});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(Zeilen(e.aus).back(), "1;;unreadable;;;;;Fehler !;;;;;;" + f.feld) << f.getippt;
    }
}

TEST(RechnerIntern, MppNurFuerSchieberstellungen) {
    // Level "1" reaches its MPP power at positions 11 and 12 and at the typed 0,5555; the window shows
    // only the track bar's.
    const Ergebnis schieber = Rechne({"--sweep", "10-13", "--csv"});
    ASSERT_EQ(schieber.status, 0) << schieber.fehler;
    const std::vector<std::string> z = Zeilen(schieber.aus);
    ASSERT_EQ(z.size(), 5u);
    const char* mpp[] = {"0", "1", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(z[static_cast<std::size_t>(i + 1)].starts_with("1;" + std::to_string(10 + i) + ";"));
        EXPECT_TRUE(z[static_cast<std::size_t>(i + 1)].ends_with(std::string(";") + mpp[i] + ";0;"))
            << z[static_cast<std::size_t>(i + 1)];
    }
    const Ergebnis getippt = Rechne({"--load", "0.5555", "--load", "0.51"});
    EXPECT_EQ(getippt.status, 0);
    const std::vector<std::string> g = Zeilen(getippt.aus);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_TRUE(g[1].ends_with("  MPP")); // the heading
    EXPECT_TRUE(g[2].ends_with("  0,8") || g[2].ends_with("  0.8")) << g[2];
    EXPECT_FALSE(g[3].ends_with("MPP")) << g[3];
    const Ergebnis tabelle = Rechne({"--table"});
    EXPECT_NE(tabelle.aus.find("  MPP\n"), std::string::npos);
}

TEST(RechnerIntern, SchieberVonBisInBeideRichtungen) {
    const Ergebnis ab = Rechne({"--sweep", "3-1", "--csv", "--level", "2"});
    ASSERT_EQ(ab.status, 0);
    const std::vector<std::string> z = Zeilen(ab.aus);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_TRUE(z[1].starts_with("2;3;voltage;0.24;"));
    EXPECT_TRUE(z[2].starts_with("2;2;voltage;0.22;"));
    EXPECT_TRUE(z[3].starts_with("2;1;short;0;"));
    EXPECT_EQ(Zeilen(Rechne({"--sweep", "30-30", "--csv"}).aus).size(), 2u);
    // The sweep's rows come before the typed loads.
    const Ergebnis gemischt = Rechne({"--load", "2", "--sweep", "29-30", "--csv"});
    const std::vector<std::string> g = Zeilen(gemischt.aus);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_TRUE(g[1].starts_with("1;29;"));
    EXPECT_TRUE(g[2].starts_with("1;30;"));
    EXPECT_TRUE(g[3].starts_with("1;;current;2;"));
}

TEST(RechnerIntern, RueckfallIstSichtbar) {
    const Ergebnis csv = Rechne({"--load", "1e-9", "--load", "1e-6", "--csv"});
    ASSERT_EQ(csv.status, 0);
    const std::vector<std::string> z = Zeilen(csv.aus);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_TRUE(z[1].starts_with("1;;voltage;1e-09;")) << z[1];
    EXPECT_TRUE(z[1].ends_with(";;1;1e-9")) << z[1];
    EXPECT_TRUE(z[2].ends_with(";;0;1e-6")) << z[2];

    const Ergebnis tabelle = Rechne({"--load", "1e-6", "--load", "1e-9"});
    const std::vector<std::string> t = Zeilen(tabelle.aus);
    ASSERT_EQ(t.size(), 5u) << tabelle.aus;
    EXPECT_TRUE(t[1].ends_with("  Hinweis")) << t[1];
    EXPECT_TRUE(t[2].ends_with("  0")) << t[2];
    EXPECT_TRUE(t[3].ends_with("  exakte Nullstelle")) << t[3];
    EXPECT_TRUE(t[4].starts_with("exakte Nullstelle: ")) << t[4];
    // Without a fallback there is neither the column nor the note.
    EXPECT_EQ(Rechne({"--table"}).aus.find("Nullstelle"), std::string::npos);
}

TEST(RechnerIntern, TrennerNurKommaOderPunkt) {
    EXPECT_EQ(Rechne({"--load", "0,4", "--csv"}, "", {}, ",").status, 0);
    for (const char* falsch : {"comma", "Komma", "x", ",,", "", " ,", ";"}) {
        const Ergebnis e = Rechne({"--table", "--decimal-separator", falsch});
        EXPECT_EQ(e.status, 2) << falsch;
        EXPECT_EQ(e.aus, "");
        EXPECT_NE(e.fehler.find("nur \",\" oder \".\""), std::string::npos) << e.fehler;
    }
    // Also a wrong default from the environment is refused rather than used.
    EXPECT_EQ(Rechne({"--table"}, "", {}, "x").status, 2);
}

TEST(RechnerIntern, HilfeGewinntUndWerteFehlen) {
    for (const std::vector<std::string>& a :
         std::vector<std::vector<std::string>>{{"--frobnicate", "--help"},
                                               {"--decimal-separator", "x", "--table", "--help"},
                                               {"--help", "--load"},
                                               {"--level", "--help"},
                                               {"-h", "--table", "--table"}}) {
        const Ergebnis e = Rechne(a);
        EXPECT_EQ(e.status, 0) << a[0];
        EXPECT_EQ(e.fehler, "");
        EXPECT_TRUE(e.aus.starts_with("Aufruf: solarzelle-cli")) << a[0];
    }
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--load", "--csv"}, "--load braucht einen Wert"},
        {{"--table", "--level", "--csv"}, "--level braucht einen Wert"},
        {{"--loads", "--table"}, "--loads braucht einen Wert"},
        {{"--sweep", "--csv"}, "--sweep braucht einen Wert"},
        {{"--table", "--decimal-separator"}, "--decimal-separator braucht einen Wert"},
        {{"--sweep", "0-3"}, "\"0-3\""},
        {{"--sweep", "1-31"}, "\"1-31\""},
        {{"--sweep", "5"}, "\"5\""},
        {{"--sweep", "05-7"}, "\"05-7\""},
        {{"--sweep", "1-2-3"}, "\"1-2-3\""},
        {{"--sweep", "1-2", "--sweep", "2-3"}, "doppelt"},
        {{"--table", "--sweep", "1-2"}, "--sweep"},
        {{"--loads", "a", "--load", "1"}, "--load und --loads"},
        {{"--loads", "a", "--loads-from", "b"}, "doppelt"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne(f.argumente);
        EXPECT_EQ(e.status, 2) << f.meldung;
        EXPECT_EQ(e.aus, "");
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    }
    // A negative load is a value, not an option.
    EXPECT_EQ(Rechne({"--load", "-1"}).status, 0);
}

TEST(RechnerIntern, BildoptionenNurMitMaler) {
    const Ergebnis ohne = Rechne({"--sweep", "30-18", "--png", "bild.png"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_EQ(ohne.aus, "");
    EXPECT_NE(ohne.fehler.find("--png gibt es in diesem Bau nicht"), std::string::npos) << ohne.fehler;
    const std::string hilfe = Rechne({"--help"}).aus;
    EXPECT_NE(hilfe.find("Bilder (--png, --scale) gibt es in diesem Bau nicht"), std::string::npos);

    std::vector<solar::Bildauftrag> auftraege;
    const solar::Bildmaler maler = [&](const solar::Bildauftrag& a) {
        auftraege.push_back(a);
        return std::string();
    };
    EXPECT_NE(Rechne({"--help"}, "", maler).aus.find("--scale N "), std::string::npos);
    const Ergebnis mit = Rechne({"--level", "4", "--sweep", "30-18", "--load", "0,5", "--load", "x", "--load",
                                 "-2", "--png", "bild.png", "--scale", "3", "--decimal-separator", ","},
                                "", maler);
    EXPECT_EQ(mit.status, 2); // "x"
    ASSERT_EQ(auftraege.size(), 1u);
    const solar::Bildauftrag& a = auftraege[0];
    EXPECT_EQ(a.stufe, 3);
    ASSERT_TRUE(a.schieber.has_value());
    EXPECT_EQ(*a.schieber, (std::pair{30, 18}));
    // The unreadable text is left out; the window would draw nothing for it.
    EXPECT_EQ(a.lasten, (std::vector<std::string>{"0,5", "-2"}));
    EXPECT_EQ(a.trenner, ",");
    EXPECT_EQ(a.massstab, 3);
    EXPECT_EQ(a.datei, "bild.png");
    EXPECT_EQ(Zeilen(mit.aus).size(), 1u + 1u + 13u + 3u);

    const solar::Bildmaler kaputt = [](const solar::Bildauftrag&) { return std::string("kaputt"); };
    const Ergebnis fehler = Rechne({"--sweep", "1-2", "--png", "b.png"}, "", kaputt);
    EXPECT_EQ(fehler.status, 2);
    EXPECT_EQ(fehler.fehler, "solarzelle-cli: kaputt\n");

    auftraege.clear();
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {{{"--sweep", "1-2", "--scale", "2"}, "--scale gilt nur mit --png"},
                           {{"--sweep", "1-2", "--png", "b.png", "--scale", "9"}, "\"9\""},
                           {{"--sweep", "1-2", "--png", "b.png", "--scale", "0"}, "\"0\""},
                           {{"--table", "--png", "b.png"}, "--table"},
                           {{"--sweep", "1-2", "--png", ""}, "Dateinamen"},
                           {{"--sweep", "1-2", "--png"}, "--png braucht einen Wert"}};
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne(f.argumente, "", maler);
        EXPECT_EQ(e.status, 2) << f.meldung;
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    }
    EXPECT_TRUE(auftraege.empty());
}

} // namespace
