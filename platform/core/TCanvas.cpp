// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"

#include "Backend.h"

#include <algorithm>
#include <cstdlib>

namespace {

// LineTo multiplies two coordinate differences, each up to about 2^32 even unscaled, which does
// not fit 64 bits.
__extension__ using Int128 = __int128;

// Dash patterns of the pen styles, in pixels along the major direction: on, off, on, off ...
bool PatternOn(TPenStyle style, long long step) {
    // Finds the dash that holds step after folding it into one period. For 18 on, 6 off: step 20
    // leaves 2 after the first dash and is off, step 24 folds to 0 and is on. The step must not be
    // negative.
    auto in = [step](std::initializer_list<int> pattern) {
        int period = 0;
        for (int len : pattern)
            period += len;
        long long pos = step % period;
        bool on = true;
        for (int len : pattern) {
            if (pos < len)
                return on;
            pos -= len;
            on = !on;
        }
        return on;
    };
    switch (style) {
    case psDash:
        return in({18, 6});
    case psDot:
        return in({3, 3});
    case psDashDot:
        return in({9, 6, 3, 6});
    case psDashDotDot:
        return in({9, 3, 3, 3, 3, 3});
    case psClear:
        return false;
    case psSolid:
    case psInsideFrame:
        return true;
    }
    return true;
}

} // namespace

TCanvas::TCanvas() = default;

// Origin and clip come in unscaled pixels, the clip relative to the image and not to the origin.
// The image is only pointed to, so it must live until the next call. A null image leaves an empty
// clip.
void TCanvas::SetTarget(TBild* image, TPoint origin, const TRegion& clip, int scale) {
    FImage = image;
    Fn = std::max(scale, 1);
    FOrigin = origin;
    // Cutting the clip to the image is what keeps the pixel loops inside its memory, as they check
    // against the clip alone. Fn must be set before this.
    FClip = image ? clip.Scaled(Fn).Intersected(image->Rect()) : TRegion();
    FClipBox = FClip.BoundingRect();
}

// In image pixels. Scaled, a width of 0 counts as 1, so the thinnest pen still fills a whole
// block; unscaled it is passed on and StampPen draws one pixel.
int TCanvas::PenWidth() const {
    return Fn == 1 ? FPen.Width() : Fn * std::max(FPen.Width(), 1);
}

// The bounding box rejects most misses cheaply, and when the region is a single rectangle it is
// also the whole answer.
bool TCanvas::Visible(long long x, long long y) const {
    if (x < FClipBox.Left() || x > FClipBox.Right() || y < FClipBox.Top() || y > FClipBox.Bottom())
        return false;
    if (FClip.Rects().size() == 1)
        return true;
    for (const TRect& r : FClip)
        if (x >= r.Left() && x <= r.Right() && y >= r.Top() && y <= r.Bottom())
            return true;
    return false;
}

void TCanvas::PutPixel(long long x, long long y, TColor color, TPenMode mode) {
    if (!FImage || !Visible(x, y))
        return;
    std::uint32_t* line = FImage->ScanLine(int(y));
    line[x] = 0xFF000000u | ApplyPenMode(mode, color, line[x] & 0xFFFFFFu);
}

// Pens wider than one pixel are drawn as a square stamp centred on each pixel of the line.
void TCanvas::StampPen(long long x, long long y) {
    const int w = PenWidth();
    if (w <= 1) {
        PutPixel(x, y, FPen.Color(), FPen.Mode());
        return;
    }
    // An odd width is centred: 3 covers x - 1 to x + 1. An even one reaches further right and
    // down: 4 covers x - 1 to x + 2.
    const long long x0 = x - (w - 1) / 2;
    const long long y0 = y - (w - 1) / 2;
    for (long long yy = y0; yy < y0 + w; ++yy)
        for (long long xx = x0; xx < x0 + w; ++xx)
            PutPixel(xx, yy, FPen.Color(), FPen.Mode());
}

