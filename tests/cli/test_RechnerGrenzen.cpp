// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator against input that tries to make it give way: over-long and endless lines, control
// characters that a terminal or an editor would act on, floods of unreadable lines, exhausted memory;
// and what it tells a user at a terminal.

#include "Ausgabe.h"
#include "Meldungen.h"
#include "Rechner.h"
#include "Utf8.h"
#include "Zeilenleser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using ausgabe::Eingabefelder;
using ausgabe::Zeilen;

struct Ergebnis {
    int status = -1;
    std::string aus;
    std::string fehler;
};

Ergebnis Rechne(const std::vector<std::string>& argumente, std::streambuf& eingabe,
                const solar::Laufumgebung& umgebung = {}, const solar::Bildmaler& maler = {}) {
    std::istream ein(&eingabe);
    std::ostringstream aus;
    std::ostringstream fehler;
    Ergebnis e;
    e.status = solar::FuehreRechnerAus(argumente, ein, aus, fehler, ".", maler, umgebung);
    e.aus = aus.str();
    e.fehler = fehler.str();
    return e;
}

Ergebnis Rechne(const std::vector<std::string>& argumente, const std::string& eingabe,
                const solar::Laufumgebung& umgebung = {}) {
    std::stringbuf puffer(eingabe);
    return Rechne(argumente, puffer, umgebung);
}

// How a message and the row show an over-long text: its first 60 characters, cut off visibly.
std::string Gekuerzt(const std::string& text) {
    return std::string(text::Utf8Anfang(text, 60)) + "…";
}

std::string ZuLangMeldung(const std::string& herkunft, const std::string& gezeigt) {
    return "solarzelle-cli: " + herkunft + "\"" + gezeigt + "\" ist kein Widerstand: länger als " +
           std::to_string(solar::Zeilengrenze) + " Bytes";
}

