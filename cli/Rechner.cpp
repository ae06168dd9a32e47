// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechner.h"

#include "Arbeitspunkt.h"
#include "Dezimal.h"
#include "Kanal.h"
#include "Lasttabelle.h"
#include "Utf8.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"
#include "Zelle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace solar {

namespace {

constexpr const char* HilfeKopf =
    R"(Aufruf: solarzelle-cli [--level N[,N...] | --level all]
                      (--table | [--sweep VON-BIS] [--load TEXT | --loads DATEI]...)
                      [--csv] [--decimal-separator C])";

constexpr const char* HilfeBildAufruf = R"( [--png DATEI [--scale N]])";

constexpr const char* HilfeText = R"(

Arbeitspunkte einer Solarzelle am Lastwiderstand, wie sie das Fenster "Kennlinien einer Solarzelle" zeigt.

  --level N                Beleuchtungsstärke 1 bis 6 (Vorgabe: 1); mehrere durch Kommas getrennt
                           (etwa 1,3,6) oder "all" für alle sechs: jede mit all ihren Zeilen, in
                           der angegebenen Reihenfolge
  --table                  die 30 Stellungen des Schiebers
  --sweep VON-BIS          der Schieber von Stellung VON bis BIS (1 bis 30), eine Zeile je Stellung
  --load TEXT              ein eingetippter Lastwiderstand in Ohm
  --loads DATEI            je Zeile der DATEI ein eingetippter Lastwiderstand ("-": die
                           Standardeingabe); leere Zeilen und Zeilen mit "#" am Anfang
                           zählen nicht; --load und --loads beliebig oft und gemischt, die
                           Zeilen in der Reihenfolge der Optionen, nach denen von --sweep
  --loads-from DATEI       dasselbe wie --loads
  --csv                    CSV statt einer ausgerichteten Tabelle: Felder durch ";" getrennt, Zahlen
                           mit dem Dezimaltrennzeichen, UTF-8, eine Kopfzeile; Spalten
                           level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp;fallback;input
  --decimal-separator C    Dezimaltrennzeichen, "," oder "." (Vorgabe: das der Spracheinstellung
                           aus LC_ALL, LC_NUMERIC oder LANG)
)";

constexpr const char* HilfeBild =
    R"(  --png DATEI              das Diagramm, wie es das Fenster nach --sweep und den Lasten zeigt, als PNG
                           (nur mit einer Beleuchtungsstärke)
  --scale N                das Bild N-fach vergrößert, ohne Glättung (1 bis 8; Vorgabe: 1)
)";

constexpr const char* HilfeOhneBild =
    R"(  Bilder (--png, --scale) gibt es in diesem Bau nicht: er ist ohne Qt gebaut.
)";

constexpr const char* HilfeFuss = R"(  --help, -h               diese Hilfe
  --version                die Versionsnummer

--help (oder -h) und --version gehen jedem Fehler in den übrigen Argumenten vor; mit beiden gilt --help.

Exit-Status: 0 in Ordnung, 2 bei falschen Argumenten, unlesbarer DATEI, einem unlesbaren TEXT
(die übrigen Zeilen werden trotzdem ausgegeben), einer Ausgabe oder einem Bild, die sich nicht
schreiben lassen.
)";

constexpr int Stellungen = static_cast<int>(RLastTabelle.size());
constexpr int GroessterMassstab = 8;

// A --load, --loads or --loads-from as given.
struct Lastquelle {
    std::string option;
    std::string wert; // the typed text, or the file ("-": standard input)
};

struct Optionen {
    std::vector<int> stufen{0}; // indices 0 to 5, in the order given
    bool tabelle = false;
    std::optional<std::pair<int, int>> schieber;
    std::vector<Lastquelle> lasten; // in the order given
    bool csv = false;
    std::string trenner;
    std::optional<std::string> png;
    int massstab = 1;
    bool hilfe = false;
    bool version = false;
};

// One output row.
struct Zeile {
    int stufe = 0;                     // index of the illumination level
    int position = 0;                  // track bar position; 0 for a typed load
    std::string getippt;               // the typed text
    std::optional<Arbeitspunkt> punkt; // absent for an unreadable text
    Feldtexte texte;
    bool mpp = false;
};

// The regime's name in the CSV, for spreadsheets, and in the table, for the reader.
struct Bereichsname {
    const char* csv;
    const char* text;
};

