// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kennlinienbild.h"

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
#include "Zahleingabe.h"
#include "Zelle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

    int n() const { return Fn; }
    // The diagram control's area in the image.
    TRect Flaeche() const {
        return {Fn * FFlaeche.Left(), Fn * FFlaeche.Top(), Fn * FFlaeche.Width(), Fn * FFlaeche.Height()};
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

void Strecke(TCanvas& c, const Abbildung& a, Weltpunkt von, Weltpunkt bis) {
    const TPoint p = a.Mitte(von);
    const TPoint q = a.Mitte(bis);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
}

// The canvas leaves out a line's end pixel; a step from it draws just that one.
void Endpunkt(TCanvas& c, const Abbildung& a, Weltpunkt p) {
    const TPoint q = a.Mitte(p);
    c.MoveTo(q.X, q.Y);
    c.LineTo(q.X + 1, q.Y);
}

// The arrow head's two strokes from its tip, the window's offsets n times as long.
void Pfeilspitze(TCanvas& c, TPoint spitze, int n, int dx1, int dy1, int dx2, int dy2) {
    c.MoveTo(spitze.X, spitze.Y);
    c.LineTo(spitze.X + n * dx1, spitze.Y + n * dy1);
    c.MoveTo(spitze.X, spitze.Y);
    c.LineTo(spitze.X + n * dx2, spitze.Y + n * dy2);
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
// paints them, with the control's pen n times as wide.
void ZeichneKoordinatensystem(TCanvas& c, const Abbildung& a, TMyKoordinatensystem& k) {
    const int n = a.n();
    const int strich = n * std::max(1, k.Pen().Width());
    const TRect flaeche = a.Flaeche();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(k.Pen().Color());
    c.FillRect(flaeche);
    c.Brush().SetColor(k.Brush().Color());
    c.FillRect({flaeche.Left() + strich, flaeche.Top() + strich, flaeche.Width() - 2 * strich,
                flaeche.Height() - 2 * strich});

    c.Pen().SetColor(k.Pen().Color());
    c.Pen().SetWidth(strich);
    Strecke(c, a, {k.xMin(), k.xAchse()}, {k.xMax(), k.xAchse()});
    Strecke(c, a, {k.yAchse(), k.yMin()}, {k.yAchse(), k.yMax()});
    Pfeilspitze(c, a.Mitte({k.yAchse(), k.yMax()}), n, -5, 5, 5, 5);
    Pfeilspitze(c, a.Mitte({k.xMax(), k.xAchse()}), n, -5, -5, -5, 5);
    const auto xLinie = [&](std::int64_t i) { return k.xGitterlinie(i); };
    const auto yLinie = [&](std::int64_t i) { return k.yGitterlinie(i); };
    if (k.xGrid())
        for (const double I : Gitter(k.xMin(), k.xMax(), k.xGridScale(), xLinie))
            Strecke(c, a, {I, k.yMax()}, {I, k.yMin()});
    if (k.yGrid())
        for (const double U : Gitter(k.yMin(), k.yMax(), k.yGridScale(), yLinie))
            Strecke(c, a, {k.xMin(), U}, {k.xMax(), U});
}

// The panel's captions at n times their place and size, on their boxes where the window paints those.
// A caption a pixel wider than its box loses that pixel in the window; on paper it is kept whole. The
// power's axis label stays out: the figure shows no power.
void ZeichneBeschriftung(TBild& bild, const TForm_Main& form, int n) {
    TCanvas c;
    for (const TGraphicControl* control : form.Panel_Graph->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(control);
        if (label == nullptr || !label->Visible() || label == form.Label11)
            continue;
        const TRect r = label->BoundsRect();
        c.SetTarget(&bild, {n * r.Left(), n * r.Top()}, TRegion(bild.Rect()));
        if (!label->Transparent()) {
            c.Brush().SetStyle(bsSolid);
            c.Brush().SetColor(label->Color());
            c.FillRect({0, 0, n * r.Width(), n * r.Height()});
        }
        c.Brush().SetStyle(bsClear);
        c.Font() = label->Font();
        c.Font().SetHeight(n * label->Font().Height());
        c.TextOut(0, 0, label->Caption());
    }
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

} // namespace

TBild KennlinienBild(const Bildauftrag& auftrag) {
    const int n = std::max(1, auftrag.massstab);
    // The window's diagram as its description lays it out; the window itself is never shown.
    TForm_Main form;
    TMyKoordinatensystem& k = *form.Koordinatensystem;
    const Abbildung a(k, n);

    TBild bild(n * form.Panel_Graph->Width(), n * form.Panel_Graph->Height());
    bild.Fill(0xFF000000u | clWhite);
    TCanvas c;
    c.SetTarget(&bild, {0, 0}, TRegion(a.Flaeche()));
    ZeichneKoordinatensystem(c, a, k);
    ZeichneBeschriftung(bild, form, n);

    const Zellzustand zelle = ZustandDerStufe(auftrag.stufe);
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

    c.SetTarget(&bild, {0, 0}, TRegion(a.Flaeche()));
    c.Pen().SetWidth(n);
    if (auftrag.lastgeraden) {
        c.Pen().SetColor(clOlive);
        for (const Arbeitspunkt& p : punkte) {
            const Weltpunkt ende = EndeDerLastgeraden(p, k.xMax(), k.yMax());
            Strecke(c, a, {0, 0}, ende);
            Endpunkt(c, a, ende);
        }
    }

    c.Pen().SetColor(clNavy);
    const std::vector<Weltpunkt> kurve = Kennlinie(zelle, a);
    for (std::size_t i = 1; i < kurve.size(); ++i)
        Strecke(c, a, kurve[i - 1], kurve[i]);
    Endpunkt(c, a, kurve.back());

    // A square of five window pixels around the point's pixel.
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clRed);
    for (const Arbeitspunkt& p : punkte) {
        const TPoint e = a.Ecke({p.I, p.U});
        c.FillRect({e.X - 2 * n, e.Y - 2 * n, 5 * n, 5 * n});
    }
    return bild;
}

} // namespace solar
