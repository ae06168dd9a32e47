// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over the pixels of an image, with one set of pixel rules for every backend:
// lines leave out their end pixel, rectangles leave out their right and bottom edge, hatched
// brushes paint only their hatch lines. Everything but the glyphs of text is rasterised here.

#include "Farben.h"
#include "Geometrie.h"
#include "TBild.h"
#include "TBrush.h"
#include "TFont.h"
#include "TPen.h"

#include <functional>
#include <string>
#include <vector>

class TCanvas {
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y) without (x, y) itself, then moves the pen there.
    void LineTo(int x, int y);
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint p) { FPenPos = p; }

    // Outlines with the pen and fills the inside with the brush; the corners may come in any
    // order, and the right column and bottom row are left out.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills the rectangle with the brush, ignoring the pen.
    void FillRect(const TRect& r);

    // Text in Font at (x, y) as its top-left corner; on the brush colour unless the brush is clear.
    // Without a backend there are no glyphs, and text has no extent.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Opaque picture pixels replace what is there, transparent ones leave it, others blend.
    void Draw(int x, int y, const TBild& picture);
    // Scales the picture to r without keeping proportions and without smoothing.
    void StretchDraw(const TRect& r, const TBild& picture);

    // The pixel at (x, y), or clBlack outside the image.
    TColor Pixel(int x, int y) const;

    // Where drawing goes: image (may be null: then nothing is drawn), the canvas origin in image
    // coordinates and the clip region in image coordinates. Hatches are aligned to image (0, 0).
    // At a scale n above 1 the image holds n x n of its pixels for each pixel the coordinates name
    // (origin and clip included): a line is drawn n times as long between the middles of its end
    // pixels' blocks with a pen n times as wide, rectangles and fills cover whole blocks, hatches are
    // enlarged, text is set n times as large and pictures are enlarged without smoothing. So lines stay
    // sharp on a dense screen, and at n = 1 nothing differs.
    void SetTarget(TBild* image, TPoint origin, const TRegion& clip, int scale = 1);
    TPoint Origin() const { return FOrigin; }
    // In image pixels.
    TRect ClipBox() const { return FClipBox; }
    int Scale() const { return Fn; }

    // Told the image rectangle (in image pixels) that a drawing operation may have changed.
    std::function<void(const TRect& changed)> OnDrawn;

private:
    bool Visible(long long x, long long y) const;
    void PutPixel(long long x, long long y, TColor color, TPenMode mode);
    // The pen's width in image pixels.
    int PenWidth() const;
    // The image pixel a pen is centred on for a pixel the coordinates name.
    long long Middle(long long v) const { return Fn * v + (Fn - 1) / 2; }
    void StampPen(long long x, long long y);
    void FillImageRect(long long left, long long top, long long right, long long bottom, TPenMode mode);
    // The picture's pixels as they are, its top left corner at (X, Y) of the image.
    void DrawImagePixels(long long X, long long Y, const TBild& picture);
    void Drawn(long long left, long long top, long long right, long long bottom);

    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TPoint FPenPos;

    TBild* FImage = nullptr;
    int Fn = 1;
    TPoint FOrigin;
    TRegion FClip;
    TRect FClipBox;
};
