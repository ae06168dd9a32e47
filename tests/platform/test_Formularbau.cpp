// SPDX-License-Identifier: GPL-3.0-or-later
// The builder without a backend: what the description says lands in the core's controls, and every
// misfit is an error naming its line.
#include "Fehlererwartung.h"
#include "Formularbau.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One window that uses each control class of this test and nests them up to three levels deep.
// TabOrder and ActiveControl in the first section name controls whose sections come later, so the
// builder can resolve them only once those controls exist.
const char* const Fenster = R"([F: TForm]
Caption = "Probe ${V}"
ClientSize = 300, 200
BorderWidth = 3
BorderStyle = bsSingle
BorderIcons = biSystemMenu
Font = "Serif", 12
FontColor = clNavy
TabOrder = Knopf, Eingabe
ActiveControl = Eingabe

[Flaeche: TPanel in F]
Bounds = 5, 6, 100, 80
Color = #102030
BevelOuter = bvNone

[Beschriftung: TLabel in Flaeche]
Bounds = 1, 2, 30, 10
Caption = "U/V"
Font = "Sans", 16, bold, italic
FontColor = clRed
Color = clWhite
Transparent = true

[Bild: TImage in Flaeche]
Bounds = 0, 0, 10, 10
Stretch = true
Visible = false
AccessibleDescription = "Ein Bild"

[Rahmen: TGroupBox in F]
Caption = "Daten"
Bounds = 110, 0, 150, 190

[Eingabe: TLabeledEdit in Rahmen]
Bounds = 10, 40, 100, 24
Color = clCream
ReadOnly = true
Text = "0,5"
EditLabel.Caption = "R in Ohm"
EditLabel.Font = "Sans", 13, bold
EditLabel.FontColor = clOlive
Hint = "tippen"

[Knopf: TBitBtn in Rahmen]
Kind = bkHelp
Caption = "&Hilfe"

[Wahl: TRadioGroup in F]
Columns = 2
Items = "1", "2", "3"
ItemIndex = 1
Caption = "Stufe"

[Schieber: TTrackBar in Flaeche]
Min = 1
Max = 30
Position = 30

[Reiter: TTabControl in Flaeche]
Tabs = "a", "b"
TabIndex = 1
BevelOuter = bvRaised

[Text: TStaticText in Rahmen]
Caption = "ab"
Bounds = 1, 1, 7, 8
)";

