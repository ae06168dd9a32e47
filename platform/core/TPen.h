// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pen a canvas outlines and draws lines with.

#include "Farben.h"

#include <functional>

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Raster operations between the pen colour and the pixel already there.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode value);

    // Copies colour, width, style and mode; notifies once if anything changed.
    void Assign(const TPen& source);

    // Called after an attribute has actually changed.
    std::function<void(void* Sender)> OnChange;

private:
    void Changed();

    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

// The pixel that results from drawing colour pen over dst in the given mode.
TColor ApplyPenMode(TPenMode mode, TColor pen, TColor dst);