// Takes image pixels with right and bottom exclusive, while the clip box's own edges are
// inclusive, hence the + 1. It reports an enclosing rectangle, not the exact pixels, and stays
// silent when nothing is left after clipping.
void TCanvas::Drawn(long long left, long long top, long long right, long long bottom) {
    if (!OnDrawn || right <= left || bottom <= top)
        return;
    const long long l = std::max<long long>(left, FClipBox.Left());
    const long long t = std::max<long long>(top, FClipBox.Top());
    const long long r = std::min<long long>(right, FClipBox.Right() + 1LL);
    const long long b = std::min<long long>(bottom, FClipBox.Bottom() + 1LL);
    if (r > l && b > t)
        OnDrawn(TRect(int(l), int(t), int(r - l), int(b - t)));
}

void TCanvas::FillImageRect(long long left, long long top, long long right, long long bottom, TPenMode mode) {
    const TBrushStyle style = FBrush.Style();
    if (!FImage || style == bsClear || right <= left || bottom <= top)
        return;
    const TColor color = FBrush.Color();
    // Intersecting with each clip rectangle first spares a visibility test per pixel.
    for (const TRect& c : FClip) {
        const long long l = std::max<long long>(left, c.Left());
        const long long t = std::max<long long>(top, c.Top());
        const long long r = std::min<long long>(right, c.Right() + 1LL);
        const long long b = std::min<long long>(bottom, c.Bottom() + 1LL);
        for (long long y = t; y < b; ++y) {
            std::uint32_t* line = FImage->ScanLine(int(y));
            // Dividing by Fn makes the hatch grow with the image: at scale 2 columns 16 and 17
            // both count as column 8 and lie on a vertical line. Pixels between the hatch lines
            // keep their colour.
            for (long long x = l; x < r; ++x)
                if (IsHatchPixel(style, int(x / Fn), int(y / Fn)))
                    line[x] = 0xFF000000u | ApplyPenMode(mode, color, line[x] & 0xFFFFFFu);
        }
    }
    Drawn(left, top, right, bottom);
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = TPoint{x, y};
}

