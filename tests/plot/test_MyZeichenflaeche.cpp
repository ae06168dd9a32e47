// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyZeichenflaeche.h"
#include "Pixelmenge.h"
#include "TPanel.h"

#include <gtest/gtest.h>

namespace {

// Checks how a surface maps world coordinates to pixels, draws on its panel and repaints, by
// reading back the panel's image and pending region. Painting derives each factor as the control's
// size less two margins of 10 pixels, divided by the range. Accepted range setters leave the old
// factor in force, so the order of setting, painting and measuring decides the expected pixels.
// The free-standing tests build their own surface. The fixture tests share one painted panel and
// find what was drawn by comparing it with a picture taken at setup.
struct Abbildung {
    double welt;
    int pixel;
};

TEST(MyZeichenflaeche, NewControlHasStartValues) {
    TMyZeichenflaeche z;
    EXPECT_EQ(z.Width(), 200);
    EXPECT_EQ(z.Height(), 100);
    EXPECT_EQ(z.xMax(), 1.0);
    EXPECT_EQ(z.yMax(), 1.0);
    EXPECT_EQ(z.xMin(), -1.0);
    EXPECT_EQ(z.yMin(), -1.0);
    // The default range is 2 wide, so 1.0 here is a start value and not a computed scale. The
    // first painting replaces it.
    EXPECT_EQ(z.FxFaktor(), 1.0);
    EXPECT_EQ(z.FyFaktor(), 1.0);
    EXPECT_EQ(z.Pen().Color(), clBlack);
    EXPECT_EQ(z.Pen().Style(), psSolid);
    EXPECT_EQ(z.Pen().Width(), 1);
    EXPECT_EQ(z.Pen().Mode(), pmCopy);
    EXPECT_EQ(z.Brush().Style(), bsClear);
    EXPECT_EQ(z.Brush().Color(), clWhite);
    // With no handler attached, changing pen or brush has nothing to call and asks for no repaint.
    EXPECT_FALSE(z.Pen().OnChange);
    EXPECT_FALSE(z.Brush().OnChange);
}

TEST(MyZeichenflaeche, UnpaintedControlMapsWithFactorOne) {
    TMyZeichenflaeche z;
    // The column is 10 + (x + 1) * factor. Both 0.5 and 1.5 land on 12, because the ties 11.5 and
    // 12.5 round to the even number.
    const Abbildung spalten[] = {{0, 11}, {0.5, 12}, {1.5, 12}, {-1, 10}};
    for (const auto& a : spalten)
        EXPECT_EQ(z.XPixel(a.welt), a.pixel) << a.welt;
    // Rows count downwards from the lower margin, 100 - 10 = 90. World 0.5 gives 90 - 1.5 = 88.5,
    // which rounds to the even 88.
    const Abbildung zeilen[] = {{0, 89}, {0.5, 88}, {-1, 90}};
    for (const auto& a : zeilen)
        EXPECT_EQ(z.YPixel(a.welt), a.pixel) << a.welt;
}

TEST(MyZeichenflaeche, FirstPaintingSetsTheScale) {
    TPanel panel;
    panel.SetBounds(0, 0, 200, 100);
    TMyZeichenflaeche z(&panel);
    panel.RepaintNow();
    // (200 - 20) / 2 = 90 across and (100 - 20) / 2 = 40 down.
    EXPECT_EQ(z.FxFaktor(), 90.0);
    EXPECT_EQ(z.FyFaktor(), 40.0);
    const Abbildung spalten[] = {{-1, 10}, {0, 100}, {1, 190}};
    for (const auto& a : spalten)
        EXPECT_EQ(z.XPixel(a.welt), a.pixel) << a.welt;
    const Abbildung zeilen[] = {{-1, 90}, {0, 50}, {1, 10}};
    for (const auto& a : zeilen)
        EXPECT_EQ(z.YPixel(a.welt), a.pixel) << a.welt;
}

TEST(MyZeichenflaeche, PaintingDrawsOnlyTheFrameWithAClearBrush) {
    TPanel panel;
    panel.SetBounds(0, 0, 200, 100);
    // A colour other than the brush's white shows whether the clear brush leaves the inside alone.
    // The bevel is switched off so that no panel edge mixes with the frame.
    panel.SetColor(clMoneyGreen);
    panel.SetBevelRaised(false);
    TMyZeichenflaeche z(&panel);
    panel.RepaintNow();
    Pixelmenge rahmen;
    Waagrecht(rahmen, 0, 0, 199);
    Waagrecht(rahmen, 99, 0, 199);
    Senkrecht(rahmen, 0, 0, 99);
    Senkrecht(rahmen, 199, 0, 99);
    EXPECT_EQ(PixelDerFarbe(panel.Image(), panel.ClientRect(), clBlack), rahmen);
    EXPECT_EQ(PixelDerFarbe(panel.Image(), panel.ClientRect(), clMoneyGreen).size(), 198u * 98u);
}

// Refused values leave everything as it was, including any repaint still pending.
TEST(MyZeichenflaeche, SettersRefuseEqualAndRangeBreakingValues) {
    struct Fall {
        const char* name;
        void (TMyZeichenflaeche::*setter)(double);
        double wert;
    };
    // Equal bounds would make the range zero wide, and the factor is a division by that width.
    // Crossed bounds would turn its sign.
    const Fall faelle[] = {
        {"xMax unchanged", &TMyZeichenflaeche::SetxMax, 1},
        {"xMax = xMin", &TMyZeichenflaeche::SetxMax, -1},
        {"xMax below", &TMyZeichenflaeche::SetxMax, -2},
        {"xMin = xMax", &TMyZeichenflaeche::SetxMin, 1},
        {"xMin above", &TMyZeichenflaeche::SetxMin, 2},
        {"xMin unchanged", &TMyZeichenflaeche::SetxMin, -1},
        {"yMax = yMin", &TMyZeichenflaeche::SetyMax, -1},
        {"yMin = yMax", &TMyZeichenflaeche::SetyMin, 1},
        {"yMax unchanged", &TMyZeichenflaeche::SetyMax, 1},
        {"yMin unchanged", &TMyZeichenflaeche::SetyMin, -1},
    };
    // A fresh panel for each case keeps a wrongly accepted value from changing the start range of
    // the next one.
    for (const Fall& f : faelle) {
        TPanel panel;
        panel.SetBounds(0, 0, 200, 100);
        TMyZeichenflaeche z(&panel);
        panel.RepaintNow();
        // This small pending area is the probe: an accepted value would carry it out and leave the
        // region empty.
        panel.InvalidateRect(TRect(0, 0, 5, 5));
        (z.*f.setter)(f.wert);
        EXPECT_EQ(z.xMax(), 1.0) << f.name;
        EXPECT_EQ(z.xMin(), -1.0) << f.name;
        EXPECT_EQ(z.yMax(), 1.0) << f.name;
        EXPECT_EQ(z.yMin(), -1.0) << f.name;
        EXPECT_FALSE(panel.PendingRegion().IsEmpty()) << f.name << ": no Update for a refused value";
    }
}

TEST(MyZeichenflaeche, AcceptedValueCarriesOutThePendingRepaintButAsksForNone) {
    TPanel panel;
    panel.SetBounds(0, 0, 300, 150);
    TMyZeichenflaeche z(&panel);
    panel.RepaintNow();
    // Pending elsewhere on the panel, so the surface itself is not painted.
    panel.InvalidateRect(TRect(250, 120, 5, 5));
    z.SetxMax(2);
    EXPECT_EQ(z.xMax(), 2.0);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
    // Nothing was pending before this second change, so a request made by the setter itself would
    // show up here.
    z.SetxMax(3);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
    // Still 180 / 2 from the first painting. The range [-1, 3] would give 180 / 4 = 45.
    EXPECT_EQ(z.FxFaktor(), 90.0) << "the factor waits for the next painting";
}

TEST(MyZeichenflaeche, RangeBoundsAreTestedAgainstTheBoundsInPlace) {
    TMyZeichenflaeche z;
    // Refused, since 2 lies above the current xMax of 1. The same call succeeds once xMax is 3, so
    // a range moving upwards needs its upper bound set first.
    z.SetxMin(2);
    EXPECT_EQ(z.xMin(), -1.0);
    z.SetxMax(3);
    z.SetxMin(2);
    EXPECT_EQ(z.xMin(), 2.0);
    EXPECT_EQ(z.xMax(), 3.0);

    TMyZeichenflaeche gespeichert;
    // Refused, since -2 lies below the current xMin of -1. The following -3 is accepted, which
    // leaves [-3, 1] and not [-3, -2].
    gespeichert.SetxMax(-2);
    gespeichert.SetxMin(-3);
    EXPECT_EQ(gespeichert.xMin(), -3.0);
    EXPECT_EQ(gespeichert.xMax(), 1.0);
}

TEST(MyZeichenflaeche, RaisingxMinWithoutRepaintShiftsByTheOldFactor) {
    TPanel panel;
    panel.SetBounds(0, 0, 200, 100);
    TMyZeichenflaeche z(&panel);
    panel.RepaintNow();
    z.SetxMin(-0.5);
    EXPECT_EQ(z.FxFaktor(), 90.0);
    // 10 + 0.5 * 90 = 55. The new lower bound counts at once while the factor is still the old
    // one, so world 1 lands on 145 instead of the margin at 190.
    EXPECT_EQ(z.XPixel(0), 55);
    EXPECT_EQ(z.XPixel(1), 145);
}

// The drawing surface of the main window's diagram panel.
class Hauptfenster : public ::testing::Test {
protected:
    // The bounds must be set before the painting, which computes the factors from them. The
    // picture is taken last, with the frame already in it, so that later comparisons show only new
    // drawing.
    void SetUp() override {
        panel.SetBounds(0, 0, 451, 441);
        panel.SetColor(clWhite);
        panel.SetBevelRaised(false);
        z.SetParent(&panel);
        z.SetLeft(10);
        z.SetTop(10);
        z.SetWidth(430);
        z.SetHeight(380);
        z.SetxMax(1.4);
        z.SetyMax(1.1);
        z.SetxMin(-0.2);
        z.SetyMin(-0.1);
        z.Brush().SetStyle(bsClear);
        panel.RepaintNow();
        vorher = panel.Image();
    }
    // What the last drawing operations changed, in the control's coordinates.
    Pixelmenge Gezeichnet() const {
        // A pixel drawn in the colour it already had does not count as changed, so strokes over
        // the black frame are missing from the set.
        Pixelmenge m;
        for (auto [x, y] : Unterschiede(vorher, panel.Image()))
            m.insert({x - 10, y - 10});
        return m;
    }

