// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pixel image of 32-bit pixels 0xAARRGGBB, line after line. RGB32 images are opaque: their alpha
// byte is always 0xFF. ARGB32 images carry straight (not premultiplied) alpha.

#include "Farben.h"
#include "Geometrie.h"

#include <cstdint>
#include <vector>

enum class TPixelformat { Rgb32, Argb32 };

class TBild {
public:
    TBild() = default;
    // Opaque black until painted.
    TBild(int width, int height, TPixelformat format = TPixelformat::Rgb32);

    bool IsNull() const { return FWidth <= 0 || FHeight <= 0; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TSize Size() const { return {FWidth, FHeight}; }
    TRect Rect() const { return {0, 0, FWidth, FHeight}; }
    TPixelformat Format() const { return FFormat; }
    bool HasAlpha() const { return FFormat == TPixelformat::Argb32; }

    std::uint32_t* ScanLine(int y) { return FPixel.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* ScanLine(int y) const {
        return FPixel.data() + static_cast<std::size_t>(y) * FWidth;
    }
    std::uint32_t* Bits() { return FPixel.data(); }
    const std::uint32_t* Bits() const { return FPixel.data(); }
    int BytesPerLine() const { return FWidth * 4; }

    // Only for pixels inside the image.
    std::uint32_t Pixel(int x, int y) const { return ScanLine(y)[x]; }
    TColor Color(int x, int y) const { return Pixel(x, y) & 0xFFFFFFu; }
    void SetPixel(int x, int y, std::uint32_t argb);
    void Fill(std::uint32_t argb);

    // The pixels inside r; what of r lies outside the image stays opaque black.
    TBild Copy(const TRect& r) const;
    // Nearest neighbour, no smoothing: target pixel x takes source pixel (step/2 + x·step) >> 12 with
    // step = floor(4096·source width / target width), and likewise for rows. This is how the desktop
    // toolkit scales the program's few-colour pictures, so they stretch to the same pixels in every
    // backend.
    // Null when either image would be empty.
    TBild Scaled(int width, int height) const;

    // Same size and the same colours; the alpha byte counts only in ARGB32 images.
    friend bool operator==(const TBild& a, const TBild& b);

private:
    int FWidth = 0;
    int FHeight = 0;
    TPixelformat FFormat = TPixelformat::Rgb32;
    std::vector<std::uint32_t> FPixel;
};

// A pixel with straight alpha over an opaque one, each channel rounded to the nearest value.
std::uint32_t Mische(std::uint32_t oben, std::uint32_t unten);
