// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftung.h"

#include "Zahlanzeige.h"
#include "Zelle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace solar {

namespace {

// Whether two boxes come closer than `abstand`.
bool Beruehren(const Kasten& a, const Kasten& b, double abstand) {
    return a.x < b.Rechts() + abstand && b.x < a.Rechts() + abstand && a.y < b.Unten() + abstand &&
           b.y < a.Unten() + abstand;
}

double Ueberlappung(const Kasten& a, const Kasten& b) {
    const double breite = std::min(a.Rechts(), b.Rechts()) - std::max(a.x, b.x);
    const double hoehe = std::min(a.Unten(), b.Unten()) - std::max(a.y, b.y);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

bool Innerhalb(const Kasten& innen, const Kasten& aussen) {
    return innen.x >= aussen.x && innen.y >= aussen.y && innen.Rechts() <= aussen.Rechts() &&
           innen.Unten() <= aussen.Unten();
}

// Whether the segment from p to q passes through the box (the clipping of Liang and Barsky).
bool Durchquert(Ort p, Ort q, const Kasten& k) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double richtung[4] = {-dx, dx, -dy, dy};
    const double rand[4] = {p.x - k.x, k.Rechts() - p.x, p.y - k.y, k.Unten() - p.y};
    double von = 0;
    double bis = 1;
    for (int i = 0; i < 4; ++i) {
        if (richtung[i] == 0) {
            if (rand[i] < 0)
                return false;
            continue;
        }
        const double t = rand[i] / richtung[i];
        if (richtung[i] < 0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
        if (von > bis)
            return false;
    }
    return true;
}

// A piece of the title, in the line or as a subscript.
struct Titelstueck {
    std::string text;
    bool tief = false;
};

std::vector<Titelstueck> Titelstuecke(const Bildauftrag& auftrag) {
    const Zellzustand z = ZustandDerStufe(auftrag.stufe);
    return {{"Beleuchtungsstärke " + std::to_string(auftrag.stufe + 1) + ": U"},
            {"L", true},
            {" = " + text::AllgemeinesFormat(z.UL, auftrag.trenner) + " V, I"},
            {"k", true},
            {" = " + text::AllgemeinesFormat(z.Ik, auftrag.trenner) + " A"}};
}

} // namespace

std::string KennlinienTitel(const Bildauftrag& auftrag) {
    std::string titel;
    for (const Titelstueck& s : Titelstuecke(auftrag))
        titel += s.text;
    return titel;
}

// The title in the middle of the strip from `oben` to `unten`, its subscripts set smaller and lower.
Bildtext ZeichneTitel(Malgrund& grund, const Bildauftrag& auftrag, const TFont& schrift, double mitte,
                      double oben, double unten) {
    TFont klein = schrift;
    klein.SetHeight(static_cast<int>(std::lround(0.75 * schrift.Height())));
    const double hoehe = grund.Texthoehe(schrift);
    const double hoeheKlein = grund.Texthoehe(klein);
    // The fonts' ascents take about four fifths of their heights; a subscript's baseline lies a fifth of
    // the font's size below the line's.
    const double tiefer = 0.8 * (hoehe - hoeheKlein) + 0.2 * schrift.Height();
    const std::vector<Titelstueck> stuecke = Titelstuecke(auftrag);
    double breite = 0;
    for (const Titelstueck& s : stuecke)
        breite += grund.Textbreite(s.tief ? klein : schrift, s.text);
    Bildtext titel{
        Textart::Titel,
        KennlinienTitel(auftrag),
        {mitte - breite / 2, (oben + unten - hoehe) / 2, breite, std::max(hoehe, tiefer + hoeheKlein)}};
    double x = titel.kasten.x;
    for (const Titelstueck& s : stuecke) {
        const TFont& f = s.tief ? klein : schrift;
        grund.Text(x, titel.kasten.y + (s.tief ? tiefer : 0), f, s.text);
        x += grund.Textbreite(f, s.text);
    }
    return titel;
}

// Places each line's label beside its line: on the side of the line away from the origin's quadrant
// corner or on the other, as near the line's end as it fits. A label stays inside `feld`, keeps clear
// of the other texts and marks (`belegt`), and covers as little of the other lines and the curve as
// can be; where no place is clear, the one that overlaps least.
std::vector<Bildtext> LegeLastenAn(const Malgrund& grund, const std::vector<Lastgerade>& geraden,
                                   const std::vector<Ort>& kurve, const Kasten& feld,
                                   std::vector<Kasten> belegt, const TFont& schrift) {
    std::vector<Bildtext> labels;
    const double hoehe = grund.Texthoehe(schrift) + 2 * LabelRand;
    for (const Lastgerade& g : geraden) {
        const double breite = grund.Textbreite(schrift, g.text) + 2 * LabelRand;
        struct Wahl {
            Kasten kasten;
            double ueberlappung = 0;
            int kreuzungen = 0;
        };
        std::optional<Wahl> beste;
        const auto besser = [](const Wahl& w, const Wahl& b) {
            if ((w.ueberlappung > 0) != (b.ueberlappung > 0))
                return w.ueberlappung == 0;
            if (w.kreuzungen != b.kreuzungen)
                return w.kreuzungen < b.kreuzungen;
            return w.ueberlappung < b.ueberlappung;
        };
        for (int schritt = 0; schritt <= 18; ++schritt) {
            const double t = 0.94 - 0.04 * schritt;
            const Ort q{g.von.x + t * (g.bis.x - g.von.x), g.von.y + t * (g.bis.y - g.von.y)};
            for (const bool unten : {true, false}) {
                Wahl w;
                w.kasten =
                    unten ? Kasten{q.x + LabelAbstand, q.y + LabelAbstand, breite, hoehe}
                          : Kasten{q.x - LabelAbstand - breite, q.y - LabelAbstand - hoehe, breite, hoehe};
                if (!Innerhalb(w.kasten, feld))
                    continue;
                for (const Kasten& b : belegt)
                    if (Beruehren(w.kasten, b, LabelAbstand))
                        w.ueberlappung +=
                            Ueberlappung(w.kasten, {b.x - LabelAbstand, b.y - LabelAbstand,
                                                    b.breite + 2 * LabelAbstand, b.hoehe + 2 * LabelAbstand});
                for (const Lastgerade& andere : geraden)
                    if (&andere != &g)
                        w.kreuzungen += Durchquert(andere.von, andere.bis, w.kasten);
                for (std::size_t i = 1; i < kurve.size(); ++i)
                    w.kreuzungen += Durchquert(kurve[i - 1], kurve[i], w.kasten);
                if (!beste || besser(w, *beste))
                    beste = w;
            }
        }
        // A field too small for any place: at the line's end, pushed inside.
        const Kasten kasten = beste
                                  ? beste->kasten
                                  : Kasten{std::clamp(g.bis.x - breite, feld.x, feld.Rechts() - breite),
                                           std::clamp(g.bis.y, feld.y, feld.Unten() - hoehe), breite, hoehe};
        belegt.push_back(kasten);
        labels.push_back({Textart::Last, g.text, kasten});
    }
    return labels;
}

} // namespace solar
