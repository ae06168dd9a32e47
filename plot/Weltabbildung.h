// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a diagram control maps world coordinates onto its pixels: [xMin, xMax] x [yMin, yMax] onto its
// area less a margin of Rand pixels on every side, y pointing up. Each control keeps its own, since
// each has its own range, size and time of painting.

#include <cstdint>

class Weltabbildung {
public:
    static constexpr std::int32_t Rand = 10;

    // The factors until the first Skaliere.
    explicit Weltabbildung(double faktor) : FxFaktor(faktor), FyFaktor(faktor) {}

    double xMax() const { return FxMax; }
    double yMax() const { return FyMax; }
    double xMin() const { return FxMin; }
    double yMin() const { return FyMin; }
    // A value that would empty the range, or that is already set, is refused: false, nothing changed.
    bool SetxMax(double x);
    bool SetyMax(double y);
    bool SetxMin(double x);
    bool SetyMin(double y);

    // The factors for an area of this size and the present range. The controls take them when they
    // paint, so what they draw until the next painting matches the picture on screen.
    void Skaliere(std::int32_t breite, std::int32_t hoehe);
    double xFaktor() const { return FxFaktor; }
    double yFaktor() const { return FyFaktor; }

    // In extended precision, halves to the even pixel. YPixel counts from the bottom of an area of
    // the given height.
    std::int32_t XPixel(double x) const;
    std::int32_t YPixel(double y, std::int32_t hoehe) const;

private:
    double FxMax = 0;
    double FyMax = 0;
    double FxMin = 0;
    double FyMin = 0;
    double FxFaktor;
    double FyFaktor;
};
