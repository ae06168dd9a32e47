// SPDX-License-Identifier: GPL-3.0-or-later
#include "Optionen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <map>

namespace solar {

namespace {

// Turns the command-line arguments into an Optionen value and writes the help text, both driven by
// the table Alle. LeseArgumente works in two stages: a loop matches the arguments against the
// table and collects their raw values, then, unless help or the version was asked for, those
// values are parsed and checked against one another. The small readers before it keep no state and
// report failure by an empty result. A mistake does not end the checks, but the first text put
// into meldung stays, so the order of the checks decides which mistake the user is told.
constexpr const char* HilfeKopf =
    R"(Aufruf: solarzelle-cli [--level N[,N...] | --level all]
                      (--table | [--sweep VON-BIS] [--load TEXT | --loads DATEI]...)
                      [--csv] [--decimal-separator C])";

// Begins with a newline because HilfeKopf ends without one. HilfeEinleitung begins with one too,
// so the usage lines close properly with or without this part.
constexpr const char* HilfeBildAufruf =
    R"(
                      [--png DATEI [--scale N]]
                      [--figure kennlinie [--svg DATEI] [--pdf DATEI] [--range auto]
                       [--load-lines]])";

constexpr const char* HilfeEinleitung = R"(

Arbeitspunkte einer Solarzelle am Lastwiderstand, wie sie das Fenster "Kennlinien einer Solarzelle" zeigt.

)";

constexpr const char* HilfeSchluss = R"(
--help (oder -h) und --version gehen jedem Fehler in den übrigen Argumenten vor; mit beiden gilt --help.

Exit-Status: 0 in Ordnung, 2 bei falschen Argumenten, unlesbarer DATEI, einem unlesbaren TEXT
(die übrigen Zeilen werden trotzdem ausgegeben), einer Ausgabe oder einem Bild, die sich nicht
schreiben lassen, und wenn der Arbeitsspeicher nicht reicht.
)";

// Where the texts of the options begin in --help.
constexpr std::size_t Textspalte = 27;

// The size must equal the number of entries: a larger one would append blank entries, and their
// empty name would match an empty argument. Order counts as well, since an entry without help text
// is printed beside the one before it, as -h is beside --help.
constexpr std::array<Option, 18> Alle{{
    {"--level", "N", false, Ziel::Stufen,
     "Beleuchtungsstärke 1 bis 6 (Vorgabe: 1); mehrere durch Kommas getrennt\n"
     "(etwa 1,3,6) oder \"all\" für alle sechs: jede mit all ihren Zeilen, in\n"
     "der angegebenen Reihenfolge"},
    {"--table", "", false, Ziel::Tabelle, "die 30 Stellungen des Schiebers"},
    {"--sweep", "VON-BIS", false, Ziel::Schieber,
     "der Schieber von Stellung VON bis BIS (1 bis 30), eine Zeile je Stellung"},
    {"--load", "TEXT", false, Ziel::Last, "ein eingetippter Lastwiderstand in Ohm"},
    {"--loads", "DATEI", false, Ziel::Liste,
     "je Zeile der DATEI ein eingetippter Lastwiderstand (\"-\": die\n"
     "Standardeingabe); leere Zeilen und Zeilen mit \"#\" am Anfang, auch\n"
     "nach Leerzeichen, zählen nicht; eine Zeile über 4096 Bytes ist\n"
     "unlesbar; --load und --loads beliebig oft und gemischt, die\n"
     "Zeilen in der Reihenfolge der Optionen, nach denen von --sweep"},
    {"--loads-from", "DATEI", false, Ziel::Liste, "dasselbe wie --loads"},
    {"--csv", "", false, Ziel::Csv,
     "CSV statt einer ausgerichteten Tabelle: Felder durch \";\" getrennt, Zahlen\n"
     "mit dem Dezimaltrennzeichen, UTF-8, eine Kopfzeile; Spalten\n"
     "level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp;fallback;input"},
    {"--decimal-separator", "C", false, Ziel::Trenner,
     "Dezimaltrennzeichen, \",\" oder \".\" (Vorgabe: das der Spracheinstellung\n"
     "aus LC_ALL, LC_NUMERIC oder LANG)"},
    {"--png", "DATEI", true, Ziel::Png,
     "das Diagramm, wie es das Fenster nach --sweep und den Lasten zeigt, als PNG\n"
     "(nur mit einer Beleuchtungsstärke)"},
    {"--svg", "DATEI", true, Ziel::Svg,
     "die Kennlinie (--figure kennlinie) als SVG, zum Drucken: Linien und\n"
     "Schrift bleiben Vektoren und Text"},
    {"--pdf", "DATEI", true, Ziel::Pdf,
     "dasselbe als PDF, eine Seite so groß wie das Bild. --png, --svg und --pdf\n"
     "gehen in einem Aufruf zusammen; DATEI endet auf .png, .svg oder .pdf wie\n"
     "die Option, oder ohne Endung; \"-\" schreibt das Bild in die\n"
     "Standardausgabe, die dann keine Zeilen bekommt"},
    {"--figure", "ART", true, Ziel::Art,
     "was das Bild zeigt: \"fenster\" (Vorgabe) das Diagramm des Fensters,\n"
     "\"kennlinie\" für Arbeitsblätter die Kennlinie der Beleuchtungsstärke mit\n"
     "den Arbeitspunkten von --sweep und den Lasten, Zahlen an den Achsen und\n"
     "einer Zeile mit UL und Ik der Beleuchtungsstärke darunter"},
    {"--range", "BEREICH", true, Ziel::Bereich,
     "die Achsen der Kennlinie: \"fenster\" (Vorgabe) die des Fensters, \"auto\"\n"
     "passend zur Beleuchtungsstärke, mit Gitterschritten von 1, 2 oder 5 mal\n"
     "einer Zehnerpotenz"},
    {"--load-lines", "", true, Ziel::Lastgeraden,
     "zur Kennlinie die Widerstandsgerade durch jeden Arbeitspunkt, mit ihrem R"},
    {"--scale", "N", true, Ziel::Massstab,
     "das PNG N-fach so groß (1 bis 8; Vorgabe: 1): das Fenster ohne Glättung\n"
     "vergrößert, die Kennlinie mit N-fach breiten Linien; das Bild druckt\n"
     "in der Größe des Fensters (N mal 96 dpi)"},
    {"--help", "", false, Ziel::Hilfe, "diese Hilfe"},
    {"-h", "", false, Ziel::Hilfe, ""},
    {"--version", "", false, Ziel::Version, "die Versionsnummer"},
}};

