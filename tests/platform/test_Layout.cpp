// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fehlererwartung.h"
#include "Layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Art = TLayoutWert::Art;

const char* const Beispiel = R"(# a window
[Fenster: TForm]
Caption = "Grüße \"aus\" C:\\"
ClientSize = 640, -581
Color = #C0dcC0, clNavy

[Feld: TPanel in Fenster]
Bounds = 1, 2,
   3, 4
Font.Name = "A, B"
)";

TEST(LeseLayout, ReadsSectionsEntriesAndValues) {
    const TLayout l = LeseLayout(Beispiel);
    // The sizes are asserted before the elements are used, so a wrong count ends the test instead
    // of indexing past the end.
    ASSERT_EQ(l.objekte.size(), 2u);
    const TLayoutObjekt& f = l.objekte[0];
    EXPECT_EQ(f.name, "Fenster");
    EXPECT_EQ(f.klasse, "TForm");
    EXPECT_EQ(f.eltern, "");
    EXPECT_EQ(f.zeile, 2);
    ASSERT_EQ(f.eintraege.size(), 3u);
    EXPECT_EQ(f.eintraege[0].schluessel, "Caption");
    ASSERT_EQ(f.eintraege[0].werte.size(), 1u);
    EXPECT_EQ(f.eintraege[0].werte[0].art, Art::Text);
    EXPECT_EQ(f.eintraege[0].werte[0].text, "Grüße \"aus\" C:\\");
    EXPECT_EQ(f.eintraege[1].werte[0].zahl, 640);
    EXPECT_EQ(f.eintraege[1].werte[1].zahl, -581);
    EXPECT_EQ(f.eintraege[1].zeile, 4);
    EXPECT_EQ(f.eintraege[2].werte[0].art, Art::Farbe);
    EXPECT_EQ(f.eintraege[2].werte[0].farbe, 0xC0DCC0u);
    // A colour word stays a name here, unlike the # form, which is already turned into a number.
    EXPECT_EQ(f.eintraege[2].werte[1].art, Art::Name);
    EXPECT_EQ(f.eintraege[2].werte[1].text, "clNavy");

    const TLayoutObjekt& p = l.objekte[1];
    EXPECT_EQ(p.eltern, "Fenster");
    ASSERT_EQ(p.eintraege.size(), 2u);
    ASSERT_EQ(p.eintraege[0].werte.size(), 4u) << "the list goes on in the next line";
    EXPECT_EQ(p.eintraege[0].werte[3].zahl, 4);
    EXPECT_EQ(p.eintraege[1].schluessel, "Font.Name");
    // A comma between quotes belongs to the text and does not start a second value.
    EXPECT_EQ(p.eintraege[1].werte[0].text, "A, B");
}

TEST(LeseLayout, WindowsLineEndsAndBlankOrCommentLinesAreFine) {
    // Covers a carriage return before each line feed, an indented comment, a tab before the key
    // and blanks after the value.
    const TLayout l = LeseLayout("\r\n  # x\r\n[F: TForm]\r\n\tCaption = \"a\"  \r\n");
    ASSERT_EQ(l.objekte.size(), 1u);
    EXPECT_EQ(l.objekte[0].eintraege[0].werte[0].text, "a");
}

