// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panelprobe.h"
#include "Pixelmenge.h"
#include "TAnwendung.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Takes a panel through its repaint cycle and checks both the pixels and the region waiting to be
// painted. Invalidating, hiding, moving or rescaling adds to PendingRegion; Update paints that
// region and empties it, while RepaintNow paints the whole panel at once. Drawing on a control's
// canvas goes straight into the image and lasts until a repaint covers it. Many tests therefore
// repaint, draw, make a change, look at the region, call Update and then look at the pixels. The
// shared panel is 60 by 40 in clMoneyGreen.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { RichteTestpanelEin(panel); }
    TColor At(int x, int y) const { return panel.Pixel(x, y); }
    TPanel panel;
};

// The bevel is one pixel thick: (1, 1) and (58, 38) already show the panel's colour. Where a white
// and a grey edge meet, at (59, 0) and (0, 39), grey wins.
TEST_F(PanelTest, RaisedBevelIsWhiteAboveAndLeftGreyBelowAndRight) {
    panel.SetBevelRaised(true);
    panel.RepaintNow();
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(30, 0), clWhite);
    EXPECT_EQ(At(0, 20), clWhite);
    EXPECT_EQ(At(59, 0), clGray);
    EXPECT_EQ(At(59, 20), clGray);
    EXPECT_EQ(At(30, 39), clGray);
    EXPECT_EQ(At(0, 39), clGray);
    EXPECT_EQ(At(1, 1), clMoneyGreen);
    EXPECT_EQ(At(58, 38), clMoneyGreen);
}

// A new scale makes the image that much larger and repaints all of it, bevel and controls enlarged,
// what was drawn at event time wiped as by any repaint; positions stay the panel's own.
TEST_F(PanelTest, ANewScaleRepaintsTheWholePanelThatMuchLarger) {
    // A second panel that stays at scale 1 with the same controls. Enlarged, it serves as the
    // expected picture.
    TPanel einfach;
    RichteTestpanelEin(einfach);
    for (TPanel* p : {&panel, &einfach})
        p->SetBevelRaised(true);
    Block rot(&panel, TRect(10, 5, 20, 10), clRed);
    Block rotEinfach(&einfach, TRect(10, 5, 20, 10), clRed);
    // Overlaps the red block in columns 25 to 28 and rows 8 to 14, so the comparison also covers
    // the painting order at the new scale.
    Block oliv(&panel, TRect(25, 8, 4, 30), clOlive);
    Block olivEinfach(&einfach, TRect(25, 8, 4, 30), clOlive);
    einfach.RepaintNow();
    panel.RepaintNow();
    // Drawn on the panel to be rescaled and not on its counterpart. The two pictures can match
    // later just if the new scale wipes this line. The control's (0, 0) is the panel's (10, 5).
    rot.Canvas().MoveTo(0, 0);
    rot.Canvas().LineTo(15, 0);
    ASSERT_EQ(panel.Pixel(12, 5), clBlack);

    panel.SetScale(3);
    EXPECT_EQ(panel.Scale(), 3);
    EXPECT_EQ(panel.Image().Size(), (TSize{180, 120}));
    // The pending region is kept in the panel's own units, 60 by 40, although the image is now 180
    // by 120.
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(0, 0, 60, 40)));
    panel.Update();
    EXPECT_EQ(Unterschiede(panel.Image(), Vergroessert(einfach.Image(), 3)), Pixelmenge{});
    EXPECT_EQ(panel.Pixel(12, 5), clRed);

    // A region repaints just its blocks.
    rot.Canvas().Brush().SetColor(clNavy);
    // Paints the whole red block navy at event time. Of this, the repaint of the 4 by 4 region
    // brings back red in columns 10 to 13 and rows 5 to 8.
    rot.Canvas().FillRect(TRect(0, 0, 20, 10));
    panel.InvalidateRect(TRect(10, 5, 4, 4));
    panel.Update();
    EXPECT_EQ(panel.Pixel(10, 5), clRed);
    EXPECT_EQ(panel.Pixel(14, 5), clNavy);
    // Image columns 39 to 41 belong to panel column 13 and 42 to 44 to column 14, so the border of
    // the repaint must fall exactly between 41 and 42.
    EXPECT_EQ(panel.Image().Color(3 * 14 - 1, 15), clRed);
    EXPECT_EQ(panel.Image().Color(3 * 14, 15), clNavy);

    // Scales out of reason are brought within 1 to 8; the same scale again repaints nothing.
    panel.SetScale(0);
    EXPECT_EQ(panel.Scale(), 1);
    panel.SetScale(20);
    EXPECT_EQ(panel.Scale(), 8);
    // Empties the region left by the change to 8. Otherwise the check below could not tell whether
    // setting 8 again had added anything.
    panel.Update();
    panel.SetScale(8);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
}

