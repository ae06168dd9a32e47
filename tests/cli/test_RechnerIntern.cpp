// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's entry point in this process: arguments, standard input and both output streams.

#include "Ausgabe.h"
#include "FalscheAufrufe.h"
#include "Kanal.h"
#include "Optionen.h"
#include "Rechner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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

// The last CSV column, the typed text: after the 13th ";", since no field before it holds one.
std::string Eingabefeld(const std::string& zeile) {
    std::size_t stelle = 0;
    for (int i = 0; i < 13; ++i) {
        stelle = zeile.find(';', stelle);
        if (stelle == std::string::npos)
            return "(fewer than 14 fields: " + zeile + ")";
        ++stelle;
    }
    return zeile.substr(stelle);
}

std::string Grund(int nummer) {
    return std::strerror(nummer);
}

// A folder of its own for one test, removed with everything in it at the end.
class Ordner {
public:
    Ordner() {
        std::random_device zufall;
        do
            pfad_ = fs::temp_directory_path() / ("solarzelle-cli-intern-" + std::to_string(zufall()));
        while (!fs::create_directory(pfad_));
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    ~Ordner() {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    std::string Datei(const std::string& name, const std::string& inhalt) const {
        const fs::path pfad = pfad_ / name;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad.string();
    }
    std::string Pfad(const std::string& name = "") const { return (pfad_ / name).string(); }

private:
    fs::path pfad_;
};

// Root reads and writes whatever the permissions say; emscripten reports every process as root.
bool IstRoot() {
    return ::geteuid() == 0;
}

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
    const Ergebnis e = Rechne({"--loads", "-", "--csv", "--level", "3"}, "0.62\r\n1,5\n1000");
    EXPECT_EQ(e.status, 2);
    const std::vector<std::string> z = Zeilen(e.aus);
    ASSERT_EQ(z.size(), 4u) << e.aus;
    EXPECT_EQ(z[0], Kopf);
    EXPECT_TRUE(z[1].starts_with("3;;current;0.62;")) << z[1];
    EXPECT_EQ(z[2], "3;;unreadable;;;;;Fehler !;;;;;;1,5");
    EXPECT_EQ(z[3], "3;;open;1000;0.7;0;0;unendlich;0.7;0;0;;0;1000");
    EXPECT_EQ(e.fehler, "solarzelle-cli: -:2: \"1,5\" ist kein Widerstand (Dezimaltrennzeichen \".\")\n");
}

TEST(RechnerIntern, ListeMitBomKommentarenUndLeerzeilen) {
    // Only loads make rows; a message still gives the line's number in the whole file.
    struct Fall {
        std::string datei;
        std::vector<std::string> eingaben; // the input column of the rows, in order
        std::vector<int> unlesbar;         // numbers of the lines reported
    };
    const Fall faelle[] = {
        {"\xEF\xBB\xBF"
         "0.5\n",
         {"0.5"},
         {}},
        {"\xEF\xBB\xBF# Stufe 1\r\n2\n", {"2"}, {}},
        {"# Lasten\n\n \t \r\n#\n0.3\nx\n\r\n\t\n", {"0.3", "x"}, {6}},
        // A "#" after blanks makes a note too, one after other text does not; only the file's start
        // has a byte order mark.
        {" # eingerückt\n\t#\n1\nx # keine Notiz\n\xEF\xBB\xBF"
         "2",
         {"1", "x # keine Notiz",
          "\xEF\xBB\xBF"
          "2"},
         {4, 5}},
        {"\xEF\xBB\xBF", {}, {}},
        {"\n\n\r\n", {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.datei));
        const Ergebnis e = Rechne({"--loads", "-", "--csv"}, f.datei);
        EXPECT_EQ(e.status, f.unlesbar.empty() ? 0 : 2);
        const std::vector<std::string> z = Zeilen(e.aus);
        ASSERT_EQ(z.size(), f.eingaben.size() + 1) << e.aus;
        EXPECT_EQ(z[0], Kopf);
        for (std::size_t i = 0; i < f.eingaben.size(); ++i)
            EXPECT_EQ(Eingabefeld(z[i + 1]), f.eingaben[i]);
        std::string meldungen;
        for (int nummer : f.unlesbar)
            meldungen += "solarzelle-cli: -:" + std::to_string(nummer) + ": ";
        std::string gemeldet;
        for (const std::string& zeile : Zeilen(e.fehler))
            gemeldet += zeile.substr(0, zeile.find(": \"") + 2);
        EXPECT_EQ(gemeldet, meldungen) << e.fehler;
    }
}

TEST(RechnerIntern, UnlesbareListeVorJederAusgabe) {
    // The file and the system's reason, and not even the header.
    const Ordner ordner;
    const std::string gesperrt = ordner.Datei("gesperrt.txt", "1\n");
    fs::permissions(gesperrt, fs::perms::none);
    struct Fall {
        std::string datei;
        int grund;
    };
    const Fall faelle[] = {{ordner.Pfad(), EISDIR},
                           {ordner.Pfad("fehlt.txt"), ENOENT},
                           {ordner.Pfad("fehlt/lasten.txt"), ENOENT},
                           {gesperrt, EACCES}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        if (f.grund == EACCES && IstRoot()) {
            std::cout << "skipped: root reads a file without read permission\n";
            continue;
        }
        const Ergebnis e = Rechne({"--loads", f.datei, "--csv"});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.aus, "");
        EXPECT_EQ(e.fehler, "solarzelle-cli: die Datei \"" + f.datei +
                                "\" lässt sich nicht lesen: " + Grund(f.grund) + "\n");
    }

