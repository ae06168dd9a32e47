// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechner.h"

#include "Arbeitspunkt.h"
#include "Dezimal.h"
#include "Lasttabelle.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"
#include "Zelle.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace solar {

namespace {

constexpr const char* Hilfe =
    R"(Aufruf: solarzelle-cli [--level N] (--table | --load TEXT | --loads-from DATEI) [--csv]
                      [--decimal-separator C]

Arbeitspunkte einer Solarzelle am Lastwiderstand, wie sie das Fenster "Kennlinien einer Solarzelle" zeigt.

  --level N                Beleuchtungsstärke 1 bis 6 (Vorgabe: 1)
  --table                  die 30 Stellungen des Schiebers
  --load TEXT              ein eingetippter Lastwiderstand in Ohm
  --loads-from DATEI       je Zeile der Datei ein eingetippter Lastwiderstand, eine Ausgabezeile
                           je Zeile
  --csv                    Zeilen mit ";" statt einer ausgerichteten Tabelle; Spalten
                           level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp
  --decimal-separator C    Dezimaltrennzeichen (Vorgabe: das der Spracheinstellung)
  --help                   diese Hilfe
  --version                die Versionsnummer

Exit-Status: 0 in Ordnung, 2 bei falschen Argumenten, unlesbarem TEXT oder unlesbarer DATEI.
)";

struct Optionen {
    int stufe = 0;
    bool tabelle = false;
    std::optional<std::string> last;
    std::optional<std::string> lastdatei;
    bool csv = false;
    std::string trenner;
    bool hilfe = false;
    bool version = false;
};

// One output row; the numbers are absent for an unreadable typed load.
struct Zeile {
    int position = 0; // 0: typed load
    std::optional<Arbeitspunkt> punkt;
    Feldtexte texte;
    bool mpp = false;
};

const char* BereichCsv(Lastbereich b) {
    switch (b) {
    case Lastbereich::Stromsuche:
        return "current";
    case Lastbereich::Spannungssuche:
        return "voltage";
    case Lastbereich::Leerlauf:
        return "open";
    case Lastbereich::Kurzschluss:
        return "short";
    case Lastbereich::Negativ:
        break;
    }
    return "negative";
}

const char* BereichText(Lastbereich b) {
    switch (b) {
    case Lastbereich::Stromsuche:
        return "Stromsuche";
    case Lastbereich::Spannungssuche:
        return "Spannungssuche";
    case Lastbereich::Leerlauf:
        return "Leerlauf";
    case Lastbereich::Kurzschluss:
        return "Kurzschluss";
    case Lastbereich::Negativ:
        break;
    }
    return "negativ";
}

std::string Kuerzeste(double x) {
    return dezimal::KuerzesterText(x);
}

// Display width of UTF-8 text: one column per code point.
std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool TrennerBrauchbar(std::string_view trenner) {
    if (trenner.empty())
        return false;
    return std::none_of(trenner.begin(), trenner.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
               c == '\t' || c == ';' || c == '\n' || c == '\r';
    });
}

// Reads the arguments; on a mistake writes the message and returns nothing.
std::optional<Optionen> LeseArgumente(const std::vector<std::string>& argumente, std::ostream& fehler,
                                      std::string_view standardTrenner) {
    Optionen o;
    std::optional<std::string> stufe;
    std::optional<std::string> trenner;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string name = argumente[i];
        std::optional<std::string> wert;
        if (const auto gleich = name.find('='); name.starts_with("--") && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        }
        const bool mitWert =
            name == "--level" || name == "--load" || name == "--loads-from" || name == "--decimal-separator";
        if (mitWert && !wert) {
            if (i + 1 >= argumente.size()) {
                fehler << "solarzelle-cli: " << name << " braucht einen Wert\n";
                return std::nullopt;
            }
            wert = argumente[++i];
        }
        if (!mitWert && wert) {
            fehler << "solarzelle-cli: " << name << " nimmt keinen Wert\n";
            return std::nullopt;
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
        } else if (name == "--load") {
            doppelt = o.last.has_value();
            o.last = wert;
        } else if (name == "--loads-from") {
            doppelt = o.lastdatei.has_value();
            o.lastdatei = wert;
        } else if (name == "--decimal-separator") {
            doppelt = trenner.has_value();
            trenner = wert;
        } else {
            fehler << "solarzelle-cli: unbekanntes Argument \"" << argumente[i] << "\" (siehe --help)\n";
            return std::nullopt;
        }
        if (doppelt) {
            fehler << "solarzelle-cli: " << name << " ist doppelt angegeben\n";
            return std::nullopt;
        }
    }
    if (o.hilfe || o.version)
        return o;

    if (stufe) {
        if (stufe->size() != 1 || (*stufe)[0] < '1' || (*stufe)[0] > '6') {
            fehler << "solarzelle-cli: unbekannte Beleuchtungsstärke \"" << *stufe << "\" (1 bis 6)\n";
            return std::nullopt;
        }
        o.stufe = (*stufe)[0] - '1';
    }
    if (int{o.tabelle} + int{o.last.has_value()} + int{o.lastdatei.has_value()} != 1) {
        fehler << "solarzelle-cli: genau eines von --table, --load und --loads-from angeben (siehe --help)\n";
        return std::nullopt;
    }
    o.trenner = trenner ? *trenner : std::string(standardTrenner);
    if (!TrennerBrauchbar(o.trenner)) {
        fehler << "solarzelle-cli: unbrauchbares Dezimaltrennzeichen \"" << o.trenner << "\"\n";
        return std::nullopt;
    }
    return o;
}

