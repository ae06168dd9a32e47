/*
 * The setters store the new state and ask for a repaint; Paint draws from the control's top-left
 * corner, or nothing while the picture is null.
 */
#include "TImage.h"

TImage::TImage(TPanel* parent) : TGraphicControl(parent) {}

void TImage::SetPicture(const QImage& value) {
    FPicture = value;
    Invalidate();
}

void TImage::SetStretch(bool value) {
    if (value == FStretch)
        return;
    FStretch = value;
    Invalidate();
}

void TImage::Paint() {
    if (FPicture.isNull())
        return;
    TCanvas& c = Canvas();
    if (FStretch)
        c.StretchDraw(QRect(0, 0, Width(), Height()), FPicture);
    else
        c.Draw(0, 0, FPicture);
}
