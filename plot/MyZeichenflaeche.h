// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface in world coordinates: it maps [xMin, xMax] x [yMin, yMax] onto its area with a
// margin of 10 pixels, y pointing up, and draws lines, polar lines and rectangles on demand. It
// keeps no record of them, so every repaint of its area erases them.

#include "TBrush.h"
#include "TGraphicControl.h"
#include "TPen.h"
#include "Weltabbildung.h"

#include <cstdint>
#include <memory>

class TMyZeichenflaeche : public TGraphicControl {
public:
    // The parent is joined last, so setting up the defaults repaints nothing; the first painting
    // comes when the control is on its panel with all its properties.
    explicit TMyZeichenflaeche(TPanel* parent = nullptr);
    ~TMyZeichenflaeche() override;

    double xMax() const { return FAbbildung.xMax(); }
    double yMax() const { return FAbbildung.yMax(); }
    double xMin() const { return FAbbildung.xMin(); }
    double yMin() const { return FAbbildung.yMin(); }
    // A value that would empty the range, or that is already set, is refused without a word.
    virtual void SetxMax(double x);
    virtual void SetyMax(double y);
    virtual void SetxMin(double x);
    virtual void SetyMin(double y);

    // Changing these never repaints; it only affects the next drawing operation.
    TPen& Pen() { return *FPen; }
    void SetPen(const TPen& p);
    TBrush& Brush() { return *FBrush; }
    void SetBrush(const TBrush& b);

    void StyleChanged(void* Sender);
    void Paint() override;

    // Pixel of a world coordinate, with the factors of the last painting.
    std::int32_t XPixel(double x) const { return FAbbildung.XPixel(x); }
    std::int32_t YPixel(double y) const { return FAbbildung.YPixel(y, Height()); }

    void Linie(double x1, double y1, double x2, double y2);
    // winkel in degrees, anticlockwise from the positive x direction, in world units.
    void PolarLinie(double x, double y, double winkel, double laenge);
    void Rechteck(double x1, double y1, double x2, double y2);

    double FxFaktor() const { return FAbbildung.xFaktor(); }
    double FyFaktor() const { return FAbbildung.yFaktor(); }

private:
    Weltabbildung FAbbildung{1};
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
