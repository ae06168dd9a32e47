// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kennlinienbild.h"

#include "Beschriftung.h"
#include "Rastergrund.h"

#include "Arbeitspunkt.h"
#include "Extended.h"
#include "Lasttabelle.h"
#include "MyKoordinatensystem.h"
#include "Stufensuche.h"
#include "TCanvas.h"
#include "TLabel.h"
#include "TPanel.h"
#include "Unit_Main.h"
#include "Weltabbildung.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"
#include "Zelle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solar {

using numerik::Extended;

namespace {

// A point of the diagram: current on the x axis, voltage on the y axis.
struct Weltpunkt {
    double I = 0;
    double U = 0;
};

// The window's mapping of its diagram, every pixel of it n times as large. Where a world point lies, its
// pixel is the one a pen n wide is centred on, so that the pen covers the n x n pixels the window's pixel
// grew into; at n = 1 the pixels are the window's own.
class Abbildung {
public:
    Abbildung(const TMyKoordinatensystem& k, int n) : FWelt(1), FFlaeche(k.BoundsRect()), Fn(n) {
        // The upper ends first and last, so no range is refused for emptying on the way.
        FWelt.SetxMax(k.xMax());
        FWelt.SetxMin(k.xMin());
        FWelt.SetxMax(k.xMax());
        FWelt.SetyMax(k.yMax());
        FWelt.SetyMin(k.yMin());
        FWelt.SetyMax(k.yMax());
        FWelt.Skaliere(FFlaeche.Width(), FFlaeche.Height());
    }

    // In the image, before rounding: n times the window's pixel position, as Weltabbildung computes it.
    double Spalte(double I) const {
        const Extended v = (Extended(I) - Extended(FWelt.xMin())) * Extended(FWelt.xFaktor()) +
                           Extended(Weltabbildung::Rand);
        return (v * Extended(Fn)).ZuDouble() + Fn * FFlaeche.Left();
    }
    double Zeile(double U) const {
        const Extended v = (Extended(FWelt.yMin()) - Extended(U)) * Extended(FWelt.yFaktor()) +
                           Extended(FFlaeche.Height() - Weltabbildung::Rand);
        return (v * Extended(Fn)).ZuDouble() + Fn * FFlaeche.Top();
    }

    // The top-left pixel of the enlarged window pixel, and the pixel a pen n wide is centred on.
    TPoint Ecke(Weltpunkt p) const { return {Runde(Spalte(p.I)), Runde(Zeile(p.U))}; }
    TPoint Mitte(Weltpunkt p) const {
        const TPoint e = Ecke(p);
        return {e.X + (Fn - 1) / 2, e.Y + (Fn - 1) / 2};
    }

    // In window pixels, unrounded: the point's place, whose pixel has its middle half a pixel further.
    double FensterX(double I) const { return Spalte(I) / Fn + 0.5; }
    double FensterY(double U) const { return Zeile(U) / Fn + 0.5; }
    Ort Fenster(Weltpunkt p) const { return {FensterX(p.I), FensterY(p.U)}; }

    // Where the surface puts the point.
    Ort Auf(const Malgrund& grund, Weltpunkt p) const {
        if (grund.Genau())
            return Fenster(p);
        const TPoint m = Mitte(p);
        return {static_cast<double>(m.X), static_cast<double>(m.Y)};
    }

    // How far apart two points lie in the image.
    double Abstand(Weltpunkt a, Weltpunkt b) const {
        return std::hypot(Spalte(a.I) - Spalte(b.I), Zeile(a.U) - Zeile(b.U));
    }

private:
    // Halves to the even pixel, as the window does. World points here lie in the diagram's range.
    static int Runde(double v) { return static_cast<int>(std::nearbyint(v)); }