TEST_F(PanelTest, ControlsArePaintedInCreationOrder) {
    Block first(&panel, TRect(10, 10, 20, 10), clRed);
    // Both blocks cover columns 20 to 29 in rows 15 to 19. The point (25, 17) lies in this
    // overlap, (15, 12) in the first block alone and (35, 22) in the second alone.
    Block second(&panel, TRect(20, 15, 20, 10), clNavy);
    panel.RepaintNow();
    EXPECT_EQ(At(15, 12), clRed);
    EXPECT_EQ(At(25, 17), clNavy) << "the later control lies above";
    EXPECT_EQ(At(35, 22), clNavy);
    EXPECT_EQ(At(5, 5), clMoneyGreen);
}

TEST_F(PanelTest, ReparentedControlJoinsTheEnd) {
    Block first(&panel, TRect(10, 10, 20, 10), clRed);
    Block second(&panel, TRect(10, 10, 20, 10), clNavy);
    // Both blocks have the same bounds, so the colour seen is that of the one painted last.
    // Leaving the panel and coming back moves the first block behind the second in the order, and
    // thus on top.
    first.SetParent(nullptr);
    first.SetParent(&panel);
    panel.RepaintNow();
    EXPECT_EQ(At(15, 12), clRed);
}

TEST_F(PanelTest, HiddenControlsAreNotPaintedAndHidingInvalidates) {
    Block block(&panel, TRect(10, 10, 20, 10), clRed);
    panel.RepaintNow();
    block.Hide();
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(10, 10, 20, 10)));
    // Update paints just what is pending, so the green below also shows that Hide itself asked for
    // the repaint. The same goes for Show further down.
    panel.Update();
    EXPECT_EQ(At(15, 12), clMoneyGreen);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
    block.Show();
    panel.Update();
    EXPECT_EQ(At(15, 12), clRed);
}

TEST_F(PanelTest, InvalidatingAHiddenControlDoesNothing) {
    Block block(&panel, TRect(10, 10, 20, 10), clRed);
    block.Hide();
    // Hiding the block has made its area pending. This must be painted first, or the region would
    // not be empty whatever Invalidate does.
    panel.Update();
    block.Invalidate();
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
}

// A repaint wipes what was drawn at event time inside the region and keeps everything outside.
TEST_F(PanelTest, RepaintOfARegionWipesEventTimeDrawingOnlyThere) {
    // Covers the whole panel, so its canvas and the panel share coordinates and a repaint turns
    // the line back to white.
    Block canvasOwner(&panel, TRect(0, 0, 60, 40), clWhite);
    panel.RepaintNow();
    TCanvas& c = canvasOwner.Canvas();
    c.MoveTo(0, 5);
    c.LineTo(60, 5);
    EXPECT_EQ(At(5, 5), clBlack) << "event-time drawing goes straight into the image";
    EXPECT_EQ(At(40, 5), clBlack);
    // Columns 0 to 19. The line at event time is therefore lost up to column 19 and kept from
    // column 20 on.
    panel.InvalidateRect(TRect(0, 0, 20, 40));
    EXPECT_EQ(At(5, 5), clBlack) << "nothing happens before the repaint";
    panel.Update();
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(At(x, 5), x < 20 ? clWhite : clBlack) << x;
}