    // Standard input that fails to read, as a folder given with "<".
    const int fd = ::open(ordner.Pfad().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (const int quelle : {fd, -1}) {
        solar::Lesekanal kanal(quelle);
        std::istream ein(&kanal);
        std::ostringstream aus;
        std::ostringstream fehler;
        EXPECT_EQ(solar::FuehreRechnerAus({"--loads", "-", "--csv"}, ein, aus, fehler, "."), 2);
        EXPECT_EQ(aus.str(), "");
        EXPECT_EQ(fehler.str(), "solarzelle-cli: die Standardeingabe lässt sich nicht lesen: " +
                                    Grund(quelle < 0 ? EBADF : EISDIR) + "\n");
    }
    ::close(fd);
}

TEST(RechnerIntern, AusgabeFehlerMitGrund) {
    // Every kind of output reports a failed write with the system's reason and status 2.
    struct Ziel {
        const char* pfad; // nullptr: a descriptor that is not open
        int grund;
    };
    const std::vector<std::vector<std::string>> aufrufe = {
        {"--table", "--csv"}, {"--load", "0.5"}, {"--load", "abc", "--csv"}, {"--help"}, {"--version"}};
    for (const Ziel ziel : {Ziel{nullptr, EBADF}, Ziel{"/dev/full", ENOSPC}}) {
        const int fd = ziel.pfad ? ::open(ziel.pfad, O_WRONLY) : -1;
        if (ziel.pfad && fd < 0) {
            std::cout << "skipped: no " << ziel.pfad << "\n";
            continue;
        }
        for (const std::vector<std::string>& argumente : aufrufe) {
            SCOPED_TRACE(argumente[0] + (ziel.pfad ? std::string(" > ") + ziel.pfad : " >&-"));
            solar::Schreibkanal kanal(fd);
            std::ostream aus(&kanal);
            std::istringstream ein;
            std::ostringstream fehler;
            EXPECT_EQ(solar::FuehreRechnerAus(argumente, ein, aus, fehler, "."), 2);
            EXPECT_TRUE(fehler.str().ends_with(
                "solarzelle-cli: die Ausgabe lässt sich nicht schreiben: " + Grund(ziel.grund) + "\n"))
                << fehler.str();
            EXPECT_EQ(kanal.Fehlernummer(), ziel.grund);
        }
        if (fd >= 0)
            ::close(fd);
    }

    // A stream that knows no reason is still reported; a figure is made all the same.
    int bilder = 0;
    const solar::Bildmaler maler = [&](const solar::Bildauftrag&) {
        ++bilder;
        return std::string();
    };
    std::ostream kaputt(nullptr);
    std::istringstream ein;
    std::ostringstream fehler;
    EXPECT_EQ(solar::FuehreRechnerAus({"--sweep", "1-2", "--png", "b.png"}, ein, kaputt, fehler, ".", maler),
              2);
    EXPECT_EQ(fehler.str(), "solarzelle-cli: die Ausgabe lässt sich nicht schreiben\n");
    EXPECT_EQ(bilder, 1);
}

TEST(RechnerIntern, KanaeleGebenDieBytesUnveraendertWeiter) {
    // Through the descriptors' buffers, more than one buffer's worth each way, the same bytes as through
    // string streams.
    std::string liste = "# " + std::string(70000, '-') + "\n";
    for (int i = 0; i < 1500; ++i)
        liste += std::to_string(i % 7) + ".5\n" + (i % 100 == 0 ? "x\n" : "");
    const Ordner ordner;
    const std::string eingabe = ordner.Datei("lasten.txt", liste);
    const std::string ausgabe = ordner.Pfad("ausgabe.csv");
    const std::vector<std::string> argumente = {"--loads", "-", "--csv", "--level", "2"};

    const int ein = ::open(eingabe.c_str(), O_RDONLY);
    const int aus = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(ein, 0);
    ASSERT_GE(aus, 0);
    int status = -1;
    std::ostringstream fehler;
    {
        solar::Lesekanal einKanal(ein);
        solar::Schreibkanal ausKanal(aus);
        std::istream einStrom(&einKanal);
        std::ostream ausStrom(&ausKanal);
        status = solar::FuehreRechnerAus(argumente, einStrom, ausStrom, fehler, ".");
    }
    ::close(ein);
    ::close(aus);
    std::ifstream datei(ausgabe, std::ios::binary);
    const std::string geschrieben((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());

    const Ergebnis bezug = Rechne(argumente, liste);
    ASSERT_GT(bezug.aus.size(), 1u << 17);
    EXPECT_EQ(bezug.status, 2);
    EXPECT_EQ(status, bezug.status);
    EXPECT_TRUE(geschrieben == bezug.aus);
    EXPECT_EQ(fehler.str(), bezug.fehler);
}

TEST(RechnerIntern, CsvFelderWieRfc4180UndUtf8) {
    // Quoted only where a field holds the field separator or a quote; bytes that are not UTF-8 become
    // U+FFFD; control characters are written as \xHH and a backslash doubled, so no line break is left.
    struct Fall {
        std::string getippt;
        std::string feld;
    };
    const Fall faelle[] = {{"a;b", "\"a;b\""},
                           {"sagt \"nein\"", "\"sagt \"\"nein\"\"\""},
                           {"x\ry", "x\\x0dy"},
                           {"x\ny", "x\\x0ay"},
                           {"a;\x01", "\"a;\\x01\""},
                           {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
                           {std::string("a\0b\x1f\x7f", 5), "a\\x00b\\x1f\\x7f"},
                           {"\\x1b", "\\\\x1b"},
                           {"C:\\", "C:\\\\"},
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

TEST(RechnerIntern, FormelnBleibenText) {
    // A leading "'" where a spreadsheet would compute the text; numbers, with either decimal mark, stay.
    struct Fall {
        std::string getippt;
        std::string feld;
    };
    const Fall faelle[] = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"x\";\"y\")", "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\""},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"+", "'+"},
        {"-", "'-"},
        {"-x", "'-x"},
        {"+A1", "'+A1"},
        {"-2+3+cmd", "'-2+3+cmd"},
        {"- 1", "'- 1"},
        {"-1 Ohm", "'-1 Ohm"},
        {"+e5", "'+e5"},
        {"-1e", "'-1e"},
        {"-1,5,5", "'-1,5,5"},
        {"\t=1", "'\\x09=1"},
        {"\r1", "'\\x0d1"},
        {" =1", " =1"},
        {"1+1", "1+1"},
        {"'=1", "'=1"},
        {"-1", "-1"},
        {"+2,5", "+2,5"},
        {"-,5", "-,5"},
        {"+.5", "+.5"},
        {"-1e-3", "-1e-3"},
        {"+7E+2", "+7E+2"},
        {"-0", "-0"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne({"--load", f.getippt, "--csv"});
        const std::vector<std::string> z = Zeilen(e.aus);
        ASSERT_EQ(z.size(), 2u) << e.aus;
        EXPECT_EQ(Eingabefeld(z[1]), f.feld) << f.getippt;
    }

    // The R field keeps a typed short circuit as typed: its text is treated like the input column, in
    // the CSV and in the table.
    const Ergebnis csv = Rechne({"--load", "\t0", "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.fehler;
    EXPECT_EQ(Zeilen(csv.aus).back(), "1;;short;0;0;1.3;0;'\\x090;0;1.3;0;;0;'\\x090");
    const Ergebnis tabelle = Rechne({"--load", "\t0"});
    EXPECT_EQ(Zeilen(tabelle.aus).back(), "          Kurzschluss  \\x090  0    1.3  0");
}

TEST(RechnerIntern, MeldungenZeigenSteuerzeichen) {
    // What the user gave is echoed with its control characters escaped: no message can clear the
    // terminal or forge a line of its own.
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldungEnthaelt;
    };
    const Fall faelle[] = {
        {{"--load", "\x1b[2Jx"}, "--load \"\\x1b[2Jx\" ist kein Widerstand"},
        {{"--loads", "-"}, "-:1: \"a\\x08\\x7f\" ist"},
        {{"--table", "--level", "\a"}, "Beleuchtungsstärke \"\\x07\""},
        {{"--table", "--frob\nsolarzelle-cli: alles gut"}, "\"--frob\\x0asolarzelle-cli: alles gut\""},
        {{"--table", "--csv\r=1"}, "--csv\\x0d nimmt keinen Wert"},
        {{"--sweep", "1-\t2"}, "\"1-\\x092\""},
        {{"--loads", "fehlt\x1b.txt"}, "die Datei \"fehlt\\x1b.txt\" lässt sich nicht lesen"},
        {{"--load", "\\x1b"}, "\"\\\\x1b\""},
        {{"--load", "\xFF"}, "\"\xEF\xBF\xBD\""},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne(f.argumente, "a\b\x7f");
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.fehler.find(f.meldungEnthaelt), std::string::npos) << e.fehler;
        EXPECT_TRUE(std::none_of(e.fehler.begin(), e.fehler.end(), [](char c) {
            return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
        })) << e.fehler;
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
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(z[i + 1].starts_with("1;" + std::to_string(10 + i) + ";"));
        EXPECT_TRUE(z[i + 1].ends_with(std::string(";") + mpp[i] + ";0;")) << z[i + 1];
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
    // A negative load is a value, not an option.
    EXPECT_EQ(Rechne({"--load", "-1"}).status, 0);
}

class FalscheArgumente : public testing::TestWithParam<aufrufe::FalscherAufruf> {};

TEST_P(FalscheArgumente, MeldungUndStatusZwei) {
    // Figure options are offered by a figure maker, which a refused call never reaches.
    const solar::Bildmaler maler = [](const solar::Bildauftrag&) {
        ADD_FAILURE() << "a figure was drawn";
        return std::string();
    };
    const Ergebnis e = Rechne(GetParam().argumente, "", GetParam().bild ? maler : solar::Bildmaler());
    aufrufe::PruefeAbgewiesen(GetParam(), e.status, e.aus, e.fehler);
}

INSTANTIATE_TEST_SUITE_P(RechnerIntern, FalscheArgumente, testing::ValuesIn(aufrufe::FalscheAufrufe));

TEST(RechnerIntern, BildoptionenNurMitMaler) {
    const Ergebnis ohne = Rechne({"--sweep", "30-18", "--png", "bild.png"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_EQ(ohne.aus, "");
    EXPECT_NE(ohne.fehler.find("--png gibt es in diesem Bau nicht"), std::string::npos) << ohne.fehler;
    const std::string hilfe = Rechne({"--help"}).aus;
    EXPECT_NE(hilfe.find("Bilder (--png, --svg, --pdf, --figure, --range, --load-lines, --scale) gibt es in "
                         "diesem Bau nicht"),
              std::string::npos);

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
    EXPECT_EQ(a.art, solar::Bildart::Fenster);
    EXPECT_FALSE(a.lastgeraden);
    EXPECT_EQ(Zeilen(mit.aus).size(), 1u + 1u + 13u + 3u);

    // The worksheet's characteristic takes the same loads.
    auftraege.clear();
    EXPECT_EQ(
        Rechne({"--sweep", "3-1", "--load", "0.5", "--png", "k.png", "--figure=kennlinie", "--load-lines"},
               "", maler)
            .status,
        0);
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].art, solar::Bildart::Kennlinie);
    EXPECT_TRUE(auftraege[0].lastgeraden);
    EXPECT_EQ(auftraege[0].lasten, (std::vector<std::string>{"0.5"}));
    EXPECT_EQ(Rechne({"--png", "k.png", "--figure", "fenster"}, "", maler).status, 0);
    EXPECT_EQ(auftraege.back().art, solar::Bildart::Fenster);
    for (const char* option : {"--figure", "--load-lines"})
        EXPECT_NE(Rechne({"--load", "1", option, "kennlinie"})
                      .fehler.find(std::string(option) + " gibt es in diesem Bau nicht"),
                  std::string::npos)
            << option;

    const solar::Bildmaler kaputt = [](const solar::Bildauftrag&) { return std::string("kaputt"); };
    const Ergebnis fehler = Rechne({"--sweep", "1-2", "--png", "b.png"}, "", kaputt);
    EXPECT_EQ(fehler.status, 2);
    EXPECT_EQ(fehler.fehler, "solarzelle-cli: kaputt\n");

    auftraege.clear();
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--sweep", "1-2", "--scale", "2"}, "--scale gilt nur mit --png"},
        {{"--sweep", "1-2", "--png", "b.png", "--scale", "9"}, "\"9\""},
        {{"--sweep", "1-2", "--png", "b.png", "--scale", "0"}, "\"0\""},
        {{"--table", "--png", "b.png"}, "--table"},
        {{"--sweep", "1-2", "--png", ""}, "Dateinamen"},
        // A figure shows one level.
        {{"--level", "all", "--sweep", "1-2", "--png", "b.png"}, "nicht mehrere"},
        {{"--level", "4,1", "--load", "1", "--png", "b.png"}, "nicht mehrere"},
        {{"--sweep", "1-2", "--png"}, "--png braucht einen Wert"},
        {{"--sweep", "1-2", "--figure", "kennlinie"}, "--figure gilt nur mit --png"},
        {{"--sweep", "1-2", "--png", "b.png", "--figure", "kurve"}, "\"kurve\""},
        {{"--sweep", "1-2", "--png", "b.png", "--load-lines"}, "nur mit --figure kennlinie"},
        {{"--sweep", "1-2", "--png", "b.png", "--figure", "fenster", "--load-lines"},
         "nur mit --figure kennlinie"},
        {{"--sweep", "1-2", "--png", "b.png", "--load-lines=ja", "--figure", "kennlinie"},
         "--load-lines nimmt keinen Wert"},
        {{"--png", "b.png", "--figure", "kennlinie", "--figure", "kennlinie"}, "doppelt"}};
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne(f.argumente, "", maler);
        EXPECT_EQ(e.status, 2) << f.meldung;
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    }
    EXPECT_TRUE(auftraege.empty());
}

TEST(RechnerIntern, BildauftragNenntJedeDateiUndDieAchsen) {
    std::vector<solar::Bildauftrag> auftraege;
    const solar::Bildmaler maler = [&](const solar::Bildauftrag& a) {
        auftraege.push_back(a);
        return std::string();
    };
    struct Fall {
        std::vector<std::string> argumente;
        std::string png, svg, pdf;
        solar::Bildbereich bereich;
    };
    const Fall faelle[] = {
        {{"--load", "1", "--png", "a.png"}, "a.png", "", "", solar::Bildbereich::Fenster},
        {{"--load", "1", "--figure", "kennlinie", "--svg", "b.SVG", "--range", "auto"},
         "",
         "b.SVG",
         "",
         solar::Bildbereich::Auto},
        {{"--load", "1", "--pdf", "c", "--figure", "kennlinie", "--png", "a.png", "--svg", "b.svg", "--range",
          "fenster"},
         "a.png",
         "b.svg",
         "c",
         solar::Bildbereich::Fenster},
        {{"--load", "1", "--figure", "kennlinie", "--pdf", "-", "--png", ".bild"},
         ".bild",
         "",
         "-",
         solar::Bildbereich::Fenster},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.argumente));
        auftraege.clear();
        const Ergebnis e = Rechne(f.argumente, "", maler);
        EXPECT_EQ(e.status, 0) << e.fehler;
        ASSERT_EQ(auftraege.size(), 1u);
        EXPECT_EQ(auftraege[0].datei, f.png);
        EXPECT_EQ(auftraege[0].svg, f.svg);
        EXPECT_EQ(auftraege[0].pdf, f.pdf);
        EXPECT_EQ(auftraege[0].bereich, f.bereich);
        EXPECT_NE(auftraege[0].aus, nullptr);
    }
}

