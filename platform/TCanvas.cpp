/*
 * Draws lines, rectangles, text and pictures into a QImage with pen, brush and font, clipped to a
 * region. SetTarget has to come first: it stores the image, the origin and the clip that the
 * drawing methods share, and without an image they paint nothing. Callers pass logical
 * coordinates, to which the origin is added once. Lines and outlines then go through StampPen to
 * PutPixel, fills through FillImageRect, text and pictures through a QPainter. Each path ends in
 * Drawn, which reports the touched area to OnDrawn.
 */
#include "TCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Differences of shifted int coordinates can reach about 2^33, so the product 2 * i * aMinor in
// LineTo can need some 67 bits, more than long long holds.
__extension__ using Int128 = __int128;

// Dash patterns of the pen styles, in pixels along the major direction: on, off, on, off ...
bool PatternOn(TPenStyle style, long long step) {
    // Walks the run lengths, flipping on and off after each. For psDashDot the period is 24: step
    // 20 passes 9, 6 and 3, leaving 2 inside the last run of 6, which is off. Steps must not be
    // negative; LineTo starts at 0 or later.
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

// The clip is in image coordinates and is not moved by the origin. Intersecting it with the image
// rectangle is what keeps the direct scan line writes inside the buffer. Those writes treat a
// pixel as a QRgb, so the image needs a 32-bit format, and it must outlive its use here because
// just the pointer is stored.
void TCanvas::SetTarget(QImage* image, QPoint origin, const QRegion& clip) {
    FImage = image;
    FOrigin = origin;
    FClip = image ? clip.intersected(image->rect()) : QRegion();
    FClipRects.assign(FClip.begin(), FClip.end());
    FClipBox = FClip.boundingRect();
}

bool TCanvas::Visible(long long x, long long y) const {
    if (x < FClipBox.left() || x > FClipBox.right() || y < FClipBox.top() || y > FClipBox.bottom())
        return false;
    // With a single rectangle the bounding box is the region itself, so the test above has already
    // decided. An empty region fails that test, since its box has right < left.
    if (FClipRects.size() == 1)
        return true;
    for (const QRect& r : FClipRects)
        if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom())
            return true;
    return false;
}

void TCanvas::PutPixel(long long x, long long y, TColor color, TPenMode mode) {
    if (!FImage || !Visible(x, y))
        return;
    auto* line = reinterpret_cast<QRgb*>(FImage->scanLine(int(y)));
    line[x] = 0xFF000000u | ApplyPenMode(mode, color, ToTColor(line[x]));
}

// Pens wider than one pixel are drawn as a square stamp centred on each pixel of the line.
void TCanvas::StampPen(long long x, long long y) {
    const int w = FPen.Width();
    if (w <= 1) {
        PutPixel(x, y, FPen.Color(), FPen.Mode());
        return;
    }
    // An even width reaches one pixel further right and down: width 4 covers x - 1 to x + 2.
    const long long x0 = x - (w - 1) / 2;
    const long long y0 = y - (w - 1) / 2;
    for (long long yy = y0; yy < y0 + w; ++yy)
        for (long long xx = x0; xx < x0 + w; ++xx)
            PutPixel(xx, yy, FPen.Color(), FPen.Mode());
}

// Right and bottom are exclusive here, while QRect::right() and bottom() name the last pixel
// inside, hence the + 1 below. The area is cut to the clip's bounding box, not to its single
// rectangles, so it may include pixels that were not painted.
void TCanvas::Drawn(long long left, long long top, long long right, long long bottom) {
    if (!OnDrawn || right <= left || bottom <= top)
        return;
    const long long l = std::max<long long>(left, FClipBox.left());
    const long long t = std::max<long long>(top, FClipBox.top());
    const long long r = std::min<long long>(right, FClipBox.right() + 1LL);
    const long long b = std::min<long long>(bottom, FClipBox.bottom() + 1LL);
    if (r > l && b > t)
        OnDrawn(QRect(int(l), int(t), int(r - l), int(b - t)));
}

