// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPen.h"

#include <gtest/gtest.h>

TEST(TPen, DefaultsAreBlackSolidCopyOfWidthOne) {
    TPen p;
    EXPECT_EQ(p.Color(), clBlack);
    EXPECT_EQ(p.Width(), 1);
    EXPECT_EQ(p.Style(), psSolid);
    EXPECT_EQ(p.Mode(), pmCopy);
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
