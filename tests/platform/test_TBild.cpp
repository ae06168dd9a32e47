// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBild.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how TBild stores, copies, scales and compares pixels. An image without alpha forces the
// top byte to 0xFF on writing, while Argb32 keeps it as given, and a size of zero or less gives a
// null image. The scaling test writes each pixel's index as its colour, so the result tells which
// source pixel was taken.
TEST(TBild, NewImagesAreOpaqueBlackAndRgbStaysOpaque) {
    TBild b(3, 2);
    EXPECT_FALSE(b.IsNull());
    EXPECT_EQ(b.Pixel(2, 1), 0xFF000000u);
    b.SetPixel(1, 1, 0x00123456u);
    EXPECT_EQ(b.Pixel(1, 1), 0xFF123456u);
    TBild a(1, 1, TPixelformat::Argb32);
    a.SetPixel(0, 0, 0x00123456u);
    EXPECT_EQ(a.Pixel(0, 0), 0x00123456u);
    EXPECT_TRUE(TBild(0, 5).IsNull());
    EXPECT_TRUE(TBild(5, -1).IsNull());
}

TEST(TBild, CopyFillsWhatLiesOutsideWithBlack) {
    TBild b(4, 4);
    b.Fill(clWhite);
    // The source columns 2 to 5 and rows 2 to 4 run past the 4 by 4 image. Only the upper left 2
    // by 2 of the copy has a source; the size stays as asked.
    const TBild c = b.Copy(TRect(2, 2, 4, 3));
    ASSERT_EQ(c.Size(), (TSize{4, 3}));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(c.Color(x, y), x < 2 && y < 2 ? clWhite : clBlack) << x << "," << y;
}

// Which source column each target column takes, by the fixed-point sampling of the fast scaling.
TEST(TBild, ScalingPicksTheSourcePixelsOfTheFastScaling) {
    struct Fall {
        int quelle, ziel;
        std::vector<int> spalten;
    };
    // For 3 to 2 the target middles lie at 0.75 and 2.25 in the source, hence columns 0 and 2. In
    // 2 to 5 the third middle is exactly 1.0 and still takes column 0.
    const Fall faelle[] = {
        {2, 5, {0, 0, 0, 1, 1}},
        {3, 2, {0, 2}},
        {4, 2, {1, 3}},
        // Not the exact middle, which would give 0, 1, 1: the fixed point falls just short of it.
        {2, 3, {0, 0, 1}},
        {2, 8, {0, 0, 0, 0, 1, 1, 1, 1}},
        {3, 3, {0, 1, 2}},
        {1, 3, {0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        TBild b(f.quelle, 1);
        for (int x = 0; x < f.quelle; ++x)
            b.SetPixel(x, 0, static_cast<std::uint32_t>(x));
        const TBild s = b.Scaled(f.ziel, 1);
        ASSERT_EQ(s.Width(), f.ziel);
        std::vector<int> ist;
        for (int x = 0; x < f.ziel; ++x)
            ist.push_back(static_cast<int>(s.Color(x, 0)));
        EXPECT_EQ(ist, f.spalten) << f.quelle << " to " << f.ziel;

        // The same table holds for rows, so both axes must sample alike.
        TBild hoch(1, f.quelle);
        for (int y = 0; y < f.quelle; ++y)
            hoch.SetPixel(0, y, static_cast<std::uint32_t>(y));
        const TBild t = hoch.Scaled(1, f.ziel);
        std::vector<int> zeilen;
        for (int y = 0; y < f.ziel; ++y)
            zeilen.push_back(static_cast<int>(t.Color(0, y)));
        EXPECT_EQ(zeilen, f.spalten) << "rows " << f.quelle << " to " << f.ziel;
    }
    EXPECT_TRUE(TBild(2, 2).Scaled(0, 3).IsNull());
    EXPECT_TRUE(TBild().Scaled(3, 3).IsNull());
}

TEST(TBild, EqualityComparesColoursAndAlphaOnlyWhereThereIsAlpha) {
    TBild a(2, 1);
    TBild b(2, 1);
    EXPECT_TRUE(a == b);
    b.SetPixel(1, 0, clRed);
    EXPECT_FALSE(a == b);
    // Both have two pixels of the same colour; the differing shape alone makes them unequal.
    EXPECT_FALSE(TBild(2, 1) == TBild(1, 2));
    TBild c(1, 1, TPixelformat::Argb32);
    TBild d(1, 1, TPixelformat::Argb32);
    c.SetPixel(0, 0, 0x00FF0000u);
    d.SetPixel(0, 0, 0xFFFF0000u);
    EXPECT_FALSE(c == d);
}

} // namespace