Bereichsname NameDesBereichs(const Zeile& z) {
    if (!z.punkt)
        return {"unreadable", "unlesbar"};
    switch (z.punkt->Bereich) {
    case Lastbereich::Stromsuche:
        return {"current", "Stromsuche"};
    case Lastbereich::Spannungssuche:
        return {"voltage", "Spannungssuche"};
    case Lastbereich::Leerlauf:
        return {"open", "Leerlauf"};
    case Lastbereich::Kurzschluss:
        return {"short", "Kurzschluss"};
    case Lastbereich::Negativ:
        break;
    }
    return {"negative", "negativ"};
}

bool HatSuche(const Zeile& z) {
    return z.punkt && z.punkt->Bereich != Lastbereich::Negativ;
}

// The shortest digits that read back to x, with the chosen decimal separator.
std::string Zahl(double x, std::string_view trenner) {
    std::string text = dezimal::KuerzesterText(x);
    if (const std::size_t punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, trenner);
    return text;
}

// Display width of UTF-8 text: one column per code point.
std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text from outside as it may be shown: well-formed UTF-8, every control character (C0 and DEL) as \xHH,
// so that nothing typed can move a terminal's cursor or end a CSV row. A backslash is doubled, so that a
// typed "\x1b" and the escape character read differently.
std::string Lesbar(std::string_view text) {
    std::string aus;
    for (const char c : GueltigesUtf8(text)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            constexpr std::string_view hex = "0123456789abcdef";
            aus += "\\x";
            aus += hex[b >> 4];
            aus += hex[b & 0xF];
        } else {
            if (c == '\\')
                aus += '\\';
            aus += c;
        }
    }
    return aus;
}

void Melde(std::ostream& fehler, std::string_view meldung) {
    fehler << "solarzelle-cli: " << Lesbar(meldung) << '\n';
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// A sign, digits with at most one decimal mark ("," or ".") and an optional exponent: what spreadsheets
// take as a number, whichever decimal mark they use.
bool IstZahl(std::string_view text) {
    std::size_t i = 0;
    const auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < text.size() && IstZiffer(text[i]))
            ++i;
        return i - anfang;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantisse = ziffern();
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        ++i;
        mantisse += ziffern();
    }
    if (mantisse == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (ziffern() == 0)
            return false;
    }
    return i == text.size();
}

// What a spreadsheet would run as a formula: "=", "@", a tab or a CR first (some programs drop the last
// two and look at what follows), or "+" or "-" first unless the whole text is a number: "-2,5" is one,
// "-2+3" a formula.
bool WaereFormel(std::string_view text) {
    if (text.empty())
        return false;
    switch (text[0]) {
    case '=':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '+':
    case '-':
        return !IstZahl(text);
    default:
        return false;
    }
}

// A CSV field: shown as Lesbar shows it, a formula kept as text by a leading "'" (the usual defence of
// CSV files), and quoted where RFC 4180 needs it. The escapes leave no line break to quote.
std::string Feld(std::string_view roh) {
    std::string text = Lesbar(roh);
    if (WaereFormel(roh))
        text.insert(0, 1, '\'');
    if (text.find_first_of(";\"") == std::string::npos)
        return text;
    std::string aus = "\"";
    for (char c : text) {
        if (c == '"')
            aus += '"';
        aus += c;
    }
    return aus + '"';
}

// "VON-BIS", both 1 to 30.
std::optional<std::pair<int, int>> LeseSchieber(std::string_view text) {
    const auto stellung = [](std::string_view t) -> std::optional<int> {
        if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), IstZiffer) || t[0] == '0')
            return std::nullopt;
        const int p = std::stoi(std::string(t));
        if (p < 1 || p > Stellungen)
            return std::nullopt;
        return p;
    };
    const std::size_t strich = text.find('-');
    if (strich == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> von = stellung(text.substr(0, strich));
    const std::optional<int> bis = stellung(text.substr(strich + 1));
    if (!von || !bis)
        return std::nullopt;
    return std::pair{*von, *bis};
}

