// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechner.h"

#include "Arbeitspunkt.h"
#include "Kanal.h"
#include "Lasttabelle.h"
#include "Zahleingabe.h"
#include "Zeilen.h"
#include "Zelle.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace solar {

namespace {

constexpr const char* HilfeKopf =
    R"(Aufruf: solarzelle-cli [--level N[,N...] | --level all]
                      (--table | [--sweep VON-BIS] [--load TEXT | --loads DATEI]...)
                      [--csv] [--decimal-separator C])";

constexpr const char* HilfeBildAufruf =
    R"(
                      [--png DATEI [--figure kennlinie [--load-lines]] [--scale N]])";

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
  --figure ART             was das Bild zeigt: "fenster" (Vorgabe) das Diagramm des Fensters,
                           "kennlinie" für Arbeitsblätter die Kennlinie der Beleuchtungsstärke mit
                           den Arbeitspunkten von --sweep und den Lasten
  --load-lines             zur Kennlinie die Widerstandsgerade durch jeden Arbeitspunkt
  --scale N                das Bild N-fach so groß (1 bis 8; Vorgabe: 1): das Fenster ohne Glättung
                           vergrößert, die Kennlinie mit N Pixel breiten Linien; das Bild druckt
                           in der Größe des Fensters (N mal 96 dpi)
)";

constexpr const char* HilfeOhneBild =
    R"(  Bilder (--png, --figure, --load-lines, --scale) gibt es in diesem Bau nicht: er ist ohne Qt gebaut.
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

struct Optionen {
    std::vector<int> stufen{0}; // indices 0 to 5, in the order given
    bool tabelle = false;
    std::optional<std::pair<int, int>> schieber;
    std::vector<Lastquelle> lasten; // in the order given
    bool csv = false;
    std::string trenner;
    std::optional<std::string> png;
    Bildart art = Bildart::Fenster;
    bool lastgeraden = false;
    int massstab = 1;
    bool hilfe = false;
    bool version = false;
};

void Melde(std::ostream& fehler, std::string_view meldung) {
    fehler << "solarzelle-cli: " << Lesbar(meldung) << '\n';
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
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
    std::optional<std::string> art;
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
        const bool bildOption = IstBildoption(name);
        const bool mitWert = name == "--level" || name == "--load" || name == "--loads" ||
                             name == "--loads-from" || name == "--decimal-separator" || name == "--sweep" ||
                             (mitBild && bildOption && name != "--load-lines");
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
            o.lasten.push_back({name == "--load" ? Lastart::Text : Lastart::Liste, name, *wert});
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
        } else if (mitBild && name == "--figure") {
            doppelt = art.has_value();
            art = wert;
        } else if (mitBild && name == "--load-lines") {
            doppelt = o.lastgeraden;
            o.lastgeraden = true;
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
                      [](const Lastquelle& q) { return q.art == Lastart::Liste && q.wert == "-"; }) > 1)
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
    if (art) {
        if (*art == "kennlinie")
            o.art = Bildart::Kennlinie;
        else if (*art != "fenster")
            falsch("--figure erwartet fenster oder kennlinie, nicht \"" + *art + "\"");
        if (!o.png)
            falsch("--figure gilt nur mit --png");
    }
    if (o.lastgeraden && o.art != Bildart::Kennlinie)
        falsch("--load-lines gilt nur mit --figure kennlinie");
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

// Typed texts one after the other in one buffer, for reading them again.
class Textliste {
public:
    void Neu(std::string_view text) {
        texte_.append(text);
        enden_.push_back(texte_.size());
    }
    void FuerJeden(const std::function<void(std::string_view)>& tue) const {
        std::size_t anfang = 0;
        for (const std::size_t ende : enden_) {
            tue(std::string_view(texte_).substr(anfang, ende - anfang));
            anfang = ende;
        }
    }

private:
    std::string texte_;
    std::vector<std::size_t> enden_;
};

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

