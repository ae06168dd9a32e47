// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background of a diagram: an area filled with the brush and framed with the pen, an x and a
// y axis with arrow heads, and optional grids, all painted from the properties. Every accepted
// change of a property, the pen or the brush repaints it.

#include "TBrush.h"
#include "TGraphicControl.h"
#include "TPen.h"

#include <cstdint>
#include <memory>

class TMyKoordinatensystem : public TGraphicControl {
public:
    // The parent is joined after the control's own construction steps, as a window description does.
    explicit TMyKoordinatensystem(TPanel* parent = nullptr);
    ~TMyKoordinatensystem() override;

    double xMax() const { return FxMax; }
    double yMax() const { return FyMax; }
    double xMin() const { return FxMin; }
    double yMin() const { return FyMin; }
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

    std::int32_t XPixel(double x) const;
    std::int32_t YPixel(double y) const;
    // With the pen the canvas holds at the moment.
    void Linie(double x1, double y1, double x2, double y2);

    double FxFaktor() const { return FxFaktorWert; }
    double FyFaktor() const { return FyFaktorWert; }

protected:
    virtual void ZeichneXGitter();
    virtual void ZeichneYGitter();

private:
    void Geaendert();

    double FxMax = 0;
    double FyMax = 0;
    double FxMin = 0;
    double FyMin = 0;
    double FxAchse = 0;
    double FyAchse = 0;
    double FxFaktorWert = 0;
    double FyFaktorWert = 0;
    bool FxGrid = false;
    bool FyGrid = false;
    double FxGridScale = 0;
    double FyGridScale = 0;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
