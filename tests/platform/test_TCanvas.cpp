// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panelprobe.h"
#include "Pixelmenge.h"
#include "TGraphicControl.h"
#include "TPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A white panel without bevel and one control at an offset, drawn on at event time.
class CanvasTest : public ::testing::Test {
protected:
    // Offset of the control inside the panel. At and Expect add it, so test bodies count in
    // control coordinates while the image is read in panel coordinates. The two values differ, so
    // swapping them would show up as well.
    static constexpr int OffX = 5;
    static constexpr int OffY = 3;

    // The control covers panel columns 5 to 34 and rows 3 to 22, which leaves a margin on all four
    // sides where a pixel outside the clip would be seen. RepaintNow gives a plain white image, so
    // what Drawn reports later comes from the test itself.
    void SetUp() override {
        panel.SetBounds(0, 0, 40, 30);
        panel.SetColor(clWhite);
        panel.SetBevelRaised(false);
        control.SetBounds(OffX, OffY, 30, 20);
        panel.RepaintNow();
    }

    TColor At(int x, int y) const { return panel.Pixel(x + OffX, y + OffY); }
    // Returns panel coordinates and sees nothing that is white. Tests that paint in white
    // therefore use it to see what was covered, not what was drawn.
    Pixelmenge Drawn() const { return PixelsNotOf(panel.Image(), clWhite); }
    Pixelmenge Expect(const std::vector<std::pair<int, int>>& controlPixels) const {
        return Shifted(controlPixels, OffX, OffY);
    }

    // Declared before the control, whose constructor takes its address, and so also destroyed
    // after it.
    TPanel panel;
    TGraphicControl control{&panel};
};

struct LineCase {
    // Appears in the failure message, since one test body runs through several cases.
    const char* name;
    int x1, y1, x2, y2;
    // Control coordinates. The order is of no importance, as Expect turns the list into a set.
    std::vector<std::pair<int, int>> pixels;
};

