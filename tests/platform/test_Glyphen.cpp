// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs of the standard buttons show what their kind means, at both sizes.
#include "Glyphen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;
using Menge = std::set<Pixel>;

// Checks the drawn glyphs by analysing their pixels instead of comparing them with stored
// pictures. Wo collects the places whose colour passes a test, Teile splits such a set into
// connected pieces, and Oben and Unten give its first and last row. The tests then judge the
// number of pieces, their position, symmetry and colour. Glyphs are 16 pixels square at scale 1
// and 32 at scale 2, so most limits are multiples of the scale or of the width.
Menge Wo(const TBild& b, const std::function<bool(std::uint32_t)>& passt) {
    Menge m;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (passt(b.Pixel(x, y)))
                m.insert({x, y});
    return m;
}

// The top byte is alpha; red, green and blue follow downwards, as the shifts below show.
bool Deckend(std::uint32_t p) {
    return (p >> 24) == 0xFF;
}
// The channels come back as int, so sums such as Rot + 100 may pass 255 without wrapping round.
int Rot(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
int Gruen(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
int Blau(std::uint32_t p) {
    return p & 0xFF;
}

// Pieces joined by their edges.
std::vector<Menge> Teile(Menge rest) {
    // A flood fill with its own stack. "rest" is the function's own copy and doubles as the record
    // of unvisited pixels: a pixel leaves it when it is pushed, so none is pushed twice and the
    // loops end.
    std::vector<Menge> teile;
    while (!rest.empty()) {
        Menge teil;
        std::vector<Pixel> offen{*rest.begin()};
        rest.erase(rest.begin());
        while (!offen.empty()) {
            // Copied, not bound by reference, because pop_back destroys the element before x and y
            // are used.
            const auto [x, y] = offen.back();
            offen.pop_back();
            teil.insert({x, y});
            // Only the four edge neighbours join. Two pixels that touch at a corner count as two
            // pieces, which matters wherever a test expects an exact number of pieces.
            for (const Pixel& n : {Pixel{x + 1, y}, Pixel{x - 1, y}, Pixel{x, y + 1}, Pixel{x, y - 1}})
                if (rest.erase(n))
                    offen.push_back(n);
        }
        teile.push_back(teil);
    }
    return teile;
}

// Gives -1 for an empty set, above every real row.
int Unten(const Menge& m) {
    int u = -1;
    for (const auto& [x, y] : m)
        u = std::max(u, y);
    return u;
}
int Oben(const Menge& m) {
    // Larger than any row of a glyph, so the first pixel replaces it; an empty set returns it
    // unchanged.
    int o = 1 << 20;
    for (const auto& [x, y] : m)
        o = std::min(o, y);
    return o;
}

TEST(Glyphen, GroesseFormatUndNurGanzDeckendOderDurchsichtig) {
    for (const TBitBtnKind art : {bkClose, bkRetry, bkHelp}) {
        for (const int scale : {1, 2}) {
            const TBild b = Glyph(art, scale);
            ASSERT_EQ(b.Size(), (TSize{16 * scale, 16 * scale})) << art << " at " << scale;
            EXPECT_TRUE(b.HasAlpha());
            std::size_t deckend = 0;
            for (int y = 0; y < b.Height(); ++y)
                for (int x = 0; x < b.Width(); ++x) {
                    const std::uint32_t a = b.Pixel(x, y) >> 24;
                    EXPECT_TRUE(a == 0 || a == 0xFF) << art << " pixel " << x << "," << y;
                    deckend += a == 0xFF;
                }
            const std::size_t alle = static_cast<std::size_t>(b.Width() * b.Height());
            // The division rounds down: more than 51 of 256 pixels at scale 1, more than 204 of
            // 1024 at scale 2.
            EXPECT_GT(deckend, alle / 5) << art << " draws something";
            EXPECT_LT(deckend, alle) << art << " leaves the ground showing";
        }
        // Only scales 1 and 2 have a drawing; the neighbours on either side give a null image.
        EXPECT_TRUE(Glyph(art, 0).IsNull());
        EXPECT_TRUE(Glyph(art, 3).IsNull());
    }
    EXPECT_TRUE(Glyph(bkCustom, 1).IsNull());
    EXPECT_TRUE(Glyph(bkCustom, 2).IsNull());
}

// The large glyph is the small one drawn finer, not another picture.
TEST(Glyphen, BeideGroessenZeigenDieselbeForm) {
    for (const TBitBtnKind art : {bkClose, bkRetry, bkHelp}) {
        const TBild klein = Glyph(art, 1);
        const TBild gross = Glyph(art, 2);
        // Each small pixel is compared with its 2 by 2 block in the large glyph, d % 2 choosing
        // the column and d / 2 the row. A block counts as opaque from two opaque pixels on. At
        // least 240 of the 256 places must agree, which leaves 16 for finer edges.
        int gleich = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int deckend = 0;
                for (int d = 0; d < 4; ++d)
                    deckend += Deckend(gross.Pixel(2 * x + d % 2, 2 * y + d / 2));
                gleich += (deckend >= 2) == Deckend(klein.Pixel(x, y));
            }
        EXPECT_GE(gleich, 240) << art;
    }
}

TEST(Glyphen, HilfeIstEinFragezeichenAufEinerScheibe) {
    for (const int scale : {1, 2}) {
        const TBild b = Glyph(bkHelp, scale);
        const int n = b.Width();
        for (const Pixel& ecke : {Pixel{0, 0}, Pixel{n - 1, 0}, Pixel{0, n - 1}, Pixel{n - 1, n - 1}})
            EXPECT_FALSE(Deckend(b.Pixel(ecke.first, ecke.second))) << "round, at " << scale;
        const Menge weiss = Wo(b, [](std::uint32_t p) { return Deckend(p) && (p & 0xFFFFFF) == 0xFFFFFF; });
        const std::vector<Menge> teile = Teile(weiss);
        ASSERT_EQ(teile.size(), 2u) << "hook and dot, at " << scale;
        // The larger piece is taken as the hook. The ASSERT above must come first, since both
        // indexes need exactly two pieces.
        const Menge& haken = teile[0].size() > teile[1].size() ? teile[0] : teile[1];
        const Menge& punkt = teile[0].size() > teile[1].size() ? teile[1] : teile[0];
        EXPECT_GT(Oben(punkt), Unten(haken)) << "the dot below the hook, at " << scale;
        EXPECT_GT(haken.size(), 3 * punkt.size()) << scale;
        // The hook opens to the lower left: its top row is wider than the stem under it.
        const int obenZeile = Oben(haken) + scale;
        // The lowest row of the hook stands for the stem. The row compared with it lies "scale"
        // rows below the top, so the rounded start of the curve is not measured.
        const int untenZeile = Unten(haken);
        const auto breite = [&](int zeile) {
            return std::count_if(haken.begin(), haken.end(),
                                 [&](const Pixel& p) { return p.second == zeile; });
        };
        EXPECT_GT(breite(obenZeile), breite(untenZeile)) << scale;
        // Everything else on the disc is blue.
        const Menge farbig = Wo(b, [](std::uint32_t p) {
            return Deckend(p) && (p & 0xFFFFFF) != 0xFFFFFF && Blau(p) > Rot(p) + 100;
        });
        // White and blue exclude each other, so their sizes add up to the number of opaque pixels
        // only if no third colour occurs.
        EXPECT_EQ(farbig.size() + weiss.size(), Wo(b, Deckend).size()) << scale;
    }
}

TEST(Glyphen, WiederholenSindZweiUmeinanderLaufendePfeile) {
    for (const int scale : {1, 2}) {
        const TBild b = Glyph(bkRetry, scale);
        const int n = b.Width();
        const Menge deckend = Wo(b, Deckend);
        EXPECT_EQ(Teile(deckend).size(), 2u) << scale;
        // Turned half round about the middle, the two arrows change places.
        Menge gedreht;
        for (const auto& [x, y] : deckend)
            gedreht.insert({n - 1 - x, n - 1 - y});
        EXPECT_EQ(gedreht, deckend) << scale;
        // They circle: the middle stays empty, and every quarter round the middle holds arrow pixels.
        for (int y = n / 2 - 2 * scale; y < n / 2 + 2 * scale; ++y)
            for (int x = n / 2 - 2 * scale; x < n / 2 + 2 * scale; ++x)
                EXPECT_FALSE(Deckend(b.Pixel(x, y))) << x << "," << y << " at " << scale;
        // Index 1 is added for the right half and 2 for the lower half: at scale 1 the pixel (9,
        // 3) falls into quarter 1. Each quarter needs more than 4 pixels at scale 1 and more than
        // 16 at scale 2.
        int viertel[4] = {};
        for (const auto& [x, y] : deckend)
            ++viertel[(x >= n / 2 ? 1 : 0) + (y >= n / 2 ? 2 : 0)];
        for (const int v : viertel)
            EXPECT_GT(v, 4 * scale * scale) << scale;
        for (const auto& [x, y] : deckend)
            EXPECT_GT(Gruen(b.Pixel(x, y)), Rot(b.Pixel(x, y)) + 60) << scale;
    }
}

TEST(Glyphen, SchliessenIstEineOffeneTuer) {
    for (const int scale : {1, 2}) {
        const TBild b = Glyph(bkClose, scale);
        const int n = b.Width();
        // Dark means that the three channels together stay below 150 of at most 765.
        const auto dunkel = [](std::uint32_t p) { return Deckend(p) && Rot(p) + Gruen(p) + Blau(p) < 150; };
        const auto holz = [](std::uint32_t p) { return Deckend(p) && Rot(p) > Blau(p) + 60; };
        // The opening: one dark piece that reaches the floor.
        const std::vector<Menge> oeffnung = Teile(Wo(b, dunkel));
        ASSERT_EQ(oeffnung.size(), 1u) << scale;
        EXPECT_EQ(Unten(oeffnung[0]), n - 1) << scale;
        EXPECT_GE(oeffnung[0].size(), static_cast<std::size_t>(n * n / 5)) << scale;
        // Starts one past the last column, so any pixel of the opening lowers it.
        int oeffnungLinks = n;
        for (const auto& [x, y] : oeffnung[0])
            oeffnungLinks = std::min(oeffnungLinks, x);
        // The leaf stands open beside it, and its free edge, nearer the viewer, is the taller one.
        int blattLinks = n;
        // Wood within "scale" columns of the opening is passed over, so an edging there is not
        // taken for the leaf. If no other wood exists, blattLinks stays at n and the ASSERT below
        // fails.
        for (const auto& [x, y] : Wo(b, holz))
            if (x < oeffnungLinks - scale)
                blattLinks = std::min(blattLinks, x);
        ASSERT_LT(blattLinks, oeffnungLinks - 3 * scale) << scale;
        // Counts the wood pixels in a column, not the distance from first to last, so a gap makes
        // it shorter.
        const auto hoehe = [&](int spalte) {
            int h = 0;
            for (int y = 0; y < n; ++y)
                h += holz(b.Pixel(spalte, y));
            return h;
        };
        // The ASSERT above keeps the second column inside the image and to the right of the leaf's
        // free edge.
        EXPECT_GT(hoehe(blattLinks), hoehe(oeffnungLinks - 2 * scale)) << scale;
    }
}

} // namespace
