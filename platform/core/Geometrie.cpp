// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometrie.h"

#include <algorithm>

// Calculates with pixel rectangles and keeps regions as lists of rectangles that share no pixel.
// Adding to a region cuts the new rectangle around those already stored and merges the leftover
// pieces with neighbours, which keeps the list free of overlaps. Intersections, coverage tests and
// the area build on this: they handle the stored rectangles one at a time and add up without
// counting a pixel twice. An empty rectangle adds nothing and counts as contained.
bool TRect::Contains(const TRect& r) const {
    if (r.IsEmpty())
        return true;
    return r.Left() >= FLeft && r.Right() <= Right() && r.Top() >= FTop && r.Bottom() <= Bottom();
}

TRect TRect::Intersected(const TRect& r) const {
    if (IsEmpty() || r.IsEmpty())
        return {};
    // Works in 64 bits with ends one past the last pixel, so left plus width cannot overflow.
    // {0,0,10,10} and {5,5,10,10} give l = 5 and rr = min(10, 15) = 10, thus a width of 5.
    // Rectangles that merely touch give rr == l and count as disjoint.
    const long long l = std::max(FLeft, r.FLeft);
    const long long t = std::max(FTop, r.FTop);
    const long long rr = std::min<long long>(static_cast<long long>(FLeft) + FWidth,
                                             static_cast<long long>(r.FLeft) + r.FWidth);
    const long long b = std::min<long long>(static_cast<long long>(FTop) + FHeight,
                                            static_cast<long long>(r.FTop) + r.FHeight);
    if (rr <= l || b <= t)
        return {};
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(rr - l), static_cast<int>(b - t)};
}

TRect TRect::Normalized() const {
    TRect n = *this;
    // Left 10 with width -3 becomes left 7 with width 3, the columns 7 to 9.
    if (n.FWidth < 0) {
        n.FLeft += n.FWidth;
        n.FWidth = -n.FWidth;
    }
    if (n.FHeight < 0) {
        n.FTop += n.FHeight;
        n.FHeight = -n.FHeight;
    }
    return n;
}

namespace {

// What of a lies outside b: up to four rectangles, bands above and below, pieces left and right.
void Ohne(const TRect& a, const TRect& b, std::vector<TRect>& out) {
    const TRect s = a.Intersected(b);
    if (s.IsEmpty()) {
        out.push_back(a);
        return;
    }
    // The bands take a's full width and the side pieces just the height of s, so no two overlap.
    // Cutting {3,3,4,4} out of {0,0,10,10} leaves 10x3 above and below and 3x4 left and right: 84
    // of 100 pixels.
    if (s.Top() > a.Top())
        out.emplace_back(a.Left(), a.Top(), a.Width(), s.Top() - a.Top());
    if (s.Bottom() < a.Bottom())
        out.emplace_back(a.Left(), s.Bottom() + 1, a.Width(), a.Bottom() - s.Bottom());
    if (s.Left() > a.Left())
        out.emplace_back(a.Left(), s.Top(), s.Left() - a.Left(), s.Height());
    if (s.Right() < a.Right())
        out.emplace_back(s.Right() + 1, s.Top(), a.Right() - s.Right(), s.Height());
}

// Two rectangles that together form one.
bool Verschmelzbar(const TRect& a, const TRect& b, TRect& zusammen) {
    // Merging needs the same extent across and no gap: {0,0,10,3} and {0,3,10,2} form {0,0,10,5}.
    if (a.Left() == b.Left() && a.Width() == b.Width()) {
        if (a.Bottom() + 1 == b.Top() || b.Bottom() + 1 == a.Top()) {
            zusammen = TRect(a.Left(), std::min(a.Top(), b.Top()), a.Width(), a.Height() + b.Height());
            return true;
        }
    }
    if (a.Top() == b.Top() && a.Height() == b.Height()) {
        if (a.Right() + 1 == b.Left() || b.Right() + 1 == a.Left()) {
            zusammen = TRect(std::min(a.Left(), b.Left()), a.Top(), a.Width() + b.Width(), a.Height());
            return true;
        }
    }
    return false;
}

} // namespace

