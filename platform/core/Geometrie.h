// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points, sizes, rectangles and regions in pixels. A rectangle's Right and Bottom are its last column
// and row, so Right() == Left() + Width() - 1: both ends belong to the rectangle.

#include <cstddef>
#include <vector>

struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TSize&, const TSize&) = default;
};

class TRect {
public:
    constexpr TRect() = default;
    constexpr TRect(int left, int top, int width, int height)
        : FLeft(left), FTop(top), FWidth(width), FHeight(height) {}

    constexpr int Left() const { return FLeft; }
    constexpr int Top() const { return FTop; }
    constexpr int Width() const { return FWidth; }
    constexpr int Height() const { return FHeight; }
    constexpr int Right() const { return FLeft + FWidth - 1; }
    constexpr int Bottom() const { return FTop + FHeight - 1; }
    constexpr TPoint TopLeft() const { return {FLeft, FTop}; }
    constexpr TSize Size() const { return {FWidth, FHeight}; }

    constexpr bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }
    bool Contains(int x, int y) const { return x >= FLeft && x <= Right() && y >= FTop && y <= Bottom(); }
    bool Contains(TPoint p) const { return Contains(p.X, p.Y); }
    // Whether every pixel of r lies inside; an empty r lies inside every rectangle.
    bool Contains(const TRect& r) const;
    bool Intersects(const TRect& r) const { return !Intersected(r).IsEmpty(); }
    TRect Intersected(const TRect& r) const;
    // Negative extents turned into positive ones over the same pixels.
    TRect Normalized() const;
    TRect Translated(int dx, int dy) const { return {FLeft + dx, FTop + dy, FWidth, FHeight}; }
    // Each pixel an n x n block.
    TRect Scaled(int n) const { return {n * FLeft, n * FTop, n * FWidth, n * FHeight}; }

    friend bool operator==(const TRect&, const TRect&) = default;

private:
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
};

// A set of pixels kept as rectangles that never overlap, so walking them touches each pixel once.
class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& r);

    bool IsEmpty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    auto begin() const { return FRects.begin(); }
    auto end() const { return FRects.end(); }
    TRect BoundingRect() const;

    TRegion& operator+=(const TRect& r);
    TRegion& operator+=(const TRegion& r);
    TRegion Intersected(const TRect& r) const;
    TRegion Intersected(const TRegion& r) const;
    // Each pixel an n x n block; the rectangles still never overlap.
    TRegion Scaled(int n) const;
    bool Intersects(const TRect& r) const;
    // Whether every pixel of r belongs to the region.
    bool Contains(const TRect& r) const;
    bool Contains(int x, int y) const;
    long long Area() const;

private:
    std::vector<TRect> FRects;
};
