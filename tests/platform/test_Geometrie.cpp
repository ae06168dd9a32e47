// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometrie.h"
#include "Pixelmenge.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks rectangle arithmetic on fixed cases, and regions against a set of single pixels built
// from the same rectangles. The random test feeds both models, then compares membership, area,
// emptiness, containment and clipping. Right and Bottom are the last column and row inside, so the
// pixel loops run with <= and an empty rectangle gives them nothing to visit.
TEST(TRect, EdgesAreTheLastColumnAndRowInside) {
    const TRect r(3, 4, 5, 2);
    EXPECT_EQ(r.Right(), 7);
    EXPECT_EQ(r.Bottom(), 5);
    EXPECT_TRUE(r.Contains(7, 5));
    EXPECT_FALSE(r.Contains(8, 5));
    EXPECT_FALSE(r.Contains(7, 6));
    EXPECT_TRUE(TRect(0, 0, 0, 5).IsEmpty());
    EXPECT_TRUE(TRect(0, 0, 5, -1).IsEmpty());
}

TEST(TRect, IntersectionsAndNormalForms) {
    struct Fall {
        const char* name;
        TRect a, b, schnitt;
    };
    // Each case runs in both orders, so the result must not depend on which side is asked. In
    // "overlap" the shared columns are 5 to 9 and the shared rows 6 to 9, hence 5 by 4.
    const Fall faelle[] = {
        {"overlap", {0, 0, 10, 10}, {5, 6, 10, 10}, {5, 6, 5, 4}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {"touching edges share nothing", {0, 0, 10, 10}, {10, 0, 5, 5}, {}},
        {"apart", {0, 0, 2, 2}, {5, 5, 2, 2}, {}},
        {"empty", {0, 0, 10, 10}, {2, 2, 0, 3}, {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a.Intersected(f.b), f.schnitt) << f.name;
        EXPECT_EQ(f.b.Intersected(f.a), f.schnitt) << f.name;
        EXPECT_EQ(f.a.Intersects(f.b), !f.schnitt.IsEmpty()) << f.name;
    }
    // A negative size reaches back from the given corner: 10 - 4 = 6 and 10 - 3 = 7.
    EXPECT_EQ(TRect(10, 10, -4, -3).Normalized(), TRect(6, 7, 4, 3));
    EXPECT_EQ(TRect(1, 2, 3, 4).Normalized(), TRect(1, 2, 3, 4));
    EXPECT_TRUE(TRect(0, 0, 10, 10).Contains(TRect(0, 0, 10, 10)));
    EXPECT_FALSE(TRect(0, 0, 10, 10).Contains(TRect(1, 0, 10, 10)));
}

// The region against a plain set of pixels: same pixels, and its rectangles never overlap.
TEST(TRegion, UnionsOfRandomRectanglesHoldExactlyTheirPixels) {
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> ort(-3, 20);
    // The range starts below zero on purpose: a negative size must count as the rectangle it
    // spans, and a zero size must add nothing.
    std::uniform_int_distribution<int> groesse(-2, 12);
    for (int runde = 0; runde < 200; ++runde) {
        TRegion region;
        Pixelmenge soll;
        const int anzahl = 1 + runde % 7;
        for (int i = 0; i < anzahl; ++i) {
            const TRect r(ort(zufall), ort(zufall), groesse(zufall), groesse(zufall));
            region += r;
            const TRect n = r.Normalized();
            for (int y = n.Top(); y <= n.Bottom(); ++y)
                for (int x = n.Left(); x <= n.Right(); ++x)
                    soll.insert({x, y});
        }
        Pixelmenge ist;
        // Counts every pixel visited, while the set holds each one once. Two 2 by 2 rectangles
        // sharing a pixel would give 8 against 7, so equal numbers prove that nothing overlaps.
        long long flaeche = 0;
        for (const TRect& r : region) {
            ASSERT_FALSE(r.IsEmpty());
            for (int y = r.Top(); y <= r.Bottom(); ++y)
                for (int x = r.Left(); x <= r.Right(); ++x) {
                    ++flaeche;
                    ist.insert({x, y});
                }
        }
        ASSERT_EQ(ist, soll) << "round " << runde;
        ASSERT_EQ(flaeche, static_cast<long long>(soll.size())) << "rectangles overlap in round " << runde;
        ASSERT_EQ(region.Area(), flaeche);
        ASSERT_EQ(region.IsEmpty(), soll.empty());

        // The probe is 1 to 5 wide and 1 to 3 high, never empty, so "alle" cannot stay true for
        // want of pixels.
        const TRect probe(ort(zufall), ort(zufall), 1 + runde % 5, 1 + runde % 3);
        bool alle = true;
        bool einer = false;
        for (int y = probe.Top(); y <= probe.Bottom(); ++y)
            for (int x = probe.Left(); x <= probe.Right(); ++x) {
                const bool drin = soll.contains({x, y});
                alle = alle && drin;
                einer = einer || drin;
                ASSERT_EQ(region.Contains(x, y), drin);
            }
        ASSERT_EQ(region.Contains(probe), alle) << "round " << runde;
        ASSERT_EQ(region.Intersects(probe), einer) << "round " << runde;
        Pixelmenge geschnitten;
        for (const TRect& r : region.Intersected(probe))
            for (int y = r.Top(); y <= r.Bottom(); ++y)
                for (int x = r.Left(); x <= r.Right(); ++x)
                    geschnitten.insert({x, y});
        Pixelmenge sollGeschnitten;
        for (auto p : soll)
            if (probe.Contains(p.first, p.second))
                sollGeschnitten.insert(p);
        ASSERT_EQ(geschnitten, sollGeschnitten) << "round " << runde;
    }
}

TEST(TRegion, BoundingRectAndRegionIntersection) {
    TRegion a;
    a += TRect(0, 0, 4, 4);
    a += TRect(10, 2, 3, 5);
    EXPECT_EQ(a.BoundingRect(), TRect(0, 0, 13, 7));
    EXPECT_EQ(TRegion().BoundingRect(), TRect());
    // Covers columns 2 to 11 in rows 2 and 3. It meets the first rectangle in columns 2 and 3 and
    // the second in 10 and 11; column 5 lies in the gap.
    TRegion b(TRect(2, 2, 10, 2));
    const TRegion s = a.Intersected(b);
    EXPECT_EQ(s.Area(), 2 * 2 + 2 * 2);
    EXPECT_TRUE(s.Contains(TRect(2, 2, 2, 2)));
    EXPECT_TRUE(s.Contains(TRect(10, 2, 2, 2)));
    EXPECT_FALSE(s.Contains(5, 2));
}

} // namespace
