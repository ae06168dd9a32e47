// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background of a diagram: an area filled with the brush and framed with the pen, an x and a
// y axis with arrow heads, and optional grids, all painted from the properties. Every accepted
// change of a property, the pen or the brush repaints it.

#include "TBrush.h"
#include "TGraphicControl.h"
#include "TPen.h"
#include "Weltabbildung.h"

#include <cstdint>
#include <memory>

class TMyKoordinatensystem : public TGraphicControl {
public:
    // The parent is joined last, so setting up the defaults repaints nothing; the first painting
    // comes when the control is on its panel with all its properties.
    explicit TMyKoordinatensystem(TPanel* parent = nullptr);
    ~TMyKoordinatensystem() override;

    double xMax() const { return FAbbildung.xMax(); }
    double yMax() const { return FAbbildung.yMax(); }
    double xMin() const { return FAbbildung.xMin(); }
    double yMin() const { return FAbbildung.yMin(); }
    // World y of the x axis, world x of the y axis.
    double xAchse() const { return FxAchse; }
    double yAchse() const { return FyAchse; }
    bool xGrid() const { return FxGrid; }
    bool yGrid() const { return FyGrid; }
    double xGridScale() const { return FxGridScale; }
    double yGridScale() const { return FyGridScale; }

    // Refused values change nothing; accepted ones are stored, then Update, then Invalidate.
    virtual void SetxMax(double x);
    virtual void SetyMax(double y);
    virtual void SetxMin(double x);
    virtual void SetyMin(double y);
    // Accepted within [xMin, xMax] for xAchse and [yMin, yMax] for yAchse, ends included.
    virtual void SetxAchse(double v);
    virtual void SetyAchse(double v);
    virtual void SetxGrid(bool b);
    virtual void SetyGrid(bool b);
    // A step must be positive and below half the range; the same step again is accepted.
    virtual void SetxGridScale(double s);
    virtual void SetyGridScale(double s);

    TPen& Pen() { return *FPen; }
    void SetPen(const TPen& p);
    TBrush& Brush() { return *FBrush; }
    void SetBrush(const TBrush& b);

    void StyleChanged(void* Sender);
    void Paint() override;

    std::int32_t XPixel(double x) const { return FAbbildung.XPixel(x); }
    std::int32_t YPixel(double y) const { return FAbbildung.YPixel(y, Height()); }
    // World x of grid line k of the x grid (k = 0 at the origin), world y of line k of the y grid.
    double xGitterlinie(std::int64_t k) const;
    double yGitterlinie(std::int64_t k) const;
    // With the pen the canvas holds at the moment.
    void Linie(double x1, double y1, double x2, double y2);

    double FxFaktor() const { return FAbbildung.xFaktor(); }
    double FyFaktor() const { return FAbbildung.yFaktor(); }

protected:
    virtual void ZeichneXGitter();
    virtual void ZeichneYGitter();

private:
    void Geaendert();

    Weltabbildung FAbbildung{0};
    double FxAchse = 0;
    double FyAchse = 0;
    bool FxGrid = false;
    bool FyGrid = false;
    double FxGridScale = 0;
    double FyGridScale = 0;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