TEST(RechnerGrenzen, ZeilenUeberDerGrenzeSindUnlesbar) {
    // Up to the limit a line is read as any other, its CR not counted; one byte more and it is an
    // unreadable row whose message and input column show only its start. The lines after it are read
    // as usual.
    const std::size_t grenze = solar::Zeilengrenze;
    const std::string fuenf = std::string(grenze - 1, '0') + "5"; // 5 ohms, as long as a line may be
    const std::string zehnMegabyte(10u << 20, '7');
    const std::string umlaute = [] {
        std::string t;
        for (int i = 0; i < 3000; ++i)
            t += "\xC3\xA4";
        return t;
    }();
    const std::string steuer = "\x1b[2J" + std::string(5000, 'a');
    struct Fall {
        std::string name;
        std::string eingabe;
        std::vector<std::string> eingaben;  // the input column of the rows
        std::vector<std::string> meldungen; // standard error, a line each
    };
    const Fall faelle[] = {
        {"at the limit", fuenf + "\n" + fuenf + "\r\n" + fuenf, {fuenf, fuenf, fuenf}, {}},
        {"one byte over",
         fuenf + "0\n1\n",
         {Gekuerzt(fuenf), "1"},
         {ZuLangMeldung("-:1: ", Gekuerzt(fuenf))}},
        {"one byte over before a CR",
         fuenf + "0\r\n",
         {Gekuerzt(fuenf)},
         {ZuLangMeldung("-:1: ", Gekuerzt(fuenf))}},
        {"ten megabytes between loads",
         "1\n" + zehnMegabyte + "\n2\n",
         {"1", Gekuerzt(zehnMegabyte), "2"},
         {ZuLangMeldung("-:2: ", Gekuerzt(zehnMegabyte))}},
        {"the last line, without an end",
         "1\n" + std::string(5000, 'x'),
         {"1", Gekuerzt(std::string(5000, 'x'))},
         {ZuLangMeldung("-:2: ", Gekuerzt(std::string(5000, 'x')))}},
        {"characters, not bytes", umlaute, {Gekuerzt(umlaute)}, {ZuLangMeldung("-:1: ", Gekuerzt(umlaute))}},
        {"made safe",
         steuer,
         {"\\x1b[2J" + std::string(56, 'a') + "…"},
         {ZuLangMeldung("-:1: ", "\\x1b[2J" + std::string(56, 'a') + "…")}},
        // A note is no exception: the limit is on lines.
        {"an over-long note",
         "# " + std::string(5000, '-') + "\n# kurz\n3\n",
         {Gekuerzt("# " + std::string(5000, '-')), "3"},
         {ZuLangMeldung("-:1: ", Gekuerzt("# " + std::string(5000, '-')))}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = Rechne({"--loads", "-", "--csv"}, f.eingabe);
        EXPECT_EQ(e.status, f.meldungen.empty() ? 0 : 2);
        EXPECT_EQ(Eingabefelder(e.aus), f.eingaben);
        EXPECT_EQ(Zeilen(e.fehler), f.meldungen);
        EXPECT_EQ(e.aus.find(";unreadable;") == std::string::npos, f.meldungen.empty())
            << e.aus.substr(0, 300);
    }

    // A typed load over the limit is cut the same way; a later level sees it unreadable too.
    const std::string lang(grenze + 1, '1');
    const Ergebnis e = Rechne({"--load", lang, "--level", "1,2", "--csv"}, "");
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(Eingabefelder(e.aus), (std::vector<std::string>{Gekuerzt(lang), Gekuerzt(lang)}));
    EXPECT_EQ(Zeilen(e.fehler), std::vector<std::string>{ZuLangMeldung("--load ", Gekuerzt(lang))});
    EXPECT_EQ(Zeilen(e.aus)[2].rfind("2;;unreadable;", 0), 0u) << e.aus;
}

// A source of one endless line of a single byte, like /dev/zero; it counts what is taken from it.
class Endlos : public std::streambuf {
public:
    explicit Endlos(char zeichen) : block_(1u << 16, zeichen) {}
    std::size_t genommen = 0;

protected:
    int_type underflow() override {
        genommen += block_.size();
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        return traits_type::to_int_type(block_.front());
    }

private:
    std::string block_;
};

TEST(RechnerGrenzen, EndloseZeileBeendetNurIhreQuelle) {
    // No line end within the bound: the line is an unreadable row, its source is read no further, and
    // the loads after it still come.
    struct Fall {
        char zeichen;
        std::string gezeigt; // how a message shows it
    };
    const Fall faelle[] = {{'\0', "\\x00"}, {'9', "9"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gezeigt);
        std::string gezeigt;
        for (int i = 0; i < 60; ++i)
            gezeigt += f.gezeigt;
        gezeigt += "…";
        Endlos endlos(f.zeichen);
        const Ergebnis e = Rechne({"--loads", "-", "--load", "1", "--csv"}, endlos);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(Eingabefelder(e.aus), (std::vector<std::string>{gezeigt, "1"}));
        EXPECT_EQ(Zeilen(e.fehler),
                  (std::vector<std::string>{ZuLangMeldung("-:1: ", gezeigt),
                                            "solarzelle-cli: die Standardeingabe wird nach " +
                                                std::to_string(solar::Abbruchgrenze >> 20) +
                                                " MiB ohne Zeilenende nicht weiter gelesen"}));
        EXPECT_GE(endlos.genommen, solar::Abbruchgrenze);
        EXPECT_LE(endlos.genommen, solar::Abbruchgrenze + (2u << 16));
    }
}

TEST(RechnerGrenzen, NachHundertMeldungenNurNochDieZahl) {
    // Every unreadable text still gives its row; the first hundred messages come one by one, the rest
    // as one count at the end. Typed --load texts count with the lines.
    struct Fall {
        std::size_t geladen; // unreadable --load texts
        std::size_t zeilen;  // unreadable lines, each after a readable one
        std::string schluss; // the last message; empty: none beyond the hundred
    };
    const Fall faelle[] = {
        {0, 100, ""},
        {0, 101, "solarzelle-cli: … und 1 weitere unlesbare Zeile"},
        {0, 1334, "solarzelle-cli: … und 1 234 weitere unlesbare Zeilen"},
        {60, 60, "solarzelle-cli: … und 20 weitere unlesbare Zeilen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        std::vector<std::string> argumente{"--csv"};
        for (std::size_t i = 0; i < f.geladen; ++i)
            argumente.insert(argumente.end(), {"--load", "x"});
        argumente.insert(argumente.end(), {"--loads", "-"});
        std::string liste;
        for (std::size_t i = 0; i < f.zeilen; ++i)
            liste += "1\nx\n";
        const Ergebnis e = Rechne(argumente, liste);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(Zeilen(e.aus).size(), 1 + f.geladen + 2 * f.zeilen);
        const std::vector<std::string> m = Zeilen(e.fehler);
        const std::size_t einzeln = solar::Meldungen::Einzeln;
        ASSERT_EQ(m.size(), einzeln + (f.schluss.empty() ? 0 : 1)) << e.fehler.substr(0, 500);
        // The hundredth is the hundredth unreadable text, the lines counted as an editor does.
        const std::string hundertste =
            einzeln <= f.geladen ? "--load " : "-:" + std::to_string(2 * (einzeln - f.geladen)) + ": ";
        EXPECT_EQ(m[einzeln - 1].rfind("solarzelle-cli: " + hundertste + "\"x\" ist kein Widerstand", 0), 0u)
            << m[einzeln - 1];
        if (!f.schluss.empty()) {
            EXPECT_EQ(m.back(), f.schluss);
        }
    }
}

TEST(RechnerGrenzen, UnsichtbareSteuerzeichenSindMaskiert) {
    // C1 controls (the 8-bit CSI among them) and the marks that turn the order of text are escaped as
    // the C0 ones are, in the CSV and in the message; nothing of them reaches either raw.
    struct Fall {
        std::string getippt;
        std::string feld;
    };
    const Fall faelle[] = {
        {"\xC2\x9B"
         "2J",
         "\\x9b2J"},
        {"a\xC2\x85"
         "b",
         "a\\x85b"},
        {"\xC2\x80\xC2\x9F", "\\x80\\x9f"},
        {"\xE2\x80\xAE"
         "exe.txt",
         "\\u202eexe.txt"},
        {"\xE2\x81\xA6"
         "x\xE2\x81\xA9",
         "\\u2066x\\u2069"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\u200e\\u200f\\u061c"},
        {"=\xE2\x80\xAA", "'=\\u202a"},
        {"\\u202e", "\\\\u202e"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.getippt));
        const Ergebnis e = Rechne({"--load", f.getippt, "--csv"}, "");
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(Eingabefelder(e.aus), std::vector<std::string>{f.feld});
        EXPECT_NE(e.fehler.find(f.feld.starts_with('\'') ? f.feld.substr(1) : f.feld), std::string::npos)
            << e.fehler;
        for (const std::string* text : {&e.aus, &e.fehler}) {
            ASSERT_TRUE(text::IstUtf8(*text));
            for (std::size_t i = 0; i < text->size();) {
                const std::size_t n = text::Utf8Folge(*text, i);
                const char32_t z = text::Utf8Wert(std::string_view(*text).substr(i, n));
                i += n;
                EXPECT_FALSE((z >= 0x80 && z <= 0x9F) || z == 0x202A || z == 0x202E || z == 0x2066 ||
                             z == 0x2069 || z == 0x200E || z == 0x200F || z == 0x061C)
                    << "U+" << std::hex << static_cast<unsigned>(z) << " in " << *text;
            }
        }
    }
}

// A terminal's screen after the text: a CR goes back to the line's start, later text covers earlier.
std::vector<std::string> Bildschirm(const std::string& text) {
    std::vector<std::string> zeilen(1);
    std::size_t spalte = 0;
    for (const char c : text) {
        if (c == '\n') {
            zeilen.emplace_back();
            spalte = 0;
        } else if (c == '\r') {
            spalte = 0;
        } else {
            std::string& z = zeilen.back();
            if (spalte < z.size())
                z[spalte] = c;
            else
                z += c;
            ++spalte;
        }
    }
    // Trailing blanks are not seen.
    for (std::string& z : zeilen)
        z.erase(z.find_last_not_of(' ') + 1);
    if (zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

// The progress lines written: what follows a CR up to the next line end or CR, where it gives a rate.
std::vector<std::string> Fortschritte(const std::string& fehler) {
    std::vector<std::string> texte;
    for (std::size_t cr = fehler.find('\r'); cr != std::string::npos; cr = fehler.find('\r', cr + 1)) {
        const std::size_t ende = fehler.find_first_of("\r\n", cr + 1);
        std::string text = fehler.substr(cr + 1, ende - cr - 1);
        if (text.find("Zeilen/s") != std::string::npos)
            texte.push_back(text);
    }
    return texte;
}

TEST(RechnerGrenzen, FortschrittUndHinweisAmTerminal) {
    // A clock that moves 10 ms each time it is read, so that the run takes seconds by it.
    using namespace std::chrono;
    struct Fall {
        std::string name;
        bool eingabe, ausgabe, fehler; // which streams are terminals
        std::vector<std::string> argumente;
        bool hinweis;
        bool fortschritt;
    };
    const Fall faelle[] = {
        {"stderr on a terminal", false, false, true, {"--loads", "-", "--csv"}, false, true},
        {"the table on the same terminal",
         false,
         true,
         true,
         {"--loads", "-", "--level", "1,2"},
         false,
         true},
        {"CSV rows on the same terminal", false, true, true, {"--loads", "-", "--csv"}, false, false},
        {"stderr into a file", false, false, false, {"--loads", "-", "--csv"}, false, false},
        {"typed at the terminal", true, false, true, {"--loads", "-", "--csv"}, true, false},
        {"typed, stderr into a file", true, false, false, {"--loads", "-", "--csv"}, true, false},
        {"a terminal not read, a short run",
         true,
         false,
         true,
         {"--load", "1", "--sweep", "1-30", "--csv"},
         false,
         false},
    };
    std::string liste;
    for (int i = 0; i < 400; ++i)
        liste += i == 300 ? "x\n" : "1\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        steady_clock::time_point jetzt{};
        solar::Laufumgebung umgebung{f.eingabe, f.ausgabe, f.fehler, [&] { return jetzt += 10ms; }};
        const Ergebnis e = Rechne(f.argumente, liste, umgebung);
        const std::string hinweis =
            "solarzelle-cli: Lasten eintippen, eine je Zeile; Strg+D beendet die Eingabe";
        EXPECT_EQ(e.fehler.starts_with(hinweis + "\n"), f.hinweis) << e.fehler;
        const std::vector<std::string> fortschritte = Fortschritte(e.fehler);
        EXPECT_EQ(!fortschritte.empty(), f.fortschritt) << e.fehler;
        // Each says how many rows are done, more each time, and how many a second.
        std::size_t vorher = 0;
        for (const std::string& text : fortschritte) {
            std::size_t zeilen = 0;
            std::size_t proSekunde = 0;
            std::string rest = text;
            std::erase(rest, ' ');
            ASSERT_EQ(std::sscanf(rest.c_str(), "solarzelle-cli:%zuZeilen,%zuZeilen/s", &zeilen, &proSekunde),
                      2)
                << text;
            EXPECT_GT(zeilen, vorher);
            EXPECT_GT(proSekunde, 0u);
            vorher = zeilen;
        }
        // On the screen only the hint and the message stay: the progress line is cleared before the
        // message and at the end.
        std::vector<std::string> bleibt;
        if (f.hinweis)
            bleibt.push_back(hinweis);
        if (f.argumente.front() == "--loads")
            bleibt.push_back("solarzelle-cli: -:301: \"x\" ist kein Widerstand (Dezimaltrennzeichen \".\")");
        EXPECT_EQ(Bildschirm(e.fehler), bleibt);
        EXPECT_EQ(e.status, f.argumente.front() == "--loads" ? 2 : 0);
    }
}

// A source that runs out of memory after some lines, as a read may.
class OhneSpeicher : public std::streambuf {
public:
    explicit OhneSpeicher(int zeilen) : zeilen_(zeilen) {}

protected:
    int_type underflow() override {
        if (zeilen_-- == 0)
            throw std::bad_alloc();
        setg(zeile_.data(), zeile_.data(), zeile_.data() + zeile_.size());
        return traits_type::to_int_type(zeile_.front());
    }

private:
    int zeilen_;
    std::string zeile_ = "1\n";
};

TEST(RechnerGrenzen, ZuWenigSpeicherIstEinFehler) {
    // Wherever memory runs out, the run ends with the message and status 2, never as a success with
    // rows missing; what was written stays.
    const std::string meldung =
        "solarzelle-cli: der Arbeitsspeicher reicht nicht; die Ausgabe ist unvollständig\n";
    OhneSpeicher lesen(3);
    const Ergebnis e = Rechne({"--loads", "-", "--csv"}, lesen);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, meldung);
    EXPECT_EQ(Zeilen(e.aus).size(), 4u) << e.aus; // the header and the three rows read

    OhneSpeicher egal(1);
    const solar::Bildmaler maler = [](const solar::Bildauftrag&) -> std::string { throw std::bad_alloc(); };
    const Ergebnis bild = Rechne({"--sweep", "1-2", "--png", "b.png"}, egal, {}, maler);
    EXPECT_EQ(bild.status, 2);
    EXPECT_EQ(bild.fehler, meldung);
}

} // namespace
