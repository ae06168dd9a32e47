// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The brush a canvas fills with.

#include "Farben.h"

#include <functional>

// Hatches have a period of 8 pixels, counted from the panel's top-left corner (the hatch origin):
// bsHorizontal y % 8 == 0, bsVertical x % 8 == 0, bsFDiagonal (x - y) % 8 == 0 (falling from left to
// right), bsBDiagonal (x + y) % 8 == 0 (rising), bsCross and bsDiagCross the unions.
enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TBrush {
public:
    TColor Color() const { return FColor; }
    // A colour given to a clear brush makes it solid.
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    // Making the brush clear resets its colour to white.
    void SetStyle(TBrushStyle value);

    // Copies colour and style as they are; notifies once if anything changed.
    void Assign(const TBrush& source);

    std::function<void(void* Sender)> OnChange;

private:
    void Changed();

    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// Whether pixel (x, y), in hatch-origin coordinates, lies on a hatch line of the style.
bool IsHatchPixel(TBrushStyle style, int x, int y);