bool IstBildoption(std::string_view name) {
    return name == "--png" || name == "--scale" || name == "--figure" || name == "--load-lines";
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

    // Every file is opened and its first block read before anything is written, so that a missing or
    // unreadable one stops the run with nothing but its message.
    std::vector<std::unique_ptr<Lastdatei>> quellen;
    for (const Lastquelle& quelle : o->lasten) {
        auto q = std::make_unique<Lastdatei>(quelle, ein);
        if (const int grund = q->Bereit(); grund != 0) {
            Melde(fehler, q->Name() + " lässt sich nicht lesen: " + std::strerror(grund));
            return ExitFehler;
        }
        quellen.push_back(std::move(q));
    }

    // A figure alone, of the window as it starts, asks for no rows.
    const bool mitZeilen = o->tabelle || o->schieber || !o->lasten.empty();
    if (mitZeilen && o->csv)
        aus << CsvKopf;
    // Once the output has failed, only a figure still needs the rest.
    const auto vergebens = [&] { return !aus && !o->png; };

    int status = ExitOk;
    Bildauftrag bild;
    // The typed texts, for the levels after the first; standard input cannot be read again.
    Textliste getippte;
    for (std::size_t n = 0; n < o->stufen.size() && !vergebens(); ++n) {
        const int stufe = o->stufen[n];
        const Zellzustand zelle = ZustandDerStufe(stufe);
        Tabelle tabelle;
        const auto neu = [&](const Zeile& z) {
            if (o->csv)
                SchreibeCsvZeile(aus, z, o->trenner);
            else
                tabelle.Neu(z);
        };
        const auto stellung = [&](int position) {
            Zeile z;
            z.stufe = stufe;
            z.position = position;
            z.punkt = BerechneArbeitspunkt(zelle, RLastTabelle[static_cast<std::size_t>(position - 1)]);
            z.texte = TexteSchieber(*z.punkt, o->trenner);
            z.mpp = IstMpp(*z.punkt, zelle);
            neu(z);
        };
        const auto getippt = [&](std::string_view text, std::optional<double> R) {
            Zeile z;
            z.stufe = stufe;
            z.getippt = text;
            if (R) {
                z.punkt = BerechneArbeitspunkt(zelle, *R);
                z.texte = TexteEingabe(*z.punkt, z.getippt, o->trenner);
            } else {
                z.texte.R = FehlerText;
            }
            neu(z);
        };

        if (o->tabelle)
            for (int position = 1; position <= Stellungen; ++position)
                stellung(position);
        if (o->schieber)
            for (int p : Schieberweg(*o->schieber))
                stellung(p);
        if (n == 0) {
            // The first level reads the loads as they come; each unreadable text is reported here, once.
            for (const auto& q : quellen) {
                std::string text;
                std::string herkunft;
                while (!vergebens() && q->Naechste(text, herkunft, [&] { aus.flush(); })) {
                    const std::optional<double> R = LeseZahl(text, o->trenner);
                    if (!R) {
                        std::string meldung = herkunft;
                        meldung.append("\"").append(text).append(
                            "\" ist kein Widerstand (Dezimaltrennzeichen \"");
                        Melde(fehler, meldung.append(o->trenner).append("\")"));
                        status = ExitFehler;
                    } else if (o->png) {
                        bild.lasten.push_back(text);
                    }
                    if (o->stufen.size() > 1)
                        getippte.Neu(text);
                    getippt(text, R);
                }
                if (const int grund = q->Fehlernummer(); grund != 0) {
                    Ausgegeben(aus, fehler);
                    Melde(fehler, q->Name() + " lässt sich nicht zu Ende lesen: " + std::strerror(grund));
                    return ExitFehler;
                }
            }
        } else {
            getippte.FuerJeden([&](std::string_view text) { getippt(text, LeseZahl(text, o->trenner)); });
        }
        // A table per level, each with its level's line, an empty line between them.
        if (mitZeilen && !o->csv) {
            if (n > 0)
                aus << '\n';
            tabelle.Schreibe(aus, stufe, o->trenner);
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
        bild.art = o->art;
        bild.lastgeraden = o->lastgeraden;
        bild.datei = *o->png;
        if (const std::string meldung = maler(bild); !meldung.empty()) {
            Melde(fehler, meldung);
            status = ExitFehler;
        }
    }
    return status;
}

} // namespace solar