// "all", or levels 1 to 6 separated by commas; an empty result after writing the first bad item to
// `meldung`.
std::vector<int> LeseStufen(std::string_view text, std::string& meldung) {
    if (text == "all")
        return {0, 1, 2, 3, 4, 5};
    std::vector<int> stufen;
    for (std::size_t anfang = 0;;) {
        const std::size_t komma = text.find(',', anfang);
        const std::string_view teil =
            text.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        if (teil.size() != 1 || teil[0] < '1' || teil[0] > '6') {
            meldung = "unbekannte Beleuchtungsstärke \"" + std::string(teil) + "\" (1 bis 6 oder all)";
            return {};
        }
        const int stufe = teil[0] - '1';
        // The same level twice would repeat its rows; more likely a typing slip.
        if (std::find(stufen.begin(), stufen.end(), stufe) != stufen.end()) {
            meldung = "Beleuchtungsstärke \"" + std::string(teil) + "\" ist in --level doppelt";
            return {};
        }
        stufen.push_back(stufe);
        if (komma == std::string_view::npos)
            return stufen;
        anfang = komma + 1;
    }
}

// Reads the arguments. --help and --version win over every mistake; otherwise the first mistake is
// written and nothing is returned.
std::optional<Optionen> LeseArgumente(const std::vector<std::string>& argumente, std::ostream& fehler,
                                      std::string_view standardTrenner, bool mitBild) {
    Optionen o;
    std::optional<std::string> stufe;
    std::optional<std::string> trenner;
    std::optional<std::string> schieber;
    std::optional<std::string> massstab;
    std::string erster; // the first mistake
    const auto falsch = [&](const std::string& meldung) {
        if (erster.empty())
            erster = meldung;
    };
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string name = argumente[i];
        std::optional<std::string> wert;
        if (const auto gleich = name.find('='); name.starts_with("--") && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        }
        const bool bildOption = name == "--png" || name == "--scale";
        const bool mitWert = name == "--level" || name == "--load" || name == "--loads" ||
                             name == "--loads-from" || name == "--decimal-separator" || name == "--sweep" ||
                             (mitBild && bildOption);
        if (mitWert && !wert) {
            // The next argument is the value unless it is an option itself ("--load --csv", "--level -h").
            if (i + 1 >= argumente.size() || argumente[i + 1].starts_with("--") || argumente[i + 1] == "-h") {
                falsch(name + " braucht einen Wert");
                continue;
            }
            wert = argumente[++i];
        }
        if (!mitWert && wert) {
            falsch(name + " nimmt keinen Wert");
            continue;
        }
        bool doppelt = false;
        if (name == "--help" || name == "-h") {
            o.hilfe = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--table") {
            doppelt = o.tabelle;
            o.tabelle = true;
        } else if (name == "--csv") {
            doppelt = o.csv;
            o.csv = true;
        } else if (name == "--level") {
            doppelt = stufe.has_value();
            stufe = wert;
        } else if (name == "--load" || name == "--loads" || name == "--loads-from") {
            o.lasten.push_back({name, *wert});
        } else if (name == "--sweep") {
            doppelt = schieber.has_value();
            schieber = wert;
        } else if (name == "--decimal-separator") {
            doppelt = trenner.has_value();
            trenner = wert;
        } else if (mitBild && name == "--png") {
            doppelt = o.png.has_value();
            o.png = wert;
        } else if (mitBild && name == "--scale") {
            doppelt = massstab.has_value();
            massstab = wert;
        } else if (bildOption) {
            falsch(name + " gibt es in diesem Bau nicht: er ist ohne Qt gebaut (siehe --help)");
        } else {
            falsch("unbekanntes Argument \"" + argumente[i] + "\" (siehe --help)");
        }
        if (doppelt)
            falsch(name + " ist doppelt angegeben");
    }
    if (o.hilfe || o.version)
        return o;

    if (stufe) {
        std::string meldung;
        o.stufen = LeseStufen(*stufe, meldung);
        if (o.stufen.empty())
            falsch(meldung);
    }
    if (schieber) {
        o.schieber = LeseSchieber(*schieber);
        if (!o.schieber)
            falsch("--sweep erwartet VON-BIS mit Stellungen von 1 bis 30, nicht \"" + *schieber + "\"");
    }
    // The rows come from the table, or from a sweep and typed loads.
    if (o.tabelle && (schieber || !o.lasten.empty()))
        falsch(std::string("--table und ") + (schieber ? "--sweep" : o.lasten.front().option) +
               " schließen einander aus (siehe --help)");
    else if (!o.tabelle && !schieber && o.lasten.empty() && !o.png)
        falsch("--table, --sweep, --load, --loads oder --png angeben (siehe --help)");
    // Standard input ends after the first reading.
    if (std::count_if(o.lasten.begin(), o.lasten.end(),
                      [](const Lastquelle& q) { return q.option != "--load" && q.wert == "-"; }) > 1)
        falsch("die Standardeingabe lässt sich nur einmal lesen: \"-\" ist doppelt angegeben");
    if (massstab) {
        const std::string& m = *massstab;
        if (m.size() != 1 || m[0] < '1' || m[0] > '0' + GroessterMassstab)
            falsch("--scale erwartet eine ganze Zahl von 1 bis 8, nicht \"" + m + "\"");
        else
            o.massstab = m[0] - '0';
        if (!o.png)
            falsch("--scale gilt nur mit --png");
    }
    if (o.png && o.tabelle)
        falsch("--png zeichnet --sweep und die Lasten, nicht --table (siehe --help)");
    if (o.png && o.stufen.size() > 1)
        falsch("--png zeichnet eine Beleuchtungsstärke, nicht mehrere: ein Bild je Aufruf (siehe --help)");
    if (o.png && o.png->empty())
        falsch("--png braucht einen Dateinamen");
    o.trenner = trenner ? *trenner : std::string(standardTrenner);
    if (o.trenner != "," && o.trenner != ".")
        falsch("Dezimaltrennzeichen \"" + o.trenner + "\": nur \",\" oder \".\"");
    if (!erster.empty()) {
        Melde(fehler, erster);
        return std::nullopt;
    }
    return o;
}

