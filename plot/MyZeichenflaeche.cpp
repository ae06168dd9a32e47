// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyZeichenflaeche.h"

#include <cmath>
#include <limits>

#include "Extended.h"

using solar::Extended;

TMyZeichenflaeche::TMyZeichenflaeche(TPanel* parent) : TGraphicControl(nullptr) {
    FPen = std::make_unique<TPen>();
    FBrush = std::make_unique<TBrush>();
    FBrush->SetStyle(bsClear);
    SetWidth(200);
    SetHeight(100);
    // From the zero fields each of these is accepted: [-1, 1] x [-1, 1].
    SetxMax(1);
    SetyMax(1);
    SetxMin(-1);
    SetyMin(-1);
    SetParent(parent);
}

TMyZeichenflaeche::~TMyZeichenflaeche() {
    FPen.reset();
    FBrush.reset();
}

void TMyZeichenflaeche::SetxMax(double x) {
    if (FAbbildung.SetxMax(x))
        Update();
}

void TMyZeichenflaeche::SetyMax(double y) {
    if (FAbbildung.SetyMax(y))
        Update();
}

void TMyZeichenflaeche::SetxMin(double x) {
    if (FAbbildung.SetxMin(x))
        Update();
}

void TMyZeichenflaeche::SetyMin(double y) {
    if (FAbbildung.SetyMin(y))
        Update();
}

void TMyZeichenflaeche::SetPen(const TPen& p) {
    FPen->Assign(p);
}

void TMyZeichenflaeche::SetBrush(const TBrush& b) {
    FBrush->Assign(b);
}

void TMyZeichenflaeche::StyleChanged(void*) {
    Invalidate();
}

void TMyZeichenflaeche::Paint() {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.Brush().Assign(*FBrush);
    c.Rectangle(0, 0, Width(), Height());
    FAbbildung.Skaliere(Width(), Height());
}

void TMyZeichenflaeche::Linie(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.MoveTo(XPixel(x1), YPixel(y1));
    c.LineTo(XPixel(x2), YPixel(y2));
}

void TMyZeichenflaeche::PolarLinie(double x, double y, double winkel, double laenge) {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.MoveTo(XPixel(x), YPixel(y));
    const Extended r = Extended(winkel) * solar::Pi / Extended(180);
    const double x2 = (Extended(x) + Extended(laenge) * Cos(r)).ZuDouble();
    const double y2 = (Extended(y) + Extended(laenge) * Sin(r)).ZuDouble();
    c.LineTo(XPixel(x2), YPixel(y2));
}

void TMyZeichenflaeche::Rechteck(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.Brush().Assign(*FBrush);
    // So that both corner pixels belong to the rectangle, though the canvas leaves out its right
    // and bottom edge.
    auto plusEins = [](std::int32_t v) { return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1; };
    c.Rectangle(XPixel(x1), plusEins(YPixel(y1)), plusEins(XPixel(x2)), YPixel(y2));
}
