// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBrush.h"

#include <gtest/gtest.h>

TEST(TBrush, DefaultsAreSolidWhite) {
    TBrush b;
    EXPECT_EQ(b.Color(), clWhite);
    EXPECT_EQ(b.Style(), bsSolid);
}

TEST(TBrush, ColourOnClearBrushMakesItSolid) {
    TBrush b;
    b.SetStyle(bsClear);
    int calls = 0;
    b.OnChange = [&](void*) { ++calls; };
    b.SetColor(clMaroon);
    EXPECT_EQ(b.Style(), bsSolid);
    EXPECT_EQ(b.Color(), clMaroon);
    EXPECT_EQ(calls, 1);
}

TEST(TBrush, WhiteOnClearBrushStillMakesItSolid) {
    TBrush b;
    b.SetStyle(bsClear);
    int calls = 0;
    b.OnChange = [&](void*) { ++calls; };
    b.SetColor(clWhite);
    EXPECT_EQ(b.Style(), bsSolid);
    EXPECT_EQ(calls, 1);
}

TEST(TBrush, ClearResetsColourToWhite) {
    TBrush b;
    b.SetStyle(bsFDiagonal);
    b.SetColor(clRed);
    EXPECT_EQ(b.Style(), bsFDiagonal) << "a colour keeps a hatch";
    int calls = 0;
    b.OnChange = [&](void*) { ++calls; };
    b.SetStyle(bsClear);
    EXPECT_EQ(b.Style(), bsClear);
    EXPECT_EQ(b.Color(), clWhite);
    EXPECT_EQ(calls, 1);
    b.SetStyle(bsClear);
    EXPECT_EQ(calls, 1);
}

// The sequence the load sweep uses after each hatched rectangle: clear, then white.
TEST(TBrush, ClearThenWhiteEndsSolidWhite) {
    TBrush b;
    b.SetStyle(bsFDiagonal);
    b.SetColor(clMaroon);
    b.SetStyle(bsClear);
    b.SetColor(clWhite);
    EXPECT_EQ(b.Style(), bsSolid);
    EXPECT_EQ(b.Color(), clWhite);
}

TEST(TBrush, AssignCopiesBothAndNotifiesOnce) {
    TBrush source;
    source.SetStyle(bsFDiagonal);
    source.SetColor(clRed);
    TBrush target;
    int calls = 0;
    target.OnChange = [&](void*) { ++calls; };
    target.Assign(source);
    target.Assign(source);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.Style(), bsFDiagonal);
    EXPECT_EQ(target.Color(), clRed);
}

TEST(TBrush, HatchPatternsHaveAPeriodOfEight) {
    struct Case {
        TBrushStyle style;
        int x, y;
        bool on;
    };
    const Case cases[] = {
        {bsFDiagonal, 0, 0, true},   {bsFDiagonal, 3, 3, true},   {bsFDiagonal, 8, 0, true},
        {bsFDiagonal, 1, 0, false},  {bsFDiagonal, 0, 1, false},  {bsFDiagonal, -5, 3, true},
        {bsFDiagonal, 2, 10, true},  {bsBDiagonal, 5, 3, true},   {bsBDiagonal, 3, 3, false},
        {bsHorizontal, 7, 16, true}, {bsHorizontal, 0, 4, false}, {bsVertical, -8, 3, true},
        {bsVertical, 4, 0, false},   {bsCross, 8, 5, true},       {bsCross, 5, 5, false},
        {bsDiagCross, 1, 7, true},   {bsDiagCross, 1, 2, false},  {bsSolid, 3, 5, true},
        {bsClear, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHatchPixel(c.style, c.x, c.y), c.on)
            << "style " << c.style << " at " << c.x << "," << c.y;
}
