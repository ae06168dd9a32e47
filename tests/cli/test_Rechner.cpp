// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built calculator as a user would and checks what it prints and returns. In a cross build
// it runs under the emulator that runs the tests (qemu, node).

#include "Arbeitspunkt.h"
#include "Ausgabe.h"
#include "FalscheAufrufe.h"
#include "Feldwerte.h"
#include "Lasttabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {

struct Lauf {
    std::string aus;
    std::string fehler;
    int status = -1;
};

// Where the calculator's standard output goes.
enum class Ausgabeziel { Datei, Voll, Geschlossen };

// Standard input and output of a run.
struct Anschluss {
    std::string ein; // a file or folder as standard input; empty: the test's own
    Ausgabeziel aus = Ausgabeziel::Datei;
};

constexpr const char* VolleDatei = "/dev/full";

std::string LiesDatei(const std::filesystem::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The emulator's command, then the calculator: "|" separates the emulator's parts.
std::vector<std::string> Befehl() {
    std::vector<std::string> teile;
    const std::string starter = SOLARZELLE_CLI_STARTER;
    for (std::size_t anfang = 0; !starter.empty();) {
        const std::size_t ende = starter.find('|', anfang);
        teile.push_back(starter.substr(anfang, ende - anfang));
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
    teile.push_back(SOLARZELLE_CLI);
    return teile;
}

#ifdef __EMSCRIPTEN__
// WebAssembly has no processes: node starts the calculator for it.
// clang-format off
EM_JS(int, StarteMitNode, (const char* const* argv, int argc, const char* sprache, const char* einPfad,
                           const char* ausPfad, const char* fehlerPfad), {
    const fs = require('fs');
    const argumente = [];
    for (let i = 0; i < argc; ++i)
        argumente.push(UTF8ToString(HEAP32[(argv >> 2) + i]));
    // Plain loops: emscripten's JavaScript optimizer mangles for-of.
    const env = {};
    const namen = Object.keys(process.env);
    for (let i = 0; i < namen.length; ++i)
        if (!namen[i].startsWith('LC_') && namen[i] !== 'LANG' && namen[i] !== 'LANGUAGE')
            env[namen[i]] = process.env[namen[i]];
    env.LC_ALL = UTF8ToString(sprache);
    const ein = UTF8ToString(einPfad) ? fs.openSync(UTF8ToString(einPfad), 'r') : 'ignore';
    const aus = fs.openSync(UTF8ToString(ausPfad), 'w', 0o600);
    const fehler = fs.openSync(UTF8ToString(fehlerPfad), 'w', 0o600);
    const r = require('child_process').spawnSync(argumente[0], argumente.slice(1),
                                                 {env: env, stdio: [ein, aus, fehler]});
    if (ein !== 'ignore')
        fs.closeSync(ein);
    fs.closeSync(aus);
    fs.closeSync(fehler);
    if (r.error)
        return -2;
    return r.status === null ? -1 : r.status;
});
// clang-format on

// getpid() is a constant in WebAssembly; node's process id keeps apart the files of tests run side by side.
int Prozessnummer() {
    return EM_ASM_INT({ return process.pid; });
}
#else
int Prozessnummer() {
    return static_cast<int>(::getpid());
}
#endif

std::filesystem::path TemporaererPfad(const std::string& art) {
    static int zaehler = 0;
    return std::filesystem::temp_directory_path() /
           ("solarzelle-cli-" + art + "-" + std::to_string(Prozessnummer()) + "-" +
            std::to_string(++zaehler));
}

// Starts a command (the calculator, or a shell that starts it) with the given locale; stdout and stderr go
// to temporary files unless the Anschluss says otherwise.
Lauf StarteBefehl(std::vector<std::string> argv, const std::string& sprache, const Anschluss& anschluss) {
    const std::filesystem::path ausPfad =
        anschluss.aus == Ausgabeziel::Voll ? std::filesystem::path(VolleDatei) : TemporaererPfad("aus");
    const std::filesystem::path fehlerPfad = TemporaererPfad("fehler");

    // The capture files, also after a failed start; /dev/full is no capture file.
    const auto raeumeAuf = [&] {
        if (anschluss.aus == Ausgabeziel::Datei)
            std::filesystem::remove(ausPfad);
        std::filesystem::remove(fehlerPfad);
    };

    std::vector<char*> argvZeiger;
    argvZeiger.reserve(argv.size() + 1);
    for (std::string& a : argv)
        argvZeiger.push_back(a.data());
    argvZeiger.push_back(nullptr);

    Lauf lauf;
#ifdef __EMSCRIPTEN__
    // node offers no closed standard output; those runs are skipped.
    lauf.status = StarteMitNode(argvZeiger.data(), static_cast<int>(argv.size()), sprache.c_str(),
                                anschluss.ein.c_str(), ausPfad.c_str(), fehlerPfad.c_str());
    if (lauf.status == -2) {
        ADD_FAILURE() << "cannot start the calculator";
        raeumeAuf();
        return lauf;
    }
#else
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag = *e;
        if (!eintrag.starts_with("LC_") && !eintrag.starts_with("LANG=") && !eintrag.starts_with("LANGUAGE="))
            env.push_back(eintrag);
    }
    env.push_back("LC_ALL=" + sprache);
    std::vector<char*> envZeiger;
    envZeiger.reserve(env.size() + 1);
    for (std::string& e : env)
        envZeiger.push_back(e.data());
    envZeiger.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (!anschluss.ein.empty())
        posix_spawn_file_actions_addopen(&aktionen, 0, anschluss.ein.c_str(), O_RDONLY, 0);
    if (anschluss.aus == Ausgabeziel::Geschlossen)
        posix_spawn_file_actions_addclose(&aktionen, 1);
    else
        posix_spawn_file_actions_addopen(&aktionen, 1, ausPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehlerPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // The emulator is found on PATH, the calculator by its path.
    const int fehler =
        posix_spawnp(&pid, argvZeiger[0], &aktionen, nullptr, argvZeiger.data(), envZeiger.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        ADD_FAILURE() << "cannot start the calculator";
        raeumeAuf();
        return lauf;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    lauf.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
#endif
    if (anschluss.aus == Ausgabeziel::Datei)
        lauf.aus = LiesDatei(ausPfad);
    lauf.fehler = LiesDatei(fehlerPfad);
    raeumeAuf();
    return lauf;
}

// The calculator with the given arguments.
Lauf Starte(const std::vector<std::string>& argumente, const std::string& sprache = "C",
            const Anschluss& anschluss = {}) {
    std::vector<std::string> argv = Befehl();
    argv.insert(argv.end(), argumente.begin(), argumente.end());
    return StarteBefehl(argv, sprache, anschluss);
}

std::string Grund(int nummer) {
    return std::strerror(nummer);
}

using ausgabe::CsvKopf;
using ausgabe::Eingabefelder;
using ausgabe::Zeilen;

struct CsvFall {
    std::vector<std::string> argumente;
    int status;
    std::string zeile; // the one data row
};

class EingabeCsv : public testing::TestWithParam<CsvFall> {};

TEST_P(EingabeCsv, EineZeile) {
    const CsvFall& f = GetParam();
    const Lauf lauf = Starte(f.argumente);
    EXPECT_EQ(lauf.status, f.status);
    EXPECT_EQ(lauf.aus, std::string(CsvKopf) + "\n" + f.zeile + "\n");
    EXPECT_EQ(lauf.fehler.empty(), f.status == 0) << lauf.fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Rechner, EingabeCsv,
    testing::Values(
        // Numbers in the chosen separator; a typed load is never flagged MPP (P 0,8 here), and its text
        // comes last.
        CsvFall{{"--level", "1", "--load", "0,615", "--csv", "--decimal-separator", ","},
                0,
                "1;;current;0,615;0,6896327100010962;1,1213540000017823;0,7733223978917984;0,61;0,69;1,12;0,"
                "77;;0;0,615"},
        CsvFall{
            {"--load", "0.5555", "--csv"},
            0,
            "1;;current;0.5555;0.6664938995011267;1.1998090000020283;0.7996653790678991;0.56;0.67;1.2;0.8;;0;"
            "0.5555"},
        CsvFall{{"--level", "4", "--load", "1000", "--csv"},
                0,
                "4;;open;1000;0.65;0;0;unendlich;0.65;0;0;;0;1000"},
        CsvFall{{"--load", " 0.00 ", "--csv"}, 0, "1;;short;0;0;1.3;0; 0.00 ;0;1.3;0;;0; 0.00 "},
        CsvFall{{"--load", "-0", "--csv"}, 0, "1;;short;-0;0;1.3;0;-0;0;1.3;0;;0;-0"},
        // A negative load has no operating point: no U, I, P, no search.
        CsvFall{{"--csv", "--load", "-1", "--decimal-separator", ","},
                0,
                "1;;negative;-1;;;;Möglich !;Du Idiot !;Keine;Lösung;;;-1"},
        CsvFall{
            {"--load", "0.5", "--csv", "--decimal-separator", ","}, 2, "1;;unreadable;;;;;Fehler !;;;;;;0.5"},
        CsvFall{{"--load", "", "--csv"}, 2, "1;;unreadable;;;;;Fehler !;;;;;;"},
        CsvFall{{"--level", "6", "--load", "unendlich", "--csv"},
                2,
                "6;;unreadable;;;;;Fehler !;;;;;;unendlich"}));

TEST(Rechner, TabelleWieDerSchieber) {
    // Every position as the window computes it, compared with the simulation layer's own answer.
    for (int stufe = 1; stufe <= 6; ++stufe) {
        SCOPED_TRACE(stufe);
        const Lauf lauf =
            Starte({"--level", std::to_string(stufe), "--table", "--csv", "--decimal-separator", ","});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        const std::vector<std::string> zeilen = Zeilen(lauf.aus);
        ASSERT_EQ(zeilen.size(), 31u);
        EXPECT_EQ(zeilen[0], CsvKopf);
        const solar::Zellzustand z = solar::ZustandDerStufe(stufe - 1);
        int mpp = 0;
        for (int position = 1; position <= 30; ++position) {
            const solar::Arbeitspunkt a =
                solar::BerechneArbeitspunkt(z, solar::RLastTabelle[static_cast<std::size_t>(position - 1)]);
            const text::Feldtexte t = text::TexteSchieber(Feldwerte(a), ",");
            const std::string erwartetEnde =
                t.R + ";" + t.U + ";" + t.I + ";" + t.P + ";" + (solar::IstMpp(a, z) ? "1" : "0") + ";0;";
            const std::string& zeile = zeilen[static_cast<std::size_t>(position)];
            EXPECT_TRUE(zeile.starts_with(std::to_string(stufe) + ";" + std::to_string(position) + ";"))
                << zeile;
            EXPECT_TRUE(zeile.ends_with(";" + erwartetEnde)) << zeile;
            mpp += zeile.ends_with(";1;0;") ? 1 : 0;
        }
        EXPECT_EQ(mpp, stufe == 1 ? 2 : 1);
    }
}

TEST(Rechner, TabelleStufeEinsAusgerichtet) {
    const Lauf lauf = Starte({"--level", "1", "--table", "--decimal-separator", ","});
    ASSERT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    const std::vector<std::string> zeilen = Zeilen(lauf.aus);
    ASSERT_EQ(zeilen.size(), 32u);
    EXPECT_EQ(zeilen[0], "Beleuchtungsstärke 1: UL 0,77 V, Ik 1,3 A, MPP 0,8 W");
    EXPECT_EQ(zeilen[1], "Position  Bereich         R/Ohm      U/V   I/A   P/W   MPP");
    EXPECT_EQ(zeilen[2], "       1  Kurzschluss     0          0     1,3   0");
    EXPECT_EQ(zeilen[3], "       2  Spannungssuche  0,22       0,29  1,3   0,37");
    EXPECT_EQ(zeilen[12], "      11  Stromsuche      0,51       0,64  1,25  0,8   MPP");
    EXPECT_EQ(zeilen[13], "      12  Stromsuche      0,56       0,67  1,19  0,8   MPP");
    EXPECT_EQ(zeilen[21], "      20  Stromsuche      3,3        0,76  0,23  0,18");
    EXPECT_EQ(zeilen[30], "      29  Stromsuche      330        0,77  0     0");
    EXPECT_EQ(zeilen[31], "      30  Leerlauf        unendlich  0,77  0     0");
}

TEST(Rechner, EingabeAusgerichtet) {
    const Lauf lauf = Starte({"--load", "-1", "--decimal-separator", ","});
    EXPECT_EQ(lauf.status, 0);
    // The four words in the order the window's fields show them from top to bottom.
    EXPECT_EQ(lauf.aus, "Beleuchtungsstärke 1: UL 0,77 V, Ik 1,3 A, MPP 0,8 W\n"
                        "Position  Bereich  R/Ohm       U/V    I/A     P/W        MPP\n"
                        "          negativ  Du Idiot !  Keine  Lösung  Möglich !\n");
    const Lauf fehler = Starte({"--load", "abc"});
    EXPECT_EQ(fehler.status, 2);
    EXPECT_EQ(Zeilen(fehler.aus).back(), "          unlesbar  Fehler !");
    EXPECT_NE(fehler.fehler.find("\"abc\""), std::string::npos) << fehler.fehler;
}

TEST(Rechner, TrennerDerSpracheinstellung) {
    // In the C locale the decimal point is "."; a comma is then a foreign character.
    const Lauf punkt = Starte({"--load", "0.4", "--csv"}, "C");
    EXPECT_EQ(punkt.status, 0);
    EXPECT_EQ(Zeilen(punkt.aus).back(),
              "1;;current;0.4;0.5190016000009339;1.2975040000023346;0.6734066520088233;"
              "0.4;0.52;1.3;0.67;;0;0.4");
    EXPECT_EQ(Starte({"--load", "0,4", "--csv"}, "C").status, 2);

    // The locale's name is enough: no generated C library locale is needed.
    for (const char* deutsch : {"de_DE.UTF-8", "de_AT", "de"}) {
        const Lauf komma = Starte({"--load", "0,4", "--csv"}, deutsch);
        EXPECT_EQ(komma.status, 0) << deutsch << komma.fehler;
        EXPECT_EQ(Zeilen(komma.aus).back(),
                  "1;;current;0,4;0,5190016000009339;1,2975040000023346;0,6734066520088233;"
                  "0,4;0,52;1,3;0,67;;0;0,4")
            << deutsch;
    }
    const Lauf englisch = Starte({"--level", "6", "--load", "0.42"}, "en_US.UTF-8");
    EXPECT_EQ(englisch.status, 0) << englisch.fehler;
    EXPECT_EQ(Zeilen(englisch.aus).back(), "          Stromsuche  0.42   0.04  0.1  0");
}

TEST(Rechner, LastenAusDatei) {
    // One row per line in the file's order, each as --load gives it, CR LF endings and a last line without
    // an end included; an unreadable line gives its error row and status 2 without stopping the others.
    // A byte order mark, blank lines and notes make no row, but count as lines.
    const std::filesystem::path pfad = TemporaererPfad("lasten");
    {
        std::ofstream datei(pfad, std::ios::binary);
        datei << "\xEF\xBB\xBF"
                 "0,615\n0.5\r\n-1\r\n\n 0,00 \n# Leerlauf:\r\n \t\n1000";
    }
    const Lauf lauf = Starte({"--loads-from", pfad.string(), "--csv", "--decimal-separator", ","});
    std::filesystem::remove(pfad);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, std::string(CsvKopf) + "\n"
                                               "1;;current;0,615;0,6896327100010962;1,1213540000017823;0,"
                                               "7733223978917984;0,61;0,69;1,12;0,77;;0;0,615\n"
                                               "1;;unreadable;;;;;Fehler !;;;;;;0.5\n"
                                               "1;;negative;-1;;;;Möglich !;Du Idiot !;Keine;Lösung;;;-1\n"
                                               "1;;short;0;0;1,3;0; 0,00 ;0;1,3;0;;0; 0,00 \n"
                                               "1;;open;1000;0,77;0;0;unendlich;0,77;0;0;;0;1000\n");
    EXPECT_EQ(lauf.fehler, "solarzelle-cli: " + pfad.string() +
                               ":2: \"0.5\" ist kein Widerstand (Dezimaltrennzeichen \",\")\n");
}

TEST(Rechner, LastenAusLeererOderUnlesbarerDatei) {
    const std::filesystem::path leer = TemporaererPfad("leer");
    std::ofstream(leer, std::ios::binary).close();
    const Lauf nurKopf = Starte({"--level", "2", "--loads-from", leer.string(), "--csv"});
    std::filesystem::remove(leer);
    EXPECT_EQ(nurKopf.status, 0) << nurKopf.fehler;
    EXPECT_EQ(nurKopf.aus, std::string(CsvKopf) + "\n");

    // A missing file or a folder, also one given as standard input: its name and the system's reason,
    // and not even the header.
    const std::filesystem::path ordner = TemporaererPfad("ordner");
    std::filesystem::create_directory(ordner);
    const std::string fehlt = TemporaererPfad("fehlt").string();
    struct Fall {
        std::string liste;
        std::string ein;
        std::string meldung;
    };
    const Fall faelle[] = {
        {fehlt, "", "die Datei \"" + fehlt + "\" lässt sich nicht lesen: " + Grund(ENOENT)},
        {ordner.string(), "",
         "die Datei \"" + ordner.string() + "\" lässt sich nicht lesen: " + Grund(EISDIR)},
        {"-", ordner.string(), "die Standardeingabe lässt sich nicht lesen: " + Grund(EISDIR)},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = Starte({"--loads-from", f.liste, "--csv"}, "C", {f.ein, Ausgabeziel::Datei});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, "solarzelle-cli: " + f.meldung + "\n");
    }
    std::filesystem::remove(ordner);
}

TEST(Rechner, AusgabeNichtSchreibbar) {
    // A full disk or a closed standard output: a message with the reason and status 2, whatever was asked.
    struct Fall {
        std::vector<std::string> argumente;
        Ausgabeziel ziel;
        int grund;
    };
    const Fall faelle[] = {
        {{"--table", "--csv"}, Ausgabeziel::Voll, ENOSPC},
        {{"--help"}, Ausgabeziel::Voll, ENOSPC},
        {{"--load", "x"}, Ausgabeziel::Voll, ENOSPC},
        {{"--table", "--csv"}, Ausgabeziel::Geschlossen, EBADF},
        {{"--version"}, Ausgabeziel::Geschlossen, EBADF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente[0]);
#ifdef __EMSCRIPTEN__
        if (f.ziel == Ausgabeziel::Geschlossen)
            continue;
#endif
        if (f.ziel == Ausgabeziel::Voll && !std::filesystem::exists(VolleDatei)) {
            std::cout << "skipped: no " << VolleDatei << "\n";
            continue;
        }
        const Lauf lauf = Starte(f.argumente, "C", {"", f.ziel});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.ends_with(
            "solarzelle-cli: die Ausgabe lässt sich nicht schreiben: " + Grund(f.grund) + "\n"))
            << lauf.fehler;
    }
}