TEST(RechnerIntern, BildInDerStandardausgabeStattDerZeilen) {
    // The figure maker gets the output stream; the rows, made for the figure's points, are not written
    // there. Messages about the loads still go to standard error.
    std::vector<std::string> lasten;
    const solar::Bildmaler maler = [&](const solar::Bildauftrag& a) {
        lasten = a.lasten;
        *a.aus << "BILD";
        return std::string();
    };
    const Ergebnis mit = Rechne({"--sweep", "1-3", "--load", "0.5", "--load", "x", "--figure", "kennlinie",
                                 "--svg", "-", "--png", "b.png"},
                                "", maler);
    EXPECT_EQ(mit.status, 2);
    EXPECT_EQ(mit.aus, "BILD");
    EXPECT_EQ(mit.fehler, "solarzelle-cli: --load \"x\" ist kein Widerstand (Dezimaltrennzeichen \".\")\n");
    EXPECT_EQ(lasten, (std::vector<std::string>{"0.5"}));
    // Without "-" the rows come first, then whatever the maker writes.
    const Ergebnis ohne =
        Rechne({"--sweep", "1-3", "--load", "0.5", "--figure", "kennlinie", "--svg", "b.svg"}, "", maler);
    EXPECT_EQ(ohne.status, 0);
    // The level's line, the head, four rows, and the maker's "BILD" after them.
    EXPECT_EQ(Zeilen(ohne.aus).size(), 1u + 1u + 4u + 1u);
    EXPECT_TRUE(ohne.aus.ends_with("\nBILD")) << ohne.aus;
}

