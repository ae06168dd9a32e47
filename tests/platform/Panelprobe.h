// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the panel tests share: their panel's look and a graphic control to paint on it.

#include "TGraphicControl.h"
#include "TPanel.h"

// Paints its whole rectangle in one colour and counts its paintings.
class Block : public TGraphicControl {
public:
    Block(TPanel* parent, TRect r, TColor color) : TGraphicControl(parent), FColor(color) {
        SetBounds(r.Left(), r.Top(), r.Width(), r.Height());
    }
    void Paint() override {
        ++Paints;
        Canvas().Brush().SetColor(FColor);
        Canvas().FillRect(TRect(0, 0, Width(), Height()));
    }
    int Paints = 0;

private:
    TColor FColor;
};

// 60 x 40 pixels, money green, without bevel.
inline void RichteTestpanelEin(TPanel& panel) {
    panel.SetBounds(0, 0, 60, 40);
    panel.SetColor(clMoneyGreen);
    panel.SetBevelRaised(false);
}
