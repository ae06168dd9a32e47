// SPDX-License-Identifier: GPL-3.0-or-later
#include "Weltabbildung.h"

#include <cmath>
#include <limits>

#include "Extended.h"

using solar::Extended;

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

} // namespace

bool Weltabbildung::SetxMax(double x) {
    if (x == FxMax || !(x > FxMin))
        return false;
    FxMax = x;
    return true;
}

bool Weltabbildung::SetyMax(double y) {
    if (y == FyMax || !(y > FyMin))
        return false;
    FyMax = y;
    return true;
}

bool Weltabbildung::SetxMin(double x) {
    if (x == FxMin || !(x < FxMax))
        return false;
    FxMin = x;
    return true;
}

bool Weltabbildung::SetyMin(double y) {
    if (y == FyMin || !(y < FyMax))
        return false;
    FyMin = y;
    return true;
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
    const Extended v = (Extended(FyMin) - Extended(y)) * Extended(FyFaktor) + Extended(hoehe) - Extended(Rand);
    return Runde(v.ZuDouble());
}
