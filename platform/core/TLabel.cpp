// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include "TPanel.h"

// Paints a caption at the control's top-left corner, over a filled ground unless transparent. The
// setters store a value and mark the control for repainting; Paint later reads the stored values.
TLabel::TLabel(TPanel* parent) : TGraphicControl(parent) {}

void TLabel::SetCaption(const std::string& value) {
    if (value == FCaption)
        return;
    FCaption = value;
    Invalidate();
}

void TLabel::SetFont(const TFont& value) {
    FFont = value;
    Invalidate();
}

void TLabel::SetFontColor(TColor value) {
    if (value == FFont.Color())
        return;
    FFont.SetColor(value);
    Invalidate();
}

TColor TLabel::Color() const {
    // The panel's colour is read at each call, not copied, so painting uses its current one.
    if (FParentColor && Parent())
        return Parent()->Color();
    return FColor;
}

void TLabel::SetColor(TColor value) {
    FParentColor = false;
    if (value == FColor)
        return;
    FColor = value;
    Invalidate();
}

void TLabel::SetTransparent(bool value) {
    if (value == FTransparent)
        return;
    FTransparent = value;
    Invalidate();
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    if (!FTransparent) {
        c.Brush().SetColor(Color());
        c.Brush().SetStyle(bsSolid);
        c.FillRect(TRect(0, 0, Width(), Height()));
    }
    // The ground is already filled or meant to show through, so the text must not paint its own.
    c.Brush().SetStyle(bsClear);
    c.Font() = FFont;
    c.TextOut(0, 0, FCaption);
}
