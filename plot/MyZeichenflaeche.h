// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface in world coordinates: it maps [xMin, xMax] x [yMin, yMax] onto its area with a
// margin of 10 pixels, y pointing up, and draws lines, polar lines and rectangles on demand. It
// keeps no record of them, so every repaint of its area erases them.

#include "MyDiagrammflaeche.h"

class TMyZeichenflaeche : public TMyDiagrammflaeche {
public:
    // The parent is joined last, so setting up the defaults repaints nothing; the first painting
    // comes when the control is on its panel with all its properties.
    explicit TMyZeichenflaeche(TPanel* parent = nullptr);

    // Changing the pen or the brush never repaints; it only affects the next drawing operation.

    void Linie(double x1, double y1, double x2, double y2);
    // winkel in degrees, anticlockwise from the positive x direction, in world units.
    void PolarLinie(double x, double y, double winkel, double laenge);
    void Rechteck(double x1, double y1, double x2, double y2);

protected:
    // A new range only takes effect with the next painting.
    void Geaendert() override;
};
