// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBrush.h"

// Keeps colour and style consistent, calling OnChange after the fields are set and only when
// something differs, and decides which pixels a hatch covers.
void TBrush::Changed() {
    if (OnChange)
        OnChange(this);
}

void TBrush::SetColor(TColor value) {
    // Taken before the fields change. A clear brush counts as changed even for the same colour,
    // since it turns solid.
    const bool changed = value != FColor || FStyle == bsClear;
    FColor = value;
    if (FStyle == bsClear)
        FStyle = bsSolid;
    if (changed)
        Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
    const TColor color = value == bsClear ? clWhite : FColor;
    if (value == FStyle && color == FColor)
        return;
    FStyle = value;
    FColor = color;
    Changed();
}

void TBrush::Assign(const TBrush& source) {
    if (&source == this)
        return;
    const bool changed = FColor != source.FColor || FStyle != source.FStyle;
    FColor = source.FColor;
    FStyle = source.FStyle;
    if (changed)
        Changed();
}

namespace {
// Also holds left of and above the origin: -8 gives 0 and is on a line, -3 gives 5 and is not.
bool OnPeriod(long long v) {
    return ((v % 8) + 8) % 8 == 0;
}
} // namespace

bool IsHatchPixel(TBrushStyle style, int x, int y) {
    // Widened so that the sum and difference of two ints cannot overflow.
    const long long lx = x;
    const long long ly = y;
    switch (style) {
    case bsSolid:
        return true;
    case bsClear:
        return false;
    case bsHorizontal:
        return OnPeriod(ly);
    case bsVertical:
        return OnPeriod(lx);
    case bsFDiagonal:
        return OnPeriod(lx - ly);
    case bsBDiagonal:
        return OnPeriod(lx + ly);
    case bsCross:
        return OnPeriod(lx) || OnPeriod(ly);
    case bsDiagCross:
        return OnPeriod(lx - ly) || OnPeriod(lx + ly);
    }
    return false;
}