void TCanvas::FillImageRect(long long left, long long top, long long right, long long bottom, TPenMode mode) {
    const TBrushStyle style = FBrush.Style();
    if (!FImage || style == bsClear || right <= left || bottom <= top)
        return;
    const TColor color = FBrush.Color();
    // The rectangles of a QRegion do not overlap, so each pixel is combined once. A mode that
    // depends on the old pixel would give a different result if it were applied twice.
    for (const QRect& c : FClipRects) {
        const long long l = std::max<long long>(left, c.left());
        const long long t = std::max<long long>(top, c.top());
        const long long r = std::min<long long>(right, c.right() + 1LL);
        const long long b = std::min<long long>(bottom, c.bottom() + 1LL);
        for (long long y = t; y < b; ++y) {
            auto* line = reinterpret_cast<QRgb*>(FImage->scanLine(int(y)));
            // The hatch test gets image coordinates, not offsets from the rectangle, so the
            // pattern does not depend on where a fill starts or how it is clipped.
            for (long long x = l; x < r; ++x)
                if (IsHatchPixel(style, int(x), int(y)))
                    line[x] = 0xFF000000u | ApplyPenMode(mode, color, ToTColor(line[x]));
        }
    }
    Drawn(left, top, right, bottom);
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = QPoint(x, y);
}

// Step i along the major direction moves the minor coordinate by round(i * minor / major), exact
// halves rounding towards the start point. Horizontal, vertical and 45-degree lines are exact.
void TCanvas::LineTo(int x, int y) {
    const long long x0 = static_cast<long long>(FPenPos.x()) + FOrigin.x();
    const long long y0 = static_cast<long long>(FPenPos.y()) + FOrigin.y();
    const long long x1 = static_cast<long long>(x) + FOrigin.x();
    const long long y1 = static_cast<long long>(y) + FOrigin.y();
    // Moved before the early returns, so a chain of LineTo calls continues from the right point
    // even when a segment paints nothing.
    FPenPos = QPoint(x, y);
    if (!FImage || FPen.Style() == psClear || FClipRects.empty())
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
    const int w = FPen.Width();
    // The margin of one pen width keeps steps whose centre lies outside the box but whose stamp
    // still reaches into it.
    const long long lo = (xMajor ? FClipBox.left() : FClipBox.top()) - static_cast<long long>(w);
    const long long hi = (xMajor ? FClipBox.right() : FClipBox.bottom()) + static_cast<long long>(w);
    // A line parallel to an edge of the box and outside it has nothing to draw.
    const long long minorLo = (xMajor ? FClipBox.top() : FClipBox.left()) - static_cast<long long>(w);
    const long long minorHi = (xMajor ? FClipBox.bottom() : FClipBox.right()) + static_cast<long long>(w);
    if (aMinor == 0 && (minor0 < minorLo || minor0 > minorHi))
        return;
    // Solves lo <= major0 + sMajor * i <= hi for i. Going left from 10 with lo = -1 and hi = 100
    // gives -90 to 11, and the lower end is then raised to 0.
    long long from = sMajor > 0 ? lo - major0 : major0 - hi;
    long long to = sMajor > 0 ? hi - major0 : major0 - lo;
    from = std::max<long long>(from, 0);
    // The end point stays undrawn, so joined segments do not paint their common point twice.
    to = std::min<long long>(to, aMajor - 1);

    for (long long i = from; i <= to; ++i) {
        // i counts from the start of the line, not from the clip edge, so a partial repaint meets
        // the same dashes.
        if (!PatternOn(FPen.Style(), i))
            continue;
        // Adding aMajor - 1 instead of aMajor makes exact halves round down. With aMajor 4 and
        // aMinor 2, step 1 gives 7 / 8 = 0 and step 3 gives 15 / 8 = 1.
        const Int128 num = Int128(2) * i * aMinor + aMajor - 1;
        const long long m = static_cast<long long>(num / (Int128(2) * aMajor));
        const long long maj = major0 + sMajor * i;
        const long long mnr = minor0 + sMinor * m;
        StampPen(xMajor ? maj : mnr, xMajor ? mnr : maj);
    }
    Drawn(std::min(x0, x1) - w, std::min(y0, y1) - w, std::max(x0, x1) + w + 1, std::max(y0, y1) + w + 1);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!FImage || FClipRects.empty())
        return;
    // The corners may come in any order; after this r and b are exclusive, so the last column is r
    // - 1 and the last row b - 1.
    const long long l = static_cast<long long>(std::min(x1, x2)) + FOrigin.x();
    const long long r = static_cast<long long>(std::max(x1, x2)) + FOrigin.x();
    const long long t = static_cast<long long>(std::min(y1, y2)) + FOrigin.y();
    const long long b = static_cast<long long>(std::max(y1, y2)) + FOrigin.y();
    if (r <= l || b <= t)
        return;

    if (FPen.Style() == psClear) {
        FillImageRect(l, t, r, b, FPen.Mode());
        return;
    }
    // The fill leaves out the one-pixel border where the outline runs; with a clear pen the branch
    // above fills that border too.
    FillImageRect(l + 1, t + 1, r - 1, b - 1, FPen.Mode());

    // The outline: each pixel once, walked only where the clip box can be reached.
    const int w = FPen.Width();
    const long long cl = std::max<long long>(l, FClipBox.left() - static_cast<long long>(w));
    const long long cr = std::min<long long>(r - 1, FClipBox.right() + static_cast<long long>(w));
    // The sides start below the top row and stop above the bottom row, because the horizontal
    // edges have already painted the corners.
    const long long ct = std::max<long long>(t + 1, FClipBox.top() - static_cast<long long>(w));
    const long long cb = std::min<long long>(b - 2, FClipBox.bottom() + static_cast<long long>(w));
    for (long long x = cl; x <= cr; ++x) {
        StampPen(x, t);
        if (b - 1 != t)
            StampPen(x, b - 1);
    }
    for (long long y = ct; y <= cb; ++y) {
        StampPen(l, y);
        if (r - 1 != l)
            StampPen(r - 1, y);
    }
    Drawn(l - w, t - w, r + w, b + w);
}

