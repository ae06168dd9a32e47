// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyKoordinatensystem.h"
#include "Pixelmenge.h"
#include "TPanel.h"

#include <gtest/gtest.h>

namespace {

// The arrow strokes: from the tip 5 pixels diagonally, the end pixel left out.
void Strich(Pixelmenge& m, int x, int y, int dx, int dy) {
    for (int i = 0; i < 5; ++i)
        m.insert({x + i * dx, y + i * dy});
}

void Rahmen(Pixelmenge& m, int w, int h) {
    Waagrecht(m, 0, 0, w - 1);
    Waagrecht(m, h - 1, 0, w - 1);
    Senkrecht(m, 0, 0, h - 1);
    Senkrecht(m, w - 1, 0, h - 1);
}

// The frame of a 200 x 100 system and its axes through the given row and column with their arrow heads,
// black on white: the y axis from the bottom margin up to its head on the top margin, the x axis from
// the left margin to its head on the right margin.
Pixelmenge Achsenbild(int zeile, int spalte) {
    Pixelmenge m;
    Rahmen(m, 200, 100);
    Waagrecht(m, zeile, 10, 189);
    Senkrecht(m, spalte, 11, 90);
    Strich(m, spalte, 10, -1, 1);
    Strich(m, spalte, 10, 1, 1);
    Strich(m, 190, zeile, -1, -1);
    Strich(m, 190, zeile, -1, 1);
    return m;
}

// The default system's picture: both axes through the middle.
Pixelmenge Startbild() {
    return Achsenbild(50, 100);
}

// A coordinate system on a green panel, at the panel's top-left corner.
class Koordinaten : public ::testing::Test {
protected:
    void SetUp() override {
        panel.SetBounds(0, 0, 220, 120);
        panel.SetColor(clMoneyGreen);
        panel.SetBevelRaised(false);
        k.SetParent(&panel);
        panel.RepaintNow();
    }
    Pixelmenge Schwarz() const { return PixelDerFarbe(panel.Image(), k.BoundsRect(), clBlack); }
    std::size_t Weiss() const { return PixelDerFarbe(panel.Image(), k.BoundsRect(), clWhite).size(); }