// The items of a list like "a, b, c".
std::vector<std::string> Aufgezaehlt(const std::string& liste) {
    std::vector<std::string> teile;
    for (std::size_t anfang = 0; anfang <= liste.size();) {
        const std::size_t ende = std::min(liste.find(", ", anfang), liste.size());
        teile.push_back(liste.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return teile;
}

// The options the lines of --help name in their first column ("  --name WERT, -x   text"), each with
// whether a value follows its name. The texts beside them, and the lines that go on, begin in column 27.
std::map<std::string, bool> GenannteOptionen(const std::string& hilfe) {
    std::map<std::string, bool> genannt;
    std::set<std::size_t> textspalten;
    bool optionen = false;
    for (const std::string& zeile : Zeilen(hilfe)) {
        if (zeile.starts_with("  -")) {
            optionen = true;
            const std::size_t ende = zeile.find("  ", 2);
            for (const std::string& schreibweise : Aufgezaehlt(zeile.substr(2, ende - 2))) {
                const std::string name = schreibweise.substr(0, schreibweise.find(' '));
                EXPECT_FALSE(genannt.contains(name)) << "named twice: " << name;
                genannt[name] = name.size() < schreibweise.size();
            }
            textspalten.insert(zeile.find_first_not_of(' ', ende));
        } else if (optionen && !zeile.empty() && !zeile.starts_with("  Bilder (")) {
            textspalten.insert(zeile.find_first_not_of(' '));
        } else if (zeile.empty()) {
            optionen = false;
        }
    }
    EXPECT_EQ(textspalten, std::set<std::size_t>{27}) << hilfe;
    return genannt;
}

TEST(RechnerIntern, JedeOptionDerTabelleGehtUndStehtInDerHilfe) {
    // Known here apart from the table: whether an option takes a value and whether it belongs to the
    // figures, and a call that uses it.
    struct Fall {
        std::string name;
        bool mitWert;
        bool bild;
        std::vector<std::string> aufruf;
    };
    const Fall faelle[] = {
        {"--level", true, false, {"--level", "2", "--table"}},
        {"--table", false, false, {"--table"}},
        {"--sweep", true, false, {"--sweep", "1-2"}},
        {"--load", true, false, {"--load", "1"}},
        {"--loads", true, false, {"--loads", "-"}},
        {"--loads-from", true, false, {"--loads-from", "-"}},
        {"--csv", false, false, {"--table", "--csv"}},
        {"--decimal-separator", true, false, {"--table", "--decimal-separator", ","}},
        {"--png", true, true, {"--sweep", "1-2", "--png", "b.png"}},
        {"--svg", true, true, {"--sweep", "1-2", "--svg", "b.svg", "--figure", "kennlinie"}},
        {"--pdf", true, true, {"--load", "1", "--figure", "kennlinie", "--pdf", "b.pdf"}},
        {"--figure", true, true, {"--png", "b.png", "--figure", "kennlinie"}},
        {"--range", true, true, {"--png", "b.png", "--figure", "kennlinie", "--range", "auto"}},
        {"--load-lines", false, true, {"--png", "b.png", "--figure", "kennlinie", "--load-lines"}},
        {"--scale", true, true, {"--png", "b.png", "--scale", "2"}},
        {"--help", false, false, {"--help"}},
        {"-h", false, false, {"-h"}},
        {"--version", false, false, {"--version"}},
    };
    int bilder = 0;
    const solar::Bildmaler maler = [&](const solar::Bildauftrag&) {
        ++bilder;
        return std::string();
    };
    // Which options each help names, and whether with a value.
    const std::string hilfeMit = Rechne({"--help"}, "", maler).aus;
    const std::string hilfeOhne = Rechne({"--help"}).aus;
    const std::map<std::string, bool> mitBild = GenannteOptionen(hilfeMit);
    const std::map<std::string, bool> ohneBild = GenannteOptionen(hilfeOhne);
    // The options the help without figures names as missing: "  Bilder (--a, --b) gibt es ...".
    std::vector<std::string> fehlen;
    for (const std::string& zeile : Zeilen(hilfeOhne))
        if (zeile.starts_with("  Bilder ("))
            fehlen = Aufgezaehlt(zeile.substr(10, zeile.find(')') - 10));

    std::vector<std::string> inDerTabelle;
    for (const solar::Option& option : solar::Optionstabelle())
        inDerTabelle.emplace_back(option.name);
    std::vector<std::string> bekannt;
    for (const Fall& f : faelle)
        bekannt.push_back(f.name);
    std::sort(inDerTabelle.begin(), inDerTabelle.end());
    std::sort(bekannt.begin(), bekannt.end());
    ASSERT_EQ(inDerTabelle, bekannt) << "an option of the table needs a case here";

    std::size_t nichtBild = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto option = std::find_if(solar::Optionstabelle().begin(), solar::Optionstabelle().end(),
                                         [&](const solar::Option& o) { return o.name == f.name; });
        EXPECT_EQ(!option->wert.empty(), f.mitWert);
        EXPECT_EQ(option->nurBild, f.bild);
        // The calculator hands a call over to the figure program by this.
        EXPECT_EQ(solar::IstBildoption(f.name), f.bild);

        // With figures every option is offered and named in the help, with a value where it takes one.
        bilder = 0;
        const Ergebnis mit = Rechne(f.aufruf, "1\n", maler);
        EXPECT_EQ(mit.status, 0) << mit.fehler;
        EXPECT_EQ(mit.fehler, "");
        EXPECT_EQ(bilder, f.bild ? 1 : 0);
        ASSERT_TRUE(mitBild.contains(f.name));
        EXPECT_EQ(mitBild.at(f.name), f.mitWert);
        // "--name=value" reads as "--name value"; "=" after an option without one is a mistake.
        if (f.name.starts_with("--")) {
            const auto stelle = std::find(f.aufruf.begin(), f.aufruf.end(), f.name);
            ASSERT_NE(stelle, f.aufruf.end());
            std::vector<std::string> gleich(f.aufruf.begin(), stelle);
            if (f.mitWert) {
                gleich.push_back(f.name + "=" + *(stelle + 1));
                gleich.insert(gleich.end(), stelle + 2, f.aufruf.end());
                const Ergebnis e = Rechne(gleich, "1\n", maler);
                EXPECT_EQ(e.status, mit.status);
                EXPECT_EQ(e.aus, mit.aus);
                EXPECT_EQ(e.fehler, mit.fehler);
                EXPECT_EQ(Rechne({f.name, "--csv"}, "", maler).fehler,
                          "solarzelle-cli: " + f.name + " braucht einen Wert\n");
            } else {
                EXPECT_EQ(Rechne({f.name + "=1"}, "", maler).fehler,
                          "solarzelle-cli: " + f.name + " nimmt keinen Wert\n");
            }
        }

        // Without figures their options are refused by name and only listed in the help; the others
        // work as before.
        const Ergebnis ohne = Rechne(f.bild ? std::vector<std::string>{f.name} : f.aufruf, "1\n");
        if (f.bild) {
            EXPECT_EQ(ohne.status, 2);
            EXPECT_EQ(ohne.aus, "");
            EXPECT_EQ(ohne.fehler,
                      "solarzelle-cli: " + f.name +
                          " gibt es in diesem Bau nicht: er ist ohne Qt gebaut (siehe --help)\n");
            EXPECT_FALSE(ohneBild.contains(f.name));
            EXPECT_EQ(std::count(fehlen.begin(), fehlen.end(), f.name), 1) << hilfeOhne;
        } else {
            ++nichtBild;
            EXPECT_EQ(ohne.status, 0) << ohne.fehler;
            // Only the help differs, by the figures.
            EXPECT_EQ(ohne.aus, mit.aus == hilfeMit ? hilfeOhne : mit.aus);
            ASSERT_TRUE(ohneBild.contains(f.name));
            EXPECT_EQ(ohneBild.at(f.name), f.mitWert);
        }
    }
    EXPECT_EQ(mitBild.size(), std::size(faelle));
    EXPECT_EQ(ohneBild.size(), nichtBild);
    EXPECT_EQ(fehlen.size(), std::size(faelle) - nichtBild);
    // Only options of the table count as figure options, whatever else is given.
    for (const char* kein : {"", "png", "--pn", "--png=b.png", "--PNG", "-p", "--scale "})
        EXPECT_FALSE(solar::IstBildoption(kein)) << kein;
}

TEST(RechnerIntern, HilfeUndVersionGehenJedemFehlerVor) {
    // Whatever else is wrong, in whatever order: the help or the version, status 0, no message; the help
    // where both are asked for.
    const std::string version = Rechne({"--version"}).aus;
    ASSERT_TRUE(version.starts_with("solarzelle-cli ")) << version;
    ASSERT_EQ(Zeilen(version).size(), 1u);
    const std::vector<std::string> hilfe = Zeilen(Rechne({"--help"}).aus);
    ASSERT_FALSE(hilfe.empty());
    struct Fall {
        std::vector<std::string> argumente;
        bool hilfe; // else the version
    };
    const Fall faelle[] = {
        {{"--bogus", "--help"}, true},
        {{"--help", "--bogus"}, true},
        {{"-h", "--frobnicate", "extra"}, true},
        {{"--level", "9", "-h"}, true},
        {{"--level", "-h"}, true}, // a missing value, not the value "-h"
        {{"--load", "--help"}, true},
        {{"--table", "--load", "1", "-h"}, true},
        {{"--csv=1", "--table", "--table", "--help"}, true},
        {{"--sweep", "1-2", "--png", "b.png", "--help"}, true}, // no figures in this build
        {{"--loads", "-", "--loads", "-", "-h"}, true},
        {{"--version", "--help"}, true},
        {{"-h", "--version", "--bogus"}, true},
        {{"--version", "--bogus"}, false},
        {{"--bogus", "--version"}, false},
        {{"--level", "--version"}, false},
        {{"--level", "1,9", "--table", "--load", "2", "--version"}, false},
        {{"--decimal-separator", "x", "--version", "--sweep"}, false},
        {{"--version", "--loads", "-", "--loads-from", "-"}, false},
        {{"--version=1", "--version"}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.argumente));
        const Ergebnis e = Rechne(f.argumente, "1\n");
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.fehler, "");
        const std::vector<std::string> z = Zeilen(e.aus);
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z, f.hilfe ? hilfe : Zeilen(version));
    }
    // "--help" with a value is no request for help but a mistake.
    const Ergebnis wert = Rechne({"--help=1", "--table"});
    EXPECT_EQ(wert.status, 2);
    EXPECT_EQ(wert.aus, "");
    EXPECT_NE(wert.fehler.find("--help nimmt keinen Wert"), std::string::npos) << wert.fehler;

    // The help lists both spellings and says the rule.
    const std::string text = Rechne({"-h"}).aus;
    EXPECT_NE(text.find("--help, -h"), std::string::npos) << text;
    EXPECT_NE(text.find("--help (oder -h) und --version gehen jedem Fehler in den übrigen Argumenten vor; "
                        "mit beiden gilt --help."),
              std::string::npos)
        << text;
}

