// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyKoordinatensystem.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Extended.h"

using solar::Abs;
using solar::Extended;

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

} // namespace

TMyKoordinatensystem::TMyKoordinatensystem(TPanel* parent) : TGraphicControl(nullptr) {
    FPen = std::make_unique<TPen>();
    FBrush = std::make_unique<TBrush>();
    FPen->OnChange = [this](void* sender) { StyleChanged(sender); };
    FBrush->OnChange = [this](void* sender) { StyleChanged(sender); };
    SetWidth(200);
    SetHeight(100);
    // From the zero fields the range is accepted, the axes and grid switches are refused as equal.
    SetxMax(1);
    SetyMax(1);
    SetxMin(-1);
    SetyMin(-1);
    SetxAchse(0);
    SetyAchse(0);
    SetxGrid(false);
    SetyGrid(false);
    SetxGridScale(0.2);
    SetyGridScale(0.2);
    SetParent(parent);
}

TMyKoordinatensystem::~TMyKoordinatensystem() {
    FPen.reset();
    FBrush.reset();
}

void TMyKoordinatensystem::Geaendert() {
    Update();
    Invalidate();
}

void TMyKoordinatensystem::SetxMax(double x) {
    if (FAbbildung.SetxMax(x))
        Geaendert();
}

void TMyKoordinatensystem::SetyMax(double y) {
    if (FAbbildung.SetyMax(y))
        Geaendert();
}

void TMyKoordinatensystem::SetxMin(double x) {
    if (FAbbildung.SetxMin(x))
        Geaendert();
}

void TMyKoordinatensystem::SetyMin(double y) {
    if (FAbbildung.SetyMin(y))
        Geaendert();
}

void TMyKoordinatensystem::SetxAchse(double v) {
    if (v != FxAchse && v >= xMin() && v <= xMax()) {
        FxAchse = v;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyAchse(double v) {
    if (v != FyAchse && v >= yMin() && v <= yMax()) {
        FyAchse = v;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetxGrid(bool b) {
    if (b != FxGrid) {
        FxGrid = b;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyGrid(bool b) {
    if (b != FyGrid) {
        FyGrid = b;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetxGridScale(double s) {
    if (s > 0 && Extended(s) < Abs(Extended(xMax()) - Extended(xMin())) / Extended(2)) {
        FxGridScale = s;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyGridScale(double s) {
    if (s > 0 && Extended(s) < Abs(Extended(yMax()) - Extended(yMin())) / Extended(2)) {
        FyGridScale = s;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetPen(const TPen& p) {
    FPen->Assign(p);
}

void TMyKoordinatensystem::SetBrush(const TBrush& b) {
    FBrush->Assign(b);
}

void TMyKoordinatensystem::StyleChanged(void*) {
    Invalidate();
}

void TMyKoordinatensystem::Paint() {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.Brush().Assign(*FBrush);
    c.Rectangle(0, 0, Width(), Height());
    FAbbildung.Skaliere(Width(), Height());

    Linie(xMin(), FxAchse, xMax(), FxAchse);
    Linie(FyAchse, yMin(), FyAchse, yMax());

    // Arrow heads in pixels: the y axis's points up, the x axis's to the right.
    const std::int32_t yTipX = XPixel(FyAchse);
    const std::int32_t yTipY = YPixel(yMax());
    Canvas().MoveTo(yTipX, yTipY);
    Canvas().LineTo(yTipX - 5, yTipY + 5);
    Canvas().MoveTo(yTipX, yTipY);
    Canvas().LineTo(yTipX + 5, yTipY + 5);
    const std::int32_t xTipX = XPixel(xMax());
    const std::int32_t xTipY = YPixel(FxAchse);
    Canvas().MoveTo(xTipX, xTipY);
    Canvas().LineTo(xTipX - 5, xTipY - 5);
    Canvas().MoveTo(xTipX, xTipY);
    Canvas().LineTo(xTipX - 5, xTipY + 5);

    if (FxGrid)
        ZeichneXGitter();
    if (FyGrid)
        ZeichneYGitter();
}

double TMyKoordinatensystem::xGitterlinie(std::int64_t k) const {
    return (Extended(k) * Extended(FxGridScale)).ZuDouble();
}

double TMyKoordinatensystem::yGitterlinie(std::int64_t k) const {
    return (Extended(k) * Extended(FyGridScale)).ZuDouble();
}

void TMyKoordinatensystem::Linie(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.MoveTo(XPixel(x1), YPixel(y1));
    c.LineTo(XPixel(x2), YPixel(y2));
}

void TMyKoordinatensystem::ZeichneXGitter() {
    long long lo = 0;
    long long hi = -1;
    if (!GitterIndizes(xMin(), xMax(), FxGridScale, lo, hi))
        return;
    for (long long k = lo; k <= hi; ++k) {
        const double x = xGitterlinie(k);
        Linie(x, yMax(), x, yMin());
    }
}

void TMyKoordinatensystem::ZeichneYGitter() {
    long long lo = 0;
    long long hi = -1;
    if (!GitterIndizes(yMin(), yMax(), FyGridScale, lo, hi))
        return;
    for (long long k = lo; k <= hi; ++k) {
        const double y = yGitterlinie(k);
        Linie(xMin(), y, xMax(), y);
    }
}