    TPanel panel;
    TMyKoordinatensystem k;
};

// The start range is [-1, 1] both ways, spread over the area less a margin of 10 pixels: axes moved to
// its ends lie on the margins, axes at its quarters in between.
TEST_F(Koordinaten, AxesAcrossTheStartRangeLandOnItsPixels) {
    struct Fall {
        double xAchse; // world y of the x axis
        double yAchse; // world x of the y axis
        int zeile;
        int spalte;
    };
    const Fall faelle[] = {
        {1, -1, 10, 10}, {-1, 1, 90, 190}, {0.5, -0.5, 30, 55}, {-0.5, 0.5, 70, 145}, {0, 0, 50, 100},
    };
    for (const Fall& f : faelle) {
        k.SetxAchse(f.xAchse);
        k.SetyAchse(f.yAchse);
        panel.Update();
        const Pixelmenge erwartet = Achsenbild(f.zeile, f.spalte);
        EXPECT_EQ(Schwarz(), erwartet) << "x axis at " << f.xAchse << ", y axis at " << f.yAchse;
        EXPECT_EQ(Weiss(), 200u * 100u - erwartet.size()) << "x axis at " << f.xAchse;
    }
}

// Until its first painting a system has no scale: every world point lands on the lower left margin.
TEST(MyKoordinatensystemUngezeichnet, MapsEveryPointOntoTheMargin) {
    TMyKoordinatensystem neu;
    for (double welt : {-1.0, 0.0, 1.0}) {
        EXPECT_EQ(neu.XPixel(welt), 10) << welt;
        EXPECT_EQ(neu.YPixel(welt), 90) << welt;
    }
}

TEST_F(Koordinaten, StartPictureAxesAndArrows) {
    EXPECT_EQ(k.FxFaktor(), 90.0);
    EXPECT_EQ(k.FyFaktor(), 40.0);
    Pixelmenge erwartet = Startbild();
    EXPECT_EQ(Schwarz(), erwartet);
    EXPECT_EQ(Weiss(), 200u * 100u - erwartet.size()) << "the brush fills the rest";
    EXPECT_EQ(panel.Pixel(205, 50), clMoneyGreen) << "nothing outside the control";
}

TEST_F(Koordinaten, BothGrids) {
    k.SetxGrid(true);
    k.SetyGrid(true);
    panel.Update();
    Pixelmenge erwartet = Startbild();
    for (int spalte : {10, 28, 46, 64, 82, 100, 118, 136, 154, 172, 190})
        Senkrecht(erwartet, spalte, 10, 89);
    for (int zeile : {90, 82, 74, 66, 58, 50, 42, 34, 26, 18, 10})
        Waagrecht(erwartet, zeile, 10, 189);
    EXPECT_EQ(Schwarz(), erwartet);
}

TEST_F(Koordinaten, SettersRefuseWhatWouldBreakTheInvariants) {
    struct Fall {
        const char* name;
        void (TMyKoordinatensystem::*setter)(double);
        double wert;
    };
    const Fall faelle[] = {
        {"xMax = xMin", &TMyKoordinatensystem::SetxMax, -1},
        {"xMin = xMax", &TMyKoordinatensystem::SetxMin, 1},
        {"yMax = yMin", &TMyKoordinatensystem::SetyMax, -1},
        {"yMin = yMax", &TMyKoordinatensystem::SetyMin, 1},
        {"xMax unchanged", &TMyKoordinatensystem::SetxMax, 1},
        {"xGridScale half the width", &TMyKoordinatensystem::SetxGridScale, 1},
        {"xGridScale zero", &TMyKoordinatensystem::SetxGridScale, 0},
        {"xGridScale negative", &TMyKoordinatensystem::SetxGridScale, -0.1},
        {"yGridScale half the height", &TMyKoordinatensystem::SetyGridScale, 1},
        {"yGridScale zero", &TMyKoordinatensystem::SetyGridScale, 0},
        {"xAchse unchanged", &TMyKoordinatensystem::SetxAchse, 0},
        {"xAchse beyond xMax", &TMyKoordinatensystem::SetxAchse, 1.5},
        {"yAchse below yMin", &TMyKoordinatensystem::SetyAchse, -1.5},
    };
    for (const Fall& f : faelle) {
        (k.*f.setter)(f.wert);
        EXPECT_TRUE(panel.PendingRegion().IsEmpty()) << f.name << ": a refused value asks for no repaint";
        EXPECT_EQ(k.xMax(), 1.0) << f.name;
        EXPECT_EQ(k.xMin(), -1.0) << f.name;
        EXPECT_EQ(k.yMax(), 1.0) << f.name;
        EXPECT_EQ(k.yMin(), -1.0) << f.name;
        EXPECT_EQ(k.xGridScale(), 0.2) << f.name;
        EXPECT_EQ(k.yGridScale(), 0.2) << f.name;
        EXPECT_EQ(k.xAchse(), 0.0) << f.name;
        EXPECT_EQ(k.yAchse(), 0.0) << f.name;
    }
}

TEST_F(Koordinaten, AcceptedValuesRepaint) {
    k.SetxAchse(1);
    EXPECT_EQ(k.xAchse(), 1.0) << "the closed interval includes its end";
    EXPECT_TRUE(panel.PendingRegion().Contains(k.BoundsRect()));
    panel.Update();
    k.SetxGrid(true);
    EXPECT_FALSE(panel.PendingRegion().IsEmpty());
    panel.Update();
    k.SetxGrid(true);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty()) << "the same switch again does nothing";
    k.SetxGridScale(0.2);
    EXPECT_FALSE(panel.PendingRegion().IsEmpty()) << "the same step again repaints";
    panel.Update();
    k.SetxGridScale(0.2);
    EXPECT_FALSE(panel.PendingRegion().IsEmpty());
}

TEST_F(Koordinaten, StoredRangeMinusThreeMinusTwoYieldsMinusThreeOne) {
    k.SetxMax(-2);
    k.SetxMin(-3);
    EXPECT_EQ(k.xMin(), -3.0);
    EXPECT_EQ(k.xMax(), 1.0);
}

// A step is tested only when it is set: after narrowing the range it stays and is used.
TEST_F(Koordinaten, GridStepKeptAfterNarrowingTheRange) {
    k.SetxGridScale(0.5);
    k.SetxMax(-0.5);
    EXPECT_EQ(k.xGridScale(), 0.5);
    k.SetxGrid(true);
    panel.Update();
    EXPECT_EQ(k.FxFaktor(), 360.0);
    // Indices -2 and -1: x = -1 on column 10 and x = -0.5 on column 190, beside the frame.
    Pixelmenge zeile30;
    for (auto [x, y] : Schwarz())
        if (y == 30)
            zeile30.insert({x, y});
    EXPECT_EQ(zeile30, (Pixelmenge{{0, 30}, {10, 30}, {190, 30}, {199, 30}}));
}

