// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBrush.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// Checks how a brush ties style and colour together, when it notifies, and which pixels its
// hatches set. Clearing resets the colour to white, and setting a colour on a clear brush makes it
// solid. OnChange runs once for a call that changes something, even if style and colour both
// change, and not at all for a repeated one. The hatch tests try single points first, then the
// repetition and the course of the lines.
TEST(TBrush, DefaultsAreSolidWhite) {
    TBrush b;
    EXPECT_EQ(b.Color(), clWhite);
    EXPECT_EQ(b.Style(), bsSolid);
}

TEST(TBrush, ClearResetsColourToWhite) {
    TBrush b;
    b.SetStyle(bsFDiagonal);
    b.SetColor(clRed);
    EXPECT_EQ(b.Style(), bsFDiagonal) << "a colour keeps a hatch";
    int calls = 0;
    // Attached after the setup, so only the calls under test are counted.
    b.OnChange = [&](void*) { ++calls; };
    b.SetStyle(bsClear);
    EXPECT_EQ(b.Style(), bsClear);
    EXPECT_EQ(b.Color(), clWhite);
    EXPECT_EQ(calls, 1);
    b.SetStyle(bsClear);
    EXPECT_EQ(calls, 1);
}

// A colour given to a clear brush makes it solid, even the white that clearing left, and notifies once.
struct ColourOnClear {
    const char* name;
    TBrushStyle before; // the style before the brush was cleared
    TColor colour;
};

// Empty: it only binds the parameter type to the suite name that TEST_P and the instantiation
// share.
class TBrushColourOnClear : public ::testing::TestWithParam<ColourOnClear> {};

TEST_P(TBrushColourOnClear, MakesItSolidInThatColour) {
    const ColourOnClear& c = GetParam();
    TBrush b;
    b.SetStyle(c.before);
    b.SetColor(clMaroon);
    b.SetStyle(bsClear);
    int calls = 0;
    b.OnChange = [&](void*) { ++calls; };
    // With white, the new colour equals the one that clearing left. A setter that returned early
    // on an equal colour would leave the brush clear and fail here.
    b.SetColor(c.colour);
    EXPECT_EQ(b.Style(), bsSolid);
    EXPECT_EQ(b.Color(), c.colour);
    EXPECT_EQ(calls, 1);
}

// The last argument turns the name field into part of the test name, so it must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(TBrush, TBrushColourOnClear,
                         ::testing::Values(ColourOnClear{"Colour", bsSolid, clMaroon},
                                           ColourOnClear{"White", bsSolid, clWhite},
                                           // What the load sweep does after each hatched rectangle.
                                           ColourOnClear{"WhiteAfterAHatch", bsFDiagonal, clWhite}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TBrush, AssignCopiesBothAndNotifiesOnce) {
    TBrush source;
    source.SetStyle(bsFDiagonal);
    source.SetColor(clRed);
    TBrush target;
    int calls = 0;
    target.OnChange = [&](void*) { ++calls; };
    target.Assign(source);
    // The second Assign finds nothing to change, so the count stays at 1.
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
    // bsFDiagonal is on where x - y is a multiple of 8, as in (2, 10) and (-5, 3); bsBDiagonal
    // where x + y is, as in (5, 3). Horizontal lines depend on y alone and vertical ones on x
    // alone.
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

// The documented lines hold everywhere: at negative coordinates and out to the ends of the int range.
TEST(TBrush, HatchPatternsRepeatTheirLinesEverywhere) {
    const TBrushStyle styles[] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};
    // All are multiples of 8, so the pattern must look as it does from 0. The last is the largest
    // base to which 7 can be added without overflow. Adding two such coordinates leaves the int
    // range, so the function must not simply form x + y as an int.
    const int bases[] = {0, -8, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 7};
    for (const TBrushStyle style : styles)
        for (const int bx : bases)
            for (const int by : bases)
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        EXPECT_EQ(IsHatchPixel(style, bx + x, by + y), IsHatchPixel(style, x, y))
                            << "style " << style << " at " << x << "," << y << " from " << bx << "," << by;
    // Counts the set pixels of each pattern in one 8 by 8 tile. Since the lines also run on in
    // their direction, 8 pixels mean exactly one line per period.
    int lines[4] = {};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool h = IsHatchPixel(bsHorizontal, x, y);
            const bool v = IsHatchPixel(bsVertical, x, y);
            const bool f = IsHatchPixel(bsFDiagonal, x, y);
            const bool b = IsHatchPixel(bsBDiagonal, x, y);
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            // Each line runs on in its direction.
            EXPECT_EQ(h, IsHatchPixel(bsHorizontal, x + 1, y));
            EXPECT_EQ(v, IsHatchPixel(bsVertical, x, y + 1));
            EXPECT_EQ(f, IsHatchPixel(bsFDiagonal, x + 1, y + 1));
            // At the rim of the tile the neighbour is at 8 or -1, so the step across the period is
            // checked too.
            EXPECT_EQ(b, IsHatchPixel(bsBDiagonal, x + 1, y - 1));
            EXPECT_EQ(IsHatchPixel(bsCross, x, y), h || v);
            EXPECT_EQ(IsHatchPixel(bsDiagCross, x, y), f || b);
            lines[0] += h;
            lines[1] += v;
            lines[2] += f;
            lines[3] += b;
        }
    // One line in each period of 8.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i], 8) << i;
}