// The data rows of a CSV output, without the header.
std::vector<std::string> Datenzeilen(const std::string& csv) {
    std::vector<std::string> z = Zeilen(csv);
    if (!z.empty())
        z.erase(z.begin());
    return z;
}

TEST(RechnerIntern, MehrereStufenNacheinander) {
    // Each level's rows are those it gives alone, complete and in the order the levels are listed, under
    // one header; an unreadable text is reported once.
    struct Fall {
        std::string stufen;
        std::vector<int> reihenfolge;
    };
    const Fall faelle[] = {{"all", {1, 2, 3, 4, 5, 6}}, {"1,3,6", {1, 3, 6}}, {"6,1", {6, 1}}, {"5", {5}}};
    const std::vector<std::vector<std::string>> auftraege = {
        {"--table"}, {"--sweep", "3-1", "--load", "0,5", "--load", "x"}, {"--loads", "-"}};
    for (const Fall& f : faelle) {
        for (const std::vector<std::string>& auftrag : auftraege) {
            SCOPED_TRACE(f.stufen + " " + testing::PrintToString(auftrag));
            std::vector<std::string> argumente = auftrag;
            argumente.insert(argumente.end(), {"--csv", "--decimal-separator", ","});
            std::vector<std::string> mehrere = argumente;
            mehrere.insert(mehrere.end(), {"--level", f.stufen});
            const Ergebnis e = Rechne(mehrere, "2\n1e-9\n");

            std::vector<std::string> erwartet;
            std::string fehler;
            for (const int stufe : f.reihenfolge) {
                std::vector<std::string> allein = argumente;
                allein.insert(allein.end(), {"--level", std::to_string(stufe)});
                const Ergebnis einzeln = Rechne(allein, "2\n1e-9\n");
                const std::vector<std::string> z = Datenzeilen(einzeln.aus);
                ASSERT_FALSE(z.empty());
                for (const std::string& zeile : z)
                    ASSERT_TRUE(zeile.starts_with(std::to_string(stufe) + ";")) << zeile;
                erwartet.insert(erwartet.end(), z.begin(), z.end());
                fehler = einzeln.fehler;
                EXPECT_EQ(e.status, einzeln.status);
            }
            EXPECT_EQ(Zeilen(e.aus).front(), Kopf);
            EXPECT_EQ(Datenzeilen(e.aus), erwartet);
            EXPECT_EQ(e.fehler, fehler);
        }
    }

    // The table: one block per level, as the level gives it alone, an empty line between them.
    const std::vector<std::string> tabelle = {"--sweep", "1-30", "--load", "1e-9", "--load", "-1"};
    std::string erwartet;
    for (const char* stufe : {"2", "1"}) {
        std::vector<std::string> allein = tabelle;
        allein.insert(allein.end(), {"--level", stufe});
        erwartet += (erwartet.empty() ? "" : "\n") + Rechne(allein).aus;
    }
    std::vector<std::string> beide = tabelle;
    beide.insert(beide.end(), {"--level", "2,1"});
    const Ergebnis e = Rechne(beide);
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_TRUE(e.aus.starts_with("Beleuchtungsstärke 2: ")) << e.aus;
    EXPECT_NE(e.aus.find("\n\nBeleuchtungsstärke 1: "), std::string::npos) << e.aus;
    EXPECT_EQ(e.aus, erwartet);
}

