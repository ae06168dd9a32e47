// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that reading or building a window description fails with a layout error in the given line
// whose message holds the given words.

#include "Layout.h"

#include <gtest/gtest.h>

#include <string>

// A description that must fail: in which line, with which words.
struct Layoutfehlerfall {
    const char* name;
    std::string text;
    int zeile;
    const char* meldung;
};

template <class Tat> void ErwarteLayoutfehler(const char* name, Tat tat, int zeile, const char* meldung) {
    try {
        tat();
        ADD_FAILURE() << name << ": no error";
    } catch (const TLayoutFehler& e) {
        EXPECT_EQ(e.Zeile(), zeile) << name << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(meldung), std::string::npos) << name << ": " << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(zeile) + ": ", 0), 0u) << e.what();
    }
}