TEST(BaueFormular, TheDescriptionLandsInTheControls) {
    TForm form;
    TBauplan plan;
    // The value for ${V} has to be in the plan before the build; a variable the plan does not hold
    // is an error, as the misfits below show.
    plan.variablen["V"] = "1.0";
    BaueFormular(form, LeseLayout(Fenster), plan);

    EXPECT_EQ(form.Name(), "F");
    EXPECT_EQ(form.Caption(), "Probe 1.0");
    EXPECT_EQ(form.ClientSize(), (TSize{300, 200}));
    EXPECT_EQ(form.BorderWidth(), 3);
    EXPECT_EQ(form.BorderStyle(), bsSingle);
    EXPECT_EQ(form.BorderIcons(), unsigned(biSystemMenu));
    // Font and FontColor are separate lines of the description but end up in one TFont. Without
    // style words, bold and italic stay off.
    EXPECT_EQ(form.Font(), TFont("Serif", 12, false, false, clNavy));

    // Component looks a control up by its section name and throws if the name or the class does
    // not fit, so the pointers here need no null check.
    auto* flaeche = form.Component<TPanel>("Flaeche");
    EXPECT_EQ(flaeche->BoundsRect(), TRect(5, 6, 100, 80));
    // The six digits are taken in the order written: #102030 becomes 0x102030.
    EXPECT_EQ(flaeche->Color(), TColor(0x102030));
    EXPECT_FALSE(flaeche->BevelRaised());
    EXPECT_EQ(flaeche->Parent(), &form);

    auto* label = form.Component<TLabel>("Beschriftung");
    EXPECT_EQ(label->Parent(), flaeche);
    EXPECT_EQ(label->BoundsRect(), TRect(1, 2, 30, 10));
    EXPECT_EQ(label->Caption(), "U/V");
    EXPECT_EQ(label->Font(), TFont("Sans", 16, true, true, clRed));
    EXPECT_EQ(label->Color(), clWhite);
    EXPECT_TRUE(label->Transparent());

    auto* bild = form.Component<TImage>("Bild");
    EXPECT_TRUE(bild->Stretch());
    EXPECT_FALSE(bild->Visible());
    EXPECT_EQ(bild->AccessibleDescription(), "Ein Bild");
    // Painting order is the order of the sections.
    ASSERT_EQ(flaeche->Controls().size(), 2u);
    // Four sections name Flaeche as their parent, but this list holds just the two graphic
    // controls; the track bar and the tab control are windowed and do not count.
    EXPECT_EQ(flaeche->Controls()[0], label);
    EXPECT_EQ(flaeche->Controls()[1], bild);

    auto* rahmen = form.Component<TGroupBox>("Rahmen");
    EXPECT_EQ(rahmen->Caption(), "Daten");
    // The section Rahmen has no Font line, so the form's Serif 12 in navy shows through, colour
    // included.
    EXPECT_EQ(rahmen->Font(), form.Font()) << "the parent's font until one is set";

    auto* eingabe = form.Component<TLabeledEdit>("Eingabe");
    EXPECT_EQ(eingabe->Parent(), rahmen);
    EXPECT_EQ(eingabe->BoundsRect(), TRect(10, 40, 100, 24));
    EXPECT_EQ(eingabe->Color(), clCream);
    EXPECT_TRUE(eingabe->ReadOnly());
    // ReadOnly stands before Text in the section, yet the text arrives: the property bars the
    // user's typing, not the builder's setting.
    EXPECT_EQ(eingabe->Text(), "0,5");
    EXPECT_EQ(eingabe->LabelCaption(), "R in Ohm");
    // Properties with the prefix EditLabel. go to the label beside the field, and its font and
    // colour are merged like those of a control.
    EXPECT_EQ(eingabe->LabelFont(), TFont("Sans", 13, true, false, clOlive));
    EXPECT_EQ(eingabe->Hint(), "tippen");

    auto* knopf = form.Component<TBitBtn>("Knopf");
    EXPECT_EQ(knopf->Kind(), bkHelp);
    // The section's own caption stands next to the kind, and the ampersand is kept as part of the
    // text.
    EXPECT_EQ(knopf->Caption(), "&Hilfe");

    auto* wahl = form.Component<TRadioGroup>("Wahl");
    EXPECT_EQ(wahl->Items(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(wahl->Columns(), 2);
    // The index counts from 0, so 1 selects the item "2".
    EXPECT_EQ(wahl->ItemIndex(), 1);
    EXPECT_EQ(wahl->Caption(), "Stufe");

    auto* schieber = form.Component<TTrackBar>("Schieber");
    EXPECT_EQ(schieber->Min(), 1);
    EXPECT_EQ(schieber->Max(), 30);
    // The position equals the maximum, which shows that the upper end belongs to the range and
    // that the range is in force when the position is set.
    EXPECT_EQ(schieber->Position(), 30);

    auto* reiter = form.Component<TTabControl>("Reiter");
    EXPECT_EQ(reiter->Tabs(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reiter->TabIndex(), 1);
    EXPECT_TRUE(reiter->BevelRaised());

    auto* text = form.Component<TStaticText>("Text");
    EXPECT_EQ(text->Caption(), "ab");
    EXPECT_EQ(text->BoundsRect(), TRect(1, 1, 7, 8)) << "without glyphs nothing widens it";

    // Knopf exists but is a TBitBtn, so asking for a TPanel throws just as the missing name on the
    // next line does.
    EXPECT_THROW(form.Component<TPanel>("Knopf"), std::runtime_error);
    EXPECT_THROW(form.Component<TPanel>("Fehlt"), std::runtime_error);
}

TEST(BaueFormular, TheWindowOwnsAndFreesWhatItMade) {
    // Holding the form in a unique_ptr lets the test choose the moment of its destruction.
    auto form = std::make_unique<TForm>();
    // The plan is left out here, which suffices for a description without variables.
    BaueFormular(*form, LeseLayout("[F: TForm]\n[P: TPanel in F]\n[L: TLabel in P]\n"));
    auto* panel = form->Component<TPanel>("P");
    EXPECT_EQ(panel->Controls().size(), 1u);
    // No expectation follows: the test is that the window, the panel and the label inside it are
    // freed without a crash. The panel pointer is dangling from here on.
    form.reset();
}

TEST(BaueFormular, MisfitsAreErrorsNamingTheLine) {
    const Layoutfehlerfall faelle[] = {
        {"window of another class", "[F: TPanel]\n", 1, "of class TForm"},
        {"unknown class", "[F: TForm]\n[X: TKnopf in F]\n", 2, "unknown class TKnopf"},
        {"unknown property", "[F: TForm]\n[P: TPanel in F]\nCaption = \"x\"\n", 3,
         "TPanel has no such property"},
        {"unknown form property", "[F: TForm]\nItems = \"a\"\n", 2, "TForm has no such property"},
        {"too few bounds", "[F: TForm]\n[P: TPanel in F]\nBounds = 1, 2, 3\n", 3, "left, top, width, height"},
        {"string for integer", "[F: TForm]\n[P: TPanel in F]\nBounds = 1, 2, \"3\", 4\n", 3,
         "must be an integer"},
        {"unknown colour", "[F: TForm]\nColor = clPink\n", 2, "unknown colour clPink"},
        {"integer for colour", "[F: TForm]\nColor = 255\n", 2, "must be a colour"},
        {"two colours", "[F: TForm]\nColor = clRed, clRed\n", 2, "one colour"},
        {"truth value", "[F: TForm]\n[P: TPanel in F]\nVisible = yes\n", 3, "unknown truth value yes"},
        {"font without height", "[F: TForm]\nFont = \"Sans\"\n", 2, "a family, a height"},
        {"font of height 0", "[F: TForm]\nFont = \"Sans\", 0\n", 2, "height must be positive"},
        {"unknown style", "[F: TForm]\nFont = \"Sans\", 12, fett\n", 2, "unknown style fett"},
        {"unknown kind", "[F: TForm]\n[K: TBitBtn in F]\nKind = bkOk\n", 3, "unknown kind bkOk"},
        {"unknown bevel", "[F: TForm]\n[P: TPanel in F]\nBevelOuter = bvLowered\n", 3, "unknown bevel"},
        {"unknown border icon", "[F: TForm]\nBorderIcons = biHelp\n", 2, "unknown border icon"},
        {"unknown variable", "[F: TForm]\nCaption = \"v${X}\"\n", 2, "unknown variable ${X}"},
        {"unclosed variable", "[F: TForm]\nCaption = \"v${X\"\n", 2, "closing }"},
        {"graphic control on a group box", "[F: TForm]\n[G: TGroupBox in F]\n[L: TLabel in G]\n", 3,
         "needs a panel"},
        {"windowed control on a graphic one",
         "[F: TForm]\n[P: TPanel in F]\n[L: TLabel in P]\n[E: TLabeledEdit in L]\n", 4,
         "needs a windowed parent"},
        {"tab order with an unknown control", "[F: TForm]\nTabOrder = Weg\n", 2,
         "Weg is no windowed control"},
        {"tab order with a graphic control", "[F: TForm]\nTabOrder = L\n[P: TPanel in F]\n[L: TLabel in P]\n",
         2, "L is no windowed control"},
        {"active control unknown", "[F: TForm]\nActiveControl = Weg\n", 2, "Weg is no windowed control"},
    };
    for (const Layoutfehlerfall& f : faelle) {
        // Each case gets a new form, because a build that fails midway may already have changed
        // the form or added controls to it.
        TForm form;
        // Reading happens inside the lambda together with building, so an error from either step
        // is caught and checked. The lambda runs before the call returns, so capturing the loop's
        // variables by reference is enough.
        ErwarteLayoutfehler(
            f.name, [&] { BaueFormular(form, LeseLayout(f.text)); }, f.zeile, f.meldung);
    }
}

} // namespace