TEST_F(PanelTest, PaintIsClippedToTheRepaintedRegion) {
    Block block(&panel, TRect(0, 0, 60, 40), clRed);
    panel.RepaintNow();
    panel.SetColor(clWhite);
    panel.Update();
    // One paint from RepaintNow and one from the Update after SetColor: a new panel colour
    // repaints the controls lying on it too.
    EXPECT_EQ(block.Paints, 2);
    // A control that lies outside the region is not asked to paint.
    Block small(&panel, TRect(50, 30, 5, 5), clNavy);
    panel.Update();
    // Read after the pending paint, so the count can change just if the next Update asks this
    // block again. The region then invalidated ends at column 9 and row 9, far from the block at
    // (50, 30).
    const int paintsOfSmall = small.Paints;
    panel.InvalidateRect(TRect(0, 0, 10, 10));
    panel.Update();
    EXPECT_EQ(small.Paints, paintsOfSmall);
}

TEST_F(PanelTest, DestroyedControlLeavesThePanel) {
    auto block = std::make_unique<Block>(&panel, TRect(10, 10, 20, 10), clRed);
    panel.RepaintNow();
    // The destroyed block must leave the panel's list, or the next Update would paint through a
    // dangling pointer. Its area becomes pending as well, since Update alone brings the green
    // back.
    block.reset();
    EXPECT_TRUE(panel.Controls().empty());
    panel.Update();
    EXPECT_EQ(At(15, 12), clMoneyGreen);
}

TEST_F(PanelTest, ControlOutlivingItsPanelIsDetached) {
    auto p = std::make_unique<TPanel>();
    Block block(p.get(), TRect(0, 0, 5, 5), clRed);
    // The panel goes first here and has to clear the block's parent. The block's own destructor
    // runs later, at the end of the test, and must not find a pointer to a deleted panel.
    p.reset();
    EXPECT_EQ(block.Parent(), nullptr);
}

TEST_F(PanelTest, HidingAWindowedChildRepaintsItsArea) {
    Block block(&panel, TRect(0, 0, 60, 40), clWhite);
    TWinControl child(&panel);
    child.SetBounds(10, 10, 20, 20);
    panel.RepaintNow();
    // The line at row 15 tells repainted from untouched: inside the child's area, columns 10 to
    // 29, it turns white again, while at column 5 it stays.
    block.Canvas().MoveTo(0, 15);
    block.Canvas().LineTo(60, 15);
    child.Show();
    child.Hide();
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(10, 10, 20, 20)));
    panel.Update();
    EXPECT_EQ(At(15, 15), clWhite);
    EXPECT_EQ(At(5, 15), clBlack);
}

TEST_F(PanelTest, MovingOrShrinkingAWindowedChildRepaintsItsOldArea) {
    TWinControl child(&panel);
    child.SetBounds(10, 10, 20, 20);
    panel.Update();
    child.SetBounds(30, 10, 20, 20);
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(10, 10, 20, 20)));
    panel.Update();
    // Shrinking in place: the region must contain the full old area of 20 by 20, of which the
    // child still covers 5 by 5.
    child.SetBounds(30, 10, 5, 5);
    EXPECT_TRUE(panel.PendingRegion().Contains(TRect(30, 10, 20, 20)));
    panel.Update();
    child.Hide();
    // Clears what hiding made pending, so that the following move is judged alone.
    panel.Update();
    child.SetBounds(0, 0, 5, 5);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty()) << "a hidden child frees nothing";
}