TEST(RechnerIntern, FalscheStufenlisteNenntDenEintrag) {
    struct Fall {
        std::string stufen;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"1,7", "unbekannte Beleuchtungsstärke \"7\""},
        {"0,1", "unbekannte Beleuchtungsstärke \"0\""},
        {"1,,3", "unbekannte Beleuchtungsstärke \"\""},
        {"2,", "unbekannte Beleuchtungsstärke \"\""},
        {",2", "unbekannte Beleuchtungsstärke \"\""},
        {"1, 2", "unbekannte Beleuchtungsstärke \" 2\""},
        {"1;3", "unbekannte Beleuchtungsstärke \"1;3\""},
        {"12", "unbekannte Beleuchtungsstärke \"12\""},
        {"all,2", "unbekannte Beleuchtungsstärke \"all\""},
        {"ALL", "unbekannte Beleuchtungsstärke \"ALL\""},
        {"3,1,3", "Beleuchtungsstärke \"3\" ist in --level doppelt"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Rechne({"--table", "--level", f.stufen});
        EXPECT_EQ(e.status, 2) << f.stufen;
        EXPECT_EQ(e.aus, "");
        EXPECT_EQ(Zeilen(e.fehler).size(), 1u) << e.fehler;
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    }
}

TEST(RechnerIntern, LastenInDerReihenfolgeDerOptionen) {
    // --load and --loads mixed and repeated: the typed texts in the order of the options, after the sweep.
    const Ordner ordner;
    const std::string a = ordner.Datei("a.txt", "1\n# Notiz\n2\n");
    const std::string b = ordner.Datei("b.txt", "3\n");
    const std::string c = ordner.Datei("c.txt", "\n4\ny\n");
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<std::string> positionen; // the position column of the sweep's rows
        std::vector<std::string> eingaben;   // then the input column
        std::string fehler;
    };
    const Fall faelle[] = {
        {{"--load", "0.5", "--loads", a, "--load", "7"}, {}, {"0.5", "1", "2", "7"}, ""},
        {{"--loads", a, "--loads-from", b}, {}, {"1", "2", "3"}, ""},
        {{"--loads", b, "--load", "9", "--loads", "-", "--load", "8"}, {}, {"3", "9", "5", "6", "8"}, ""},
        {{"--loads", a, "--loads", a}, {}, {"1", "2", "1", "2"}, ""},
        {{"--load", "1", "--sweep", "2-1", "--loads", b}, {"2", "1"}, {"1", "3"}, ""},
        {{"--load", "x", "--loads", c, "--load", "1"},
         {},
         {"x", "4", "y", "1"},
         "solarzelle-cli: --load \"x\" ist kein Widerstand (Dezimaltrennzeichen \".\")\n"
         "solarzelle-cli: " +
             c + ":3: \"y\" ist kein Widerstand (Dezimaltrennzeichen \".\")\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.argumente));
        std::vector<std::string> argumente = f.argumente;
        argumente.push_back("--csv");
        const Ergebnis e = Rechne(argumente, "5\n6\n");
        EXPECT_EQ(e.status, f.fehler.empty() ? 0 : 2);
        EXPECT_EQ(e.fehler, f.fehler);
        const std::vector<std::string> z = Datenzeilen(e.aus);
        ASSERT_EQ(z.size(), f.positionen.size() + f.eingaben.size()) << e.aus;
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (i < f.positionen.size()) {
                EXPECT_TRUE(z[i].starts_with("1;" + f.positionen[i] + ";")) << z[i];
            } else {
                EXPECT_TRUE(z[i].starts_with("1;;")) << z[i];
                EXPECT_EQ(Eingabefeld(z[i]), f.eingaben[i - f.positionen.size()]);
            }
        }
    }

    // A file that cannot be read, wherever it stands, stops everything before the header.
    const std::string fehlt = ordner.Pfad("fehlt.txt");
    const Ergebnis e = Rechne({"--load", "1", "--loads", a, "--loads", fehlt, "--load", "2"});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler,
              "solarzelle-cli: die Datei \"" + fehlt + "\" lässt sich nicht lesen: " + Grund(ENOENT) + "\n");
}

} // namespace