using aufrufe::FalscherAufruf;

class FalscheArgumente : public testing::TestWithParam<FalscherAufruf> {};

TEST_P(FalscheArgumente, MeldungUndStatusZwei) {
    if (GetParam().bild && !SOLAR_CLI_MIT_BILDERN)
        GTEST_SKIP() << "built without figures";
    const Lauf lauf = Starte(GetParam().argumente);
    aufrufe::PruefeAbgewiesen(GetParam(), lauf.status, lauf.aus, lauf.fehler);
}

INSTANTIATE_TEST_SUITE_P(Rechner, FalscheArgumente, testing::ValuesIn(aufrufe::FalscheAufrufe));

TEST(Rechner, HilfeUndGleichheitszeichen) {
    const Lauf hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.fehler, "");
    EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: solarzelle-cli")) << hilfe.aus;
    EXPECT_NE(hilfe.aus.find("--decimal-separator"), std::string::npos);
    EXPECT_EQ(Starte({"--level", "9", "--help"}).status, 0);

    const Lauf version = Starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, "solarzelle-cli " SOLAR_VERSION "\n");
    EXPECT_EQ(Starte({"--version", "--level", "9"}).aus, version.aus); // as --help, it asks for nothing else

    const Lauf gleich = Starte({"--level=3", "--load=-1e-3", "--csv", "--decimal-separator=."});
    EXPECT_EQ(gleich.status, 0) << gleich.fehler;
    EXPECT_TRUE(Zeilen(gleich.aus).back().starts_with("3;;negative;-0.001;")) << gleich.aus;
}

