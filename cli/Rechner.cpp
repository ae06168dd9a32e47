// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechner.h"

#include "Arbeitspunkt.h"
#include "Feldtexte.h"
#include "Kanal.h"
#include "Lasttabelle.h"
#include "Meldungen.h"
#include "Optionen.h"
#include "Utf8.h"
#include "Zahleingabe.h"
#include "Zeilen.h"
#include "Zelle.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <streambuf>

namespace solar {

namespace {

text::Punktwerte Feldwerte(const Arbeitspunkt& a) {
    return {a.R, a.U, a.I, a.P, a.Bereich == Lastbereich::Leerlauf};
}

// Flushes the output; a failed write is reported with its reason where the output knows it.
bool Ausgegeben(std::ostream& aus, Meldungen& fehler) {
    aus.flush();
    if (aus)
        return true;
    std::string meldung = "die Ausgabe lässt sich nicht schreiben";
    if (const auto* kanal = dynamic_cast<const Kanal*>(aus.rdbuf()); kanal && kanal->Fehlernummer() != 0)
        meldung += std::string(": ") + std::strerror(kanal->Fehlernummer());
    fehler.Melde(meldung);
    return false;
}

// Takes whatever is written and keeps nothing.
class Verwerfer : public std::streambuf {
protected:
    int_type overflow(int_type zeichen) override { return traits_type::not_eof(zeichen); }
    std::streamsize xsputn(const char*, std::streamsize anzahl) override { return anzahl; }
};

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

// How much of an over-long text a message and the row show: a line's worth, visibly cut off.
std::string Gekuerzt(std::string_view text) {
    constexpr std::size_t Zeichen = 60;
    return std::string(text::Utf8Anfang(text, Zeichen)) + "…";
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

namespace {

int Lauf(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& ausgabe,
         Meldungen& fehler, std::string_view standardTrenner, const Bildmaler& maler,
         const Laufumgebung& umgebung) {
    const bool mitBild = static_cast<bool>(maler);
    std::string falsch;
    const std::optional<Optionen> o = LeseArgumente(argumente, falsch, standardTrenner, mitBild);
    if (!o) {
        fehler.Melde(falsch);
        return ExitFehler;
    }
    // A figure on standard output has it to itself: the rows are made for its points but not written.
    Verwerfer verwerfer;
    std::ostream verworfen(&verwerfer);
    std::ostream& aus = o->BildInDieAusgabe() ? verworfen : ausgabe;
    if (o->hilfe) {
        SchreibeHilfe(aus, mitBild);
        return Ausgegeben(aus, fehler) ? ExitOk : ExitFehler;
    }
    if (o->version) {
        aus << "solarzelle-cli " << SOLAR_VERSION << '\n';
        return Ausgegeben(aus, fehler) ? ExitOk : ExitFehler;
    }

    // Every file is opened and its first block read before anything is written, so that a missing or
    // unreadable one stops the run with nothing but its message. Typing waits for the first line, so
    // the hint comes before.
    const bool tippt = umgebung.eingabeIstTerminal &&
                       std::any_of(o->lasten.begin(), o->lasten.end(), [](const Lastquelle& q) {
                           return q.art == Lastart::Liste && q.wert == "-";
                       });
    if (tippt)
        fehler.Melde("Lasten eintippen, eine je Zeile; Strg+D beendet die Eingabe");
    std::vector<std::unique_ptr<Lastdatei>> quellen;
    for (const Lastquelle& quelle : o->lasten) {
        auto q = std::make_unique<Lastdatei>(quelle, ein);
        if (const int grund = q->Bereit(); grund != 0) {
            fehler.Melde(q->Name() + " lässt sich nicht lesen: " + std::strerror(grund));
            return ExitFehler;
        }
        quellen.push_back(std::move(q));
    }
    // Not over what is typed, nor between CSV rows on the same terminal.
    fehler.ZeigeFortschritt(umgebung.fehlerIstTerminal && !tippt && !(o->csv && umgebung.ausgabeIstTerminal));

    // A figure alone, of the window as it starts, asks for no rows.
    const bool mitZeilen = o->tabelle || o->schieber || !o->lasten.empty();
    if (mitZeilen && o->csv)
        aus << CsvKopf;
    // Once the output has failed, only a figure still needs the rest.
    const auto vergebens = [&] { return !aus && !o->Bild(); };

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
            fehler.Zeile();
        };
        const auto stellung = [&](int position) {
            Zeile z;
            z.stufe = stufe;
            z.position = position;
            z.punkt = BerechneArbeitspunkt(zelle, RLastTabelle[static_cast<std::size_t>(position - 1)]);
            z.texte = text::TexteSchieber(Feldwerte(*z.punkt), o->trenner);
            z.mpp = IstMpp(*z.punkt, zelle);
            neu(z);
        };
        const auto getippt = [&](std::string_view text, std::optional<double> R) {
            Zeile z;
            z.stufe = stufe;
            z.getippt = text;
            if (R) {
                z.punkt = BerechneArbeitspunkt(zelle, *R);
                z.texte = text::TexteEingabe(Feldwerte(*z.punkt), z.getippt, o->trenner);
            } else {
                z.texte.R = text::FehlerText;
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
                Last last;
                while (!vergebens() && q->Naechste(last, [&] { aus.flush(); })) {
                    std::string& text = last.text;
                    // An over-long text is unreadable whatever it holds; only its start is shown.
                    const std::optional<double> R =
                        last.zuLang ? std::nullopt : text::LeseZahl(text, o->trenner);
                    if (last.zuLang)
                        text = Gekuerzt(text);
                    if (!R) {
                        std::string meldung = last.herkunft;
                        meldung.append("\"").append(text).append("\" ist kein Widerstand");
                        if (last.zuLang)
                            meldung.append(": länger als " + std::to_string(Zeilengrenze) + " Bytes");
                        else
                            meldung.append(" (Dezimaltrennzeichen \"").append(o->trenner).append("\")");
                        fehler.Unlesbar(meldung);
                        status = ExitFehler;
                    } else if (o->Bild()) {
                        bild.lasten.push_back(text);
                    }
                    if (o->stufen.size() > 1)
                        getippte.Neu(text);
                    getippt(text, R);
                }
                if (q->Aufgegeben())
                    fehler.Melde(q->Name() + " wird nach " + std::to_string(Abbruchgrenze >> 20) +
                                 " MiB ohne Zeilenende nicht weiter gelesen");
                if (const int grund = q->Fehlernummer(); grund != 0) {
                    Ausgegeben(aus, fehler);
                    fehler.Schluss();
                    fehler.Melde(q->Name() + " lässt sich nicht zu Ende lesen: " + std::strerror(grund));
                    return ExitFehler;
                }
            }
        } else {
            getippte.FuerJeden(
                [&](std::string_view text) { getippt(text, text::LeseZahl(text, o->trenner)); });
        }
        // A table per level, each with its level's line, an empty line between them.
        if (mitZeilen && !o->csv) {
            fehler.Still();
            if (n > 0)
                aus << '\n';
            tabelle.Schreibe(aus, stufe, o->trenner);
            // Whole, before a progress line can stand on the same terminal again.
            if (umgebung.ausgabeIstTerminal)
                aus.flush();
        }
    }
    // The rows are out before the figure is drawn; a figure is made even where they could not be.
    if (!Ausgegeben(aus, fehler))
        status = ExitFehler;
    fehler.Schluss();

    if (o->Bild()) {
        bild.stufe = o->stufen.front();
        bild.schieber = o->schieber;
        bild.trenner = o->trenner;
        bild.massstab = o->massstab;
        bild.art = o->art;
        bild.lastgeraden = o->lastgeraden;
        bild.bereich = o->bereich;
        bild.datei = o->png.value_or("");
        bild.svg = o->svg.value_or("");
        bild.pdf = o->pdf.value_or("");
        bild.aus = &ausgabe;
        if (const std::string meldung = maler(bild); !meldung.empty()) {
            fehler.Melde(meldung);
            status = ExitFehler;
        }
    }
    return status;
}

} // namespace

int FuehreRechnerAus(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
                     std::ostream& fehler, std::string_view standardTrenner, const Bildmaler& maler,
                     const Laufumgebung& umgebung) {
    Meldungen meldungen(fehler, umgebung.uhr);
    try {
        return Lauf(argumente, ein, aus, meldungen, standardTrenner, maler, umgebung);
    } catch (const std::bad_alloc&) {
        // Nothing here may allocate. Rows may be missing, so the run has failed whatever it wrote.
        meldungen.Still();
        fehler << "solarzelle-cli: der Arbeitsspeicher reicht nicht; die Ausgabe ist unvollständig\n";
        return ExitFehler;
    }
}

} // namespace solar
