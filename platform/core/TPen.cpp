// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPen.h"

// Holds a pen's attributes, reports changes to its owner and computes the pixel a raster mode
// yields. Setters ignore a value equal to the current one and call OnChange synchronously after
// storing, so the handler already reads the new state. ApplyPenMode depends only on its arguments.
void TPen::Changed() {
    if (OnChange)
        OnChange(this);
}

void TPen::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    Changed();
}

void TPen::SetWidth(int value) {
    // A pen is never thinner than one pixel.
    if (value < 1)
        value = 1;
    if (value == FWidth)
        return;
    FWidth = value;
    Changed();
}

void TPen::SetStyle(TPenStyle value) {
    if (value == FStyle)
        return;
    FStyle = value;
    Changed();
}

void TPen::SetMode(TPenMode value) {
    if (value == FMode)
        return;
    FMode = value;
    Changed();
}

void TPen::Assign(const TPen& source) {
    if (&source == this)
        return;
    // Compared before copying, since afterwards no difference would be left to find. OnChange
    // itself is not copied: the target keeps its own listener.
    const bool changed = FColor != source.FColor || FWidth != source.FWidth || FStyle != source.FStyle ||
                         FMode != source.FMode;
    FColor = source.FColor;
    FWidth = source.FWidth;
    FStyle = source.FStyle;
    FMode = source.FMode;
    if (changed)
        Changed();
}

TColor ApplyPenMode(TPenMode mode, TColor pen, TColor dst) {
    TColor r = pen;
    switch (mode) {
    case pmBlack:
        r = 0;
        break;
    case pmWhite:
        r = 0xFFFFFF;
        break;
    case pmNop:
        r = dst;
        break;
    case pmNot:
        r = ~dst;
        break;
    case pmCopy:
        r = pen;
        break;
    case pmNotCopy:
        r = ~pen;
        break;
    case pmMergePenNot:
        r = pen | ~dst;
        break;
    case pmMaskPenNot:
        r = pen & ~dst;
        break;
    case pmMergeNotPen:
        r = ~pen | dst;
        break;
    case pmMaskNotPen:
        r = ~pen & dst;
        break;
    case pmMerge:
        r = pen | dst;
        break;
    case pmNotMerge:
        r = ~(pen | dst);
        break;
    case pmMask:
        r = pen & dst;
        break;
    case pmNotMask:
        r = ~(pen & dst);
        break;
    // Drawing twice with the same pen restores the pixel: 0x0000FF over 0x00FF00 gives 0x00FFFF,
    // and again gives 0x00FF00.
    case pmXor:
        r = pen ^ dst;
        break;
    case pmNotXor:
        r = ~(pen ^ dst);
        break;
    }
    // The complement also sets the bits above the 24 colour bits. For pmNot, 0x00FF00 becomes
    // 0xFFFF00FF and is cut to 0xFF00FF.
    return r & 0xFFFFFF;
}
