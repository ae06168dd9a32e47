// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyKoordinatensystem.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Extended.h"

using numerik::Abs;
using numerik::Extended;

namespace {

// A grid of more lines than this (a step absurdly small against the range) is not drawn at all:
// its lines would fill the area many times over and take ages.
constexpr std::int64_t MaxGitterlinien = 1 << 20;

// The index range lo..hi of the grid lines, or false when there is none worth drawing.
bool GitterIndizes(double min, double max, double step, long long& lo, long long& hi) {
    const Extended l = NaechsteGanzzahl(Extended(min) / Extended(step));
    const Extended h = NaechsteGanzzahl(Extended(max) / Extended(step));
    if (!l.IstEndlich() || !h.IstEndlich() || h < l || h - l >= Extended(MaxGitterlinien))
        return false;
    if (l < Extended(std::numeric_limits<std::int32_t>::min()) ||
        h > Extended(std::numeric_limits<std::int32_t>::max()))
        return false;
    lo = GanzzahlTeil(l);
    hi = GanzzahlTeil(h);
    return true;
}

double Gitterlinie(std::int64_t k, double schritt) {
    return (Extended(k) * Extended(schritt)).ZuDouble();
}

// Calls linie with the world coordinate of every grid line of the step within [min, max].
template <class Linie> void FuerJedeGitterlinie(double min, double max, double schritt, Linie linie) {
    long long lo = 0;
    long long hi = -1;
    if (!GitterIndizes(min, max, schritt, lo, hi))
        return;
    for (long long k = lo; k <= hi; ++k)
        linie(Gitterlinie(k, schritt));
}

// A step is positive and below half the range.
bool SchrittPasst(double s, double min, double max) {
    return s > 0 && Extended(s) < Abs(Extended(max) - Extended(min)) / Extended(2);
}

// The new value, when it is accepted.
template <class T> bool Uebernimm(T& feld, T wert, bool angenommen) {
    if (angenommen)
        feld = wert;
    return angenommen;
}

} // namespace

TMyKoordinatensystem::TMyKoordinatensystem(TPanel* parent) : TMyDiagrammflaeche(0) {
    Pen().OnChange = [this](void* sender) { StyleChanged(sender); };
    Brush().OnChange = [this](void* sender) { StyleChanged(sender); };
    // From the zero fields the axes and grid switches are refused as equal, the steps accepted.
    SetxAchse(0);
    SetyAchse(0);
    SetxGrid(false);
    SetyGrid(false);
    SetxGridScale(0.2);
    SetyGridScale(0.2);
    SetParent(parent);
}

void TMyKoordinatensystem::Geaendert() {
    Update();
    Invalidate();
}

void TMyKoordinatensystem::SetxAchse(double v) {
    if (Uebernimm(FxAchse, v, v != FxAchse && v >= xMin() && v <= xMax()))
        Geaendert();
}

void TMyKoordinatensystem::SetyAchse(double v) {
    if (Uebernimm(FyAchse, v, v != FyAchse && v >= yMin() && v <= yMax()))
        Geaendert();
}

void TMyKoordinatensystem::SetxGrid(bool b) {
    if (Uebernimm(FxGrid, b, b != FxGrid))
        Geaendert();
}

void TMyKoordinatensystem::SetyGrid(bool b) {
    if (Uebernimm(FyGrid, b, b != FyGrid))
        Geaendert();
}

void TMyKoordinatensystem::SetxGridScale(double s) {
    if (Uebernimm(FxGridScale, s, SchrittPasst(s, xMin(), xMax())))
        Geaendert();
}

void TMyKoordinatensystem::SetyGridScale(double s) {
    if (Uebernimm(FyGridScale, s, SchrittPasst(s, yMin(), yMax())))
        Geaendert();
}

void TMyKoordinatensystem::Paint() {
    TMyDiagrammflaeche::Paint();

    Linie(xMin(), FxAchse, xMax(), FxAchse);
    Linie(FyAchse, yMin(), FyAchse, yMax());
    // The y axis's head points up, the x axis's to the right.
    Pfeilspitze(XPixel(FyAchse), YPixel(yMax()), -5, 5, 5, 5);
    Pfeilspitze(XPixel(xMax()), YPixel(FxAchse), -5, -5, -5, 5);

    if (FxGrid)
        ZeichneXGitter();
    if (FyGrid)
        ZeichneYGitter();
}

void TMyKoordinatensystem::Pfeilspitze(std::int32_t x, std::int32_t y, std::int32_t dx1, std::int32_t dy1,
                                       std::int32_t dx2, std::int32_t dy2) {
    TCanvas& c = Canvas();
    c.MoveTo(x, y);
    c.LineTo(x + dx1, y + dy1);
    c.MoveTo(x, y);
    c.LineTo(x + dx2, y + dy2);
}

double TMyKoordinatensystem::xGitterlinie(std::int64_t k) const {
    return Gitterlinie(k, FxGridScale);
}

double TMyKoordinatensystem::yGitterlinie(std::int64_t k) const {
    return Gitterlinie(k, FyGridScale);
}

void TMyKoordinatensystem::ZeichneXGitter() {
    FuerJedeGitterlinie(xMin(), xMax(), FxGridScale, [this](double x) { Linie(x, yMax(), x, yMin()); });
}

void TMyKoordinatensystem::ZeichneYGitter() {
    FuerJedeGitterlinie(yMin(), yMax(), FyGridScale, [this](double y) { Linie(xMin(), y, xMax(), y); });
}