TEST_F(CanvasTest, LinesLeaveOutTheirEndPixel) {
    const LineCase cases[] = {
        {"right", 2, 4, 7, 4, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {"left", 7, 4, 2, 4, {{7, 4}, {6, 4}, {5, 4}, {4, 4}, {3, 4}}},
        {"down", 3, 1, 3, 5, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"up", 3, 5, 3, 1, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
        {"diagonal down right", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"diagonal up left", 5, 5, 1, 1, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        {"diagonal up right", 1, 5, 4, 2, {{1, 5}, {2, 4}, {3, 3}}},
        // Exact halves go towards the start point.
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"shallow reversed", 4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"zero length", 3, 3, 3, 3, {}},
    };
    for (const LineCase& c : cases) {
        // Wipes the previous case's line, so each comparison starts from white.
        panel.RepaintNow();
        control.Canvas().MoveTo(c.x1, c.y1);
        control.Canvas().LineTo(c.x2, c.y2);
        EXPECT_EQ(Drawn(), Expect(c.pixels)) << c.name;
        // The pen stops on the end point although that pixel stays unpainted. The next LineTo then
        // begins by painting it, so joined lines have no gap and paint no joint twice, which
        // matters for modes such as xor.
        EXPECT_EQ(control.Canvas().PenPos(), (TPoint{c.x2, c.y2})) << c.name;
    }
}

// Both lines begin before the control's edge and end beyond the opposite one. Expected are the
// whole of row 2 and the whole of column 4, 30 + 20 - 1 = 49 pixels, since the set holds the
// crossing at (4, 2) once.
TEST_F(CanvasTest, LineIsClippedToTheControl) {
    TCanvas& c = control.Canvas();
    c.MoveTo(-10, 2);
    c.LineTo(50, 2);
    c.MoveTo(4, -10);
    c.LineTo(4, 40);
    Pixelmenge expected;
    for (int x = 0; x < 30; ++x)
        expected.insert({x + OffX, 2 + OffY});
    for (int y = 0; y < 20; ++y)
        expected.insert({4 + OffX, y + OffY});
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(CanvasTest, LineToFarAwayPointsDrawsOnlyTheVisiblePart) {
    TCanvas& c = control.Canvas();
    // From INT_MIN to INT_MAX the distance is 4294967295, which an int cannot hold, so line
    // arithmetic in plain int would overflow. Walking there pixel by pixel would also take about
    // four billion steps for 30 visible pixels.
    c.MoveTo(INT_MIN, 7);
    c.LineTo(INT_MAX, 7);
    c.MoveTo(INT_MIN, INT_MIN);
    c.LineTo(INT_MAX, INT_MAX);
    Pixelmenge drawn = Drawn();
    // Taking each pixel of row 7 out of the set checks that it was drawn, because erase returns 1
    // just for a member, and leaves the diagonal alone for the next loop.
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(drawn.erase({x + OffX, 7 + OffY}), 1u) << x;
    // The control has 20 rows and 30 columns, so the visible diagonal ends at (19, 19) and not at
    // column 29.
    for (auto [x, y] : drawn) {
        EXPECT_EQ(x - OffX, y - OffY) << "only the diagonal through the origin remains";
        EXPECT_TRUE(x >= OffX && x < OffX + 30 && y >= OffY && y < OffY + 20);
    }
    // The diagonal crosses the row at (7, 7), already taken off above.
    EXPECT_EQ(drawn.size(), 19u);
}

// Pen styles as on/off runs along the line from its start: "#" drawn, "." left.
TEST_F(CanvasTest, PenStylesDrawTheirDashPatterns) {
    struct Fall {
        TPenStyle style;
        const char* muster; // the 30 pixels of a line across the whole control
    };
    // Dash, dash-dot and dash-dot-dot repeat after 24 pixels and dot after 6. Thirty pixels thus
    // show a full period and the start of the next: the dash is 18 on, 6 off, then 6 on again.
    const Fall faelle[] = {
        {psSolid, "##############################"},       {psDash, "##################......######"},
        {psDot, "###...###...###...###...###..."},         {psDashDot, "#########......###......######"},
        {psDashDotDot, "#########...###...###...######"},  {psClear, ".............................."},
        {psInsideFrame, "##############################"},
    };
    for (const Fall& f : faelle) {
        // The pattern counts pixels along the line, so the same string serves for row 2 and for
        // column 2.
        for (bool senkrecht : {false, true}) {
            panel.RepaintNow();
            control.Canvas().Pen().SetStyle(f.style);
            std::vector<std::pair<int, int>> soll;
            for (int i = 0; i < 30; ++i)
                if (f.muster[i] == '#')
                    soll.push_back(senkrecht ? std::pair{2, i} : std::pair{i, 2});
            control.Canvas().MoveTo(senkrecht ? 2 : 0, senkrecht ? 0 : 2);
            // A vertical line runs past the control's 20 rows; only its visible part is drawn.
            control.Canvas().LineTo(senkrecht ? 2 : 30, senkrecht ? 30 : 2);
            // Trims the expected pixels just as the control clips the line. Level lines lie in row
            // 2 and lose nothing; upright ones lose rows 20 to 29.
            std::erase_if(soll, [](auto p) { return p.second >= 20; });
            EXPECT_EQ(Drawn(), Expect(soll)) << "style " << f.style << (senkrecht ? " vertical" : "");
        }
    }
}

TEST_F(CanvasTest, ClearPenDrawsNothingAndKeepsThePenPosition) {
    TCanvas& c = control.Canvas();
    c.Pen().SetStyle(psClear);
    c.MoveTo(1, 1);
    c.LineTo(9, 1);
    // An empty rectangle, which also leaves the pen position alone: the check below still finds
    // the end of the LineTo.
    c.Rectangle(2, 2, 2, 2);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(c.PenPos(), (TPoint{9, 1}));
}

TEST_F(CanvasTest, XorTwiceRestoresThePixels) {
    TCanvas& c = control.Canvas();
    c.Pen().SetMode(pmXor);
    c.Pen().SetColor(clRed);
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    // White 0xFFFFFF xor red 0xFF0000 gives 0x00FFFF. Colours here carry red in the highest of
    // their three bytes.
    EXPECT_EQ(At(3, 0), TColor(0x00FFFF));
    // The first LineTo left the pen at (10, 0). Without this MoveTo the second line would have
    // zero length and restore nothing.
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    EXPECT_TRUE(Drawn().empty());
}

// Lines go into the image at the moment of the call, with the pen as it is then. The first line
// therefore stays black after the pen has turned red.
TEST_F(CanvasTest, ChangingThePenAffectsOnlyLaterLines) {
    TCanvas& c = control.Canvas();
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    c.Pen().SetColor(clRed);
    c.MoveTo(0, 1);
    c.LineTo(5, 1);
    EXPECT_EQ(At(2, 0), clBlack);
    EXPECT_EQ(At(2, 1), clRed);
}

TEST_F(CanvasTest, RectangleOrdersCornersAndLeavesOutRightAndBottom) {
    // The same two corners in all four orders. They have to be sorted before an edge is left out:
    // taken as given, {7, 8, 2, 3} would lose column 2 and row 3 instead of column 7 and row 8.
    const int corners[][4] = {{2, 3, 7, 8}, {7, 8, 2, 3}, {2, 8, 7, 3}, {7, 3, 2, 8}};
    Pixelmenge outline;
    // Right 7 and bottom 8 are left out, so the outline runs through columns 2 to 6 and rows 3 to
    // 7. That is 16 pixels around an inside of 3 by 3.
    for (int x = 2; x <= 6; ++x) {
        outline.insert({x + OffX, 3 + OffY});
        outline.insert({x + OffX, 7 + OffY});
    }
    for (int y = 3; y <= 7; ++y) {
        outline.insert({2 + OffX, y + OffY});
        outline.insert({6 + OffX, y + OffY});
    }
    for (const auto& k : corners) {
        panel.RepaintNow();
        TCanvas& c = control.Canvas();
        c.Brush().SetColor(clRed);
        c.Rectangle(k[0], k[1], k[2], k[3]);
        Pixelmenge black;
        Pixelmenge red;
        // Splits the drawn pixels by colour, so that outline and filling are each compared as an
        // exact set and neither may spill into the other.
        for (auto p : Drawn())
            (panel.Image().Color(p.first, p.second) == clBlack ? black : red).insert(p);
        EXPECT_EQ(black, outline) << k[0] << "," << k[1] << "," << k[2] << "," << k[3];
        Pixelmenge inside;
        for (int y = 4; y <= 6; ++y)
            for (int x = 3; x <= 5; ++x)
                inside.insert({x + OffX, y + OffY});
        EXPECT_EQ(red, inside);
    }
}

// With right = left + 1 the left and right edges fall on the same column and no inside remains,
// leaving rows 2 to 5 of column 4. With right = left there is no column at all.
TEST_F(CanvasTest, RectangleOneWideIsALineAndEmptyIsNothing) {
    TCanvas& c = control.Canvas();
    c.Rectangle(4, 2, 5, 6);
    EXPECT_EQ(Drawn(), Expect({{4, 2}, {4, 3}, {4, 4}, {4, 5}}));
    panel.RepaintNow();
    control.Canvas().Rectangle(4, 2, 4, 6);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, ClearBrushFillsNothing) {
    TCanvas& c = control.Canvas();
    // A red line goes underneath first, because on the white panel a white filling would look the
    // same as none. It has to survive inside at (5, 5) and be replaced by the outline at (2, 5).
    c.Pen().SetColor(clRed);
    c.MoveTo(0, 5);
    c.LineTo(20, 5);
    c.Pen().SetColor(clBlack);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(2, 2, 10, 10);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_EQ(At(5, 4), clWhite);
    EXPECT_EQ(At(2, 5), clBlack);
}

// The hatch is aligned to the panel, not to the control, and leaves the pixels between its lines.
TEST_F(CanvasTest, HatchedRectanglePaintsOnlyItsHatchLines) {
    TCanvas& c = control.Canvas();
    c.Pen().SetColor(clNavy);
    c.MoveTo(0, 8);
    c.LineTo(30, 8);
    c.Pen().SetColor(clBlack);
    c.Brush().SetStyle(bsFDiagonal);
    c.Brush().SetColor(clMaroon);
    c.Rectangle(1, 1, 25, 15);
    // The outline takes columns 1 and 24 and rows 1 and 14, so the loops run over the inside
    // alone.
    for (int y = 2; y <= 13; ++y) {
        for (int x = 2; x <= 23; ++x) {
            // Panel coordinates decide. Control pixel (8, 2) is panel (13, 5), and 13 - 5 = 8 puts
            // it on a hatch line, while (2, 2) gives 7 - 5 = 2 and stays free. Negative
            // differences work too, since -8 % 8 is 0.
            const bool hatch = ((x + OffX) - (y + OffY)) % 8 == 0;
            const TColor underneath = y == 8 ? clNavy : clWhite;
            EXPECT_EQ(At(x, y), hatch ? clMaroon : underneath) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, SolidWhiteBrushCoversALine) {
    TCanvas& c = control.Canvas();
    c.MoveTo(0, 8);
    c.LineTo(30, 8);
    // With a white outline as well as a white filling, what Drawn still sees is the part of the
    // line outside the rectangle: columns 0 and 25 to 29, as the rectangle covers 1 to 24.
    c.Pen().SetColor(clWhite);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.Rectangle(1, 1, 25, 15);
    EXPECT_EQ(Drawn(), Expect({{0, 8}, {25, 8}, {26, 8}, {27, 8}, {28, 8}, {29, 8}}));
}

TEST_F(CanvasTest, FillRectUsesTheBrushAndIgnoresThePen) {
    TCanvas& c = control.Canvas();
    c.Brush().SetColor(clOlive);
    // TRect takes left, top, width and height, unlike the two corners of Rectangle. The result is
    // 3 by 2 pixels with no edge left out, and the default black pen leaves no outline.
    c.FillRect(TRect(1, 2, 3, 2));
    EXPECT_EQ(Drawn(), Expect({{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(At(1, 2), clOlive);
}

TEST_F(CanvasTest, RectangleIsClippedToTheControl) {
    control.Canvas().Brush().SetColor(clRed);
    // The outline lies wholly outside the control, so all 600 visible pixels have the brush's
    // colour. Cutting the rectangle down to the control before drawing would wrongly put a black
    // edge along its border.
    control.Canvas().Rectangle(-5, -5, 100, 100);
    for (auto [x, y] : Drawn()) {
        EXPECT_TRUE(x >= OffX && x < OffX + 30 && y >= OffY && y < OffY + 20) << x << "," << y;
        EXPECT_EQ(panel.Image().Color(x, y), clRed);
    }
    EXPECT_EQ(Drawn().size(), 30u * 20u);
}

TEST_F(CanvasTest, WidePenIsASquareStamp) {
    TCanvas& c = control.Canvas();
    c.Pen().SetWidth(3);
    c.MoveTo(5, 5);
    // The pen passes over columns 5 and 6, the end pixel 7 being left out. A 3 by 3 stamp centred
    // on each covers columns 4 to 7 and rows 4 to 6, so column 7 is painted by the stamp's
    // overlap.
    c.LineTo(7, 5);
    EXPECT_EQ(Drawn(), Expect({{4, 4},
                               {5, 4},
                               {6, 4},
                               {7, 4},
                               {4, 5},
                               {5, 5},
                               {6, 5},
                               {7, 5},
                               {4, 6},
                               {5, 6},
                               {6, 6},
                               {7, 6}}));
}

// ---- A panel drawn n times as large, for dense screens.

// The same drawing on a panel at scale 1 and at scale n, with its bevel and a control at an offset.
struct Skaliert {
    explicit Skaliert(int n) {
        for (TPanel* p : {&einfach, &gross}) {
            p->SetBounds(0, 0, 40, 30);
            p->SetColor(clWhite);
            p->SetBevelRaised(true);
        }
        // Set before the repaint and before any drawing, because a new scale repaints the panel
        // and would wipe what was drawn at event time.
        gross.SetScale(n);
        for (TGraphicControl* c : {&a, &b})
            c->SetBounds(5, 3, 30, 20);
        einfach.RepaintNow();
        gross.RepaintNow();
    }
    // Hands the same unscaled coordinates to both canvases. The enlarging is left to the canvas of
    // the large panel, and that is what the tests compare.
    template <class Zeichnung> void Beide(Zeichnung zeichne) {
        zeichne(a.Canvas());
        zeichne(b.Canvas());
    }
    // The panels come before the controls, whose initialisers below take their addresses.
    TPanel einfach;
    TPanel gross;
    TGraphicControl a{&einfach};
    TGraphicControl b{&gross};
};

// What has no slant (upright and level lines, outlines, fills, hatches, the bevel, pixels read back)
// comes out as the picture at scale 1 enlarged block by block.
TEST(ScaledCanvas, WhatHasNoSlantIsThePictureAtOneEnlarged) {
    using Zeichnung = std::function<void(TCanvas&)>;
    const std::vector<std::pair<const char*, Zeichnung>> zeichnungen = {
        {"lines in all four directions",
         [](TCanvas& c) {
             c.Pen().SetColor(clNavy);
             c.MoveTo(2, 4);
             c.LineTo(27, 4);
             // Each further LineTo starts at the pixel the one before left out, so the corners
             // must also come out as complete blocks.
             c.LineTo(27, 17);
             c.LineTo(3, 17);
             c.LineTo(3, 5);
         }},
        {"a dashed line",
         [](TCanvas& c) {
             // The pattern has to grow with the scale: 18 pixels on and 6 off become 54 and 18
             // image pixels at scale 3.
             c.Pen().SetStyle(psDash);
             c.MoveTo(0, 9);
             c.LineTo(30, 9);
         }},
        {"a hatched rectangle over a line",
         [](TCanvas& c) {
             c.Pen().SetColor(clNavy);
             c.MoveTo(0, 8);
             c.LineTo(30, 8);
             c.Pen().SetColor(clMaroon);
             // Each hatch pixel must turn into a block of n by n. Applying the pattern to single
             // image pixels would give thinner lines closer together.
             c.Brush().SetStyle(bsFDiagonal);
             c.Brush().SetColor(clRed);
             c.Rectangle(1, 1, 25, 15);
         }},
        {"a solid rectangle, clipped",
         [](TCanvas& c) {
             c.Brush().SetColor(clOlive);
             // Reaches past the left, right and bottom of the control. Visible are the black top
             // edge in row 12 and the filling in rows 13 to 19.
             c.Rectangle(-4, 12, 50, 40);
         }},
        {"a wide pen",
         [](TCanvas& c) {
             c.Pen().SetWidth(3);
             c.MoveTo(5, 5);
             c.LineTo(12, 5);
         }},
        {"fills",
         [](TCanvas& c) {
             c.Brush().SetColor(clOlive);
             c.FillRect(TRect(1, 2, 3, 2));
             c.Brush().SetStyle(bsBDiagonal);
             c.FillRect(TRect(10, 10, 12, 6));
         }},
        {"a picture, stretched",
         [](TCanvas& c) {
             TBild bild(2, 2);
             bild.Fill(clRed);
             // One black pixel at the top right of a red picture makes a mirrored or turned copy
             // differ from the expected one.
             bild.SetPixel(1, 0, 0xFF000000u | clBlack);
             // Stretched to 6 by 4, each picture pixel covers 3 by 2 panel pixels, and each of
             // those n by n image pixels. Draw below keeps the picture's own size of 2 by 2.
             c.StretchDraw(TRect(4, 4, 6, 4), bild);
             c.Draw(20, 2, bild);
         }},
    };
    for (const int n : {2, 3}) {
        for (const auto& [was, zeichne] : zeichnungen) {
            // Fresh panels for each drawing, so that no pen, brush or pixel carries over from the
            // one before.
            Skaliert s(n);
            s.Beide(zeichne);
            const TBild erwartet = Vergroessert(s.einfach.Image(), n);
            // The sizes must agree before the pixels are compared: 40 by 30 becomes 120 by 90 at
            // scale 3.
            ASSERT_EQ(s.gross.Image().Size(), erwartet.Size()) << was;
            EXPECT_EQ(Unterschiede(s.gross.Image(), erwartet), Pixelmenge{}) << was << " at scale " << n;
            // Reading back takes panel coordinates at either scale. ASSERT stops at the first
            // difference instead of reporting up to 1200.
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(s.gross.Pixel(x, y), s.einfach.Pixel(x, y)) << was << " " << x << "," << y;
            EXPECT_EQ(s.b.Canvas().Pixel(4, 4), s.a.Canvas().Pixel(4, 4)) << was;
        }
    }
}

// A slanted line is drawn anew at the scale, not enlarged: n pixels wide in every column it crosses
// (n + 1 where it steps, for the shallow slopes here), stepping by single pixels along the line between
// the middles of its end pixels' blocks.
TEST(ScaledCanvas, SlantedLinesAreNWideAndStepByOnePixel) {
    struct Fall {
        int x1, y1, x2, y2;
    };
    for (const int n : {2, 3, 4}) {
        // One line falls to the right, one runs from right to left, one rises. All have a slope
        // below one, so they can be examined column by column.
        for (const Fall f : {Fall{1, 2, 25, 10}, Fall{28, 3, 2, 11}, Fall{3, 18, 27, 11}}) {
            Skaliert s(n);
            s.Beide([&](TCanvas& c) {
                c.MoveTo(f.x1, f.y1);
                c.LineTo(f.x2, f.y2);
            });
            const TBild& bild = s.gross.Image();
            // The middles of the end pixels' blocks.
            const double mitte = (n - 1) / 2.0;
            // 5 and 3 are the control's offset. At n = 3 the first line runs from 3 * 6 + 1 = 19,
            // 3 * 5 + 1 = 16 to 91, 40 in image pixels.
            const double mx1 = n * (f.x1 + 5) + mitte, my1 = n * (f.y1 + 3) + mitte;
            const double mx2 = n * (f.x2 + 5) + mitte, my2 = n * (f.y2 + 3) + mitte;
            // min and max, because the second line runs leftwards while the loop below goes from
            // left to right.
            const int von = static_cast<int>(std::min(mx1, mx2)), bis = static_cast<int>(std::max(mx1, mx2));
            int stufen = 0;
            int letzte = -1;
            // The columns strictly inside the line: each holds one run of black, n high (n + 1 where a
            // step falls), centred on the line within a pixel.
            for (int x = von + n; x < bis - n; ++x) {
                std::vector<int> zeilen;
                for (int y = 0; y < bild.Height(); ++y)
                    if (bild.Color(x, y) == clBlack)
                        zeilen.push_back(y);
                // Has to abort here, since front and back of an empty vector are undefined.
                ASSERT_FALSE(zeilen.empty()) << n << ": column " << x;
                const int oben = zeilen.front(), unten = zeilen.back();
                // First to last row is as long as the number of black rows just when there is no
                // gap between them.
                EXPECT_EQ(unten - oben + 1, static_cast<int>(zeilen.size()))
                    << n << ": column " << x << " in pieces";
                EXPECT_GE(unten - oben + 1, n) << n << ": column " << x;
                EXPECT_LE(unten - oben + 1, n + 1) << n << ": column " << x;
                // The height of the ideal line at this column. For the first line at n = 3, column
                // 55 lies halfway and gives 16 + 24 * 36 / 72 = 28.
                const double ideal = my1 + (my2 - my1) * (x - mx1) / (mx2 - mx1);
                EXPECT_LE(std::abs((oben + unten) / 2.0 - ideal), 1.0) << n << ": column " << x;
                // letzte is -1 in the first column, which has no neighbour to compare with.
                if (letzte >= 0 && oben != letzte) {
                    EXPECT_EQ(std::abs(oben - letzte), 1) << n << ": column " << x;
                    ++stufen;
                }
                letzte = oben;
            }
            // More, finer steps than the line at scale 1 enlarged, whose steps are n pixels high.
            EXPECT_GT(stufen, std::abs(f.y2 - f.y1)) << n;
        }
    }
}

TEST(TCanvasWithoutParent, DrawsNothingAndDoesNotCrash) {
    TGraphicControl orphan;
    // The bounds are not empty, so it is the missing parent that keeps the lines from appearing.
    orphan.SetBounds(0, 0, 10, 10);
    TCanvas& c = orphan.Canvas();
    c.MoveTo(0, 0);
    c.LineTo(5, 5);
    c.Rectangle(0, 0, 5, 5);
    // The position is kept without anything to draw on, and reading a pixel answers black.
    EXPECT_EQ(c.PenPos(), (TPoint{5, 5}));
    EXPECT_EQ(c.Pixel(1, 1), clBlack);
}

} // namespace
