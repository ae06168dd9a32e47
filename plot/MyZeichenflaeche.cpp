// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyZeichenflaeche.h"

#include <limits>

#include "Extended.h"

using numerik::Extended;

// Draws at once onto the canvas, with the pixel factors of the last painting. PolarLinie works out
// its end point and hands over to Linie.
TMyZeichenflaeche::TMyZeichenflaeche(TPanel* parent) : TMyDiagrammflaeche(1) {
    Brush().SetStyle(bsClear);
    SetParent(parent);
}

void TMyZeichenflaeche::Geaendert() {
    // No Invalidate here, since repainting would wipe the drawing.
    Update();
}

void TMyZeichenflaeche::Linie(double x1, double y1, double x2, double y2) {
    Canvas().Pen().Assign(Pen());
    Strecke(x1, y1, x2, y2);
}

void TMyZeichenflaeche::PolarLinie(double x, double y, double winkel, double laenge) {
    const Extended r = Extended(winkel) * numerik::Pi / Extended(180);
    const double x2 = (Extended(x) + Extended(laenge) * Cos(r)).ZuDouble();
    const double y2 = (Extended(y) + Extended(laenge) * Sin(r)).ZuDouble();
    Linie(x, y, x2, y2);
}

void TMyZeichenflaeche::Rechteck(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.Pen().Assign(Pen());
    c.Brush().Assign(Brush());
    // So that both corner pixels belong to the rectangle, though the canvas leaves out its right
    // and bottom edge.
    auto plusEins = [](std::int32_t v) { return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1; };
    // Pixel rows count downwards, so y1 is the lower edge and gets the extra pixel. At 200 x 100
    // pixels and the default range, (0, 0, 1, 1) becomes Rectangle(100, 51, 191, 10).
    c.Rectangle(XPixel(x1), plusEins(YPixel(y1)), plusEins(XPixel(x2)), YPixel(y2));
}