// Must stay a single digit, because LeseArgumente compares one character with '0' plus this value.
// The 8 also stands as text in the help for --scale and in its error message.
constexpr int GroessterMassstab = 8;

// Matches the whole name exactly, so abbreviations and other letter case are not found. The
// pointer leads into the constant table and stays valid for the whole run.
const Option* Finde(std::string_view name) {
    const auto* option =
        std::find_if(Alle.begin(), Alle.end(), [&](const Option& o) { return o.name == name; });
    return option != Alle.end() ? option : nullptr;
}

// "VON-BIS", both 1 to 30.
std::optional<std::pair<int, int>> LeseSchieber(std::string_view text) {
    // Takes one or two digits without a leading zero, so "7" and "30" pass while "07", "+7" and ""
    // do not. Checking the characters and the length first means std::stoi can neither throw nor
    // overflow.
    const auto stellung = [](std::string_view t) -> std::optional<int> {
        if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string_view::npos ||
            t[0] == '0')
            return std::nullopt;
        const int p = std::stoi(std::string(t));
        if (p < 1 || p > Stellungen)
            return std::nullopt;
        return p;
    };
    // Splits at the first dash: "5-10" gives "5" and "10". In "1-2-3" the second part is "2-3",
    // which is refused for its dash, and "-5" fails on its empty first part.
    const std::size_t strich = text.find('-');
    if (strich == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> von = stellung(text.substr(0, strich));
    const std::optional<int> bis = stellung(text.substr(strich + 1));
    if (!von || !bis)
        return std::nullopt;
    // The two ends are not compared here, so "20-5" is returned as 20 and 5.
    return std::pair{*von, *bis};
}

