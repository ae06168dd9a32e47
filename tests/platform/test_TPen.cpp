// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixelmenge.h"
#include "TCanvas.h"
#include "TPen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A different colour at every pixel and none of them black, so that a pen mode which mixes the pen
// with what was there (merge, mask, xor, not) leaves other colours than copying does.
TBild Buntbild() {
    TBild bild(40, 30);
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            bild.SetPixel(x, y, 0xFF405060u + 0x030201u * x + 0x010203u * y);
    return bild;
}

} // namespace

// A default pen draws a solid line one pixel wide that replaces every pixel it covers with the pen's
// colour: lines longer than a dash or dot period, so a pattern would leave gaps; a wider pen would touch
// the neighbours; another mode would mix in the picture.
TEST(TPen, DefaultPenDrawsSolidLinesOnePixelWideOverWhatWasThere) {
    struct Stift {
        const char* name;
        std::function<void(TPen&)> richteEin; // on the canvas's pen
        TColor farbe;
    };
    const Stift stifte[] = {
        {"a new canvas's pen", [](TPen&) {}, clBlack},
        {"a default pen assigned over another",
         [](TPen& p) {
             p.SetColor(clRed);
             p.SetWidth(4);
             p.SetStyle(psDash);
             p.SetMode(pmXor);
             p.Assign(TPen());
         },
         clBlack},
        {"a default pen given only a colour",
         [](TPen& p) {
             TPen neu;
             neu.SetColor(0x3366CC);
             p.Assign(neu);
         },
         0x3366CC},
    };
    struct Linie {
        const char* name;
        TPoint von, bis;
        Pixelmenge pixel; // from the start up to the pixel before the end
    };
    Linie linien[] = {
        {"across", {0, 10}, {40, 10}, {}},
        {"down", {20, 0}, {20, 30}, {}},
        {"diagonal", {3, 1}, {32, 30}, {}},
    };
    Waagrecht(linien[0].pixel, 10, 0, 39);
    Senkrecht(linien[1].pixel, 20, 0, 29);
    for (int i = 0; i < 29; ++i)
        linien[2].pixel.insert({3 + i, 1 + i});

    const TBild vorher = Buntbild();
    for (const Stift& s : stifte) {
        for (const Linie& l : linien) {
            SCOPED_TRACE(std::string(s.name) + ", " + l.name);
            TBild bild = vorher;
            TCanvas canvas;
            canvas.SetTarget(&bild, {0, 0}, TRegion(bild.Rect()));
            s.richteEin(canvas.Pen());
            canvas.MoveTo(l.von.X, l.von.Y);
            canvas.LineTo(l.bis.X, l.bis.Y);
            EXPECT_EQ(Unterschiede(vorher, bild), l.pixel);
            EXPECT_EQ(PixelDerFarbe(bild, bild.Rect(), s.farbe), l.pixel);
        }
    }
}

TEST(TPen, NotifiesOnlyRealChanges) {
    TPen p;
    int calls = 0;
    void* sender = nullptr;
    p.OnChange = [&](void* s) {
        ++calls;
        sender = s;
    };
    p.SetColor(clBlack);
    p.SetWidth(1);
    p.SetStyle(psSolid);
    p.SetMode(pmCopy);
    EXPECT_EQ(calls, 0);
    p.SetColor(clRed);
    p.SetWidth(3);
    p.SetStyle(psDash);
    p.SetMode(pmXor);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(sender, &p);
}

TEST(TPen, AssignCopiesAllFourAndNotifiesOnce) {
    TPen source;
    source.SetColor(clOlive);
    source.SetWidth(2);
    source.SetStyle(psDot);
    source.SetMode(pmNot);
    TPen target;
    int calls = 0;
    target.OnChange = [&](void*) { ++calls; };
    target.Assign(source);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.Color(), clOlive);
    EXPECT_EQ(target.Width(), 2);
    EXPECT_EQ(target.Style(), psDot);
    EXPECT_EQ(target.Mode(), pmNot);
    target.Assign(source);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target.OnChange) << "Assign must not copy the subscriber";
}

TEST(TPen, ModesCombinePenAndPixel) {
    struct Case {
        TPenMode mode;
        TColor expected;
    };
    const TColor pen = 0x00FF0F;
    const TColor dst = 0x0F0F00;
    const Case cases[] = {
        {pmBlack, 0x000000}, {pmWhite, 0xFFFFFF},   {pmNop, dst},        {pmNot, 0xF0F0FF},
        {pmCopy, pen},       {pmNotCopy, 0xFF00F0}, {pmMerge, 0x0FFF0F}, {pmMask, 0x000F00},
        {pmXor, 0x0FF00F},   {pmNotXor, 0xF00FF0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyPenMode(c.mode, pen, dst), c.expected) << "mode " << c.mode;
}
