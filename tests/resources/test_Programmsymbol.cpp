// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace {

// The 16 colours of the classic 4-bit palette: all the icon may use.
const std::set<QRgb> klassischePalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

TEST(Programmsymbol, Is32By32InAtMost16ColoursOfTheClassicPalette) {
    const QImage& bild = Bilddatei::Laden(QStringLiteral("solarzelle.xpm"));
    ASSERT_FALSE(bild.isNull());
    ASSERT_EQ(bild.size(), QSize(32, 32));
    std::set<QRgb> farben;
    // Kept apart from farben because a transparent pixel has alpha 0 and could not match a palette
    // entry, which all start with 0xFF.
    std::set<QRgb> deckend;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            farben.insert(p);
            if (qAlpha(p) == 255)
                deckend.insert(p);
            else
                EXPECT_EQ(qAlpha(p), 0) << "(" << x << ", " << y << ") is half transparent";
        }
    // Transparent pixels count here too: with one transparent value in the picture, at most 15
    // opaque colours fit.
    EXPECT_LE(farben.size(), 16u);
    // Only opaque colours are looked up, each once however many pixels share it.
    for (const QRgb p : deckend)
        EXPECT_TRUE(klassischePalette.count(p)) << std::hex << p << " is not a classic colour";
    EXPECT_GE(deckend.size(), 4u) << "a picture, not a blank square";
}

} // namespace