void SchreibeCsv(std::ostream& aus, const std::vector<Zeile>& zeilen, std::string_view trenner) {
    aus << "level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp;fallback;input\n";
    for (const Zeile& z : zeilen) {
        aus << z.stufe + 1 << ';';
        if (z.position > 0)
            aus << z.position;
        aus << ';' << NameDesBereichs(z).csv << ';';
        if (z.punkt) {
            const Arbeitspunkt& a = *z.punkt;
            aus << Zahl(a.R, trenner) << ';';
            // A negative load has no operating point: only the load itself is a number.
            if (HatSuche(z))
                aus << Zahl(a.U, trenner) << ';' << Zahl(a.I, trenner) << ';' << Zahl(a.P, trenner) << ';';
            else
                aus << ";;;";
        } else {
            aus << ";;;;";
        }
        aus << Feld(z.texte.R) << ';' << Feld(z.texte.U) << ';' << Feld(z.texte.I) << ';' << Feld(z.texte.P)
            << ';';
        if (z.position > 0)
            aus << (z.mpp ? '1' : '0');
        aus << ';';
        if (HatSuche(z))
            aus << (z.punkt->Rueckfall ? '1' : '0');
        aus << ';';
        if (z.position == 0)
            aus << Feld(z.getippt);
        aus << '\n';
    }
}