void TCanvas::FillRect(const QRect& rect) {
    // Normalizing turns a negative width or height into a positive one, which the half-open bounds
    // below rely on.
    const QRect n = rect.normalized();
    const long long l = static_cast<long long>(n.left()) + FOrigin.x();
    const long long t = static_cast<long long>(n.top()) + FOrigin.y();
    FillImageRect(l, t, l + n.width(), t + n.height(), pmCopy);
}

int TCanvas::TextWidth(const QString& text) const {
    // Measuring against the image applies its resolution, so the width matches what the painter
    // draws there.
    return FImage ? QFontMetrics(FFont, FImage).horizontalAdvance(text)
                  : QFontMetrics(FFont).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const {
    return FImage ? QFontMetrics(FFont, FImage).height() : QFontMetrics(FFont).height();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    // The pen moves to the right end of the text even when there is no target, as in LineTo.
    FPenPos = QPoint(x + w, y);
    if (!FImage || FClipRects.empty())
        return;
    const long long X = static_cast<long long>(x) + FOrigin.x();
    const long long Y = static_cast<long long>(y) + FOrigin.y();
    if (FBrush.Style() != bsClear) {
        // FillImageRect reads FBrush, so the style is switched to solid for the text background
        // and the caller's brush is put back afterwards.
        const TBrush saved = FBrush;
        FBrush.SetStyle(bsSolid);
        FillImageRect(X, Y, X + w, Y + h, pmCopy);
        FBrush = saved;
    }
    QPainter p(FImage);
    p.setClipRegion(FClip);
    p.setFont(FFont);
    p.setPen(ToQColor(FFont.Color()));
    // drawText expects the baseline, while y is the top of the text, so the ascent is added.
    p.drawText(QPoint(int(X), int(Y) + QFontMetrics(FFont, FImage).ascent()), text);
    // Ending the painter before Drawn lets the OnDrawn callback find the image without an active
    // painter.
    p.end();
    Drawn(X, Y, X + w, Y + h);
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    if (!FImage || FClipRects.empty() || picture.isNull())
        return;
    const QPoint at(x + FOrigin.x(), y + FOrigin.y());
    QPainter p(FImage);
    p.setClipRegion(FClip);
    p.drawImage(at, picture);
    p.end();
    Drawn(at.x(), at.y(), static_cast<long long>(at.x()) + picture.width(),
          static_cast<long long>(at.y()) + picture.height());
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& picture) {
    if (picture.isNull() || rect.width() <= 0 || rect.height() <= 0)
        return;
    if (picture.size() == rect.size()) {
        Draw(rect.x(), rect.y(), picture);
        return;
    }
    // The fast transformation does no smoothing, so scaling brings in no blended colours.
    Draw(rect.x(), rect.y(), picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Reads regardless of the clip. Black is also the answer without an image or outside it, so
// callers cannot tell these cases from a black pixel.
TColor TCanvas::Pixel(int x, int y) const {
    if (!FImage)
        return clBlack;
    const QPoint p(x + FOrigin.x(), y + FOrigin.y());
    if (!FImage->rect().contains(p))
        return clBlack;
    return ToTColor(FImage->pixel(p));
}
