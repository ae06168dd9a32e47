#include "PixelHelpers.h"
#include "TAnwendung.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Paints its whole rectangle in one colour and counts its paintings.
class Block : public TGraphicControl {
public:
    Block(TPanel* parent, QRect r, TColor color) : TGraphicControl(parent), FColor(color) {
        SetBounds(r.x(), r.y(), r.width(), r.height());
    }
    void Paint() override {
        ++Paints;
        Canvas().Brush().SetColor(FColor);
        Canvas().FillRect(QRect(0, 0, Width(), Height()));
    }
    int Paints = 0;

private:
    TColor FColor;
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.resize(60, 40);
        panel.SetColor(clMoneyGreen);
        panel.SetBevelRaised(false);
    }
    TColor At(int x, int y) const { return panel.Pixel(x, y); }
    TPanel panel;
};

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

TEST_F(PanelTest, ControlsArePaintedInCreationOrder) {
    Block first(&panel, QRect(10, 10, 20, 10), clRed);
    Block second(&panel, QRect(20, 15, 20, 10), clNavy);
    panel.RepaintNow();
    EXPECT_EQ(At(15, 12), clRed);
    EXPECT_EQ(At(25, 17), clNavy) << "the later control lies above";
    EXPECT_EQ(At(35, 22), clNavy);
    EXPECT_EQ(At(5, 5), clMoneyGreen);
}

TEST_F(PanelTest, ReparentedControlJoinsTheEnd) {
    Block first(&panel, QRect(10, 10, 20, 10), clRed);
    Block second(&panel, QRect(10, 10, 20, 10), clNavy);
    first.SetParent(nullptr);
    first.SetParent(&panel);
    panel.RepaintNow();
    EXPECT_EQ(At(15, 12), clRed);
}

TEST_F(PanelTest, HiddenControlsAreNotPaintedAndHidingInvalidates) {
    Block block(&panel, QRect(10, 10, 20, 10), clRed);
    panel.RepaintNow();
    block.Hide();
    EXPECT_TRUE(panel.PendingRegion().contains(QRect(10, 10, 20, 10)));
    panel.Update();
    EXPECT_EQ(At(15, 12), clMoneyGreen);
    EXPECT_TRUE(panel.PendingRegion().isEmpty());
    block.Show();
    panel.Update();
    EXPECT_EQ(At(15, 12), clRed);
}

TEST_F(PanelTest, InvalidatingAHiddenControlDoesNothing) {
    Block block(&panel, QRect(10, 10, 20, 10), clRed);
    block.Hide();
    panel.Update();
    block.Invalidate();
    EXPECT_TRUE(panel.PendingRegion().isEmpty());
}

// A repaint wipes what was drawn at event time inside the region and keeps everything outside.
TEST_F(PanelTest, RepaintOfARegionWipesEventTimeDrawingOnlyThere) {
    Block canvasOwner(&panel, QRect(0, 0, 60, 40), clWhite);
    panel.RepaintNow();
    TCanvas& c = canvasOwner.Canvas();
    c.MoveTo(0, 5);
    c.LineTo(60, 5);
    EXPECT_EQ(At(5, 5), clBlack) << "event-time drawing goes straight into the image";
    EXPECT_EQ(At(40, 5), clBlack);
    panel.InvalidateRect(QRect(0, 0, 20, 40));
    EXPECT_EQ(At(5, 5), clBlack) << "nothing happens before the repaint";
    panel.Update();
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(At(x, 5), x < 20 ? clWhite : clBlack) << x;
}

TEST_F(PanelTest, PaintIsClippedToTheRepaintedRegion) {
    Block block(&panel, QRect(0, 0, 60, 40), clRed);
    panel.RepaintNow();
    panel.SetColor(clWhite);
    panel.Update();
    EXPECT_EQ(block.Paints, 2);
    // A control that lies outside the region is not asked to paint.
    Block small(&panel, QRect(50, 30, 5, 5), clNavy);
    panel.Update();
    const int paintsOfSmall = small.Paints;
    panel.InvalidateRect(QRect(0, 0, 10, 10));
    panel.Update();
    EXPECT_EQ(small.Paints, paintsOfSmall);
}

TEST_F(PanelTest, DestroyedControlLeavesThePanel) {
    auto block = std::make_unique<Block>(&panel, QRect(10, 10, 20, 10), clRed);
    panel.RepaintNow();
    block.reset();
    EXPECT_TRUE(panel.Controls().empty());
    panel.Update();
    EXPECT_EQ(At(15, 12), clMoneyGreen);
}

TEST_F(PanelTest, ControlOutlivingItsPanelIsDetached) {
    auto p = std::make_unique<TPanel>();
    Block block(p.get(), QRect(0, 0, 5, 5), clRed);
    p.reset();
    EXPECT_EQ(block.Parent(), nullptr);
}

TEST_F(PanelTest, HidingAWindowedChildRepaintsItsArea) {
    Block block(&panel, QRect(0, 0, 60, 40), clWhite);
    QWidget child(&panel);
    child.setGeometry(10, 10, 20, 20);
    panel.show();
    panel.RepaintNow();
    block.Canvas().MoveTo(0, 15);
    block.Canvas().LineTo(60, 15);
    child.show();
    child.hide();
    EXPECT_TRUE(panel.PendingRegion().contains(QRect(10, 10, 20, 20)));
    panel.Update();
    EXPECT_EQ(At(15, 15), clWhite);
    EXPECT_EQ(At(5, 15), clBlack);
}

