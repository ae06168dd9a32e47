// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface in world coordinates: it maps [xMin, xMax] x [yMin, yMax] onto its area with a
// margin of 10 pixels, y pointing up, and draws lines, polar lines and rectangles on demand. It
// keeps no record of them, so every repaint of its area erases them.

#include "TBrush.h"
#include "TGraphicControl.h"
#include "TPen.h"

#include <cstdint>
#include <memory>

class TMyZeichenflaeche : public TGraphicControl {
public:
    // The parent is joined after the control's own construction steps, as a window description does.
    explicit TMyZeichenflaeche(TPanel* parent = nullptr);
    ~TMyZeichenflaeche() override;

    double xMax() const { return FxMax; }
    double yMax() const { return FyMax; }
    double xMin() const { return FxMin; }
    double yMin() const { return FyMin; }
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
    std::int32_t XPixel(double x) const;
    std::int32_t YPixel(double y) const;

    void Linie(double x1, double y1, double x2, double y2);
    // winkel in degrees, anticlockwise from the positive x direction, in world units.
    void PolarLinie(double x, double y, double winkel, double laenge);
    void Rechteck(double x1, double y1, double x2, double y2);

    double FxFaktor() const { return FxFaktorWert; }
    double FyFaktor() const { return FyFaktorWert; }

private:
    double FxMax = 0;
    double FyMax = 0;
    double FxMin = 0;
    double FyMin = 0;
    double FxFaktorWert = 0;
    double FyFaktorWert = 0;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