struct Aufruf {
    std::vector<std::string> argumente;
    int status;
    std::string ersteZeile; // of standard output
};

class ErsteZeile : public testing::TestWithParam<Aufruf> {};

TEST_P(ErsteZeile, UndStatus) {
    const Aufruf& f = GetParam();
    const Lauf lauf = Starte(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
    const std::vector<std::string> z = Zeilen(lauf.aus);
    ASSERT_FALSE(z.empty()) << lauf.fehler;
    EXPECT_EQ(z.front(), f.ersteZeile);
}

// --help and --version before every mistake, the help before the version; several levels under one
// header, the first level's line first in the table.
INSTANTIATE_TEST_SUITE_P(
    Rechner, ErsteZeile,
    testing::Values(Aufruf{{"--bogus", "-h"}, 0, "Aufruf: solarzelle-cli [--level N[,N...] | --level all]"},
                    Aufruf{{"--level", "-h"}, 0, "Aufruf: solarzelle-cli [--level N[,N...] | --level all]"},
                    Aufruf{{"--version", "--load", "--help"},
                           0,
                           "Aufruf: solarzelle-cli [--level N[,N...] | --level all]"},
                    Aufruf{{"--version", "--bogus"}, 0, "solarzelle-cli " SOLAR_VERSION},
                    Aufruf{{"--level", "0", "--table", "--version"}, 0, "solarzelle-cli " SOLAR_VERSION},
                    Aufruf{{"--load", "--version"}, 0, "solarzelle-cli " SOLAR_VERSION},
                    Aufruf{{"--level", "all", "--table", "--csv"}, 0, CsvKopf},
                    Aufruf{{"--level", "4,2", "--load", "1", "--load", "x", "--csv"}, 2, CsvKopf},
                    Aufruf{{"--level", "3,1", "--sweep", "1-2", "--decimal-separator", ","},
                           0,
                           "Beleuchtungsstärke 3: UL 0,7 V, Ik 0,9 A, MPP 0,5 W"}));

TEST(Rechner, LastenGemischtUndStufenNacheinander) {
    // A file between two typed loads, for two levels: each level's rows complete, in the options' order.
    const std::filesystem::path pfad = TemporaererPfad("lasten");
    std::ofstream(pfad, std::ios::binary) << "2\n3\n";
    const Lauf lauf =
        Starte({"--level", "6,1", "--load", "1", "--loads", pfad.string(), "--load", "4", "--csv"});
    std::filesystem::remove(pfad);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::vector<std::string> z = Zeilen(lauf.aus);
    const std::vector<std::string> anfang = {"6;;", "6;;", "6;;", "6;;", "1;;", "1;;", "1;;", "1;;"};
    const std::vector<std::string> eingabe = {"1", "2", "3", "4", "1", "2", "3", "4"};
    ASSERT_EQ(z.size(), anfang.size() + 1) << lauf.aus;
    EXPECT_EQ(z[0], CsvKopf);
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        EXPECT_TRUE(z[i + 1].starts_with(anfang[i])) << z[i + 1];
        EXPECT_TRUE(z[i + 1].ends_with(";" + eingabe[i])) << z[i + 1];
    }
}