namespace {

// Standard input as a writer at a pipe gives it: one line at a time, each only when asked for. Before
// handing out a line it notes how many lines the output holds, so a test sees what was written while
// the input was still open. Without an end it goes on for ever.
class Tropfen : public std::streambuf {
public:
    Tropfen(std::vector<std::string> zeilen, const std::ostringstream& aus, bool endlos = false)
        : zeilen_(std::move(zeilen)), aus_(aus), endlos_(endlos) {}

    std::vector<std::size_t> ausgabeVorJederZeile;
    std::size_t gelesen = 0;

protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (!endlos_ && gelesen == zeilen_.size())
            return traits_type::eof();
        ausgabeVorJederZeile.push_back(Zeilen(aus_.str()).size());
        puffer_ = zeilen_[gelesen % zeilen_.size()] + "\n";
        ++gelesen;
        setg(puffer_.data(), puffer_.data(), puffer_.data() + puffer_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> zeilen_;
    const std::ostringstream& aus_;
    bool endlos_;
    std::string puffer_;
};

// An output that takes a given number of bytes and then fails, like a disk that fills up.
class Begrenzt : public std::streambuf {
public:
    explicit Begrenzt(std::size_t platz) : platz_(platz) {}
    std::size_t geschrieben = 0;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || geschrieben == platz_)
            return traits_type::eof();
        ++geschrieben;
        return c;
    }

private:
    std::size_t platz_;
};

} // namespace