TRegion::TRegion(const TRect& r) {
    *this += r;
}

TRect TRegion::BoundingRect() const {
    if (FRects.empty())
        return {};
    int l = FRects.front().Left();
    int t = FRects.front().Top();
    int r = FRects.front().Right();
    int b = FRects.front().Bottom();
    for (const TRect& x : FRects) {
        l = std::min(l, x.Left());
        t = std::min(t, x.Top());
        r = std::max(r, x.Right());
        b = std::max(b, x.Bottom());
    }
    // Right and bottom belong to the rectangle, hence the + 1.
    return {l, t, r - l + 1, b - t + 1};
}

TRegion& TRegion::operator+=(const TRect& neu) {
    const TRect n = neu.Normalized();
    if (n.IsEmpty())
        return *this;
    // What the new rectangle covers is dropped; what it does not cover it is cut around.
    std::erase_if(FRects, [&](const TRect& r) { return n.Contains(r); });
    std::vector<TRect> teile{n};
    // Each pass cuts the remaining pieces around one stored rectangle; if nothing is left, the
    // region already covered n.
    for (const TRect& alt : FRects) {
        std::vector<TRect> rest;
        for (const TRect& t : teile)
            Ohne(t, alt, rest);
        teile.swap(rest);
    }
    for (TRect t : teile) {
        // Merging keeps the list short for the usual strips and neighbouring controls.
        bool verschmolzen = true;
        // A grown t may now fit another stored rectangle, so the search restarts after each merge.
        // The break is also needed because erase invalidates the iterator.
        while (verschmolzen) {
            verschmolzen = false;
            for (auto it = FRects.begin(); it != FRects.end(); ++it) {
                TRect z;
                if (Verschmelzbar(*it, t, z)) {
                    t = z;
                    FRects.erase(it);
                    verschmolzen = true;
                    break;
                }
            }
        }
        FRects.push_back(t);
    }
    return *this;
}

TRegion& TRegion::operator+=(const TRegion& r) {
    for (const TRect& x : r.FRects)
        *this += x;
    return *this;
}

TRegion TRegion::Intersected(const TRect& r) const {
    TRegion out;
    // Parts of rectangles that never overlap cannot overlap either, so they are added without
    // operator+=.
    for (const TRect& x : FRects) {
        const TRect s = x.Intersected(r);
        if (!s.IsEmpty())
            out.FRects.push_back(s);
    }
    return out;
}

TRegion TRegion::Scaled(int n) const {
    TRegion out;
    for (const TRect& x : FRects)
        out.FRects.push_back(x.Scaled(n));
    return out;
}

TRegion TRegion::Intersected(const TRegion& r) const {
    TRegion out;
    for (const TRect& a : FRects)
        for (const TRect& b : r.FRects) {
            const TRect s = a.Intersected(b);
            if (!s.IsEmpty())
                out.FRects.push_back(s);
        }
    return out;
}

bool TRegion::Intersects(const TRect& r) const {
    return std::any_of(FRects.begin(), FRects.end(), [&](const TRect& x) { return x.Intersects(r); });
}

bool TRegion::Contains(const TRect& r) const {
    const TRect n = r.Normalized();
    if (n.IsEmpty())
        return true;
    // Several rectangles may cover n together, so the overlaps are summed: two halves of 5x10 fill
    // a 10x10 n with 50 + 50 = 100.
    long long bedeckt = 0;
    for (const TRect& x : FRects) {
        const TRect s = x.Intersected(n);
        bedeckt += static_cast<long long>(s.Width()) * s.Height();
    }
    return bedeckt == static_cast<long long>(n.Width()) * n.Height();
}

bool TRegion::Contains(int x, int y) const {
    return std::any_of(FRects.begin(), FRects.end(), [&](const TRect& r) { return r.Contains(x, y); });
}

long long TRegion::Area() const {
    long long a = 0;
    for (const TRect& x : FRects)
        a += static_cast<long long>(x.Width()) * x.Height();
    return a;
}
