// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabellentexte.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

TEST(Tabellentexte, LesbarMaskiertWasEinTerminalAusfuehrt) {
    // Each range of what is escaped, at both ends, beside its neighbours that stay as they are.
    struct Fall {
        const char* name;
        std::string roh;
        std::string lesbar;
    };
    const Fall faelle[] = {
        {"NUL", std::string(1, '\0'), "\\x00"},
        {"unit separator", "\x1f", "\\x1f"},
        {"space", " ", " "},
        {"tilde", "~", "~"},
        {"DEL", "\x7f", "\\x7f"},
        {"first C1 control", "\xC2\x80", "\\x80"},
        {"8-bit CSI", "\xC2\x9B", "\\x9b"},
        {"last C1 control", "\xC2\x9F", "\\x9f"},
        {"no-break space", "\xC2\xA0", "\xC2\xA0"},
        {"Arabic semicolon", "\xD8\x9B", "\xD8\x9B"},
        {"Arabic letter mark", "\xD8\x9C", "\\u061c"},
        {"zero width joiner", "\xE2\x80\x8D", "\xE2\x80\x8D"},
        {"left-to-right mark", "\xE2\x80\x8E", "\\u200e"},
        {"right-to-left mark", "\xE2\x80\x8F", "\\u200f"},
        {"paragraph separator", "\xE2\x80\xA9", "\xE2\x80\xA9"},
        {"left-to-right embedding", "\xE2\x80\xAA", "\\u202a"},
        {"right-to-left override", "\xE2\x80\xAE", "\\u202e"},
        {"narrow no-break space", "\xE2\x80\xAF", "\xE2\x80\xAF"},
        {"invisible plus", "\xE2\x81\xA4", "\xE2\x81\xA4"},
        {"left-to-right isolate", "\xE2\x81\xA6", "\\u2066"},
        {"pop directional isolate", "\xE2\x81\xA9", "\\u2069"},
        {"inhibit symmetric swapping", "\xE2\x81\xAA", "\xE2\x81\xAA"},
        {"umlaut and emoji", "\xC3\xA4\xF0\x9F\x98\x80", "\xC3\xA4\xF0\x9F\x98\x80"},
        // A byte that is no UTF-8 becomes U+FFFD, also where it would be a C1 control in Latin-1.
        {"lone 0x9B", "\x9B", "\xEF\xBF\xBD"},
        {"backslash", "\\u202e", "\\\\u202e"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Lesbar(f.roh), f.lesbar) << f.name;
}

TEST(Tabellentexte, CsvFeldMaskiertVorDemAnfuehren) {
    // The escapes come before the quotes, and a formula is decided on the text as given.
    EXPECT_EQ(CsvFeld("=\xE2\x80\xAE;"), "\"'=\\u202e;\"");
    EXPECT_EQ(CsvFeld("\xC2\x9B"
                      "1"),
              "\\x9b1");
}

} // namespace
} // namespace text