// Step i along the major direction moves the minor coordinate by round(i * minor / major), exact
// halves rounding towards the start point. Horizontal, vertical and 45-degree lines are exact. Scaled,
// the walk runs between the middles of the end pixels' blocks and stops a block before the end, so
// that an upright or level line covers just the blocks of its pixels.
void TCanvas::LineTo(int x, int y) {
    const long long x0 = Middle(static_cast<long long>(FPenPos.X) + FOrigin.X);
    const long long y0 = Middle(static_cast<long long>(FPenPos.Y) + FOrigin.Y);
    const long long x1 = Middle(static_cast<long long>(x) + FOrigin.X);
    const long long y1 = Middle(static_cast<long long>(y) + FOrigin.Y);
    // The pen moves even when nothing can be drawn, so the next LineTo starts from the right
    // point. It is kept unscaled and without the origin.
    FPenPos = TPoint{x, y};
    if (!FImage || FPen.Style() == psClear || FClip.IsEmpty())
        return;

    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long aMajor = xMajor ? adx : ady;
    const long long aMinor = xMajor ? ady : adx;
    if (aMajor == 0)
        return;
    const long long sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;

    // Only the steps whose major coordinate can reach the clip box are walked, so lines to points
    // far outside cost no more than lines inside.
    const int w = PenWidth();
    // Widened by the pen width, because a stamp centred outside the box can still reach into it.
    const long long lo = (xMajor ? FClipBox.Left() : FClipBox.Top()) - static_cast<long long>(w);
    const long long hi = (xMajor ? FClipBox.Right() : FClipBox.Bottom()) + static_cast<long long>(w);
    // A line parallel to an edge of the box and outside it has nothing to draw.
    const long long minorLo = (xMajor ? FClipBox.Top() : FClipBox.Left()) - static_cast<long long>(w);
    const long long minorHi = (xMajor ? FClipBox.Bottom() : FClipBox.Right()) + static_cast<long long>(w);
    if (aMinor == 0 && (minor0 < minorLo || minor0 > minorHi))
        return;
    // Turns the range of coordinates into a range of steps from the start. With lo = -1 and hi =
    // 100, a line going right from -1000 begins at step 999, and one going left from 500 at step
    // 400. Steps still count from the line's start, so clipping does not shift the dashes.
    long long from = sMajor > 0 ? lo - major0 : major0 - hi;
    long long to = sMajor > 0 ? hi - major0 : major0 - lo;
    from = std::max<long long>(from, 0);
    // Leaves out the end point: unscaled, a line from 0 to 10 draws 0 to 9, and a line continued
    // from there does not draw the joint twice.
    to = std::min<long long>(to, aMajor - Fn);

    for (long long i = from; i <= to; ++i) {
        // Scaled, the pen's stamp reaches into the next block: only where both are on.
        if (!PatternOn(FPen.Style(), i / Fn) || !PatternOn(FPen.Style(), (i + Fn - 1) / Fn))
            continue;
        // Adding aMajor - 1 instead of aMajor is what sends exact halves back to the start. With
        // major 4 and minor 2, step 1 is 0.5 and gives 7 / 8 = 0, step 2 gives 11 / 8 = 1, step 3
        // is 1.5 and gives 15 / 8 = 1.
        const Int128 num = Int128(2) * i * aMinor + aMajor - 1;
        const long long m = static_cast<long long>(num / (Int128(2) * aMajor));
        const long long maj = major0 + sMajor * i;
        const long long mnr = minor0 + sMinor * m;
        StampPen(xMajor ? maj : mnr, xMajor ? mnr : maj);
    }
    Drawn(std::min(x0, x1) - w, std::min(y0, y1) - w, std::max(x0, x1) + w + 1, std::max(y0, y1) + w + 1);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!FImage || FClip.IsEmpty())
        return;
    // The corners may come in any order. The larger coordinates are exclusive, so the outline's
    // last column is r - 1 and its last row b - 1.
    const long long l = static_cast<long long>(std::min(x1, x2)) + FOrigin.X;
    const long long r = static_cast<long long>(std::max(x1, x2)) + FOrigin.X;
    const long long t = static_cast<long long>(std::min(y1, y2)) + FOrigin.Y;
    const long long b = static_cast<long long>(std::max(y1, y2)) + FOrigin.Y;
    if (r <= l || b <= t)
        return;

    // Without an outline the brush takes the border pixels too.
    if (FPen.Style() == psClear) {
        FillImageRect(Fn * l, Fn * t, Fn * r, Fn * b, FPen.Mode());
        return;
    }
    // Filled before the outline, so that a wide pen's inner half lies on top of the brush. The
    // fill follows the pen's mode as well.
    FillImageRect(Fn * (l + 1), Fn * (t + 1), Fn * (r - 1), Fn * (b - 1), FPen.Mode());

    // The outline: each pixel (each block, scaled) once, walked only where the clip box can be reached.
    const int w = PenWidth();
    // The pen's reach in blocks, rounded up generously: at scale 2 a pen of width 3 has w = 6 and
    // gives 4.
    const long long rand = w / Fn + 1;
    const long long cl = std::max<long long>(l, FClipBox.Left() / Fn - rand);
    const long long cr = std::min<long long>(r - 1, FClipBox.Right() / Fn + rand);
    // The sides leave out the top and bottom rows, whose corners the loop over x has already
    // stamped.
    const long long ct = std::max<long long>(t + 1, FClipBox.Top() / Fn - rand);
    const long long cb = std::min<long long>(b - 2, FClipBox.Bottom() / Fn + rand);
    for (long long x = cl; x <= cr; ++x) {
        StampPen(Middle(x), Middle(t));
        // In a rectangle one pixel high, top and bottom are the same row, which must not be
        // stamped twice.
        if (b - 1 != t)
            StampPen(Middle(x), Middle(b - 1));
    }
    for (long long y = ct; y <= cb; ++y) {
        StampPen(Middle(l), Middle(y));
        if (r - 1 != l)
            StampPen(Middle(r - 1), Middle(y));
    }
    Drawn(Fn * l - w, Fn * t - w, Fn * r + w, Fn * b + w);
}

// Uses the brush alone and overwrites, whatever the pen's style and mode.
void TCanvas::FillRect(const TRect& rect) {
    const TRect n = rect.Normalized();
    const long long l = static_cast<long long>(n.Left()) + FOrigin.X;
    const long long t = static_cast<long long>(n.Top()) + FOrigin.Y;
    FillImageRect(Fn * l, Fn * t, Fn * (l + n.Width()), Fn * (t + n.Height()), pmCopy);
}

int TCanvas::TextWidth(const std::string& text) const {
    const platform::Integration* backend = platform::Current();
    return backend ? backend->Text().Width(FFont, text) : 0;
}