void SchreibeTabelle(std::ostream& aus, int stufe, const std::vector<Zeile>& zeilen,
                     std::string_view trenner) {
    const Zellzustand zelle = ZustandDerStufe(stufe);
    aus << "Beleuchtungsstärke " << stufe + 1 << ": UL " << AllgemeinesFormat(zelle.UL, trenner) << " V, Ik "
        << AllgemeinesFormat(zelle.Ik, trenner) << " A, MPP " << AllgemeinesFormat(zelle.PMpp, trenner)
        << " W\n";

    const bool rueckfall = std::any_of(zeilen.begin(), zeilen.end(),
                                       [](const Zeile& z) { return HatSuche(z) && z.punkt->Rueckfall; });
    std::vector<std::vector<std::string>> tabelle;
    tabelle.push_back({"Position", "Bereich", "R/Ohm", "U/V", "I/A", "P/W", "MPP"});
    if (rueckfall)
        tabelle.back().push_back("Hinweis");
    for (const Zeile& z : zeilen) {
        std::vector<std::string> zeile{z.position > 0 ? std::to_string(z.position) : "",
                                       NameDesBereichs(z).text};
        // At a short circuit the R field keeps the typed text, blanks and tabs included.
        const std::string R = Lesbar(z.texte.R);
        if (z.punkt && z.punkt->Bereich == Lastbereich::Negativ)
            // The window's fields stand U, I, P, R from top to bottom; so the sentence reads in order.
            zeile.insert(zeile.end(), {z.texte.U, z.texte.I, z.texte.P, R});
        else
            zeile.insert(zeile.end(), {R, z.texte.U, z.texte.I, z.texte.P});
        zeile.push_back(z.mpp ? "MPP" : "");
        if (rueckfall)
            zeile.push_back(HatSuche(z) && z.punkt->Rueckfall ? "exakte Nullstelle" : "");
        tabelle.push_back(std::move(zeile));
    }
    std::vector<std::size_t> breiten(tabelle.front().size(), 0);
    for (const auto& zeile : tabelle)
        for (std::size_t s = 0; s < zeile.size(); ++s)
            breiten[s] = std::max(breiten[s], Breite(zeile[s]));
    for (const auto& zeile : tabelle) {
        std::string text;
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            // The position is right-aligned, every other column left-aligned.
            const std::string fuellung(breiten[s] - Breite(zeile[s]), ' ');
            text += s == 0 ? fuellung + zeile[s] : zeile[s] + fuellung;
            text += "  ";
        }
        text.erase(text.find_last_not_of(' ') + 1);
        aus << text << '\n';
    }
    if (rueckfall)
        aus << "exakte Nullstelle: für diese Last käme die Stufensuche des Fensters nicht zu Ende; "
               "der Wert ist die exakte Nullstelle, der sie zustrebt.\n";
}

// The lines of a text; a byte order mark at its start and a CR before each line end are dropped (files
// written on Windows).
std::vector<std::string> Zeilenweise(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = text.size();
        std::string zeile(text.substr(anfang, ende - anfang));
        if (zeile.ends_with('\r'))
            zeile.pop_back();
        zeilen.push_back(std::move(zeile));
        anfang = ende + 1;
    }
    return zeilen;
}

// Lines a list of loads may hold besides loads: empty ones, blanks only, and notes after "#".
bool ZaehltNicht(std::string_view zeile) {
    return zeile.starts_with('#') || zeile.find_first_not_of(" \t") == std::string_view::npos;
}

// Flushes the output; a failed write is reported with its reason where the output knows it.
bool Ausgegeben(std::ostream& aus, std::ostream& fehler) {
    aus.flush();
    if (aus)
        return true;
    std::string meldung = "die Ausgabe lässt sich nicht schreiben";
    if (const auto* kanal = dynamic_cast<const Kanal*>(aus.rdbuf()); kanal && kanal->Fehlernummer() != 0)
        meldung += std::string(": ") + std::strerror(kanal->Fehlernummer());
    Melde(fehler, meldung);
    return false;
}

// The reason a stream could not be read, where it knows one.
int Lesefehler(const std::istream& ein) {
    const auto* kanal = dynamic_cast<const Kanal*>(ein.rdbuf());
    return kanal ? kanal->Fehlernummer() : 0;
}

} // namespace

std::vector<int> Schieberweg(std::pair<int, int> von_bis) {
    const auto [von, bis] = von_bis;
    std::vector<int> weg;
    for (int p = von;; p += von <= bis ? 1 : -1) {
        weg.push_back(p);
        if (p == bis)
            return weg;
    }
}

