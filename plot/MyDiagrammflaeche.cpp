// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyDiagrammflaeche.h"

// Keeps the range, pen and brush that the diagram controls share. An accepted range change passes
// through Gemeldet to the derived class's Geaendert, while the pixel factors change only in Paint.
// The constructor sets the range on FAbbildung directly, because Geaendert is pure virtual and
// can't be called during construction.
TMyDiagrammflaeche::TMyDiagrammflaeche(double faktor)
    : TGraphicControl(nullptr), FAbbildung(faktor), FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()) {
    SetWidth(200);
    SetHeight(100);
    // From the zero fields each end is accepted: [-1, 1] x [-1, 1]. There is no parent yet, so there
    // is nobody to tell.
    FAbbildung.SetxMax(1);
    FAbbildung.SetyMax(1);
    FAbbildung.SetxMin(-1);
    FAbbildung.SetyMin(-1);
}

void TMyDiagrammflaeche::Gemeldet(bool angenommen) {
    if (angenommen)
        Geaendert();
}

TMyDiagrammflaeche::~TMyDiagrammflaeche() {
    FPen.reset();
    FBrush.reset();
}

void TMyDiagrammflaeche::SetxMax(double x) {
    Gemeldet(FAbbildung.SetxMax(x));
}

void TMyDiagrammflaeche::SetyMax(double y) {
    Gemeldet(FAbbildung.SetyMax(y));
}

void TMyDiagrammflaeche::SetxMin(double x) {
    Gemeldet(FAbbildung.SetxMin(x));
}

void TMyDiagrammflaeche::SetyMin(double y) {
    Gemeldet(FAbbildung.SetyMin(y));
}

void TMyDiagrammflaeche::SetPen(const TPen& p) {
    FPen->Assign(p);
}

void TMyDiagrammflaeche::SetBrush(const TBrush& b) {
    FBrush->Assign(b);
}

// Runs only where a control hooks it to OnChange, as TMyKoordinatensystem does.
void TMyDiagrammflaeche::StyleChanged(void*) {
    Invalidate();
}

void TMyDiagrammflaeche::Paint() {
    TCanvas& c = Canvas();
    c.Pen().Assign(*FPen);
    c.Brush().Assign(*FBrush);
    c.Rectangle(0, 0, Width(), Height());
    // At 200 pixels and [-1, 1], xFaktor becomes (200 - 20) / 2 = 90, so x = 0 falls on pixel 100.
    FAbbildung.Skaliere(Width(), Height());
}

void TMyDiagrammflaeche::Strecke(double x1, double y1, double x2, double y2) {
    TCanvas& c = Canvas();
    c.MoveTo(XPixel(x1), YPixel(y1));
    c.LineTo(XPixel(x2), YPixel(y2));
}