TEST_F(PanelTest, MovingOrResizingAGraphicControlRepaintsOldAndNewArea) {
    struct Fall {
        const char* was;
        TRect neu;
    };
    // The moved area does not touch the old one, the grown one contains it and the shrunk one lies
    // within it. Old and new area must both be repainted in each case.
    const Fall faelle[] = {
        {"moved", TRect(30, 20, 20, 10)},
        {"grown", TRect(10, 10, 30, 20)},
        {"shrunk", TRect(10, 10, 5, 5)},
    };
    for (const Fall& f : faelle) {
        const TRect alt(10, 10, 20, 10);
        // Lives for one pass of the loop, so the next case begins on a panel without it.
        Block block(&panel, alt, clRed);
        panel.RepaintNow();
        block.SetBounds(f.neu.Left(), f.neu.Top(), f.neu.Width(), f.neu.Height());
        EXPECT_TRUE(panel.PendingRegion().Contains(alt)) << f.was;
        EXPECT_TRUE(panel.PendingRegion().Contains(f.neu)) << f.was;
        panel.Update();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                // Right and Bottom are the last column and row inside the rectangle: the moved
                // case covers columns 30 to 49 and rows 20 to 29.
                const bool drin =
                    x >= f.neu.Left() && x <= f.neu.Right() && y >= f.neu.Top() && y <= f.neu.Bottom();
                ASSERT_EQ(At(x, y), drin ? clRed : clMoneyGreen) << f.was << " " << x << "," << y;
            }
    }
    // The same bounds again change nothing.
    Block block(&panel, TRect(10, 10, 20, 10), clRed);
    // Nothing may be pending beforehand, or the check could not show that setting equal bounds
    // adds nothing.
    panel.Update();
    block.SetBounds(10, 10, 20, 10);
    EXPECT_TRUE(panel.PendingRegion().IsEmpty());
}

// What a backend reports of the mouse: a click needs press and release of the left button on the
// same control.
TEST_F(PanelTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    // The two blocks share the panel's 60 columns, 0 to 29 and 30 to 59, so a point such as (70,
    // 5) hits neither.
    Block left(&panel, TRect(0, 0, 30, 40), clWhite);
    Block right(&panel, TRect(30, 0, 30, 40), clWhite);
    void* clicked = nullptr;
    // The handler receives the control clicked as its sender. Storing it shows which control got
    // the click, not merely that there was one.
    left.OnClick = [&](void* s) { clicked = s; };
    right.OnClick = [&](void* s) { clicked = s; };
    struct Fall {
        const char* name;
        TPoint press, release;
        TMouseButton button;
        void* expected;
    };
    // In the first case the mouse travels a long way between press and release, yet both points
    // lie on the left block, and that alone decides.
    const Fall faelle[] = {
        {"same control", {5, 5}, {25, 35}, mbLeft, &left},
        {"released on another", {5, 5}, {35, 5}, mbLeft, nullptr},
        {"pressed outside every control", {70, 5}, {35, 5}, mbLeft, nullptr},
        {"right button", {35, 5}, {35, 5}, mbRight, nullptr},
        {"middle button", {35, 5}, {35, 5}, mbMiddle, nullptr},
    };
    for (const Fall& f : faelle) {
        // Reset for each case, so that nullptr afterwards means no handler ran.
        clicked = nullptr;
        panel.MouseDown(f.press, f.button);
        panel.MouseUp(f.release, f.button);
        EXPECT_EQ(clicked, f.expected) << f.name;
    }
}