    Weltabbildung FWelt;
    TRect FFlaeche;
    int Fn;
};

Kasten AlsKasten(const TRect& r) {
    return {static_cast<double>(r.Left()), static_cast<double>(r.Top()), static_cast<double>(r.Width()),
            static_cast<double>(r.Height())};
}

// The world positions of the grid lines within [min, max], as the control places them.
template <class Gitterlinie>
std::vector<double> Gitter(double min, double max, double schritt, Gitterlinie linie) {
    std::vector<double> gitter;
    for (auto k = static_cast<std::int64_t>(std::floor(min / schritt)); linie(k) <= max; ++k)
        if (linie(k) >= min)
            gitter.push_back(linie(k));
    return gitter;
}

// The window's coordinate system: area and frame, axes with their heads, the grids, as its control
// paints them.
void ZeichneKoordinatensystem(Malgrund& grund, const Abbildung& a, TMyKoordinatensystem& k) {
    const int n = grund.Massstab();
    const int breite = std::max(1, k.Pen().Width());
    const TRect flaeche = k.BoundsRect();
    grund.Flaeche(AlsKasten(flaeche), k.Pen().Color());
    grund.Flaeche(AlsKasten({flaeche.Left() + breite, flaeche.Top() + breite, flaeche.Width() - 2 * breite,
                             flaeche.Height() - 2 * breite}),
                  k.Brush().Color());

    const Strich strich{k.Pen().Color(), breite, false};
    const auto linie = [&](Weltpunkt von, Weltpunkt bis) {
        grund.Linienzug({a.Auf(grund, von), a.Auf(grund, bis)}, strich);
    };
    // The head's two strokes from its tip, the window's offsets in window pixels.
    const auto spitze = [&](Weltpunkt p, int dx1, int dy1, int dx2, int dy2) {
        const Ort o = a.Auf(grund, p);
        grund.Linienzug({o, {o.x + n * dx1, o.y + n * dy1}}, strich);
        grund.Linienzug({o, {o.x + n * dx2, o.y + n * dy2}}, strich);
    };
    linie({k.xMin(), k.xAchse()}, {k.xMax(), k.xAchse()});
    linie({k.yAchse(), k.yMin()}, {k.yAchse(), k.yMax()});
    spitze({k.yAchse(), k.yMax()}, -5, 5, 5, 5);
    spitze({k.xMax(), k.xAchse()}, -5, -5, -5, 5);
    const auto xLinie = [&](std::int64_t i) { return k.xGitterlinie(i); };
    const auto yLinie = [&](std::int64_t i) { return k.yGitterlinie(i); };
    if (k.xGrid())
        for (const double I : Gitter(k.xMin(), k.xMax(), k.xGridScale(), xLinie))
            linie({I, k.yMax()}, {I, k.yMin()});
    if (k.yGrid())
        for (const double U : Gitter(k.yMin(), k.yMax(), k.yGridScale(), yLinie))
            linie({k.xMin(), U}, {k.xMax(), U});
}

// The window writes a few numbers at its axes as captions; the figure writes its own at every grid line.
bool IstZahl(const std::string& text) {
    return text::LeseZahl(text, ",").has_value();
}

// The panel's captions at their places, on their boxes where the window paints those, and the space they
// take. A caption a pixel wider than its box loses that pixel in the window; on paper it is kept whole.
// The power's axis label stays out: the figure shows no power.
void ZeichneBeschriftung(Malgrund& grund, const TForm_Main& form, std::vector<Kasten>& belegt) {
    for (const TGraphicControl* control : form.Panel_Graph->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(control);
        if (label == nullptr || !label->Visible() || label == form.Label11 || IstZahl(label->Caption()))
            continue;
        const TRect r = label->BoundsRect();
        if (!label->Transparent())
            grund.Flaeche(AlsKasten(r), label->Color());
        grund.Text(r.Left(), r.Top(), label->Font(), label->Caption());
        belegt.push_back({static_cast<double>(r.Left()), static_cast<double>(r.Top()),
                          std::max<double>(r.Width(), grund.Textbreite(label->Font(), label->Caption())),
                          std::max<double>(r.Height(), grund.Texthoehe(label->Font()))});
    }
}

// The decimals a grid step is written with: 0.2 has one, 0.05 two.
int Stellen(double schritt) {
    const std::string text = text::AllgemeinesFormat(schritt, ".");
    const std::size_t punkt = text.find('.');
    return punkt == std::string::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
}

// A grid line's number, with all the decimals of the step: "1,0" beside "0,5".
std::string Gitterzahl(double wert, int stellen, std::string_view trenner) {
    std::string text = text::ZahlText(wert, stellen, trenner);
    if (stellen == 0)
        return text;
    std::size_t stelle = text.find(trenner);
    if (stelle == std::string::npos) {
        stelle = text.size();
        text += trenner;
    }
    const std::size_t da = text.size() - stelle - trenner.size();
    text.append(static_cast<std::size_t>(stellen) - std::min(da, static_cast<std::size_t>(stellen)), '0');
    return text;
}

// Between a number and its axis, and from the x axis down to the numbers' top, as the window's captions
// stand: window pixels from the axis's middle.
constexpr double ZahlAbstandY = 4.5;
constexpr double ZahlAbstandX = 9.5;

// A number at every grid line on the positive side of each axis and "0" at the origin, where the window
// has its "0": left of the voltage axis, under the current axis.
std::vector<Bildtext> Achsenzahlen(const Malgrund& grund, const Abbildung& a, const TMyKoordinatensystem& k,
                                   const TFont& schrift, std::string_view trenner) {
    const double achseX = a.FensterX(k.yAchse());
    const double achseY = a.FensterY(k.xAchse());
    const double hoehe = grund.Texthoehe(schrift);
    std::vector<Bildtext> zahlen;
    const auto neu = [&](Textart art, const std::string& text, double x, double y) {
        zahlen.push_back({art, text, {x, y, grund.Textbreite(schrift, text), hoehe}});
    };
    const std::string null = Gitterzahl(0, 0, trenner);
    neu(Textart::Stromzahl, null, achseX - ZahlAbstandY - grund.Textbreite(schrift, null),
        achseY + ZahlAbstandX);
    const auto xLinie = [&](std::int64_t i) { return k.xGitterlinie(i); };
    const auto yLinie = [&](std::int64_t i) { return k.yGitterlinie(i); };
    for (const double I : Gitter(k.xMin(), k.xMax(), k.xGridScale(), xLinie)) {
        if (I < k.xGridScale() / 2)
            continue;
        const std::string text = Gitterzahl(I, Stellen(k.xGridScale()), trenner);
        neu(Textart::Stromzahl, text, a.FensterX(I) - grund.Textbreite(schrift, text) / 2,
            achseY + ZahlAbstandX);
    }
    for (const double U : Gitter(k.yMin(), k.yMax(), k.yGridScale(), yLinie)) {
        if (U < k.yGridScale() / 2)
            continue;
        const std::string text = Gitterzahl(U, Stellen(k.yGridScale()), trenner);
        neu(Textart::Spannungszahl, text, achseX - ZahlAbstandY - grund.Textbreite(schrift, text),
            a.FensterY(U) - hoehe / 2);
    }
    return zahlen;
}

// The characteristic from the short circuit to the open circuit. The cell's current at the voltage u is
// what the voltage search's residual at 1 Ohm leaves of u, so the curve is the cell model the operating
// points are searched on. Steps are halved until neighbouring samples lie two pixels apart, so the steep
// part near the open circuit is as smooth as the flat part.
std::vector<Weltpunkt> Kennlinie(const Zellzustand& z, const Abbildung& a) {
    const auto punkt = [&](double u) { return Weltpunkt{u - ResiduumSpannung(z, 1.0, u), u}; };
    std::vector<Weltpunkt> kurve{punkt(0)};
    const auto verfeinere = [&](auto& selbst, Weltpunkt von, Weltpunkt bis, int tiefe) -> void {
        if (tiefe > 0 && a.Abstand(von, bis) > 2) {
            const Weltpunkt mitte = punkt((von.U + bis.U) / 2);
            selbst(selbst, von, mitte, tiefe - 1);
            selbst(selbst, mitte, bis, tiefe - 1);
            return;
        }
        kurve.push_back(bis);
    };
    // The open circuit carries no current by definition; the formula leaves a rounding error there.
    verfeinere(verfeinere, kurve.front(), Weltpunkt{0, z.UL}, 30);
    return kurve;
}

// U = R·I from the origin through the point to where it leaves the diagram's first quadrant.
Weltpunkt EndeDerLastgeraden(const Arbeitspunkt& p, double IMax, double UMax) {
    if (p.I <= 0)
        return {0, UMax};
    if (p.U <= 0)
        return {IMax, 0};
    const double t = std::min(IMax / p.I, UMax / p.U);
    return {p.I * t, p.U * t};
}

// How far the fitted current axis runs on beyond its last grid line, in window pixels: room for half its
// number, the head and the axis's name "I/A" under it, and less than a step of five, so that no grid line
// comes after the last.
constexpr double UeberstandStrom = 50;

// The finest step of 1, 2 or 5 times a power of ten that reaches the value in five steps at most.
double Gitterschritt(double hoechstwert) {
    for (int e = static_cast<int>(std::floor(std::log10(hoechstwert))) - 1;; ++e)
        for (const int m : {1, 2, 5}) {
            const double schritt = e < 0 ? m / std::pow(10.0, -e) : m * std::pow(10.0, e);
            if (std::ceil(hoechstwert / schritt - 1e-9) <= 5)
                return schritt;
        }
}

// One axis fitted: the origin at the window's pixel, the last grid line at `ueberstand` pixels before the
// end of the area.
void Passe(double& min, double& max, double& schritt, double pixel, double ueberstand, double hoechstwert) {
    schritt = Gitterschritt(hoechstwert);
    const double letzte = std::ceil(hoechstwert / schritt - 1e-9) * schritt;
    const double null = -min / (max - min) * pixel;
    const double proEinheit = (pixel - ueberstand - null) / letzte;
    min = -null / proEinheit;
    max = (pixel - null) / proEinheit;
}

Kennlinienachsen Achsen(const TMyKoordinatensystem& k, const Zellzustand& z, Bildbereich bereich) {
    Kennlinienachsen a{k.xMin(), k.xMax(), k.yMin(), k.yMax(), k.xGridScale(), k.yGridScale()};
    if (bereich == Bildbereich::Fenster)
        return a;
    const double breite = k.Width() - 2 * Weltabbildung::Rand;
    const double hoehe = k.Height() - 2 * Weltabbildung::Rand;
    // The window's voltage axis runs on beyond its last grid line for as many pixels as the fitted one.
    const double letzteU =
        Gitter(k.yMin(), k.yMax(), k.yGridScale(), [&](std::int64_t i) { return k.yGitterlinie(i); }).back();
    const double ueberstandSpannung = (k.yMax() - letzteU) / (k.yMax() - k.yMin()) * hoehe;
    Passe(a.xMin, a.xMax, a.xSchritt, breite, UeberstandStrom, z.Ik);
    Passe(a.yMin, a.yMax, a.ySchritt, hoehe, ueberstandSpannung, z.UL);
    return a;
}

void Setze(TMyKoordinatensystem& k, const Kennlinienachsen& a) {
    // The upper ends first and last, so no range is refused for emptying on the way.
    k.SetxMax(a.xMax);
    k.SetxMin(a.xMin);
    k.SetxMax(a.xMax);
    k.SetyMax(a.yMax);
    k.SetyMin(a.yMin);
    k.SetyMax(a.yMax);
    k.SetxGridScale(a.xSchritt);
    k.SetyGridScale(a.ySchritt);
}

} // namespace

