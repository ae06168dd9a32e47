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

// Each pixel of an image as an n x n block: a panel's picture at scale 1 as a scale of n would show it
// where nothing is slanted.
inline TBild Vergroessert(const TBild& bild, int n) {
    TBild gross(n * bild.Width(), n * bild.Height());
    for (int y = 0; y < gross.Height(); ++y)
        for (int x = 0; x < gross.Width(); ++x)
            gross.SetPixel(x, y, bild.Pixel(x / n, y / n));
    return gross;
}
