// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the pixels of a panel as a set, for exact comparisons, and printing the geometry the tests
// compare.

#include "Farben.h"
#include "Geometrie.h"
#include "TBild.h"

#include <ostream>
#include <set>
#include <utility>
#include <vector>

using Pixelmenge = std::set<std::pair<int, int>>;

// The pixels of colour c inside area, in coordinates relative to area's top-left corner.
inline Pixelmenge PixelDerFarbe(const TBild& image, const TRect& area, TColor c) {
    Pixelmenge result;
    for (int y = area.Top(); y <= area.Bottom(); ++y)
        for (int x = area.Left(); x <= area.Right(); ++x)
            if (image.Color(x, y) == c)
                result.insert({x - area.Left(), y - area.Top()});
    return result;
}

// The pixels that differ between two images of the same size, in image coordinates.
inline Pixelmenge Unterschiede(const TBild& before, const TBild& after) {
    Pixelmenge result;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            if (before.Pixel(x, y) != after.Pixel(x, y))
                result.insert({x, y});
    return result;
}

inline void Waagrecht(Pixelmenge& m, int y, int x1, int x2) {
    for (int x = x1; x <= x2; ++x)
        m.insert({x, y});
}

inline void Senkrecht(Pixelmenge& m, int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
        m.insert({x, y});
}

// Every pixel of the image that does not have the given background colour.
inline Pixelmenge PixelsNotOf(const TBild& image, TColor background) {
    Pixelmenge result;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Color(x, y) != background)
                result.insert({x, y});
    return result;
}

inline Pixelmenge Shifted(const std::vector<std::pair<int, int>>& pixels, int dx, int dy) {
    Pixelmenge result;
    for (auto [x, y] : pixels)
        result.insert({x + dx, y + dy});
    return result;
}

inline void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left() << ", " << r.Top() << ", " << r.Width() << " x " << r.Height() << ")";
}
