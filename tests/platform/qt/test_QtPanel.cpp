// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt backend: mouse input reaches the core's panel, glyphs land in the core's image, pictures
// stretch to the pixels Qt's own fast scaling gives.
#include "Panelprobe.h"
#include "Pixelmenge.h"
#include "QtBackend.h"
#include "TAnwendung.h"
#include "TForm.h"
#include "TGraphicControl.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A panel in a window, so that it has a widget to send events to.
class PanelTest : public ::testing::Test {
protected:
    // The flat money-green panel is the baseline of the pixel checks: a pixel of another colour
    // was painted by the test's own control.
    void SetUp() override { RichteTestpanelEin(panel); }
    QWidget* W() { return platform::qt::Widget(&panel); }
    // Press and release of the left button, as the toolkit delivers them.
    void Klicke(QPointF p) {
        // The last button argument is the state after the event: the left button is still down
        // after the press and none is down after the release.
        QMouseEvent press(QEvent::MouseButtonPress, p, W()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, W()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the events may live on the
        // stack and the handlers have run when Klicke returns.
        QApplication::sendEvent(W(), &press);
        QApplication::sendEvent(W(), &release);
    }
    // The form is declared before the panel, so the panel is destroyed first, while its parent
    // still exists.
    TForm form;
    TPanel panel{&form};
};

TEST_F(PanelTest, ClickGoesToTheTopmostControlWithAHandler) {
    // TRect takes left, top, width and height: lower covers columns 0 to 39, upper 20 to 59 and
    // noHandler 30 to 59. Later blocks lie on top of earlier ones.
    Block lower(&panel, TRect(0, 0, 40, 40), clWhite);
    Block upper(&panel, TRect(20, 0, 40, 40), clWhite);
    Block noHandler(&panel, TRect(30, 0, 30, 40), clWhite);
    void* clicked = nullptr;
    lower.OnClick = [&](void* s) { clicked = s; };
    upper.OnClick = [&](void* s) { clicked = s; };
    Klicke(QPointF(10, 10));
    EXPECT_EQ(clicked, &lower);
    // All three blocks cover x = 35. The topmost has no OnClick, so the click falls through to the
    // next one that has a handler.
    Klicke(QPointF(35, 10));
    EXPECT_EQ(clicked, &upper);
    // A hidden control takes no clicks, so the same point now reaches lower, whose last column is
    // 39.
    upper.Hide();
    Klicke(QPointF(35, 10));
    EXPECT_EQ(clicked, &lower);
}

TEST_F(PanelTest, ErrorInAClickHandlerIsShownAndEndsOnlyTheHandler) {
    Block block(&panel, TRect(0, 0, 60, 40), clWhite);
    block.OnClick = [](void*) { throw std::runtime_error("kaputt"); };
    QString shown;
    // The error display is set for the whole application and captures a local by reference, so it
    // has to be taken back before the test ends.
    TAnwendung::SetFehleranzeige(
        [&](const std::string&, const std::string& text) { shown = QString::fromStdString(text); });
    // The exception must not travel through Qt's event delivery; reaching the next line is part of
    // what is tested.
    Klicke(QPointF(10, 10));
    TAnwendung::SetFehleranzeige(nullptr);
    // The handler threw the text without a full stop; the display receives it with one added.
    EXPECT_EQ(shown, QStringLiteral("kaputt."));
}

TEST_F(PanelTest, MouseMoveReportsControlCoordinates) {
    Block block(&panel, TRect(10, 5, 40, 30), clWhite);
    QPoint got(-1, -1);
    // The block starts at (10, 5), so the panel position (15, 12) arrives as (15 - 10, 12 - 5) =
    // (5, 7). The start value (-1, -1) would remain if the handler were not called.
    block.OnMouseMove = [&](void*, TShiftState, int x, int y) { got = QPoint(x, y); };
    QMouseEvent move(QEvent::MouseMove, QPointF(15, 12), W()->mapToGlobal(QPointF(15, 12)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(W(), &move);
    EXPECT_EQ(got, QPoint(5, 7));
}

TEST_F(PanelTest, LabelCaptionIsDrawnInsideItsBoxInTheFontColour) {
    TLabel label(&panel);
    label.SetBounds(5, 5, 50, 20);
    label.SetColor(clWhite);
    label.Font().SetHeight(16);
    // Without antialiasing each ink pixel has exactly the font colour; smoothed edges would mix
    // red with white and fail the comparison below.
    label.Font().SetQuality(fqNonAntialiased);
    label.SetFontColor(clRed);
    label.SetCaption("I/A");
    panel.RepaintNow();
    // The copy has its own origin, so the ink positions are relative to the label and need 5 added
    // in both directions to address the panel's image.
    const Pixelmenge ink = PixelsNotOf(panel.Image().Copy(TRect(5, 5, 50, 20)), clWhite);
    EXPECT_FALSE(ink.empty());
    for (auto [x, y] : ink)
        EXPECT_EQ(panel.Image().Color(x + 5, y + 5), clRed);
    // The box is filled with white and red, neither of them the panel's green, so exactly 50 x 20
    // = 1000 pixels differ. One pixel of text outside the box would raise the count.
    EXPECT_EQ(PixelsNotOf(panel.Image(), clMoneyGreen).size(), 50u * 20u) << "nothing outside the box";
}

// A text drawn with a filled brush lies on a box of the brush colour as big as the text; with a clear
// brush only the ink changes pixels.
TEST_F(PanelTest, TextOutFillsItsBoxOnlyWithASolidBrush) {
    TGraphicControl control(&panel);
    control.SetBounds(4, 4, 50, 30);
    for (bool gefuellt : {true, false}) {
        // Repainting removes the text of the previous round, as the text is drawn straight onto
        // the canvas and not by a Paint method.
        panel.RepaintNow();
        TCanvas& c = control.Canvas();
        c.Font().SetHeight(16);
        c.Font().SetQuality(fqNonAntialiased);
        c.Font().SetColor(clRed);
        c.Brush().SetColor(clCream);
        c.Brush().SetStyle(gefuellt ? bsSolid : bsClear);
        c.TextOut(3, 2, "I/A");
        const int w = c.TextWidth("I/A");
        const int h = c.TextHeight("I/A");
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        // Drawing moves the pen right by the width of the text and leaves its height alone.
        EXPECT_EQ(c.PenPos(), (TPoint{3 + w, 2}));
        // The control stands at (4, 4) and the text at (3, 2) within it, which gives (7, 6).
        const TRect box(7, 6, w, h); // in panel pixels
        int tinte = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const TColor p = panel.Pixel(x, y);
                const bool drin = x >= box.Left() && x <= box.Right() && y >= box.Top() && y <= box.Bottom();
                // ASSERT stops at the first wrong pixel instead of reporting up to 60 x 40 of
                // them.
                if (!drin) {
                    ASSERT_EQ(p, clMoneyGreen) << x << "," << y;
                } else if (p == clRed) {
                    ++tinte;
                } else {
                    ASSERT_EQ(p, gefuellt ? clCream : clMoneyGreen) << x << "," << y;
                }
            }
        // With a clear brush, a text that drew nothing would pass all the checks above; this count
        // rules that out.
        EXPECT_GT(tinte, 0);
        EXPECT_EQ(c.Brush().Style(), gefuellt ? bsSolid : bsClear) << "the brush is left as it was";
    }
}

TEST_F(PanelTest, PanelWidgetFollowsTheCoreAndShowsItsImage) {
    ASSERT_NE(W(), nullptr);
    EXPECT_EQ(W()->geometry(), QRect(0, 0, 60, 40));
    // With this attribute Qt does not erase the background before painting, so the panel's image
    // has to cover the whole widget.
    EXPECT_TRUE(W()->testAttribute(Qt::WA_OpaquePaintEvent));
    Block block(&panel, TRect(10, 10, 20, 10), clRed);
    form.Show();
    panel.RepaintNow();
    // QImage's comparison also looks at the format, so the grabbed picture is brought to RGB32
    // first.
    const QImage grab = W()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grab, platform::qt::AlsQImage(panel.Image()));
    panel.Hide();
    EXPECT_TRUE(W()->isHidden());
}

// The program's pictures are few-colour images, which Qt scales on a path of their own; the core
// stretches to the same pixels, enlarging to the window's sizes, shrinking and the odd sizes between.
TEST(Steuerelemente, RadioItemsStandWhereTheCorePlacesThemBelowTheCaption) {
    TForm form;
    TRadioGroup gruppe(&form);
    gruppe.SetBounds(10, 10, 151, 91);
    gruppe.SetFont(TFont("MS Sans Serif", 11, true));
    gruppe.SetCaption("Stufe");
    gruppe.SetItems({"1", "2", "3", "4", "5", "6"}, 2);
    // The height comes from the font the widget really uses, so the expectation holds whichever
    // font the platform puts in place of the requested one.
    const int titel = QFontMetrics(platform::qt::Widget(&gruppe)->font()).height();
    ASSERT_GT(titel, 0);
    const std::vector<TRect> plaetze = gruppe.ItemBounds();
    ASSERT_EQ(plaetze.size(), 6U);
    EXPECT_EQ(plaetze[0].Top(), titel + 2) << "the first row starts below the caption";
    for (int i = 0; i < 6; ++i) {
        const TRect& r = plaetze[static_cast<std::size_t>(i)];
        EXPECT_EQ(platform::qt::Item(&gruppe, i)->geometry(), QRect(r.Left(), r.Top(), r.Width(), r.Height()))
            << "item " << i;
    }
    // A new size places them anew.
    gruppe.SetBounds(10, 10, 201, 121);
    const TRect r = gruppe.ItemBounds()[3];
    // A margin of 8 on each side leaves 201 - 16 = 185 pixels for two columns. Integer division
    // makes a column 92 wide, so the second one starts at 100.
    EXPECT_EQ(r.Left(), 8 + (201 - 16) / 2);
    EXPECT_EQ(platform::qt::Item(&gruppe, 3)->geometry(), QRect(r.Left(), r.Top(), r.Width(), r.Height()));
}

TEST(Steuerelemente, TrackBarPageKeysTakeTheCoresStepAndEveryKeyReports) {
    TForm form;
    TTrackBar bar(&form);
    bar.SetBounds(0, 0, 200, 30);
    bar.SetRange(1, 10);
    bar.SetPosition(5);
    bar.SetPageSize(3);
    std::vector<int> gemeldet;
    bar.OnChange = [&](void*) { gemeldet.push_back(bar.Position()); };
    QSlider* s = platform::qt::Widget(&bar);
    // From 5 the first page step of 3 gives 8, the second is cut from 11 to the maximum 10, End
    // stays at 10 and PageDown gives 7. Reporting changes alone would leave out the second 10.
    QTest::keyClick(s, Qt::Key_PageUp);
    QTest::keyClick(s, Qt::Key_PageUp);
    QTest::keyClick(s, Qt::Key_End);
    QTest::keyClick(s, Qt::Key_PageDown);
    EXPECT_EQ(gemeldet, (std::vector<int>{8, 10, 10, 7})) << "End at the end still reports";
}

TEST(Strecken, CoreScalingGivesQtsPixelsOfFewColourPictures) {
    struct Fall {
        int sw, sh, dw, dh;
    };
    // Besides plain enlarging and shrinking, the sizes include an unchanged picture, single-pixel
    // sources and targets, and 255 x 3 to 17 x 5, which shrinks one axis while enlarging the
    // other.
    const Fall faelle[] = {{200, 150, 411, 371}, {2, 2, 8, 6},       {3, 7, 10, 22}, {200, 150, 199, 149},
                           {97, 31, 451, 441},   {250, 200, 31, 17}, {5, 5, 5, 5},   {1, 1, 430, 380},
                           {255, 3, 17, 5},      {13, 29, 1, 1},     {2, 3, 3, 5}};
    for (const Fall& f : faelle) {
        // Neighbouring pixels differ, so a pixel taken from the wrong column or row shows.
        QImage quelle(f.sw, f.sh, QImage::Format_Indexed8);
        // The colour table must exist before pixels are set by index. Red equals the index, so
        // different indices are different colours.
        quelle.setColorCount(256);
        for (int i = 0; i < 256; ++i)
            quelle.setColor(i, qRgb(i, 255 - i, (i * 7) & 0xFF));
        // The index stays within 0 to 255 and the pattern repeats every 16 pixels: (17, 3) gives 1
        // * 16 + 3 = 19.
        for (int y = 0; y < f.sh; ++y)
            for (int x = 0; x < f.sw; ++x)
                quelle.setPixel(x, y, static_cast<uint>((x % 16) * 16 + y % 16));
        // The conversion follows the scaling, because Qt has to scale the indexed picture itself
        // to take the path under test.
        const QImage qt = quelle.scaled(f.dw, f.dh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
        const TBild kern = platform::qt::AlsBild(quelle).Scaled(f.dw, f.dh);
        EXPECT_EQ(platform::qt::AlsQImage(kern), qt) << f.sw << "x" << f.sh << " to " << f.dw << "x" << f.dh;
    }
}

TEST(Umwandlung, ImagesKeepTheirPixelsBothWays) {
    QImage argb(3, 2, QImage::Format_ARGB32);
    argb.fill(Qt::transparent);
    argb.setPixel(1, 1, 0x80FF0000u);
    const TBild b = platform::qt::AlsBild(argb);
    EXPECT_TRUE(b.HasAlpha());
    // The colour is kept as it is beside its alpha; a premultiplied pixel would read 0x80800000.
    EXPECT_EQ(b.Pixel(1, 1), 0x80FF0000u);
    EXPECT_EQ(b.Pixel(0, 0), 0x00000000u);
    EXPECT_EQ(platform::qt::AlsQImage(b), argb);

    QImage rgb(2, 2, QImage::Format_RGB32);
    rgb.fill(QColor(0x12, 0x34, 0x56));
    const TBild c = platform::qt::AlsBild(rgb);
    EXPECT_FALSE(c.HasAlpha());
    // Three different bytes reveal swapped channels: exchanging red and blue would give 0x563412.
    EXPECT_EQ(c.Color(1, 0), TColor(0x123456));
    EXPECT_TRUE(platform::qt::AlsBild(QImage()).IsNull());
}

} // namespace
