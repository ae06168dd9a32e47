// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBild.h"

#include <algorithm>

// Keeps an image's pixels in one vector and creates, fills, copies, scales and compares whole
// images. Copy and Scaled build a new image and leave the source alone. SetPixel and Fill force
// the alpha byte to 0xFF in Rgb32 images; code that writes through ScanLine or Bits must do that
// itself.
TBild::TBild(int width, int height, TPixelformat format) : FFormat(format) {
    if (width <= 0 || height <= 0)
        return;
    FWidth = width;
    FHeight = height;
    FPixel.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
}

void TBild::SetPixel(int x, int y, std::uint32_t argb) {
    ScanLine(y)[x] = FFormat == TPixelformat::Rgb32 ? (0xFF000000u | argb) : argb;
}

void TBild::Fill(std::uint32_t argb) {
    std::fill(FPixel.begin(), FPixel.end(), FFormat == TPixelformat::Rgb32 ? (0xFF000000u | argb) : argb);
}

TBild TBild::Copy(const TRect& r) const {
    TBild out(r.Width(), r.Height(), FFormat);
    const TRect innen = r.Intersected(Rect());
    // Only the overlap is copied, shifted by r's corner: with r starting at column -2, source
    // column 0 lands in target column 2.
    for (int y = innen.Top(); y <= innen.Bottom(); ++y)
        std::copy_n(ScanLine(y) + innen.Left(), innen.Width(),
                    out.ScanLine(y - r.Top()) + (innen.Left() - r.Left()));
    return out;
}

namespace {

// For each target index the source index under its middle, in fixed point with 12 fraction bits.
// From 2 to 4 pixels step is 2048 and the result 0, 0, 1, 1; from 4 to 2 it is 8192 and the result
// 1, 3. The target size must not be 0.
std::vector<int> Quellindizes(int quelle, int ziel) {
    std::vector<int> index(static_cast<std::size_t>(ziel));
    const long long step = (4096LL * quelle) / ziel;
    for (int i = 0; i < ziel; ++i) {
        const long long s = (step / 2 + i * step) >> 12;
        index[static_cast<std::size_t>(i)] = static_cast<int>(std::clamp<long long>(s, 0, quelle - 1));
    }
    return index;
}

} // namespace

TBild TBild::Scaled(int width, int height) const {
    if (IsNull() || width <= 0 || height <= 0)
        return {};
    TBild out(width, height, FFormat);
    const std::vector<int> spalten = Quellindizes(FWidth, width);
    const std::vector<int> zeilen = Quellindizes(FHeight, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* quelle = ScanLine(zeilen[static_cast<std::size_t>(y)]);
        std::uint32_t* ziel = out.ScanLine(y);
        for (int x = 0; x < width; ++x)
            ziel[x] = quelle[spalten[static_cast<std::size_t>(x)]];
    }
    return out;
}

bool operator==(const TBild& a, const TBild& b) {
    if (a.FWidth != b.FWidth || a.FHeight != b.FHeight)
        return false;
    const std::uint32_t maske = a.HasAlpha() || b.HasAlpha() ? 0xFFFFFFFFu : 0xFFFFFFu;
    for (std::size_t i = 0; i < a.FPixel.size(); ++i)
        if ((a.FPixel[i] & maske) != (b.FPixel[i] & maske))
            return false;
    return true;
}

std::uint32_t Mische(std::uint32_t oben, std::uint32_t unten) {
    const std::uint32_t a = oben >> 24;
    if (a == 0xFF)
        return oben;
    if (a == 0)
        return unten;
    std::uint32_t r = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t o = (oben >> shift) & 0xFF;
        const std::uint32_t u = (unten >> shift) & 0xFF;
        // The 127 rounds the division by 255: 200 over 100 with alpha 64 gives 32027 / 255 = 125.
        r |= ((o * a + u * (255 - a) + 127) / 255) << shift;
    }
    return r;
}