int FuehreRechnerAus(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
                     std::ostream& fehler, std::string_view standardTrenner, const Bildmaler& maler) {
    const bool mitBild = static_cast<bool>(maler);
    const std::optional<Optionen> o = LeseArgumente(argumente, fehler, standardTrenner, mitBild);
    if (!o)
        return ExitFehler;
    if (o->hilfe) {
        aus << HilfeKopf << (mitBild ? HilfeBildAufruf : "") << HilfeText
            << (mitBild ? HilfeBild : HilfeOhneBild) << HilfeFuss;
        return Ausgegeben(aus, fehler) ? ExitOk : ExitFehler;
    }
    if (o->version) {
        aus << "solarzelle-cli " << SOLAR_VERSION << '\n';
        return Ausgegeben(aus, fehler) ? ExitOk : ExitFehler;
    }

    // The typed loads in the order given, each with the name it is reported under when unreadable. Every
    // file is read before anything is written.
    std::vector<std::pair<std::string, std::string>> eingaben;
    for (const Lastquelle& quelle : o->lasten) {
        if (quelle.option == "--load") {
            eingaben.emplace_back(quelle.wert, "--load ");
            continue;
        }
        const std::string& datei = quelle.wert;
        std::string inhalt;
        int grund = 0;
        if (datei == "-") {
            inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
            grund = Lesefehler(ein);
        } else {
            grund = LiesDatei(datei, inhalt);
        }
        if (grund != 0) {
            Melde(fehler,
                  (datei == "-" ? std::string("die Standardeingabe") : "die Datei \"" + datei + "\"") +
                      " lässt sich nicht lesen: " + std::strerror(grund));
            return ExitFehler;
        }
        // Standard input is named as "-" in the messages, like a file. Skipped lines keep their numbers,
        // so that a message names the line an editor shows.
        std::size_t nummer = 0;
        for (std::string& zeile : Zeilenweise(inhalt)) {
            ++nummer;
            if (!ZaehltNicht(zeile))
                eingaben.emplace_back(std::move(zeile), datei + ":" + std::to_string(nummer) + ": ");
        }
    }

    // Each unreadable text is reported once, however many levels it appears in.
    int status = ExitOk;
    Bildauftrag bild;
    std::vector<std::optional<double>> werte;
    for (const auto& [getippt, herkunft] : eingaben) {
        werte.push_back(LeseZahl(getippt, o->trenner));
        if (werte.back()) {
            bild.lasten.push_back(getippt);
        } else {
            std::string meldung = herkunft;
            meldung.append("\"").append(getippt).append("\" ist kein Widerstand (Dezimaltrennzeichen \"");
            Melde(fehler, meldung.append(o->trenner).append("\")"));
            status = ExitFehler;
        }
    }

    // One block of rows per level, each complete before the next.
    std::vector<std::vector<Zeile>> bloecke;
    for (const int stufe : o->stufen) {
        const Zellzustand zelle = ZustandDerStufe(stufe);
        std::vector<Zeile>& zeilen = bloecke.emplace_back();
        const auto stellung = [&](int position) {
            Zeile z;
            z.stufe = stufe;
            z.position = position;
            z.punkt = BerechneArbeitspunkt(zelle, RLastTabelle[static_cast<std::size_t>(position - 1)]);
            z.texte = TexteSchieber(*z.punkt, o->trenner);
            z.mpp = IstMpp(*z.punkt, zelle);
            zeilen.push_back(z);
        };
        if (o->tabelle)
            for (int position = 1; position <= Stellungen; ++position)
                stellung(position);
        if (o->schieber)
            for (int p : Schieberweg(*o->schieber))
                stellung(p);
        for (std::size_t i = 0; i < eingaben.size(); ++i) {
            Zeile z;
            z.stufe = stufe;
            z.getippt = eingaben[i].first;
            if (const std::optional<double> R = werte[i]) {
                z.punkt = BerechneArbeitspunkt(zelle, *R);
                z.texte = TexteEingabe(*z.punkt, z.getippt, o->trenner);
            } else {
                z.texte.R = FehlerText;
            }
            zeilen.push_back(z);
        }
    }

    // A figure alone, of the window as it starts, asks for no rows.
    const bool mitZeilen = o->tabelle || o->schieber || !o->lasten.empty();
    if (mitZeilen && o->csv) {
        std::vector<Zeile> alle;
        for (const std::vector<Zeile>& block : bloecke)
            alle.insert(alle.end(), block.begin(), block.end());
        SchreibeCsv(aus, alle, o->trenner);
    } else if (mitZeilen) {
        // A table per level, each with its level's line, an empty line between them.
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            if (i > 0)
                aus << '\n';
            SchreibeTabelle(aus, o->stufen[i], bloecke[i], o->trenner);
        }
    }
    // The rows are out before the figure is drawn; a figure is made even where they could not be.
    if (!Ausgegeben(aus, fehler))
        status = ExitFehler;

    if (o->png) {
        bild.stufe = o->stufen.front();
        bild.schieber = o->schieber;
        bild.trenner = o->trenner;
        bild.massstab = o->massstab;
        bild.datei = *o->png;
        if (const std::string meldung = maler(bild); !meldung.empty()) {
            Melde(fehler, meldung);
            status = ExitFehler;
        }
    }
    return status;
}

} // namespace solar
