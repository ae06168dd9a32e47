// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xpm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Xpm, ReadsColoursTransparencyAndTwoCharacterPixels) {
    const TBild b = LiesXpm(R"(/* XPM */
static const char *bild[] = {
/* columns rows colours chars */
"3 2 4 2",
"   c None",
".. c #FFF",
"ab c #12345678ABCD",
"x  m #000000 c #00FF80",
"  ..ab",
"x ....",
};)");
    ASSERT_EQ(b.Size(), (TSize{3, 2}));
    EXPECT_TRUE(b.HasAlpha());
    EXPECT_EQ(b.Pixel(0, 0), 0x00000000u);
    EXPECT_EQ(b.Pixel(1, 0), 0xFFFFFFFFu);
    // Each channel keeps its top byte.
    EXPECT_EQ(b.Pixel(2, 0), 0xFF1256ABu);
    // The colour key wins over the mono key.
    EXPECT_EQ(b.Pixel(0, 1), 0xFF00FF80u);
}

TEST(Xpm, OpaquePicturesAreRgb32) {
    const TBild b = LiesXpm(R"(static char *x[] = { "2 1 2 1", "a c #000000", "b c #FF0000", "ab" };)");
    ASSERT_FALSE(b.IsNull());
    EXPECT_FALSE(b.HasAlpha());
    EXPECT_EQ(b.Color(0, 0), clBlack);
    EXPECT_EQ(b.Color(1, 0), clRed);
}

TEST(Xpm, TextsThatAreNoPictureGiveANullImage) {
    const char* faelle[] = {
        "",
        "no array here",
        R"(x[] = { "2 1 1 1", "a c #000000", "aa" )",   // not closed
        R"(x[] = { "2 1 1", "a c #000000", "aa" };)",   // header too short
        R"(x[] = { "2 2 1 1", "a c #000000", "aa" };)", // a row missing
        R"(x[] = { "2 1 1 1", "a c #000000", "a" };)",  // a row too short
        R"(x[] = { "2 1 1 1", "a c #000000", "ab" };)", // a character without colour
        R"(x[] = { "1 1 1 1", "a c red", "a" };)",      // a colour name
        R"(x[] = { "1 1 1 1", "a c #12345", "a" };)",   // digits not in three equal channels
        R"(x[] = { "1 1 1 1", "a c #GG0000", "a" };)",  // not hexadecimal
        R"(x[] = { "1 1 1 1", "a s sym", "a" };)",      // no colour at all
        R"(x[] = { "0 1 1 1", "a c #000000", "" };)",   // empty
        R"(x[] = { "1 1 1 1", "a c #000000", "a)",      // string not closed
    };
    for (const char* f : faelle)
        EXPECT_TRUE(LiesXpm(f).IsNull()) << f;
}

} // namespace