void SchreibeCsv(std::ostream& aus, int stufe, const std::vector<Zeile>& zeilen) {
    aus << "level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp\n";
    for (const Zeile& z : zeilen) {
        aus << stufe + 1 << ';';
        if (z.position > 0)
            aus << z.position;
        aus << ';';
        if (z.punkt) {
            const Arbeitspunkt& a = *z.punkt;
            aus << BereichCsv(a.Bereich) << ';' << Kuerzeste(a.R) << ';' << Kuerzeste(a.U) << ';'
                << Kuerzeste(a.I) << ';' << Kuerzeste(a.P) << ';';
        } else {
            aus << ";;;;;";
        }
        aus << z.texte.R << ';' << z.texte.U << ';' << z.texte.I << ';' << z.texte.P << ';';
        if (z.punkt)
            aus << (z.mpp ? '1' : '0');
        aus << '\n';
    }
}

void SchreibeTabelle(std::ostream& aus, int stufe, const std::vector<Zeile>& zeilen,
                     std::string_view trenner) {
    const Zellzustand zelle = ZustandDerStufe(stufe);
    aus << "Beleuchtungsstärke " << stufe + 1 << ": UL " << AllgemeinesFormat(zelle.UL, trenner) << " V, Ik "
        << AllgemeinesFormat(zelle.Ik, trenner) << " A, MPP " << AllgemeinesFormat(zelle.PMpp, trenner)
        << " W\n";

    std::vector<std::array<std::string, 7>> tabelle;
    tabelle.push_back({"Position", "Bereich", "R/Ohm", "U/V", "I/A", "P/W", "MPP"});
    for (const Zeile& z : zeilen)
        tabelle.push_back({z.position > 0 ? std::to_string(z.position) : "",
                           z.punkt ? BereichText(z.punkt->Bereich) : "", z.texte.R, z.texte.U, z.texte.I,
                           z.texte.P, z.mpp ? "MPP" : ""});
    std::array<std::size_t, 7> breiten{};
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
}

} // namespace

int FuehreRechnerAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                     std::string_view standardTrenner) {
    const std::optional<Optionen> o = LeseArgumente(argumente, fehler, standardTrenner);
    if (!o)
        return ExitFehler;
    if (o->hilfe) {
        aus << Hilfe;
        return ExitOk;
    }
    if (o->version) {
        aus << "solarzelle-cli " << SOLAR_VERSION << '\n';
        return ExitOk;
    }

    // The typed loads, each with the name it is reported under when unreadable.
    std::vector<std::pair<std::string, std::string>> eingaben;
    if (o->last) {
        eingaben.emplace_back(*o->last, "");
    } else if (o->lastdatei) {
        std::ifstream datei(*o->lastdatei, std::ios::binary);
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        if (!datei) {
            fehler << "solarzelle-cli: die Datei \"" << *o->lastdatei << "\" lässt sich nicht lesen\n";
            return ExitFehler;
        }
        const std::string text = inhalt.str();
        std::size_t nummer = 1;
        for (std::size_t anfang = 0; anfang < text.size(); ++nummer) {
            std::size_t ende = text.find('\n', anfang);
            if (ende == std::string::npos)
                ende = text.size();
            std::string zeile = text.substr(anfang, ende - anfang);
            // Files written on Windows end their lines with CR LF.
            if (zeile.ends_with('\r'))
                zeile.pop_back();
            eingaben.emplace_back(std::move(zeile), *o->lastdatei + ":" + std::to_string(nummer) + ": ");
            anfang = ende + 1;
        }
    }

    const Zellzustand zelle = ZustandDerStufe(o->stufe);
    std::vector<Zeile> zeilen;
    int status = ExitOk;
    if (o->tabelle) {
        for (int position = 1; position <= static_cast<int>(RLastTabelle.size()); ++position) {
            Zeile z;
            z.position = position;
            z.punkt = BerechneArbeitspunkt(zelle, RLastTabelle[static_cast<std::size_t>(position - 1)]);
            z.texte = TexteSchieber(*z.punkt, o->trenner);
            z.mpp = IstMpp(*z.punkt, zelle);
            zeilen.push_back(z);
        }
    }
    for (const auto& [getippt, herkunft] : eingaben) {
        Zeile z;
        if (const std::optional<double> R = LeseZahl(getippt, o->trenner)) {
            z.punkt = BerechneArbeitspunkt(zelle, *R);
            z.texte = TexteEingabe(*z.punkt, getippt, o->trenner);
            z.mpp = IstMpp(*z.punkt, zelle);
        } else {
            z.texte.R = FehlerText;
            fehler << "solarzelle-cli: " << herkunft << "\"" << getippt
                   << "\" ist kein Widerstand (Dezimaltrennzeichen \"" << o->trenner << "\")\n";
            status = ExitFehler;
        }
        zeilen.push_back(z);
    }

    if (o->csv)
        SchreibeCsv(aus, o->stufe, zeilen);
    else
        SchreibeTabelle(aus, o->stufe, zeilen, o->trenner);
    return status;
}

} // namespace solar