// With a factor of about 50 the lines half a step beyond the range would be visible: y = -0.2 on row 75
// is not drawn (index -0.5 goes to 0), y = 1.2 on row 5 is (index 5.5 goes to 6).
TEST_F(Koordinaten, YGridIndexBoundsRoundHalfToEven) {
    k.SetHeight(80);
    k.SetyMax(1.1);
    k.SetyMin(-0.1);
    k.SetyGridScale(0.2);
    k.SetyGrid(true);
    panel.Update();
    Pixelmenge spalte50;
    for (auto [x, y] : Schwarz())
        if (x == 50)
            spalte50.insert({x, y});
    EXPECT_EQ(
        spalte50,
        (Pixelmenge{{50, 0}, {50, 5}, {50, 15}, {50, 25}, {50, 35}, {50, 45}, {50, 55}, {50, 65}, {50, 79}}));
}

TEST_F(Koordinaten, PenAndBrushChangesRepaint) {
    k.Pen().SetColor(clRed);
    EXPECT_TRUE(panel.PendingRegion().Contains(k.BoundsRect()));
    panel.Update();
    EXPECT_EQ(panel.Pixel(0, 0), clRed);
    EXPECT_EQ(panel.Pixel(50, 50), clRed);

    TPen blau;
    blau.SetColor(clNavy);
    k.SetPen(blau);
    EXPECT_FALSE(panel.PendingRegion().IsEmpty());
    panel.Update();
    EXPECT_EQ(panel.Pixel(50, 50), clNavy);
    k.SetPen(blau);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty()) << "an assignment that changes nothing";

    k.Brush().SetColor(clCream);
    panel.Update();
    EXPECT_EQ(panel.Pixel(30, 30), clCream);
}

TEST_F(Koordinaten, AbsurdlySmallStepDrawsNoGrid) {
    k.SetxGridScale(1e-12);
    k.SetxGrid(true);
    panel.Update();
    Pixelmenge zeile30;
    for (auto [x, y] : Schwarz())
        if (y == 30)
            zeile30.insert({x, y});
    EXPECT_EQ(zeile30, (Pixelmenge{{0, 30}, {100, 30}, {199, 30}}));
}

// The main window's coordinate system.
TEST(MyKoordinatensystemHauptfenster, FactorsAxesArrowsAndGrids) {
    TPanel panel;
    panel.SetBounds(0, 0, 451, 441);
    panel.SetColor(clMoneyGreen);
    TMyKoordinatensystem k(&panel);
    k.SetLeft(10);
    k.SetTop(10);
    k.SetWidth(430);
    k.SetHeight(380);
    k.SetxMax(1.4);
    k.SetyMax(1.1);
    k.SetxMin(-0.2);
    k.SetyMin(-0.1);
    k.SetxGrid(true);
    k.SetyGrid(true);
    k.SetxGridScale(0.5);
    k.SetyGridScale(0.2);
    panel.Update();
    EXPECT_EQ(k.xGridScale(), 0.5);
    EXPECT_EQ(k.yGridScale(), 0.2);
    EXPECT_EQ(k.FxFaktor(), 256.25);
    EXPECT_EQ(k.FyFaktor(), 300.0);

    Pixelmenge erwartet;
    Rahmen(erwartet, 430, 380);
    Waagrecht(erwartet, 340, 10, 419);
    Senkrecht(erwartet, 61, 11, 370);
    Strich(erwartet, 420, 340, -1, -1);
    Strich(erwartet, 420, 340, -1, 1);
    Strich(erwartet, 61, 10, -1, 1);
    Strich(erwartet, 61, 10, 1, 1);
    for (int spalte : {61, 189, 318})
        Senkrecht(erwartet, spalte, 10, 369);
    for (int zeile : {340, 280, 220, 160, 100, 40})
        Waagrecht(erwartet, zeile, 10, 419);
    EXPECT_EQ(PixelDerFarbe(panel.Image(), k.BoundsRect(), clBlack), erwartet);
    EXPECT_EQ(PixelDerFarbe(panel.Image(), k.BoundsRect(), clWhite).size(), 430u * 380u - erwartet.size());
}

} // namespace