#ifndef __EMSCRIPTEN__
// Reads from fd until the text holds `zeilen` line ends or `sekunden` pass; false at a timeout.
bool WarteAufZeilen(int fd, std::string& text, std::size_t zeilen, int sekunden) {
    for (int rest = sekunden * 10; rest > 0; --rest) {
        if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= zeilen)
            return true;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            char puffer[4096];
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n <= 0)
                return false;
            text.append(puffer, static_cast<std::size_t>(n));
        }
    }
    return false;
}

TEST(Rechner, ZeilenDurchDieLeitungNochWaehrendDerEingabe) {
    // A script at both ends of the calculator: it writes a load and reads its row before the next.
    int ein[2];
    int aus[2];
    ASSERT_EQ(::pipe(ein), 0);
    ASSERT_EQ(::pipe(aus), 0);
    std::vector<std::string> argv = Befehl();
    for (const char* a : {"--loads", "-", "--csv"})
        argv.emplace_back(a);
    std::vector<char*> zeiger;
    for (std::string& a : argv)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, ein[0], 0);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], 1);
    for (int fd : {ein[0], ein[1], aus[0], aus[1]})
        posix_spawn_file_actions_addclose(&aktionen, fd);
    pid_t pid = 0;
    const int fehler = posix_spawnp(&pid, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(ein[0]);
    ::close(aus[1]);
    ASSERT_EQ(fehler, 0);

    std::string text;
    std::string zeilen[] = {"1\n", "# zwischendurch\n0.5\n"};
    bool rechtzeitig = true;
    for (std::size_t i = 0; i < 2 && rechtzeitig; ++i) {
        EXPECT_EQ(::write(ein[1], zeilen[i].data(), zeilen[i].size()),
                  static_cast<ssize_t>(zeilen[i].size()));
        // The header and one row per load so far, while the input is still open.
        rechtzeitig = WarteAufZeilen(aus[0], text, i + 2, 60);
        EXPECT_TRUE(rechtzeitig) << "after load " << i + 1 << " only: " << text;
    }
    ::close(ein[1]);
    WarteAufZeilen(aus[0], text, 3, 60);
    ::close(aus[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
    const std::vector<std::string> z = Zeilen(text);
    ASSERT_EQ(z.size(), 3u) << text;
    EXPECT_TRUE(z[1].ends_with(";1") && z[2].ends_with(";0.5")) << text;
}
#endif

TEST(Rechner, UeberlangeUndEndloseZeilen) {
    // A line over 4096 bytes is one unreadable row, shown by its first 60 characters, and the lines
    // after it are read; a source without a line end, such as /dev/zero, ends with that row and a
    // message rather than taking memory or time without bound.
    const std::filesystem::path pfad = TemporaererPfad("lang");
    std::ofstream(pfad, std::ios::binary) << "1\n" << std::string(10u << 20, '7') << "\n2\n";
    std::string nullen;
    for (int i = 0; i < 60; ++i)
        nullen += "\\x00";
    const std::string sieben = std::string(60, '7') + "…";
    struct Fall {
        std::string datei;
        std::vector<std::string> eingaben;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {pfad.string(),
         {"1", sieben, "2"},
         {"solarzelle-cli: " + pfad.string() + ":2: \"" + sieben +
          "\" ist kein Widerstand: länger als 4096 Bytes"}},
        {"/dev/zero",
         {nullen + "…"},
         {"solarzelle-cli: /dev/zero:1: \"" + nullen + "…\" ist kein Widerstand: länger als 4096 Bytes",
          "solarzelle-cli: die Datei \"/dev/zero\" wird nach 64 MiB ohne Zeilenende nicht weiter gelesen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        if (!std::filesystem::exists(f.datei)) {
            std::cout << "skipped: no " << f.datei << "\n";
            continue;
        }
        const Lauf lauf = Starte({"--loads", f.datei, "--csv"});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(Eingabefelder(lauf.aus), f.eingaben);
        EXPECT_EQ(Zeilen(lauf.fehler), f.meldungen);
    }
    std::filesystem::remove(pfad);
}

TEST(Rechner, SteuerzeichenErreichenWederTerminalNochCsv) {
    // The 8-bit CSI and a right-to-left override, as the program writes them to its streams.
    const Lauf lauf = Starte({"--load",
                              "\xC2\x9B"
                              "2J\xE2\x80\xAE"
                              "txt.exe",
                              "--csv"});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(Eingabefelder(lauf.aus), std::vector<std::string>{"\\x9b2J\\u202etxt.exe"});
    EXPECT_EQ(lauf.fehler, "solarzelle-cli: --load \"\\x9b2J\\u202etxt.exe\" ist kein Widerstand "
                           "(Dezimaltrennzeichen \".\")\n");
}

#ifndef __EMSCRIPTEN__
// Whether this test program, and so the calculator beside it, is built with a sanitizer, whose shadow
// memory no limit of the address space leaves room for.
constexpr bool MitSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST(Rechner, BegrenzterSpeicher) {
    // Under a limit of the address space, as "ulimit -v" sets it: /dev/zero as a list is read in bounded
    // memory, and a run that does run out of memory says so with status 2, whatever it wrote before.
    // Two levels of 4 000-digit short circuits keep every text, for the second level and in the table.
    if (MitSanitizer() || !std::string(SOLARZELLE_CLI_STARTER).empty() ||
        !std::filesystem::exists("/dev/zero")) {
        GTEST_SKIP() << "needs the plain program on this machine";
    }
    struct Fall {
        std::string skript; // "$1" is the calculator
        std::string fehlerEndet;
    };
    const Fall faelle[] = {
        {"exec \"$1\" --loads /dev/zero --csv",
         "solarzelle-cli: die Datei \"/dev/zero\" wird nach 64 MiB ohne Zeilenende nicht weiter gelesen\n"},
        {"z=$(printf '%04000d' 0); yes \"$z\" | head -n 100000 | \"$1\" --loads - --level 1,2",
         "solarzelle-cli: der Arbeitsspeicher reicht nicht; die Ausgabe ist unvollständig\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        const Lauf lauf =
            StarteBefehl({"/bin/sh", "-c", "ulimit -v 100000 && " + f.skript, "sh", SOLARZELLE_CLI}, "C", {});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.ends_with(f.fehlerEndet)) << lauf.fehler.substr(0, 1000);
    }
}

TEST(Rechner, HinweisWennDieLastenGetipptWerden) {
    // Standard input and standard error on a terminal: before the calculator waits for the first line it
    // says how typing ends, and Ctrl+D at a line's start does end it.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string geraet = ::ptsname(terminal);
    const std::filesystem::path ausPfad = TemporaererPfad("aus");
    std::vector<std::string> argv = Befehl();
    for (const char* a : {"--loads", "-", "--csv"})
        argv.emplace_back(a);
    std::vector<char*> zeiger;
    for (std::string& a : argv)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, geraet.c_str(), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, geraet.c_str(), O_RDWR | O_NOCTTY, 0);
    pid_t pid = 0;
    const int fehler = posix_spawnp(&pid, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ASSERT_EQ(fehler, 0);

    std::string gesehen;
    EXPECT_TRUE(WarteAufZeilen(terminal, gesehen, 1, 60)) << gesehen;
    EXPECT_EQ(gesehen, "solarzelle-cli: Lasten eintippen, eine je Zeile; Strg+D beendet die Eingabe\r\n");
    const std::string getippt = "0.5\n\x04";
    EXPECT_EQ(::write(terminal, getippt.data(), getippt.size()), static_cast<ssize_t>(getippt.size()));
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << wstatus;
    EXPECT_EQ(Eingabefelder(LiesDatei(ausPfad)), std::vector<std::string>{"0.5"});
    std::filesystem::remove(ausPfad);
}
#endif

} // namespace
