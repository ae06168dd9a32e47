// SPDX-License-Identifier: GPL-3.0-or-later
// What the windowed controls tell screen readers and which keys reach the program, in the core alone.
#include "Panelprobe.h"
#include "TAnwendung.h"
#include "TForm.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(TrackBarTexts, EachPositionSaysItsTextAndPositionsBeyondTheTableTheirNumber) {
    TTrackBar bar;
    bar.SetRange(1, 6);
    EXPECT_EQ(bar.ValueText(), "1") << "no texts yet";
    bar.SetPositionTexts({"kurz", "mittel", "lang"});
    struct Fall {
        int position;
        const char* text;
    };
    const Fall faelle[] = {{1, "kurz"}, {3, "lang"}, {2, "mittel"}, {4, "4"},
                           {6, "6"},    {99, "6"},   {-5, "kurz"}};
    for (const Fall& f : faelle) {
        bar.SetPosition(f.position);
        EXPECT_EQ(bar.ValueText(), f.text) << "position " << f.position;
    }
    // The table starts at the minimum, wherever that lies.
    bar.SetRange(3, 6);
    bar.SetPosition(4);
    EXPECT_EQ(bar.ValueText(), "mittel");
    bar.SetPositionTexts({});
    EXPECT_EQ(bar.ValueText(), "4");
}

TEST(RadioGroupItems, FillColumnsFromTheTopAndShareTheGroupsSpace) {
    // Without a toolkit the caption's line has no height; the items start 2 pixels down.
    struct Fall {
        int items, columns, width, height;
        std::vector<TRect> bounds;
    };
    const Fall faelle[] = {
        // The window's six levels in two columns: the fourth item heads the second column.
        {6,
         2,
         151,
         91,
         {{8, 2, 65, 28},
          {8, 30, 65, 28},
          {8, 58, 65, 28},
          {75, 2, 65, 28},
          {75, 30, 65, 28},
          {75, 58, 65, 28}}},
        // An odd count leaves the last column short; one column takes the whole width.
        {3, 2, 100, 50, {{8, 2, 40, 22}, {8, 24, 40, 22}, {50, 2, 40, 22}}},
        {2, 1, 100, 50, {{8, 2, 82, 22}, {8, 24, 82, 22}}},
        {0, 2, 100, 50, {}},
    };
    for (const Fall& f : faelle) {
        TRadioGroup gruppe;
        gruppe.SetBounds(0, 0, f.width, f.height);
        gruppe.SetItems(std::vector<std::string>(static_cast<std::size_t>(f.items), "x"), f.columns);
        EXPECT_EQ(gruppe.ItemBounds(), f.bounds) << f.items << " items in " << f.columns << " columns";
    }
}

TEST(PanelDescription, VisibleGraphicControlsAddTheirsInPaintingOrder) {
    TPanel panel;
    RichteTestpanelEin(panel);
    Block plan(&panel, TRect(0, 0, 10, 10), clRed);
    Block stumm(&panel, TRect(10, 0, 10, 10), clRed);
    Block legende(&panel, TRect(20, 0, 10, 10), clRed);
    plan.SetAccessibleDescription("Plan.");
    legende.SetAccessibleDescription("Legende.");
    EXPECT_EQ(panel.AccessibleDescription(), "Plan. Legende.") << "without a description of its own";

    panel.SetAccessibleDescription("Diagramm.");
    EXPECT_EQ(panel.AccessibleDescription(), "Diagramm. Plan. Legende.");
    plan.Hide();
    EXPECT_EQ(panel.AccessibleDescription(), "Diagramm. Legende.");
    legende.Hide();
    EXPECT_EQ(panel.AccessibleDescription(), "Diagramm.");
    plan.Show();
    EXPECT_EQ(panel.AccessibleDescription(), "Diagramm. Plan.");
    // Moved to another panel, it speaks there.
    TPanel anderes;
    plan.SetParent(&anderes);
    EXPECT_EQ(panel.AccessibleDescription(), "Diagramm.");
    EXPECT_EQ(anderes.AccessibleDescription(), "Plan.");
}

TEST(Announcement, BecomesTheDescriptionAheadOfTheGraphicControls) {
    TPanel panel;
    Block plan(&panel, TRect(0, 0, 10, 10), clRed);
    plan.SetAccessibleDescription("Plan.");
    panel.SetAccessibleDescription("Noch nichts");
    EXPECT_EQ(panel.LastAnnouncement(), "");
    panel.Announce("R 1 Ohm");
    EXPECT_EQ(panel.LastAnnouncement(), "R 1 Ohm");
    EXPECT_EQ(panel.AccessibleDescription(), "R 1 Ohm Plan.");
    plan.Hide();
    EXPECT_EQ(panel.AccessibleDescription(), "R 1 Ohm");
}

// Enter in a labelled edit and Esc in a window run their handlers as every user input does: with the
// control as sender, and an error ends only the handler and shows the error box.
TEST(KeyHandlers, RunThroughTheApplicationWithTheirControlAsSender) {
    TForm form;
    TLabeledEdit feld(&form);
    struct Fall {
        const char* was;
        std::function<void(void*)>& handler;
        std::function<void()> taste;
        void* sender;
    };
    const Fall faelle[] = {
        {"Enter", feld.OnReturn, [&] { feld.UserReturn(); }, &feld},
        {"Esc", form.OnEscape, [&] { form.UserEscape(); }, &form},
    };
    std::vector<std::string> fehler;
    TAnwendung::SetFehleranzeige(
        [&](const std::string&, const std::string& text) { fehler.push_back(text); });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fehler.clear();
        EXPECT_NO_THROW(f.taste()) << "without a handler nothing happens";
        void* gesehen = nullptr;
        f.handler = [&](void* s) { gesehen = s; };
        f.taste();
        EXPECT_EQ(gesehen, f.sender);
        f.handler = [](void*) { throw std::runtime_error("kaputt"); };
        EXPECT_NO_THROW(f.taste());
        EXPECT_EQ(fehler, std::vector<std::string>{"kaputt."});
        f.handler = nullptr;
    }
    TAnwendung::SetFehleranzeige({});
}

} // namespace
