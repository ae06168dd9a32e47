// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyKoordinatensystem.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Extended.h"

using solar::Abs;
using solar::Extended;

namespace {

// Halves go to the even neighbour. Beyond the 32-bit range a pixel is pinned to its nearer end,
// far outside any control, where the canvas clips it anyway.
std::int32_t Runde(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v))
        return std::numeric_limits<std::int32_t>::min();
    const double r = std::nearbyint(v);
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// A grid of more lines than this (a step absurdly small against the range) is not drawn at all:
// its lines would fill the area many times over and take ages.
constexpr std::int64_t MaxGitterlinien = 1 << 20;

// The index range lo..hi of the grid lines, or false when there is none worth drawing.
bool GitterIndizes(double min, double max, double step, long long& lo, long long& hi) {
    const Extended l = NaechsteGanzzahl(Extended(min) / Extended(step));
    const Extended h = NaechsteGanzzahl(Extended(max) / Extended(step));
    if (!l.IstEndlich() || !h.IstEndlich() || h < l || h - l >= Extended(MaxGitterlinien))
        return false;
    if (l < Extended(std::numeric_limits<std::int32_t>::min()) || h > Extended(std::numeric_limits<std::int32_t>::max()))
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
    if (x != FxMax && x > FxMin) {
        FxMax = x;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyMax(double y) {
    if (y != FyMax && y > FyMin) {
        FyMax = y;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetxMin(double x) {
    if (x != FxMin && x < FxMax) {
        FxMin = x;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyMin(double y) {
    if (y != FyMin && y < FyMax) {
        FyMin = y;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetxAchse(double v) {
    if (v != FxAchse && v >= FxMin && v <= FxMax) {
        FxAchse = v;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyAchse(double v) {
    if (v != FyAchse && v >= FyMin && v <= FyMax) {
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
    if (s > 0 && Extended(s) < Abs(Extended(FxMax) - Extended(FxMin)) / Extended(2)) {
        FxGridScale = s;
        Geaendert();
    }
}

void TMyKoordinatensystem::SetyGridScale(double s) {
    if (s > 0 && Extended(s) < Abs(Extended(FyMax) - Extended(FyMin)) / Extended(2)) {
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
    FxFaktorWert = (Extended(Width() - 20) / (Extended(FxMax) - Extended(FxMin))).ZuDouble();
    FyFaktorWert = (Extended(Height() - 20) / (Extended(FyMax) - Extended(FyMin))).ZuDouble();

    Linie(FxMin, FxAchse, FxMax, FxAchse);
    Linie(FyAchse, FyMin, FyAchse, FyMax);

    // Arrow heads in pixels: the y axis's points up, the x axis's to the right.
    const std::int32_t yTipX = XPixel(FyAchse);
    const std::int32_t yTipY = YPixel(FyMax);
    Canvas().MoveTo(yTipX, yTipY);
    Canvas().LineTo(yTipX - 5, yTipY + 5);
    Canvas().MoveTo(yTipX, yTipY);
    Canvas().LineTo(yTipX + 5, yTipY + 5);
    const std::int32_t xTipX = XPixel(FxMax);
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

std::int32_t TMyKoordinatensystem::XPixel(double x) const {
    const Extended v = (Extended(x) - Extended(FxMin)) * Extended(FxFaktorWert) + Extended(10);
    return Runde(v.ZuDouble());
}

std::int32_t TMyKoordinatensystem::YPixel(double y) const {
    const Extended v =
        (Extended(FyMin) - Extended(y)) * Extended(FyFaktorWert) + Extended(Height()) - Extended(10);
    return Runde(v.ZuDouble());
}

void TMyKoordinatensystem::Linie(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.MoveTo(XPixel(x1), YPixel(y1));
    c.LineTo(XPixel(x2), YPixel(y2));
}

void TMyKoordinatensystem::ZeichneXGitter() {
    long long lo = 0;
    long long hi = -1;
    if (!GitterIndizes(FxMin, FxMax, FxGridScale, lo, hi))
        return;
    for (long long k = lo; k <= hi; ++k) {
        const double x = (Extended(static_cast<std::int64_t>(k)) * Extended(FxGridScale)).ZuDouble();
        Linie(x, FyMax, x, FyMin);
    }
}

void TMyKoordinatensystem::ZeichneYGitter() {
    long long lo = 0;
    long long hi = -1;
    if (!GitterIndizes(FyMin, FyMax, FyGridScale, lo, hi))
        return;
    for (long long k = lo; k <= hi; ++k) {
        const double y = (Extended(static_cast<std::int64_t>(k)) * Extended(FyGridScale)).ZuDouble();
        Linie(FxMin, y, FxMax, y);
    }
}
