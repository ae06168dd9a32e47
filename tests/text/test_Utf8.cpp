// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

// Utf8Folge gives the length in bytes of the valid sequence at a position, or 0 if there is none.
// After E0, ED, F0 and F4 the second byte has a narrower range than 80 to BF, and the rows take
// the values on both sides of each such limit: E0 9F is overlong and E0 A0 valid, ED 9F valid and
// ED A0 a surrogate.
TEST(Utf8, FolgenAnDenGrenzenDerLeitbytes) {
    struct Fall {
        const char* name;
        std::string text;
        std::size_t laenge;
    };
    const Fall faelle[] = {
        {"ASCII", "a", 1},
        {"smallest two-byte form", "\xC2\x80", 2},
        {"overlong two-byte form", "\xC1\xBF", 0},
        {"smallest three-byte form", "\xE0\xA0\x80", 3},
        {"overlong three-byte form", "\xE0\x9F\xBF", 0},
        {"last before the surrogates", "\xED\x9F\xBF", 3},
        {"first surrogate", "\xED\xA0\x80", 0},
        {"smallest four-byte form", "\xF0\x90\x80\x80", 4},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", 0},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", 4},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"lead byte F5", "\xF5\x80\x80\x80", 0},
        {"stray continuation byte", "\x80", 0},
        {"cut off", "\xE2\x82", 0},
        {"ASCII where a continuation byte belongs",
         "\xE2\x82"
         "a",
         0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Utf8Folge(f.text, 0), f.laenge) << f.name;
}

// The empty text counts as valid. In the last check E2 82 lacks its third byte, so two replacement
// characters appear before the b.
TEST(Utf8, GanzerTextUndErsetzung) {
    EXPECT_TRUE(IstUtf8(""));
    EXPECT_TRUE(IstUtf8("Beleuchtungsst\xC3\xA4rke"));
    EXPECT_FALSE(IstUtf8("St\xC3\xA4rke\xC3"));
    // Each byte of a broken sequence becomes one replacement character; what follows stays.
    EXPECT_EQ(GueltigesUtf8("a\xE2\x82"
                            "b\xC3\xA4"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\xC3\xA4");
}

// Each row is one whole valid sequence. For C2 9B the lead byte contributes 2 and the next byte
// 1B: 2 * 64 + 0x1B = 0x9B.
TEST(Utf8, WerteDerFolgen) {
    struct Fall {
        std::string folge;
        char32_t wert;
    };
    const Fall faelle[] = {{"a", U'a'},
                           {"\xC2\x9B", 0x9B},
                           {"\xDF\xBF", 0x7FF},
                           {"\xE2\x80\xAE", 0x202E},
                           {"\xEF\xBF\xBD", 0xFFFD},
                           {"\xF0\x9F\x98\x80", 0x1F600},
                           {"\xF4\x8F\xBF\xBF", 0x10FFFF}};
    // The cast is needed because C++20 deletes the output of char32_t to a narrow stream; as
    // unsigned the value appears in hexadecimal.
    for (const Fall& f : faelle)
        EXPECT_EQ(Utf8Wert(f.folge), f.wert) << std::hex << static_cast<unsigned>(f.wert);
}

TEST(Utf8, AnfangZaehltZeichen) {
    // Characters, whole: a broken byte counts as one, nothing is cut inside a sequence.
    struct Fall {
        std::string text;
        // Counts characters, not bytes: 2 of the three umlauts keep four bytes. A number beyond
        // the length gives the whole text.
        std::size_t zeichen;
        std::string anfang;
    };
    const Fall faelle[] = {
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"", 3, ""},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, "\xC3\xA4\xC3\xB6"},
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
        {"\xFF\xFEz", 2, "\xFF\xFE"},
        {"a\xE2\x82", 2, "a\xE2"},
        {"ab", 0, ""},
    };
    // PrintToString escapes bytes that are not printable, so broken sequences stay legible in the
    // message.
    for (const Fall& f : faelle)
        EXPECT_EQ(Utf8Anfang(f.text, f.zeichen), f.anfang)
            << testing::PrintToString(f.text) << " " << f.zeichen;
}

} // namespace
} // namespace text