TEST(LeseLayout, MalformedTextIsAnErrorNamingTheLine) {
    // Each row holds a label, the text, the line to be named and the expected message. The integer
    // cases lie one step outside the 32-bit range at either end. The UTF-8 cases are a lead byte
    // without its continuation, an overlong slash and an encoded surrogate. The text with the NUL
    // byte gives its length, 26, because a plain literal would end at the NUL; change that number
    // together with the text.
    const Layoutfehlerfall faelle[] = {
        {"empty", "", 1, "empty"},
        {"only comments", "# nothing\n\n", 2, "empty"},
        {"entry first", "Caption = \"x\"\n", 1, "before the first section"},
        {"header without colon", "[F TForm]\n", 1, "expected ':'"},
        {"header without class", "[F: ]\n", 1, "class"},
        {"header unclosed", "[F: TForm\n", 1, "'in' or ']'"},
        {"header with other word", "[F: TForm of X]\n", 1, "'in' or ']'"},
        {"text after header", "[F: TForm] x\n", 1, "after the section header"},
        {"window with parent", "[F: TForm in G]\n", 1, "has no parent"},
        {"later without parent", "[F: TForm]\n[P: TPanel]\n", 2, "names no parent"},
        {"unknown parent", "[F: TForm]\n[P: TPanel in Q]\n", 2, "not described above"},
        {"parent described later", "[F: TForm]\n[P: TPanel in Q]\n[Q: TPanel in F]\n", 2,
         "not described above"},
        {"own parent", "[F: TForm]\n[P: TPanel in P]\n", 2, "own parent"},
        {"name twice", "[F: TForm]\n[P: TPanel in F]\n[P: TPanel in F]\n", 3, "second component"},
        {"key twice", "[F: TForm]\nCaption = \"a\"\nCaption = \"b\"\n", 3, "given twice"},
        {"same key in two sections is fine but not twice here",
         "[F: TForm]\nColor = clRed\n[P: TPanel in F]\nColor = clRed\nColor = clRed\n", 5, "given twice"},
        {"no equals", "[F: TForm]\nCaption \"a\"\n", 2, "expected '='"},
        {"no value", "[F: TForm]\nCaption =\n", 2, "expected a value"},
        {"empty list item", "[F: TForm]\nBounds = 1,,2\n", 2, "where a value belongs"},
        {"trailing comma at the end", "[F: TForm]\nBounds = 1, 2,", 2, "after the last line"},
        {"missing comma", "[F: TForm]\nBounds = 1 2\n", 2, "separated by commas"},
        {"unclosed string", "[F: TForm]\nCaption = \"abc\n", 2, "closing quote"},
        {"unknown escape", "[F: TForm]\nCaption = \"a\\n\"\n", 2, "escape"},
        {"broken UTF-8", "[F: TForm]\nCaption = \"\xC3\"\n", 2, "UTF-8"},
        {"overlong UTF-8", "[F: TForm]\nCaption = \"\xC0\xAF\"\n", 2, "UTF-8"},
        {"surrogate in UTF-8", "[F: TForm]\nCaption = \"\xED\xA0\x80\"\n", 2, "UTF-8"},
        {"integer too large", "[F: TForm]\nLeft = 2147483648\n", 2, "out of range"},
        {"integer too small", "[F: TForm]\nLeft = -2147483649\n", 2, "out of range"},
        {"lone minus", "[F: TForm]\nLeft = -\n", 2, "not an integer"},
        {"decimal", "[F: TForm]\nLeft = 1.5\n", 2, "not an integer"},
        {"digits then letters", "[F: TForm]\nLeft = 12px\n", 2, "not an integer"},
        {"short colour", "[F: TForm]\nColor = #FFF\n", 2, "six hex digits"},
        {"long colour", "[F: TForm]\nColor = #FFFFFF0\n", 2, "six hex digits"},
        {"colour with non-hex", "[F: TForm]\nColor = #GGGGGG\n", 2, "six hex digits"},
        {"control character", "[F: TForm]\nCaption = \"a\x01\"\n", 2, "control character"},
        {"NUL byte", std::string("[F: TForm]\nCaption = \"a\0\"\n", 26), 2, "control character"},
        {"key starting with a digit", "[F: TForm]\n1x = 2\n", 2, "property name"},
        {"key ending in a dot", "[F: TForm]\nFont. = 2\n", 2, "property name"},
    };
    for (const Layoutfehlerfall& f : faelle)
        ErwarteLayoutfehler(
            f.name, [&] { LeseLayout(f.text); }, f.zeile, f.meldung);
}

// Random damage to a good text: it reads or it is a layout error, never anything else.
TEST(LeseLayout, DamagedTextIsReadOrRefusedButNeverCrashes) {
    const std::string gut = Beispiel;
    // A fixed seed, so the engine delivers the same numbers in every run.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> byte(0, 255);
    int gelesen = 0;
    int abgelehnt = 0;
    // The remainder by 3 picks the kind of damage and the one by 4 the number of edits. As 3 and 4
    // share no factor, every 12 rounds go through all pairs, 250 times in total.
    for (int runde = 0; runde < 3000; ++runde) {
        std::string text = gut;
        const int eingriffe = 1 + runde % 4;
        for (int i = 0; i < eingriffe; ++i) {
            // Built anew for each edit because the length changes. The end itself is a valid
            // place: inserting there appends, erasing is skipped, and cutting there keeps the
            // whole text. An emptied text leaves only place 0.
            const std::size_t stelle = std::uniform_int_distribution<std::size_t>(0, text.size())(zufall);
            switch (runde % 3) {
            case 0:
                // Any byte may come, including NUL, control characters and pieces of broken UTF-8.
                text.insert(stelle, 1, static_cast<char>(byte(zufall)));
                break;
            case 1:
                if (stelle < text.size())
                    text.erase(stelle, 1);
                break;
            default:
                text = text.substr(0, stelle);
                break;
            }
        }
        // Only the layout error is caught. Any other exception leaves the loop and fails the test.
        try {
            LeseLayout(text);
            ++gelesen;
        } catch (const TLayoutFehler&) {
            ++abgelehnt;
        }
    }
    // Both outcomes must occur, or a reader that accepted or refused everything would pass.
    EXPECT_GT(gelesen, 0);
    EXPECT_GT(abgelehnt, 0);
}

} // namespace
