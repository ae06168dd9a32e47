// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers to read a panel's image in tests.

#include "Farben.h"
#include "Geometrie.h"
#include "TBild.h"

#include <ostream>
#include <set>
#include <utility>
#include <vector>

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the image that does not have the given background colour.
inline PixelSet PixelsNotOf(const TBild& image, TColor background) {
    PixelSet result;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Color(x, y) != background)
                result.insert({x, y});
    return result;
}

inline PixelSet Shifted(const std::vector<std::pair<int, int>>& pixels, int dx, int dy) {
    PixelSet result;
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