Kennlinienachsen KennlinienAchsen(const Bildauftrag& auftrag) {
    const TForm_Main form;
    return Achsen(*form.Koordinatensystem, ZustandDerStufe(auftrag.stufe), auftrag.bereich);
}

std::vector<Bildtext> ZeichneKennlinie(Malgrund& grund, const Bildauftrag& auftrag) {
    // The window's diagram as its description lays it out; the window itself is never shown.
    TForm_Main form;
    TMyKoordinatensystem& k = *form.Koordinatensystem;
    const Zellzustand zelle = ZustandDerStufe(auftrag.stufe);
    if (auftrag.bereich == Bildbereich::Auto)
        Setze(k, Achsen(k, zelle, auftrag.bereich));
    const Abbildung a(k, grund.Massstab());
    const TSize groesse{form.Panel_Graph->Width(), form.Panel_Graph->Height()};
    const TRect diagramm = k.BoundsRect();

    grund.Beginne(groesse);
    grund.Flaeche({0, 0, static_cast<double>(groesse.Width), static_cast<double>(groesse.Height)}, clWhite);
    grund.Beschneide(diagramm);
    ZeichneKoordinatensystem(grund, a, k);
    std::vector<Kasten> belegt;
    ZeichneBeschriftung(grund, form, belegt);

    // The numbers in the window's font for them, on their boxes as the window's are.
    const TFont& zahlschrift = form.Label10->Font();
    std::vector<Bildtext> texte = Achsenzahlen(grund, a, k, zahlschrift, auftrag.trenner);
    for (const Bildtext& t : texte) {
        grund.Flaeche(t.kasten, form.Label10->Color());
        grund.Text(t.kasten.x, t.kasten.y, zahlschrift, t.text);
        belegt.push_back(t.kasten);
    }

    std::vector<Arbeitspunkt> punkte;
    const auto last = [&](double R) {
        const Arbeitspunkt p = BerechneArbeitspunkt(zelle, R);
        if (p.Bereich != Lastbereich::Negativ)
            punkte.push_back(p);
    };
    if (auftrag.schieber)
        for (const int p : Schieberweg(*auftrag.schieber))
            last(RLastTabelle[static_cast<std::size_t>(std::clamp(p, 1, 30) - 1)]);
    for (const std::string& text : auftrag.lasten)
        if (const std::optional<double> R = text::LeseZahl(text, auftrag.trenner))
            last(*R);

    // Each load once, in the order given.
    std::vector<Lastgerade> geraden;
    if (auftrag.lastgeraden) {
        std::vector<double> gezeichnet;
        for (const Arbeitspunkt& p : punkte) {
            const Weltpunkt ende = EndeDerLastgeraden(p, k.xMax(), k.yMax());
            grund.Linienzug({a.Auf(grund, {0, 0}), a.Auf(grund, ende)}, {clOlive, 1, true});
            if (std::find(gezeichnet.begin(), gezeichnet.end(), p.R) != gezeichnet.end())
                continue;
            gezeichnet.push_back(p.R);
            const std::string R = p.Bereich == Lastbereich::Leerlauf
                                      ? std::string("unendlich")
                                      : text::AllgemeinesFormat(p.R, auftrag.trenner) + " Ω";
            geraden.push_back({a.Fenster({0, 0}), a.Fenster(ende), "R = " + R});
        }
    }

    // Three times as wide as the grid, so that it stays apart from it in black and white.
    const std::vector<Weltpunkt> kurve = Kennlinie(zelle, a);
    std::vector<Ort> zug;
    std::vector<Ort> kurveImFenster;
    for (const Weltpunkt& p : kurve) {
        zug.push_back(a.Auf(grund, p));
        kurveImFenster.push_back(a.Fenster(p));
    }
    grund.Linienzug(zug, {clNavy, 3, true});

    for (const Arbeitspunkt& p : punkte) {
        grund.Marke(a.Auf(grund, {p.I, p.U}), clRed);
        const Ort o = a.Fenster({p.I, p.U});
        belegt.push_back({o.x - 3, o.y - 3, 6, 6});
    }

    if (!geraden.empty()) {
        // The first quadrant inside the axes' heads.
        const Ort ursprung = a.Fenster({k.yAchse(), k.xAchse()});
        const Ort ende = a.Fenster({k.xMax(), k.yMax()});
        const Kasten feld{ursprung.x + 2, ende.y, ende.x - ursprung.x - 2, ursprung.y - 2 - ende.y};
        belegt.push_back({ursprung.x - 6, ende.y - 1, 12, 8});
        belegt.push_back({ende.x - 7, ursprung.y - 6, 8, 12});
        TFont schrift = zahlschrift;
        schrift.SetColor(clBlack);
        for (const Bildtext& t : LegeLastenAn(grund, geraden, kurveImFenster, feld, belegt, schrift)) {
            grund.Flaeche(t.kasten, clWhite);
            grund.Text(t.kasten.x + LabelRand, t.kasten.y + LabelRand, schrift, t.text);
            texte.push_back(t);
        }
    }

    // The title in the strip beneath the diagram, in the window's font for the axes' names.
    TFont titelschrift = form.Label6->Font();
    titelschrift.SetBold(true);
    texte.push_back(ZeichneTitel(grund, auftrag, titelschrift, groesse.Width / 2.0, diagramm.Bottom() + 1,
                                 groesse.Height));
    return texte;
}

TBild KennlinienBild(const Bildauftrag& auftrag, std::vector<Bildtext>* texte) {
    Rastergrund grund(std::max(1, auftrag.massstab));
    std::vector<Bildtext> gezeichnet = ZeichneKennlinie(grund, auftrag);
    if (texte != nullptr)
        *texte = std::move(gezeichnet);
    return std::move(grund.Bild());
}

} // namespace solar
