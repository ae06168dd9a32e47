#pragma once
// Small helpers to read a panel's image in tests.

#include "Farben.h"

#include <QImage>
#include <QPoint>

#include <set>
#include <utility>
#include <vector>

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the image that does not have the given background colour.
inline PixelSet PixelsNotOf(const QImage& image, TColor background) {
    PixelSet result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ToTColor(image.pixel(x, y)) != background)
                result.insert({x, y});
    return result;
}

inline PixelSet Shifted(const std::vector<std::pair<int, int>>& pixels, int dx, int dy) {
    PixelSet result;
    for (auto [x, y] : pixels)
        result.insert({x + dx, y + dy});
    return result;
}