// The window system showing the panel again (uncovered, restored) keeps the drawing; the program
// showing it, or a hidden parent of it, repaints it whole.
TEST_F(PanelTest, ShowingPaintsWhatIsPendingAndOnlyTheProgramsShowRepaintsAll) {
    TPanel aussen;
    aussen.SetBounds(0, 0, 100, 100);
    TPanel innen(&aussen);
    innen.SetBounds(0, 0, 60, 40);
    // Showing the inner panel and showing its parent must have the same effect on the inner one,
    // so both go through the same checks.
    for (TPanel* wen : {&innen, &aussen}) {
        SCOPED_TRACE(wen == &innen ? "the panel itself shown" : "its parent shown");
        Block block(&innen, TRect(0, 0, 60, 40), clRed);
        innen.RepaintNow();
        block.Canvas().MoveTo(0, 5);
        block.Canvas().LineTo(60, 5);
        innen.InvalidateRect(TRect(0, 0, 10, 10));
        // Paints what is pending before it hands out the image: columns 0 to 9 return to red,
        // while the line stays from column 10 on.
        const TBild& shown = innen.ImageToShow();
        EXPECT_TRUE(innen.PendingRegion().IsEmpty());
        EXPECT_EQ(shown.Color(5, 5), clRed) << "repainted";
        EXPECT_EQ(shown.Color(20, 5), clBlack) << "outside the region the line stays";
        // The notice from the window system adds nothing to the region, so drawing at event time
        // survives being uncovered.
        innen.Shown();
        EXPECT_TRUE(innen.PendingRegion().IsEmpty());
        EXPECT_EQ(innen.ImageToShow().Color(20, 5), clBlack) << "a window-system showing keeps it";
        wen->Hide();
        EXPECT_TRUE(innen.PendingRegion().IsEmpty()) << "hiding alone repaints nothing of it";
        wen->Show();
        // The program's Show makes the whole client area pending. The next ImageToShow repaints
        // it, and the line is gone at column 20 too.
        EXPECT_TRUE(innen.PendingRegion().Contains(innen.ClientRect()));
        EXPECT_EQ(innen.ImageToShow().Color(20, 5), clRed);
    }
}

TEST_F(PanelTest, OpaqueLabelFillsItsBoxTransparentLabelDoesNot) {
    // Created first and therefore beneath the labels. Navy in a label's box means that the label
    // let it through.
    Block background(&panel, TRect(0, 0, 60, 40), clNavy);
    TLabel opaque(&panel);
    opaque.SetBounds(2, 2, 30, 12);
    opaque.SetColor(clWhite);
    TLabel transparent(&panel);
    transparent.SetBounds(2, 20, 30, 12);
    transparent.SetTransparent(true);
    // Given neither a colour nor transparency, so it fills its box with the panel's colour and
    // hides the navy block.
    TLabel parentColoured(&panel);
    parentColoured.SetBounds(40, 20, 10, 10);
    panel.RepaintNow();
    // Empty captions: nothing but the box itself.
    EXPECT_EQ(PixelsNotOf(panel.Image().Copy(TRect(2, 2, 30, 12)), clWhite), Pixelmenge{});
    EXPECT_EQ(PixelsNotOf(panel.Image().Copy(TRect(2, 20, 30, 12)), clNavy), Pixelmenge{});
    EXPECT_EQ(PixelsNotOf(panel.Image().Copy(TRect(40, 20, 10, 10)), clMoneyGreen), Pixelmenge{});
}

TEST_F(PanelTest, ImageStretchesWithoutSmoothing) {
    TBild picture(2, 2);
    picture.SetPixel(0, 0, 0xFF000000u | clRed);
    picture.SetPixel(1, 0, 0xFF000000u | clNavy);
    picture.SetPixel(0, 1, 0xFF000000u | clOlive);
    picture.SetPixel(1, 1, 0xFF000000u | clWhite);
    TImage image(&panel);
    // Four times the picture's width and three times its height, so each of its pixels becomes a
    // block of 4 by 3.
    image.SetBounds(10, 10, 8, 6);
    image.SetPicture(picture);
    image.SetStretch(true);
    panel.RepaintNow();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Exact colours right up to x = 4 and y = 3; smoothing would mix neighbouring colours
            // there.
            const TColor expected = y < 3 ? (x < 4 ? clRed : clNavy) : (x < 4 ? clOlive : clWhite);
            EXPECT_EQ(At(10 + x, 10 + y), expected) << x << "," << y;
        }
    // Back at its own size the picture fills 2 by 2 pixels from the top left corner of the bounds.
    // At (12, 10) the panel shows again, so the area of the stretched picture has been repainted.
    image.SetStretch(false);
    panel.Update();
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(11, 11), clWhite);
    EXPECT_EQ(At(12, 10), clMoneyGreen);
}

} // namespace
