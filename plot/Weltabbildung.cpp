// SPDX-License-Identifier: GPL-3.0-or-later
#include "Weltabbildung.h"

#include <cmath>
#include <limits>

#include "Extended.h"

using numerik::Extended;

namespace {

// Halves go to the even neighbour. Beyond the 32-bit range a pixel is pinned to its nearer end,
// far outside any control, where the canvas clips it anyway.
std::int32_t Runde(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v))
        return std::numeric_limits<std::int32_t>::min();
    const double r = std::nearbyint(v);
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// A new end of the range, if it is new and keeps the range from emptying.
bool Setze(double& ende, double wert, bool ordnet) {
    if (wert == ende || !ordnet)
        return false;
    ende = wert;
    return true;
}

} // namespace

bool Weltabbildung::SetxMax(double x) {
    return Setze(FxMax, x, x > FxMin);
}

bool Weltabbildung::SetyMax(double y) {
    return Setze(FyMax, y, y > FyMin);
}

bool Weltabbildung::SetxMin(double x) {
    return Setze(FxMin, x, x < FxMax);
}

bool Weltabbildung::SetyMin(double y) {
    return Setze(FyMin, y, y < FyMax);
}

void Weltabbildung::Skaliere(std::int32_t breite, std::int32_t hoehe) {
    FxFaktor = (Extended(breite - 2 * Rand) / (Extended(FxMax) - Extended(FxMin))).ZuDouble();
    FyFaktor = (Extended(hoehe - 2 * Rand) / (Extended(FyMax) - Extended(FyMin))).ZuDouble();
}

std::int32_t Weltabbildung::XPixel(double x) const {
    const Extended v = (Extended(x) - Extended(FxMin)) * Extended(FxFaktor) + Extended(Rand);
    return Runde(v.ZuDouble());
}

std::int32_t Weltabbildung::YPixel(double y, std::int32_t hoehe) const {
    const Extended v =
        (Extended(FyMin) - Extended(y)) * Extended(FyFaktor) + Extended(hoehe) - Extended(Rand);
    return Runde(v.ZuDouble());
}