int TCanvas::TextHeight(const std::string&) const {
    const platform::Integration* backend = platform::Current();
    return backend ? backend->Text().Height(FFont) : 0;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    // Text ends with the pen at its right edge, on the same y, even without a target. The width is
    // the unscaled one.
    FPenPos = TPoint{x + w, y};
    const platform::Integration* backend = platform::Current();
    if (!FImage || FClip.IsEmpty() || !backend)
        return;
    const long long X = Fn * (static_cast<long long>(x) + FOrigin.X);
    const long long Y = Fn * (static_cast<long long>(y) + FOrigin.Y);
    const long long W = static_cast<long long>(Fn) * w;
    const long long H = static_cast<long long>(Fn) * h;
    // The background behind text is solid even for a hatched brush, so the style is switched for
    // this one fill and then put back.
    if (FBrush.Style() != bsClear) {
        const TBrush saved = FBrush;
        FBrush.SetStyle(bsSolid);
        FillImageRect(X, Y, X + W, Y + H, pmCopy);
        FBrush = saved;
    }
    if (Fn == 1) {
        backend->Text().Draw(*FImage, FClip, int(X), int(Y), FFont, text);
    } else {
        // The glyphs are drawn from a larger font instead of being stretched, while position and
        // background still follow the unscaled measurements.
        TFont gross = FFont;
        gross.SetHeight(Fn * FFont.Height());
        backend->Text().Draw(*FImage, FClip, int(X), int(Y), gross, text);
    }
    Drawn(X, Y, X + W, Y + H);
}

void TCanvas::Draw(int x, int y, const TBild& picture) {
    if (picture.IsNull())
        return;
    const long long X = Fn * (static_cast<long long>(x) + FOrigin.X);
    const long long Y = Fn * (static_cast<long long>(y) + FOrigin.Y);
    if (Fn == 1)
        DrawImagePixels(X, Y, picture);
    else
        DrawImagePixels(X, Y, picture.Scaled(Fn * picture.Width(), Fn * picture.Height()));
}

void TCanvas::DrawImagePixels(long long X, long long Y, const TBild& picture) {
    if (!FImage || FClip.IsEmpty() || picture.IsNull())
        return;
    for (const TRect& c : FClip) {
        // The limits also keep the picture's indices in range: with X = -3 and a clip starting at
        // 0, reading begins at the picture's column 3.
        const long long l = std::max<long long>(X, c.Left());
        const long long t = std::max<long long>(Y, c.Top());
        const long long r = std::min<long long>(X + picture.Width(), c.Right() + 1LL);
        const long long b = std::min<long long>(Y + picture.Height(), c.Bottom() + 1LL);
        for (long long yy = t; yy < b; ++yy) {
            const std::uint32_t* quelle = picture.ScanLine(int(yy - Y));
            std::uint32_t* ziel = FImage->ScanLine(int(yy));
            for (long long xx = l; xx < r; ++xx)
                ziel[xx] =
                    picture.HasAlpha() ? Mische(quelle[xx - X], ziel[xx]) : (0xFF000000u | quelle[xx - X]);
        }
    }
    Drawn(X, Y, X + picture.Width(), Y + picture.Height());
}

void TCanvas::StretchDraw(const TRect& rect, const TBild& picture) {
    if (picture.IsNull() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const TRect ziel = rect.Scaled(Fn);
    // rect is already scaled, so the origin must be scaled before it is added.
    const long long X = ziel.Left() + static_cast<long long>(Fn) * FOrigin.X;
    const long long Y = ziel.Top() + static_cast<long long>(Fn) * FOrigin.Y;
    // Scaled once, straight to the image's size, so that it is as sharp as the image allows.
    if (picture.Size() == ziel.Size())
        DrawImagePixels(X, Y, picture);
    else
        DrawImagePixels(X, Y, picture.Scaled(ziel.Width(), ziel.Height()));
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!FImage)
        return clBlack;
    // Scaled, this reads the top-left pixel of the block. Only the image's edges count, not the
    // clip.
    const long long px = Fn * (static_cast<long long>(x) + FOrigin.X);
    const long long py = Fn * (static_cast<long long>(y) + FOrigin.Y);
    if (px < 0 || py < 0 || px >= FImage->Width() || py >= FImage->Height())
        return clBlack;
    return FImage->Color(int(px), int(py));
}