TEST(RechnerIntern, CsvZeilenKommenWaehrendDieEingabeNochLaeuft) {
    // The first line is read before anything is written (a missing or unreadable input stops the run
    // with nothing written); after that each row is out before the next line is read. The note makes no
    // row. The table needs its widths and waits for the end of its level.
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<std::size_t> erwartet;
    };
    const Fall faelle[] = {
        {{"--loads", "-", "--csv"}, {0, 2, 2, 3}},
        {{"--sweep", "1-2", "--loads", "-", "--csv"}, {0, 4, 4, 5}},
        {{"--load", "9", "--loads", "-", "--csv", "--level", "2,5"}, {0, 3, 3, 4}},
        {{"--loads", "-"}, {0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front() + " " + f.argumente[1] + " ... " + f.argumente.back());
        std::ostringstream aus;
        std::ostringstream fehler;
        Tropfen tropfen({"1", "# Notiz", "0,5", "7"}, aus);
        std::istream ein(&tropfen);
        EXPECT_EQ(solar::FuehreRechnerAus(f.argumente, ein, aus, fehler, ".", {}), 2); // "0,5"
        EXPECT_EQ(tropfen.ausgabeVorJederZeile, f.erwartet);
    }
    // Both levels have every load, though standard input was read once.
    std::ostringstream aus;
    std::ostringstream fehler;
    Tropfen tropfen({"1", "2"}, aus);
    std::istream ein(&tropfen);
    EXPECT_EQ(solar::FuehreRechnerAus({"--loads", "-", "--csv", "--level", "2,5"}, ein, aus, fehler, ".", {}),
              0);
    const std::vector<std::string> z = Zeilen(aus.str());
    ASSERT_EQ(z.size(), 5u) << aus.str();
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(z[i].starts_with(i < 3 ? "2;;current;" : "5;;current;")) << z[i];
    EXPECT_TRUE(z[3].ends_with(";1") && z[4].ends_with(";2")) << aus.str();
}

TEST(RechnerIntern, VolleAusgabeBeendetEndloseEingabe) {
    // Nobody takes the rows any more: the run ends with the reason instead of reading for ever.
    std::ostringstream egal;
    Tropfen tropfen({"1"}, egal, true);
    std::istream ein(&tropfen);
    Begrenzt begrenzt(1000);
    std::ostream aus(&begrenzt);
    std::ostringstream fehler;
    EXPECT_EQ(solar::FuehreRechnerAus({"--loads", "-", "--csv"}, ein, aus, fehler, ".", {}), 2);
    EXPECT_LT(tropfen.gelesen, 1000u);
    EXPECT_EQ(begrenzt.geschrieben, 1000u);
    EXPECT_EQ(fehler.str(), "solarzelle-cli: die Ausgabe lässt sich nicht schreiben\n");
}