// "all", or levels 1 to 6 separated by commas; an empty result after writing the first bad item to
// `meldung`.
std::vector<int> LeseStufen(std::string_view text, std::string& meldung) {
    if (text == "all")
        return {0, 1, 2, 3, 4, 5};
    std::vector<int> stufen;
    // Ends only through the returns inside. Each round cuts out the text up to the next comma, or
    // the rest when there is none; "1,3,6" becomes 0, 2, 5.
    for (std::size_t anfang = 0;;) {
        const std::size_t komma = text.find(',', anfang);
        const std::string_view teil =
            text.substr(anfang, komma == std::string_view::npos ? komma : komma - anfang);
        // An empty item fails the length test too, so "1,,3" and a trailing comma as in "1," are
        // refused rather than skipped.
        if (teil.size() != 1 || teil[0] < '1' || teil[0] > '6') {
            meldung = "unbekannte Beleuchtungsstärke \"" + std::string(teil) + "\" (1 bis 6 oder all)";
            return {};
        }
        // From the level as typed to the index from 0: "3" becomes 2.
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

// Whether a file name fits a kind of figure: its extension is the kind's, in any case, or it has none
// (a device, a pipe, a name of the user's own). "-" is standard output.
bool PasstEndung(std::string_view datei, std::string_view sorte) {
    // The directory part is cut off first, so that a dot in it does not count: "blatt.1/bild" has
    // no extension.
    const std::size_t schraegstrich = datei.rfind('/');
    const std::string_view name =
        schraegstrich == std::string_view::npos ? datei : datei.substr(schraegstrich + 1);
    const std::size_t punkt = name.rfind('.');
    // A leading dot makes a hidden file, not an extension.
    if (datei == "-" || punkt == std::string_view::npos || punkt == 0)
        return true;
    // Only what follows the last dot counts. A name that ends in a dot has an empty extension,
    // which fits no kind.
    const std::string_view endung = name.substr(punkt + 1);
    // With both ends given, std::equal compares the lengths as well, so "pn" does not pass for
    // "png". The casts are needed because std::tolower is undefined for negative values, which
    // bytes of UTF-8 names can have as plain char.
    return std::equal(endung.begin(), endung.end(), sorte.begin(), sorte.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::span<const Option> Optionstabelle() {
    return Alle;
}

// Expects the bare name: "--png=bild.png" in one piece is not in the table and gives false, as
// does an unknown name.
bool IstBildoption(std::string_view name) {
    const Option* option = Finde(name);
    return option != nullptr && option->nurBild;
}

// On failure meldung holds the first mistake, on success it is empty. With --help or --version a
// result is returned although meldung may hold a mistake found in the loop, so the caller has to
// go by the result, not by meldung.
std::optional<Optionen> LeseArgumente(const std::vector<std::string>& argumente, std::string& meldung,
                                      std::string_view standardTrenner, bool mitBild) {
    Optionen o;
    // The options that may be given once, with their values as given; one without a value as "".
    std::map<Ziel, std::string> einmal;
    // falsch writes only into an empty meldung and the end of the function takes a non-empty one
    // for failure, so text left from an earlier call would refuse correct arguments.
    meldung.clear();
    const auto falsch = [&](const std::string& text) {
        if (meldung.empty())
            meldung = text;
    };
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string name = argumente[i];
        std::optional<std::string> wert;
        // Splits at the first "=" only, so "--loads=a=b" has the value "a=b". "--png=" gives an
        // empty value, which is not the same as none. Names with a single dash are not split.
        if (const auto gleich = name.find('='); name.starts_with("--") && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        }
        const Option* option = Finde(name);
        // Without figures their options are known only for the message that refuses them.
        const bool angeboten = option != nullptr && (mitBild || !option->nurBild);
        // False for an unknown option and for one this build does not offer, so neither takes the
        // next argument along.
        const bool mitWert = angeboten && !option->wert.empty();
        if (mitWert && !wert) {
            // The next argument is the value unless it is an option itself ("--load --csv", "--level -h").
            if (i + 1 >= argumente.size() || argumente[i + 1].starts_with("--") ||
                Finde(argumente[i + 1]) != nullptr) {
                // i has not moved on, so the next argument is still read as the option it is. A
                // lone "-" or "-5" does count as a value; one that begins with "--" has to be
                // joined with "=".
                falsch(name + " braucht einen Wert");
                continue;
            }
            // Moves i past the value, or the next round would read it as an argument of its own.
            wert = argumente[++i];
        }
        if (!mitWert && wert) {
            falsch(name + " nimmt keinen Wert");
            continue;
        }
        if (option == nullptr) {
            falsch("unbekanntes Argument \"" + argumente[i] + "\" (siehe --help)");
            continue;
        }
        if (!angeboten) {
            falsch(name + " gibt es in diesem Bau nicht: er ist ohne Qt gebaut (siehe --help)");
            continue;
        }
        switch (option->ziel) {
        case Ziel::Hilfe:
            o.hilfe = true;
            break;
        case Ziel::Version:
            o.version = true;
            break;
        case Ziel::Last:
        case Ziel::Liste:
            // Both kinds go into one list, which keeps their order across --load and --loads. The
            // name is stored as typed, so that messages can quote --loads-from where that was
            // used.
            o.lasten.push_back({option->ziel == Ziel::Last ? Lastart::Text : Lastart::Liste, name, *wert});
            break;
        default:
            // emplace leaves an existing entry alone and reports it, which is how a repeated
            // option is noticed. Options without a value are stored as "", so their presence is
            // what counts.
            if (!einmal.emplace(option->ziel, wert.value_or("")).second)
                falsch(name + " ist doppelt angegeben");
        }
    }
    // Has to come after the whole loop, as --help may be the last argument, and before the checks
    // below, which it skips. Mistakes already noted are passed over.
    if (o.hilfe || o.version)
        return o;

    // Keeps "not given" apart from "given as empty text", which the checks below treat
    // differently.
    const auto angegeben = [&](Ziel ziel) -> std::optional<std::string> {
        const auto eintrag = einmal.find(ziel);
        return eintrag != einmal.end() ? std::optional(eintrag->second) : std::nullopt;
    };
    const std::optional<std::string> stufe = angegeben(Ziel::Stufen);
    const std::optional<std::string> schieber = angegeben(Ziel::Schieber);
    const std::optional<std::string> trenner = angegeben(Ziel::Trenner);
    const std::optional<std::string> massstab = angegeben(Ziel::Massstab);
    const std::optional<std::string> art = angegeben(Ziel::Art);
    const std::optional<std::string> bereich = angegeben(Ziel::Bereich);
    o.tabelle = einmal.contains(Ziel::Tabelle);
    o.csv = einmal.contains(Ziel::Csv);
    o.lastgeraden = einmal.contains(Ziel::Lastgeraden);
    // The three file names must be set before the first call of o.Bild(), which looks at nothing
    // else.
    o.png = angegeben(Ziel::Png);
    o.svg = angegeben(Ziel::Svg);
    o.pdf = angegeben(Ziel::Pdf);
    // The figure files with their options, in the order of the table; the first given names the figure
    // in messages.
    const std::array<std::pair<std::string_view, const std::optional<std::string>*>, 3> bilder{
        {{"--png", &o.png}, {"--svg", &o.svg}, {"--pdf", &o.pdf}}};
    // Stays empty when no figure is asked for; the messages that use it are reached only when
    // o.Bild() holds.
    std::string bild;
    for (const auto& [name, datei] : bilder)
        if (*datei && bild.empty())
            bild = name;

    // Without --level the default of Optionen stays, the one index 0. LeseStufen returns an empty
    // list only together with a message, so the list can serve as the test for failure.
    if (stufe) {
        std::string stufenfehler;
        o.stufen = LeseStufen(*stufe, stufenfehler);
        if (o.stufen.empty())
            falsch(stufenfehler);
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
    else if (!o.tabelle && !schieber && o.lasten.empty() && !o.Bild())
        falsch("--table, --sweep, --load, --loads oder --png angeben (siehe --help)");
    // Standard input ends after the first reading.
    if (std::count_if(o.lasten.begin(), o.lasten.end(),
                      [](const Lastquelle& q) { return q.art == Lastart::Liste && q.wert == "-"; }) > 1)
        falsch("die Standardeingabe lässt sich nur einmal lesen: \"-\" ist doppelt angegeben");
    // One character is enough for the range: "4" gives '4' - '0' = 4, while "0", "9", "10" and ""
    // are refused and the default of 1 stays.
    if (massstab) {
        const std::string& m = *massstab;
        if (m.size() != 1 || m[0] < '1' || m[0] > '0' + GroessterMassstab)
            falsch("--scale erwartet eine ganze Zahl von 1 bis 8, nicht \"" + m + "\"");
        else
            o.massstab = m[0] - '0';
        if (!o.png)
            falsch("--scale gilt nur mit --png");
    }
    // "fenster" needs no assignment, being the default. The art must be settled here, before the
    // loop below that ties some options to the characteristic.
    if (art) {
        if (*art == "kennlinie")
            o.art = Bildart::Kennlinie;
        else if (*art != "fenster")
            falsch("--figure erwartet fenster oder kennlinie, nicht \"" + *art + "\"");
        if (!o.Bild())
            falsch("--figure gilt nur mit --png, --svg oder --pdf");
    }
    if (bereich) {
        if (*bereich == "auto")
            o.bereich = Bildbereich::Auto;
        else if (*bereich != "fenster")
            falsch("--range erwartet fenster oder auto, nicht \"" + *bereich + "\"");
    }
    // Only the characteristic is drawn afresh; the window's picture is pixels.
    for (const auto& [name, gegeben] :
         {std::pair{"--load-lines", o.lastgeraden}, std::pair{"--range", bereich.has_value()},
          std::pair{"--svg", o.svg.has_value()}, std::pair{"--pdf", o.pdf.has_value()}})
        if (gegeben && o.art != Bildart::Kennlinie)
            falsch(std::string(name) + " gilt nur mit --figure kennlinie");
    if (o.Bild() && o.tabelle)
        falsch(bild + " zeichnet --sweep und die Lasten, nicht --table (siehe --help)");
    // The default counts as one level, so a figure needs no --level. A list left empty by a bad
    // --level passes here, its mistake being noted already.
    if (o.Bild() && o.stufen.size() > 1)
        falsch(bild + " zeichnet eine Beleuchtungsstärke, nicht mehrere: ein Bild je Aufruf (siehe --help)");
    // The option whose figure goes to standard output; empty as long as there is none.
    std::string_view inDieAusgabe;
    for (const auto& [name, datei] : bilder) {
        if (!*datei)
            continue;
        const std::string_view endung = name.substr(2); // "--png": "png"
        if ((*datei)->empty())
            falsch(std::string(name) + " braucht einen Dateinamen");
        else if (!PasstEndung(**datei, endung))
            falsch(std::string(name) + " erwartet einen Dateinamen auf ." + std::string(endung) +
                   " (oder ohne Endung), nicht \"" + **datei + "\"");
        if (**datei != "-")
            continue;
        // Catches "-" under two different options, as in "--svg - --pdf -". The same option given
        // twice was noted in the loop over the arguments.
        if (!inDieAusgabe.empty())
            falsch("die Standardausgabe nimmt nur ein Bild auf: \"-\" ist doppelt angegeben");
        inDieAusgabe = name;
    }
    if (!inDieAusgabe.empty() && o.csv)
        falsch("--csv und " + std::string(inDieAusgabe) +
               " - schließen einander aus: die Standardausgabe nimmt nur eines auf (siehe --help)");
    // The caller's default goes through the same check as a typed value, so a default other than
    // "," or "." makes the call fail too.
    o.trenner = trenner ? *trenner : std::string(standardTrenner);
    if (o.trenner != "," && o.trenner != ".")
        falsch("Dezimaltrennzeichen \"" + o.trenner + "\": nur \",\" oder \".\"");
    if (!meldung.empty())
        return std::nullopt;
    return o;
}

// Walks the table once, in its order. Where figures are left out, the first figure option met is
// replaced by a single line naming all of them.
void SchreibeHilfe(std::ostream& aus, bool mitBild) {
    aus << HilfeKopf << (mitBild ? HilfeBildAufruf : "") << HilfeEinleitung;
    bool ohneBilderGesagt = false;
    for (std::size_t i = 0; i < Alle.size(); ++i) {
        const Option& option = Alle[i];
        if (option.nurBild && !mitBild) {
            // In their place one line names them all.
            if (!ohneBilderGesagt) {
                std::string namen;
                for (const Option& bild : Alle)
                    if (bild.nurBild)
                        namen.append(namen.empty() ? "" : ", ").append(bild.name);
                aus << "  Bilder (" << namen << ") gibt es in diesem Bau nicht: er ist ohne Qt gebaut.\n";
            }
            ohneBilderGesagt = true;
            continue;
        }
        // Such an entry has been named already, beside the option before it.
        if (option.hilfe.empty())
            continue;
        std::string aufruf(option.name);
        if (!option.wert.empty())
            aufruf.append(" ").append(option.wert);
        // Collects the entries that follow without help text, which gives "--help, -h" on one
        // line.
        for (std::size_t j = i + 1; j < Alle.size() && Alle[j].hilfe.empty(); ++j)
            aufruf.append(", ").append(Alle[j].name);
        // Two spaces are written in front, hence Textspalte - 2: "--csv" is padded to 25
        // characters and its text starts after 27. A longer call would keep one space and push its
        // first line to the right.
        aufruf.resize(std::max(aufruf.size() + 1, Textspalte - 2), ' ');
        aus << "  " << aufruf;
        // Indents after each line break, so that further lines begin under the first.
        for (const char c : option.hilfe) {
            aus << c;
            if (c == '\n')
                aus << std::string(Textspalte, ' ');
        }
        aus << '\n';
    }
    aus << HilfeSchluss;
}

} // namespace solar
