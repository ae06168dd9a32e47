// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both diagram controls are made of: a world range mapped onto the control's area, an owned
// pen and brush, and a painting that fills and frames the area with them and takes the scale of the
// moment. The two differ in what an accepted range change sets off and in what they draw on top.

#include "TBrush.h"
#include "TGraphicControl.h"
#include "TPen.h"
#include "Weltabbildung.h"

#include <cstdint>
#include <memory>

class TMyDiagrammflaeche : public TGraphicControl {
public:
    ~TMyDiagrammflaeche() override;

    double xMax() const { return FAbbildung.xMax(); }
    double yMax() const { return FAbbildung.yMax(); }
    double xMin() const { return FAbbildung.xMin(); }
    double yMin() const { return FAbbildung.yMin(); }
    // A value that would empty the range, or that is already set, is refused and changes nothing.
    virtual void SetxMax(double x);
    virtual void SetyMax(double y);
    virtual void SetxMin(double x);
    virtual void SetyMin(double y);

    TPen& Pen() { return *FPen; }
    void SetPen(const TPen& p);
    TBrush& Brush() { return *FBrush; }
    void SetBrush(const TBrush& b);

    void StyleChanged(void* Sender);
    void Paint() override;

    // Pixel of a world coordinate, with the factors of the last painting.
    std::int32_t XPixel(double x) const { return FAbbildung.XPixel(x); }
    std::int32_t YPixel(double y) const { return FAbbildung.YPixel(y, Height()); }

    double FxFaktor() const { return FAbbildung.xFaktor(); }
    double FyFaktor() const { return FAbbildung.yFaktor(); }

protected:
    // 200 x 100 pixels showing [-1, 1] x [-1, 1]; faktor stands for both scale factors until the first
    // painting.
    explicit TMyDiagrammflaeche(double faktor);
    // Called after every accepted change of the range; a control may call it for its own properties too.
    virtual void Geaendert() = 0;
    // From world point to world point with the pen the canvas holds at the moment.
    void Strecke(double x1, double y1, double x2, double y2);

private:
    void Gemeldet(bool angenommen);

    Weltabbildung FAbbildung;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
