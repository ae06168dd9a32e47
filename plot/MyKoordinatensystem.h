// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background of a diagram: an area filled with the brush and framed with the pen, an x and a
// y axis with arrow heads, and optional grids, all painted from the properties. Every accepted
// change of a property, the pen or the brush repaints it.

#include "MyDiagrammflaeche.h"

#include <cstdint>

class TMyKoordinatensystem : public TMyDiagrammflaeche {
public:
    // The parent is joined last, so setting up the defaults repaints nothing; the first painting
    // comes when the control is on its panel with all its properties.
    explicit TMyKoordinatensystem(TPanel* parent = nullptr);

    // World y of the x axis, world x of the y axis.
    double xAchse() const { return FxAchse; }
    double yAchse() const { return FyAchse; }
    bool xGrid() const { return FxGrid; }
    bool yGrid() const { return FyGrid; }
    double xGridScale() const { return FxGridScale; }
    double yGridScale() const { return FyGridScale; }

    // Refused values change nothing; accepted ones, the range's included, are stored, then Update,
    // then Invalidate.
    // Accepted within [xMin, xMax] for xAchse and [yMin, yMax] for yAchse, ends included.
    virtual void SetxAchse(double v);
    virtual void SetyAchse(double v);
    virtual void SetxGrid(bool b);
    virtual void SetyGrid(bool b);
    // A step must be positive and below half the range; the same step again is accepted.
    virtual void SetxGridScale(double s);
    virtual void SetyGridScale(double s);

    void Paint() override;

    // World x of grid line k of the x grid (k = 0 at the origin), world y of line k of the y grid.
    double xGitterlinie(std::int64_t k) const;
    double yGitterlinie(std::int64_t k) const;
    // With the pen the canvas holds at the moment.
    void Linie(double x1, double y1, double x2, double y2) { Strecke(x1, y1, x2, y2); }

protected:
    void Geaendert() override;
    virtual void ZeichneXGitter();
    virtual void ZeichneYGitter();

private:
    void Pfeilspitze(std::int32_t x, std::int32_t y, std::int32_t dx1, std::int32_t dy1, std::int32_t dx2,
                     std::int32_t dy2);

    double FxAchse = 0;
    double FyAchse = 0;
    bool FxGrid = false;
    bool FyGrid = false;
    double FxGridScale = 0;
    double FyGridScale = 0;
};