TEST_F(PanelTest, ClickGoesToTheTopmostControlWithAHandler) {
    Block lower(&panel, QRect(0, 0, 40, 40), clWhite);
    Block upper(&panel, QRect(20, 0, 40, 40), clWhite);
    Block noHandler(&panel, QRect(30, 0, 30, 40), clWhite);
    void* clicked = nullptr;
    lower.OnClick = [&](void* s) { clicked = s; };
    upper.OnClick = [&](void* s) { clicked = s; };
    auto click = [&](QPointF p) {
        QMouseEvent press(QEvent::MouseButtonPress, p, panel.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, panel.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&panel, &press);
        QApplication::sendEvent(&panel, &release);
    };
    click(QPointF(10, 10));
    EXPECT_EQ(clicked, &lower);
    click(QPointF(35, 10));
    EXPECT_EQ(clicked, &upper);
    upper.Hide();
    click(QPointF(35, 10));
    EXPECT_EQ(clicked, &lower);
}

TEST_F(PanelTest, ErrorInAClickHandlerIsShownAndEndsOnlyTheHandler) {
    Block block(&panel, QRect(0, 0, 60, 40), clWhite);
    block.OnClick = [](void*) { throw std::runtime_error("kaputt"); };
    QString shown;
    TAnwendung::SetFehleranzeige([&](const QString&, const QString& text) { shown = text; });
    const QPointF p(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, p, panel.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, panel.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    QApplication::sendEvent(&panel, &release);
    TAnwendung::SetFehleranzeige(nullptr);
    EXPECT_EQ(shown, QStringLiteral("kaputt."));
}

TEST_F(PanelTest, MouseMoveReportsControlCoordinates) {
    Block block(&panel, QRect(10, 5, 40, 30), clWhite);
    QPoint got(-1, -1);
    block.OnMouseMove = [&](void*, Qt::KeyboardModifiers, int x, int y) { got = QPoint(x, y); };
    QMouseEvent move(QEvent::MouseMove, QPointF(15, 12), panel.mapToGlobal(QPointF(15, 12)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    EXPECT_EQ(got, QPoint(5, 7));
}

TEST_F(PanelTest, OpaqueLabelFillsItsBoxTransparentLabelDoesNot) {
    Block background(&panel, QRect(0, 0, 60, 40), clNavy);
    TLabel opaque(&panel);
    opaque.SetBounds(2, 2, 30, 12);
    opaque.SetColor(clWhite);
    TLabel transparent(&panel);
    transparent.SetBounds(2, 20, 30, 12);
    transparent.SetTransparent(true);
    TLabel parentColoured(&panel);
    parentColoured.SetBounds(40, 20, 10, 10);
    panel.RepaintNow();
    // Empty captions: nothing but the box itself.
    EXPECT_EQ(PixelsNotOf(panel.Image().copy(2, 2, 30, 12), clWhite), PixelSet{});
    EXPECT_EQ(PixelsNotOf(panel.Image().copy(2, 20, 30, 12), clNavy), PixelSet{});
    EXPECT_EQ(PixelsNotOf(panel.Image().copy(40, 20, 10, 10), clMoneyGreen), PixelSet{});
}

TEST_F(PanelTest, LabelCaptionIsDrawnInsideItsBoxInTheFontColour) {
    TLabel label(&panel);
    label.SetBounds(5, 5, 50, 20);
    label.SetColor(clWhite);
    label.Font().setPixelSize(16);
    label.Font().setStyleStrategy(QFont::NoAntialias);
    label.SetFontColor(clRed);
    label.SetCaption(QStringLiteral("I/A"));
    panel.RepaintNow();
    const PixelSet ink = PixelsNotOf(panel.Image().copy(5, 5, 50, 20), clWhite);
    EXPECT_FALSE(ink.empty());
    for (auto [x, y] : ink)
        EXPECT_EQ(ToTColor(panel.Image().pixel(x + 5, y + 5)), clRed);
    EXPECT_EQ(PixelsNotOf(panel.Image(), clMoneyGreen).size(), 50u * 20u) << "nothing outside the box";
}

TEST_F(PanelTest, ImageStretchesWithoutSmoothing) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xFF000000u | clRed);
    picture.setPixel(1, 0, 0xFF000000u | clNavy);
    picture.setPixel(0, 1, 0xFF000000u | clOlive);
    picture.setPixel(1, 1, 0xFF000000u | clWhite);
    TImage image(&panel);
    image.SetBounds(10, 10, 8, 6);
    image.SetPicture(picture);
    image.SetStretch(true);
    panel.RepaintNow();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const TColor expected = y < 3 ? (x < 4 ? clRed : clNavy) : (x < 4 ? clOlive : clWhite);
            EXPECT_EQ(At(10 + x, 10 + y), expected) << x << "," << y;
        }
    image.SetStretch(false);
    panel.Update();
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(11, 11), clWhite);
    EXPECT_EQ(At(12, 10), clMoneyGreen);
}

} // namespace
