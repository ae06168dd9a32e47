// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

// Holds a picture and draws it when painted, stretched or at its own size.
TImage::TImage(TPanel* parent) : TGraphicControl(parent) {}

void TImage::SetPicture(const TBild& value) {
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
    if (FPicture.IsNull())
        return;
    // This canvas clips to the control: a picture 50 wide in a control 30 wide loses its right 20
    // columns.
    TCanvas& c = Canvas();
    if (FStretch)
        c.StretchDraw(TRect(0, 0, Width(), Height()), FPicture);
    else
        c.Draw(0, 0, FPicture);
}