    TPanel panel;
    TMyZeichenflaeche z;
    TBild vorher;
};

TEST_F(Hauptfenster, ScaleAndMapping) {
    EXPECT_EQ(z.xMax(), 1.4);
    EXPECT_EQ(z.yMax(), 1.1);
    EXPECT_EQ(z.xMin(), -0.2);
    EXPECT_EQ(z.yMin(), -0.1);
    // (430 - 20) / 1.6 = 256.25 and (380 - 20) / 1.2 = 300.
    EXPECT_EQ(z.FxFaktor(), 256.25);
    EXPECT_EQ(z.FyFaktor(), 300.0);
    // World 0 gives 10 + 0.2 * 256.25 = 61.25, hence 61. World 1 gives 317.5, a tie that goes to
    // the even 318.
    const Abbildung spalten[] = {{0, 61}, {-0.2, 10}, {1.4, 420}, {0.5, 189}, {1, 318}};
    for (const auto& a : spalten)
        EXPECT_EQ(z.XPixel(a.welt), a.pixel) << a.welt;
    const Abbildung zeilen[] = {{0, 340}, {-0.1, 370}, {1.1, 10}, {1, 40}};
    for (const auto& a : zeilen)
        EXPECT_EQ(z.YPixel(a.welt), a.pixel) << a.welt;
}

TEST_F(Hauptfenster, RechteckCoversBothCornerPixels) {
    z.Rechteck(0, 0, 1, 1);
    // Corners (61, 341) and (319, 40) given to the canvas: columns 61..318, rows 40..340.
    Pixelmenge umriss;
    Waagrecht(umriss, 40, 61, 318);
    Waagrecht(umriss, 340, 61, 318);
    Senkrecht(umriss, 61, 40, 340);
    Senkrecht(umriss, 318, 40, 340);
    EXPECT_EQ(Gezeichnet(), umriss);
}

TEST_F(Hauptfenster, PolarLinieEndPoints) {
    z.PolarLinie(0, 0, 0, 1);
    Pixelmenge waagrecht;
    // World 1 is column 318, but a line leaves out its end pixel, so the last one is 317.
    Waagrecht(waagrecht, 340, 61, 317);
    EXPECT_EQ(Gezeichnet(), waagrecht);

    // Repainting wipes the previous line. Without it the next comparison would contain both.
    panel.RepaintNow();
    z.PolarLinie(0, 0, 90, 1.1);
    Pixelmenge senkrecht;
    // Upwards the end is row 10, on the margin. It is left out, so the line stops at row 11.
    Senkrecht(senkrecht, 61, 11, 340);
    EXPECT_EQ(Gezeichnet(), senkrecht);

    panel.RepaintNow();
    z.PolarLinie(0, 0, 45, 1);
    const Pixelmenge schraeg = Gezeichnet();
    // From (61, 340) to (242, 128): 212 steps upwards, the end pixel left out.
    EXPECT_EQ(schraeg.size(), 212u);
    EXPECT_TRUE(schraeg.count({61, 340}));
    EXPECT_TRUE(schraeg.count({241, 129}));
    EXPECT_FALSE(schraeg.count({242, 128}));
    for (auto [x, y] : schraeg) {
        EXPECT_GE(x, 61);
        EXPECT_LE(x, 241);
        EXPECT_GE(y, 129);
        EXPECT_LE(y, 340);
    }
}

TEST_F(Hauptfenster, PenChangeAffectsOnlyTheNextLineAndDoesNotRepaint) {
    z.Linie(0, 0.5, 1, 0.5);
    z.Pen().SetColor(clRed);
    z.Linie(0, 0.2, 1, 0.2);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
    // YPixel counts from the control's top edge, which lies 10 pixels below the panel's. World 0.5
    // gives 190 in the control and 200 on the panel.
    const int zeile05 = z.YPixel(0.5) + 10;
    const int zeile02 = z.YPixel(0.2) + 10;
    EXPECT_EQ(panel.Pixel(100, zeile05), clBlack);
    EXPECT_EQ(panel.Pixel(100, zeile02), clRed);

    TPen anderer;
    anderer.SetColor(clOlive);
    z.SetPen(anderer);
    z.Brush().SetStyle(bsFDiagonal);
    z.Brush().SetColor(clMaroon);
    TBrush andere;
    // Replacing the whole pen or brush must be as quiet as changing one property, since a repaint
    // would erase the lines already drawn.
    z.SetBrush(andere);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
    EXPECT_EQ(panel.Pixel(100, zeile05), clBlack);
    EXPECT_EQ(z.Pen().Color(), clOlive);
    EXPECT_EQ(z.Brush().Style(), bsSolid);
}

TEST_F(Hauptfenster, HatchedRechteckLeavesALineVisibleSolidWhiteCoversIt) {
    z.Pen().SetColor(clOlive);
    z.Linie(0, 0.5, 1.4, 0.5);
    const int zeile = z.YPixel(0.5) + 10;
    z.Pen().SetColor(clBlack);
    z.Brush().SetStyle(bsFDiagonal);
    z.Brush().SetColor(clRed);
    z.Rechteck(0, 0, 1, 1);
    // Inside the outline, which runs on the panel columns 71 and 328.
    for (int x = 72; x <= 327; ++x) {
        // The row is 200, so hatch pixels fall on columns 72, 80, 88 and so on. Between them the
        // hatched brush paints nothing and the olive line shows through. For columns below 200 the
        // remainder is zero or negative, which the comparison with 0 handles.
        const bool schraffur = (x - zeile) % 8 == 0;
        EXPECT_EQ(panel.Pixel(x, zeile), schraffur ? clRed : clOlive) << x;
    }
    // The outline takes the pen's colour, so the pen must turn white too for columns 71 and 328 to
    // be covered.
    z.Pen().SetColor(clWhite);
    z.Brush().SetStyle(bsSolid);
    z.Brush().SetColor(clWhite);
    z.Rechteck(0, 0, 1, 1);
    for (int x = 71; x <= 328; ++x)
        EXPECT_EQ(panel.Pixel(x, zeile), clWhite) << x;
    // The first column right of the rectangle keeps the line, which runs on towards world 1.4.
    EXPECT_EQ(panel.Pixel(329, zeile), clOlive);
}

TEST_F(Hauptfenster, StyleChangedRepaintErasesTheDrawingAndRecomputesTheScale) {
    z.Linie(0, 0, 1, 1);
    z.Rechteck(0, 0, 0.5, 0.5);
    // Nothing is pending after SetUp, so this change neither paints nor rescales.
    z.SetxMin(-0.6);
    EXPECT_EQ(z.FxFaktor(), 256.25);
    z.StyleChanged(&z);
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(10, 10, 430, 380)));
    panel.Update();
    // The frame does not depend on the range, so the picture equals the first one although the
    // scale has changed.
    EXPECT_EQ(panel.Image(), vorher);
    // The range is now 2 wide: 410 / 2 = 205.
    EXPECT_EQ(z.FxFaktor(), 205.0);
    EXPECT_EQ(z.XPixel(-0.6), 10);
    EXPECT_EQ(z.XPixel(1.4), 420);
}

TEST_F(Hauptfenster, DrawingIsClippedToTheControl) {
    // World -5 maps to column -1220 and world 5 to beyond 1340, far outside the control on both
    // sides.
    z.Linie(-5, 0.5, 5, 0.5);
    const int zeile = z.YPixel(0.5);
    // The frame's two pixels on that row were black already.
    Pixelmenge erwartet;
    Waagrecht(erwartet, zeile, 1, 428);
    EXPECT_EQ(Gezeichnet(), erwartet);
    // The control covers panel columns 10 to 439, so 9 and 440 are its direct neighbours.
    EXPECT_EQ(panel.Pixel(9, zeile + 10), clWhite);
    EXPECT_EQ(panel.Pixel(440, zeile + 10), clWhite);
}

} // namespace
