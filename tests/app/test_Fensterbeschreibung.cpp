// SPDX-License-Identifier: GPL-3.0-or-later
// The window built from resources/Form_Main.layout is the program's window: every control the code
// uses, of its class, shown as at start and reached by its events; the captions and pictures in their
// places; fonts, colours, texts, tooltips and read-only flags; the painting and tab order. The expected
// values are written out here, apart from the layout, so a slip in either shows.
#include "Fensterbeschreibung.h"
#include "Fensterprobe.h"
#include "MyKoordinatensystem.h"
#include "MyZeichenflaeche.h"
#include "TBitBtn.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Holds hand-written tables against the live window: rows name a control or point to a member of
// the form, and the tests ask both the component and the Qt widget behind it, reached through
// Widget() and the qt:: helpers. Graphic controls such as TLabel and TImage have no widget, so
// their state comes from the component and the panel that paints them. The tests that only read
// can share the window as opened, while the one on events calls Oeffne() for each row because its
// actions change what is shown. Pixel comparisons redraw before reading an image. The last test
// compares the built-in text with the layout file byte by byte.
class FensterAusBeschreibung : public Fensterprobe {
protected:
    // Panel_Graph must sit directly in the client area, because its Qt parent stands for that area
    // in the other checks. Moving it into another container would shift what "" means in the
    // tables.
    QWidget* Client() const { return Widget(form->Panel_Graph)->parentWidget(); }
    // Works for windowed controls only. A TLabel or TImage has no widget of its own and must be
    // looked up as a TGraphicControl instead.
    QWidget* Fenster(const std::string& name) const { return Widget(form->Component<TWinControl>(name)); }
    // A new labelled field must be added here, or the tests on caption position and on backgrounds
    // pass without looking at it.
    std::vector<TLabeledEdit*> AlleFelder() const {
        return {form->LabeledEdit_UL, form->LabeledEdit_Ik, form->LabeledEdit_MPP, form->LabeledEdit_U,
                form->LabeledEdit_I,  form->LabeledEdit_P,  form->LabeledEdit_R};
    }
};

// One expected place of a static text. The rectangle is x, y, width, height relative to the parent
// widget, as QWidget::geometry() reports it, and its width is a minimum rather than an exact
// value.
struct Ort {
    const char* name;
    const char* eltern; // a control, or "" for the client area
    QRect rechteck;
};

// A control the program refers to: the name it is found by in the description, the panel or group it
// sits in ("" for the window's client area), whether the user sees it at start, the program's member
// for it and whether a component is of the member's class.
struct Bezug {
    const char* name;
    const char* eltern;
    bool sichtbar;
    // A function instead of a member pointer: the members have different types (TPanel*, TBitBtn*,
    // TLabel*), and returning the common TComponent* lets all rows stand in one array.
    std::function<TComponent*(const TForm_Main&)> feld;
    std::function<bool(const TComponent*)> vonDerKlasse;
};

// T is deduced from the member pointer, so the class tested is the one the form declares and can't
// be mistyped in a row. The dynamic_cast also accepts a class derived from T, and gives false for
// a null component.
template <class T> Bezug Element(T* TForm_Main::*feld, const char* name, const char* eltern, bool sichtbar) {
    return {name, eltern, sichtbar, [feld](const TForm_Main& f) -> TComponent* { return f.*feld; },
            [](const TComponent* c) { return dynamic_cast<const T*>(c) != nullptr; }};
}

// Every control the program's code refers to is in the window built from the description, of the class
// the code takes it for, in its panel or group, shown or hidden as the handlers expect at start (the
// circuit picture and the help are opened by buttons) and enabled.
TEST_F(FensterAusBeschreibung, HatJedesSteuerelementDasDasProgrammBenutzt) {
    using F = TForm_Main;
    const Bezug bezuege[] = {
        Element(&F::Panel_Graph, "Panel_Graph", "", true),
        Element(&F::Panel_Eingabe, "Panel_Eingabe", "", true),
        Element(&F::GroupBox_Daten, "GroupBox_Daten", "", true),
        Element(&F::RadioGroup_Beleuchtung, "RadioGroup_Beleuchtung", "Panel_Eingabe", true),
        Element(&F::LabeledEdit_UL, "LabeledEdit_UL", "Panel_Eingabe", true),
        Element(&F::LabeledEdit_Ik, "LabeledEdit_Ik", "Panel_Eingabe", true),
        Element(&F::LabeledEdit_MPP, "LabeledEdit_MPP", "Panel_Eingabe", true),
        Element(&F::BitBtn_Beenden, "BitBtn_Beenden", "Panel_Eingabe", true),
        Element(&F::BitBtn_Neu, "BitBtn_Neu", "Panel_Eingabe", true),
        Element(&F::BitBtn_Schaltplan, "BitBtn_Schaltplan", "Panel_Eingabe", true),
        Element(&F::Label1, "Label1", "GroupBox_Daten", true),
        Element(&F::Label2, "Label2", "GroupBox_Daten", true),
        Element(&F::Label3, "Label3", "GroupBox_Daten", true),
        Element(&F::Label4, "Label4", "GroupBox_Daten", true),
        Element(&F::Label5, "Label5", "GroupBox_Daten", true),
        Element(&F::LabeledEdit_U, "LabeledEdit_U", "GroupBox_Daten", true),
        Element(&F::LabeledEdit_I, "LabeledEdit_I", "GroupBox_Daten", true),
        Element(&F::LabeledEdit_P, "LabeledEdit_P", "GroupBox_Daten", true),
        Element(&F::LabeledEdit_R, "LabeledEdit_R", "GroupBox_Daten", true),
        Element(&F::BitBtn_Hilfe, "BitBtn_Hilfe", "GroupBox_Daten", true),
        Element(&F::TrackBar_Last, "TrackBar_Last", "Panel_Graph", true),
        Element(&F::TabControl_Hilfe, "TabControl_Hilfe", "Panel_Graph", false),
        Element(&F::ZFlaeche, "ZFlaeche", "Panel_Graph", true),
        Element(&F::Koordinatensystem, "Koordinatensystem", "Panel_Graph", true),
        Element(&F::Label6, "Label6", "Panel_Graph", true),
        Element(&F::Label7, "Label7", "Panel_Graph", true),
        Element(&F::Label9, "Label9", "Panel_Graph", true),
        Element(&F::Label10, "Label10", "Panel_Graph", true),
        Element(&F::Label11, "Label11", "Panel_Graph", true),
        Element(&F::Label15, "Label15", "Panel_Graph", true),
        Element(&F::Image_Plan, "Image_Plan", "Panel_Graph", false),
        Element(&F::Image_Hilfe_Generator, "Image_Hilfe_Generator", "TabControl_Hilfe", false),
        Element(&F::Image_Hilfe_Daten, "Image_Hilfe_Daten", "TabControl_Hilfe", false),
        Element(&F::Image_Hilfe_Schaltplan, "Image_Hilfe_Schaltplan", "TabControl_Hilfe", false),
        Element(&F::Image_Hilfe_Diagramm, "Image_Hilfe_Diagramm", "TabControl_Hilfe", false),
        Element(&F::Image_Hilfe_Programm, "Image_Hilfe_Programm", "TabControl_Hilfe", false),
    };
    for (const Bezug& b : bezuege) {
        SCOPED_TRACE(b.name);
        // Looked up by name first, then compared with the member. That separates a control absent
        // from the description from a member that is bound to the wrong control.
        TComponent* c = form->FindComponent(b.name);
        ASSERT_NE(c, nullptr) << "not in the description";
        EXPECT_EQ(b.feld(*form), c) << "the program's member is another control";
        EXPECT_TRUE(b.vonDerKlasse(c)) << "of another class than the program takes it for";
        // An empty parent name is recognised by its first character being the terminator, and then
        // the form itself is the expected parent.
        TComponent* eltern = *b.eltern ? form->FindComponent(b.eltern) : form.get();
        ASSERT_NE(eltern, nullptr);
        if (auto* g = dynamic_cast<TGraphicControl*>(c)) {
            EXPECT_EQ(g->Parent(), eltern);
            // What the user sees needs two things here: the control's own flag and a visible panel
            // to paint it. The five help pictures are therefore expected as false while
            // TabControl_Hilfe is hidden, whatever their own flags say.
            EXPECT_EQ(g->Visible() && Widget(g->Parent())->isVisible(), b.sichtbar);
            EXPECT_TRUE(Widget(g->Parent())->isEnabled());
            continue;
        }
        auto* w = dynamic_cast<TWinControl*>(c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Parent(), eltern);
        // The component tree and the Qt widget tree are separate, so both parents are checked. A
        // control with the right Parent() but placed in another widget would appear in the wrong
        // spot.
        EXPECT_EQ(Widget(w)->parentWidget(), *b.eltern ? Fenster(b.eltern) : Client());
        // QWidget::isVisible() is true only if every ancestor is shown too, so this needs the
        // window to be open. isEnabled() below likewise turns false when a parent is disabled.
        EXPECT_EQ(Widget(w)->isVisible(), b.sichtbar);
        EXPECT_TRUE(Widget(w)->isEnabled());
    }
}

// Every event the program handles is bound to its control, and where the handler shows something, the
// user's action on the toolkit's control reaches it. Each case in a fresh window.
TEST_F(FensterAusBeschreibung, JedesEreignisErreichtDasProgramm) {
    // One event with its proof. The lambdas capture this and read form when they are called, not
    // when the table is built, so they act on the window that Oeffne() has just made and not on an
    // earlier one.
    struct Ereignis {
        const char* name;
        std::function<bool()> gebunden;
        std::function<void()> vorher; // what makes the action possible, or null
        std::function<void()> tue;    // null where the handler leaves everything as it is
        // Must be false before the action and true after it. A condition that already holds in a
        // fresh window proves nothing and stops the test.
        std::function<bool()> gewirkt;
    };
    auto klick = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    auto oeffneHilfe = [this, klick] { klick(Widget(form->BitBtn_Hilfe)); };
    // setText() alone doesn't count as the user's confirmation: QLineEdit emits returnPressed only
    // for the key. The text "2" is thus in place first, and the double click or Enter that follows
    // is what has to start the calculation.
    auto tippeR = [this](bool mitEnter) {
        QLineEdit* r = Widget(form->LabeledEdit_R);
        r->setText("2");
        if (!mitEnter) {
            QTest::mouseDClick(r, Qt::LeftButton);
            return;
        }
        r->setFocus();
        QTest::keyClick(r, Qt::Key_Return);
    };
    // U is empty in a fresh window and is filled when a load in R is worked out, so its text shows
    // that the handler ran.
    auto rechnet = [this] { return !Widget(form->LabeledEdit_U)->text().isEmpty(); };
    // Declared outside the table because the first row holds a reference to it. It is set again
    // after each Oeffne() and before the action, so the comparison is with the same window's start
    // value.
    QString startUL;
    const Ereignis ereignisse[] = {
        {"level chosen", [this] { return bool(form->RadioGroup_Beleuchtung->OnClick); }, nullptr,
         [this] { qt::Item(form->RadioGroup_Beleuchtung, 3)->click(); },
         [this, &startUL] { return Widget(form->LabeledEdit_UL)->text() != startUL; }},
        {"Beenden", [this] { return bool(form->BitBtn_Beenden->OnClick); }, nullptr,
         [this, klick] { klick(Widget(form->BitBtn_Beenden)); },
         [this] { return !Widget(form.get())->isVisible(); }},
        {"Diagramm Neu", [this] { return bool(form->BitBtn_Neu->OnClick); }, nullptr,
         [this, klick] { klick(Widget(form->BitBtn_Neu)); },
         [this] { return form->Panel_Graph->LastAnnouncement() == "Diagramm geleert"; }},
        {"Schaltplan", [this] { return bool(form->BitBtn_Schaltplan->OnClick); }, nullptr,
         [this, klick] { klick(Widget(form->BitBtn_Schaltplan)); },
         [this] { return form->Image_Plan->Visible(); }},
        {"click on the circuit picture", [this] { return bool(form->Image_Plan->OnClick); },
         [this, klick] {
             // The picture is hidden at start, so it has to be opened before it can be clicked.
             klick(Widget(form->BitBtn_Schaltplan));
             Zeichne();
         },
         [this] {
             // The picture has no widget to receive a click, so the click goes to the panel at the
             // picture's centre and the panel has to pass it on. With the rectangle 230, 20, 200,
             // 150 that is the point (329, 94).
             QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {},
                               qt::AlsQRect(form->Image_Plan->BoundsRect()).center());
         },
         [this] { return !form->Image_Plan->Visible(); }},
        {"double click on U", [this] { return bool(form->LabeledEdit_U->OnDblClick); }, nullptr, nullptr,
         nullptr},
        {"double click on I", [this] { return bool(form->LabeledEdit_I->OnDblClick); }, nullptr, nullptr,
         nullptr},
        {"double click on R", [this] { return bool(form->LabeledEdit_R->OnDblClick); }, nullptr,
         [tippeR] { tippeR(false); }, rechnet},
        {"Enter in R", [this] { return bool(form->LabeledEdit_R->OnReturn); }, nullptr,
         [tippeR] { tippeR(true); }, rechnet},
        {"Hilfe", [this] { return bool(form->BitBtn_Hilfe->OnClick); }, nullptr, oeffneHilfe,
         [this] { return form->TabControl_Hilfe->Visible(); }},
        {"Esc", [this] { return bool(form->OnEscape); }, oeffneHilfe,
         [this] { QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Escape); },
         [this] { return !form->TabControl_Hilfe->Visible(); }},
        {"track bar moved", [this] { return bool(form->TrackBar_Last->OnChange); }, nullptr,
         [this] { QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left); },
         [this] { return !Widget(form->LabeledEdit_R)->text().isEmpty(); }},
        {"help tab chosen", [this] { return bool(form->TabControl_Hilfe->OnChange); }, oeffneHilfe,
         [this] {
             // Tab 2 is the third, "Schaltplan", counted in the order of the tabs and not in the
             // painting order of the page pictures, where that page comes fourth.
             QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
             QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(2).center());
         },
         [this] { return form->Image_Hilfe_Schaltplan->Visible(); }},
    };
    for (const Ereignis& e : ereignisse) {
        SCOPED_TRACE(e.name);
        Oeffne();
        startUL = Widget(form->LabeledEdit_UL)->text();
        EXPECT_TRUE(e.gebunden());
        if (!e.tue)
            continue;
        if (e.vorher)
            e.vorher();
        // An assertion, not an expectation: if the effect is already there, the action can't prove
        // anything. It leaves the whole test, so the rows after it don't run.
        ASSERT_FALSE(e.gewirkt()) << "so before the action";
        e.tue();
        // Lets events that the action has queued be delivered before the effect is judged.
        QApplication::processEvents();
        EXPECT_TRUE(e.gewirkt());
    }
}

// Static texts keep the width given unless their caption needs more.
TEST_F(FensterAusBeschreibung, BeschriftungenLiegenWieBisherUndSindBreitGenug) {
    const Ort orte[] = {
        {"Label1", "GroupBox_Daten", {20, 350, 86, 20}},  {"Label2", "GroupBox_Daten", {20, 320, 123, 20}},
        {"Label3", "GroupBox_Daten", {103, 360, 15, 13}}, {"Label4", "GroupBox_Daten", {20, 290, 154, 20}},
        {"Label5", "GroupBox_Daten", {10, 430, 0, 13}},
    };
    for (const Ort& o : orte) {
        auto* label = Widget(form->Component<TStaticText>(o.name));
        ASSERT_NE(label, nullptr) << o.name;
        EXPECT_EQ(label->parentWidget(), Fenster(o.eltern)) << o.name;
        // Position and height are taken as given, and the width is the larger of the given one and
        // the caption's need. Label1 stays at 86 if its caption fits in that, while Label5 with
        // its 0 ends up at exactly its sizeHint().
        const QRect soll(o.rechteck.topLeft(),
                         QSize(std::max(o.rechteck.width(), label->sizeHint().width()), o.rechteck.height()));
        EXPECT_EQ(label->geometry(), soll) << o.name;
    }
    EXPECT_GT(Widget(form->Label5)->width(), 100) << "a zero width widens to the caption";
}

TEST_F(FensterAusBeschreibung, FeldbeschriftungenStehenEinenPunktUeberIhremFeld) {
    for (TLabeledEdit* feld : AlleFelder()) {
        QLabel* label = qt::EditLabel(feld);
        QLineEdit* edit = Widget(feld);
        // The geometries below are relative to the parent, so they can be compared only if caption
        // and field share one.
        EXPECT_EQ(label->parentWidget(), edit->parentWidget());
        // The caption is 16 pixels high and ends one pixel above the field. For a field at y = 50
        // it starts at 33, fills the rows 33 to 48 and leaves row 49 free.
        EXPECT_EQ(label->geometry(), QRect(edit->x(), edit->y() - 16 - 1, label->sizeHint().width(), 16))
            << label->text().toStdString();
        // The buddy ties the caption to its field in Qt: a mnemonic in the caption would move the
        // focus there, and screen readers can name the field by it.
        EXPECT_EQ(label->buddy(), edit);
    }
}

// The expected rectangle of a graphic control, in the coordinates of the panel that paints it. The
// order of the rows matters as well, since it is compared with the panel's painting order.
struct Grafik {
    const char* name;
    QRect rechteck;
};

TEST_F(FensterAusBeschreibung, GrafischeElementeLiegenWieBisherInIhrerMalreihenfolge) {
    // The order decides what lies on top. Image_Plan covers x 230 to 429 and y 20 to 169, which
    // includes Label11 at (400, 20), so it must come after that label to hide it when shown.
    const Grafik diagramm[] = {
        {"ZFlaeche", {10, 10, 430, 380}}, {"Koordinatensystem", {10, 10, 430, 380}},
        {"Label9", {60, 360, 7, 16}},     {"Label7", {410, 360, 20, 20}},
        {"Label6", {20, 20, 27, 20}},     {"Label11", {400, 20, 29, 20}},
        {"Label10", {193, 360, 17, 16}},  {"Image_Plan", {230, 20, 200, 150}},
        {"Label15", {323, 360, 17, 16}},
    };
    const Grafik seiten[] = {
        {"Image_Hilfe_Daten", {10, 40, 411, 371}},     {"Image_Hilfe_Programm", {10, 40, 411, 371}},
        {"Image_Hilfe_Diagramm", {10, 40, 411, 371}},  {"Image_Hilfe_Schaltplan", {10, 40, 411, 371}},
        {"Image_Hilfe_Generator", {10, 40, 411, 371}},
    };
    auto pruefe = [&](TPanel* panel, const auto& liste) {
        // The sizes are compared first so that the index below stays within Controls(). A failure
        // returns from the lambda alone, so the second panel is still tested.
        ASSERT_EQ(panel->Controls().size(), std::size(liste));
        for (std::size_t i = 0; i < std::size(liste); ++i) {
            auto* c = form->Component<TGraphicControl>(liste[i].name);
            EXPECT_EQ(panel->Controls()[i], c) << liste[i].name << " paints as number " << i;
            EXPECT_EQ(qt::AlsQRect(c->BoundsRect()), liste[i].rechteck) << liste[i].name;
        }
    };
    pruefe(form->Panel_Graph, diagramm);
    pruefe(form->TabControl_Hilfe, seiten);
    // The input panel holds windowed controls only. A graphic control put there by mistake shows
    // up here.
    EXPECT_TRUE(form->Panel_Eingabe->Controls().empty());
}

struct Schrift {
    const char* name;
    const char* familie;
    int pixel;
    bool fett;
    bool kursiv;
    TColor farbe;
};

TEST_F(FensterAusBeschreibung, SchriftenUndTextfarbenWieBisher) {
    const Schrift schriften[] = {
        {"GroupBox_Daten", "MS Sans Serif", 16, true, false, clBlack},
        {"RadioGroup_Beleuchtung", "MS Sans Serif", 11, true, false, clBlack},
        {"LabeledEdit_UL", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_Ik", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_MPP", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_U", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_I", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_P", "MS Sans Serif", 13, false, false, clNavy},
        {"LabeledEdit_R", "MS Sans Serif", 13, false, false, clNavy},
        {"BitBtn_Beenden", "MS Sans Serif", 13, false, false, clNavy},
        {"BitBtn_Neu", "MS Sans Serif", 13, false, false, clNavy},
        {"BitBtn_Schaltplan", "MS Sans Serif", 13, false, false, clNavy},
        {"BitBtn_Hilfe", "Times New Roman", 13, false, false, clBlack},
        {"Label1", "MS Sans Serif", 16, true, false, clMaroon},
        {"Label2", "MS Sans Serif", 16, true, false, clOlive},
        {"Label3", "MS Sans Serif", 11, true, false, clMaroon},
        {"Label4", "MS Sans Serif", 16, true, false, clNavy},
        {"Label5", "MS Sans Serif", 11, false, true, clBlack},
        {"TabControl_Hilfe", "Times New Roman", 16, true, false, clNavy},
    };
    // The colour is checked in two palette roles because Qt's widgets differ in the one they draw
    // with: labels and group titles use WindowText, line edits use Text.
    auto pruefe = [](QWidget* w, const Schrift& s, const std::string& wer) {
        EXPECT_EQ(w->font().family(), QString::fromLatin1(s.familie)) << wer;
        EXPECT_EQ(w->font().pixelSize(), s.pixel) << wer;
        EXPECT_EQ(w->font().bold(), s.fett) << wer;
        EXPECT_EQ(w->font().italic(), s.kursiv) << wer;
        EXPECT_EQ(w->palette().color(QPalette::WindowText), qt::AlsQColor(s.farbe)) << wer;
        EXPECT_EQ(w->palette().color(QPalette::Text), qt::AlsQColor(s.farbe)) << wer;
    };
    for (const Schrift& s : schriften)
        pruefe(Fenster(s.name), s, s.name);
    pruefe(Widget(form.get()), {"Form_Main", "MS Sans Serif", 16, false, false, clNavy}, "Form_Main");

    // The captions are QLabels of their own with a font apart from their field's: bold where the
    // field is not, and for P and R in the colours of Label1 and Label2 instead of navy.
    const Schrift feldbeschriftungen[] = {
        {"LabeledEdit_UL", "MS Sans Serif", 13, true, false, clNavy},
        {"LabeledEdit_Ik", "MS Sans Serif", 13, true, false, clNavy},
        {"LabeledEdit_MPP", "MS Sans Serif", 13, true, false, clNavy},
        {"LabeledEdit_U", "MS Sans Serif", 13, true, false, clNavy},
        {"LabeledEdit_I", "MS Sans Serif", 13, true, false, clNavy},
        {"LabeledEdit_P", "MS Sans Serif", 13, true, false, clMaroon},
        {"LabeledEdit_R", "MS Sans Serif", 13, true, false, clOlive},
    };
    for (const Schrift& s : feldbeschriftungen)
        pruefe(qt::EditLabel(form->Component<TLabeledEdit>(s.name)), s, std::string(s.name) + " label");
}

TEST_F(FensterAusBeschreibung, HintergruendeWieBisher) {
    for (TLabeledEdit* feld : AlleFelder()) {
        EXPECT_EQ(Widget(feld)->palette().color(QPalette::Base), qt::AlsQColor(clCream));
        EXPECT_EQ(Widget(feld)->palette().color(QPalette::Window), qt::AlsQColor(clCream));
    }
    QWidget* fenster = Widget(form.get());
    // The palette only names a colour. With autoFillBackground on, Qt fills the widget with its
    // Window colour before painting it.
    EXPECT_TRUE(fenster->autoFillBackground());
    EXPECT_EQ(fenster->palette().color(QPalette::Window), qt::AlsQColor(clMoneyGreen));
    EXPECT_EQ(form->Panel_Graph->Color(), clMoneyGreen);
    EXPECT_EQ(form->Panel_Eingabe->Color(), clMoneyGreen);
    EXPECT_TRUE(form->Panel_Graph->BevelRaised());
    EXPECT_TRUE(form->Panel_Eingabe->BevelRaised());
    EXPECT_TRUE(form->TabControl_Hilfe->BevelRaised());
    // The expected colour is read from the widget's palette instead of being a constant, because
    // it depends on the style in use. The mask removes the alpha byte, so 0xFFEFEFEF becomes
    // 0xEFEFEF.
    const QColor seite = Widget(form->TabControl_Hilfe)->palette().color(QPalette::Button);
    EXPECT_EQ(form->TabControl_Hilfe->Color(), TColor(seite.rgb() & 0xFFFFFF))
        << "the toolkit's face of tab pages";
}

// The labels on the diagram are painted by the panel and have no palette or QFont to ask, so these
// values are compared with the component's own properties.
struct Diagrammbeschriftung {
    TLabel* TForm_Main::*label;
    const char* text;
    int pixel;
    bool durchsichtig;
};

TEST_F(FensterAusBeschreibung, DiagrammbeschriftungenWieBisher) {
    const Diagrammbeschriftung labels[] = {
        {&TForm_Main::Label9, "0", 13, false},    {&TForm_Main::Label7, "I/A", 16, true},
        {&TForm_Main::Label6, "U/V", 16, true},   {&TForm_Main::Label11, "P/W", 16, true},
        {&TForm_Main::Label10, "0,5", 13, false}, {&TForm_Main::Label15, "1,0", 13, false},
    };
    for (const Diagrammbeschriftung& d : labels) {
        TLabel* l = form.get()->*d.label;
        EXPECT_EQ(l->Caption(), d.text);
        EXPECT_EQ(l->Font(), TFont("MS Sans Serif", d.pixel, false, false, clNavy)) << d.text;
        EXPECT_EQ(l->Color(), clWhite) << d.text;
        EXPECT_EQ(l->Transparent(), d.durchsichtig) << d.text;
    }
}

TEST_F(FensterAusBeschreibung, TexteHinweiseUndNurLesbarWieBisher) {
    QWidget* fenster = Widget(form.get());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kennlinien einer Solarzelle"));
    EXPECT_FALSE(fenster->windowIcon().isNull());
    // The whole set of flags is compared, so an extra one fails as well. CustomizeWindowHint
    // switches off Qt's default title bar buttons, which leaves the ones listed: minimise and
    // close, but no maximise.
    EXPECT_EQ(fenster->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowCloseButtonHint);
    EXPECT_EQ(Widget(form->GroupBox_Daten)->title(), "Daten");
    EXPECT_EQ(Widget(form->RadioGroup_Beleuchtung)->title(), QString::fromUtf8("Beleuchtungsstärke"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(qt::Item(form->RadioGroup_Beleuchtung, i)->text(), QString::number(i + 1));
    // Asking for a seventh item must give null, which fixes the number of levels at exactly six.
    EXPECT_EQ(qt::Item(form->RadioGroup_Beleuchtung, 6), nullptr);

    struct Knopf {
        TBitBtn* knopf;
        const char* text;
        TBitBtnKind art;
    };
    for (const Knopf& k :
         {Knopf{form->BitBtn_Beenden, "&Beenden", bkClose}, Knopf{form->BitBtn_Neu, "&Diagramm Neu", bkRetry},
          Knopf{form->BitBtn_Schaltplan, "Schaltplan", bkRetry},
          Knopf{form->BitBtn_Hilfe, "Hilfe", bkHelp}}) {
        // text() keeps the ampersand, so this also pins the shortcut: "&Beenden" is Alt+B and
        // "&Diagramm Neu" is Alt+D.
        EXPECT_EQ(Widget(k.knopf)->text(), k.text);
        EXPECT_EQ(k.knopf->Kind(), k.art) << k.text;
        EXPECT_FALSE(Widget(k.knopf)->icon().isNull()) << k.text;
        // In a dialog, an autoDefault button can be pressed by Enter. Enter has a use of its own
        // here, in the field R.
        EXPECT_FALSE(Widget(k.knopf)->autoDefault()) << k.text;
    }

    struct Feld {
        TLabeledEdit* feld;
        const char* beschriftung;
        bool nurLesen;
    };
    for (const Feld& f :
         {Feld{form->LabeledEdit_UL, "UL in V", true}, Feld{form->LabeledEdit_Ik, "Ik in A", true},
          Feld{form->LabeledEdit_MPP, "MPP in W", true}, Feld{form->LabeledEdit_U, "U in V", false},
          Feld{form->LabeledEdit_I, "I in A", false}, Feld{form->LabeledEdit_P, "P in W", true},
          Feld{form->LabeledEdit_R, "R in Ohm", false}}) {
        EXPECT_EQ(qt::EditLabel(f.feld)->text(), f.beschriftung);
        EXPECT_EQ(Widget(f.feld)->isReadOnly(), f.nurLesen) << f.beschriftung;
    }

    const char* const beschriftungen[] = {"Leistung P", "Lastwiderstand", "ab", "Generatorkennlinie"};
    const TStaticText* texte[] = {form->Label1, form->Label2, form->Label3, form->Label4};
    for (std::size_t i = 0; i < std::size(texte); ++i)
        EXPECT_EQ(Widget(texte[i])->text(), beschriftungen[i]);
    // SOLAR_VERSION is joined to the text by the compiler, so it must be defined as a string
    // literal.
    EXPECT_EQ(Widget(form->Label5)->text(), "Lehrprogramm, Version " SOLAR_VERSION);
    EXPECT_EQ(Widget(form->Label5)->toolTip(),
              QString::fromUtf8("Kennlinien einer Solarzelle – Version " SOLAR_VERSION));
    EXPECT_EQ(Widget(form->TrackBar_Last)->toolTip(), QString::fromUtf8("Last verändern"));

    QSlider* schieber = Widget(form->TrackBar_Last);
    EXPECT_EQ(schieber->orientation(), Qt::Horizontal);
    EXPECT_EQ(schieber->tickPosition(), QSlider::TicksBelow);
    // The start position must lie above the minimum, because the test on events moves the bar with
    // the Left key and expects a change.
    EXPECT_EQ(schieber->value(), 30);

    QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
    // Asserted before the loop reads the five names by index.
    ASSERT_EQ(reiter->count(), 5);
    const char* const tabs[] = {"Generatortyp", "Daten", "Schaltplan", "Diagramm", "Programm"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reiter->tabText(i), tabs[i]);
    // isHidden() tells the widget's own state, regardless of its ancestors, so this holds because
    // the help itself is hidden and not because something around it is.
    EXPECT_TRUE(Widget(form->TabControl_Hilfe)->isHidden());
    EXPECT_FALSE(form->Image_Plan->Visible());
    EXPECT_TRUE(form->Image_Plan->Stretch());
    // The picture is exactly as large as its rectangle, so stretching leaves it unchanged.
    EXPECT_EQ(form->Image_Plan->Picture().Size(), (TSize{200, 150}));
    // A page of text is drawn at the size of its area, so it shows unstretched.
    EXPECT_EQ(form->Image_Hilfe_Daten->Picture().Size(), (TSize{411, 371}));
    // Unlike the pages of text, this picture is smaller than its area of 411 by 371. It is
    // stretched by about 2.06 across and 2.47 down, without keeping its proportions.
    EXPECT_EQ(form->Image_Hilfe_Schaltplan->Picture().Size(), (TSize{200, 150}));
}

// Tab goes through the controls in the order of the layout, from the track bar round to help.
TEST_F(FensterAusBeschreibung, TabulatorFolgtDerReihenfolgeDerBeschreibung) {
    const std::vector<QWidget*> reihe = Tabulatorkette(0);
    // The chain is walked from its first control, so the focus must be there before the first Tab.
    ASSERT_EQ(QApplication::focusWidget(), reihe.front());
    for (std::size_t i = 1; i < reihe.size(); ++i) {
        // The key goes to whatever has the focus now, not to the expected control. One wrong stop
        // can therefore make later steps fail too, and the first step reported is the one to look
        // at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), reihe[i]) << "step " << i;
    }
}

// The pictures look as Qt itself would show them: the help page's stretched without smoothing, the
// circuit picture at its own size.
TEST_F(FensterAusBeschreibung, BilderSehenAusWieVonQtGezeichnet) {
    Widget(form->BitBtn_Hilfe)->click();
    QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(2).center());
    // The tab change has to be worked off and the control updated before its image is read, or the
    // comparison could meet the page shown before.
    QApplication::processEvents();
    form->TabControl_Hilfe->Update();
    const QImage seite = qt::AlsQImage(form->TabControl_Hilfe->Image());
    // FastTransformation takes the nearest pixel without blending. The conversion to RGB32 is
    // needed because QImage's comparison treats images of different formats as unequal even if
    // they look the same.
    const QImage gestreckt = QImage(QStringLiteral(":/schaltplan_generator.xpm"))
                                 .scaled(411, 371, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seite.copy(10, 40, 411, 371), gestreckt);

    // The help button toggles, so this second press closes the pages before the circuit picture is
    // shown on the diagram.
    Widget(form->BitBtn_Hilfe)->click();
    Widget(form->BitBtn_Schaltplan)->click();
    Zeichne();
    const QImage plan =
        QImage(QStringLiteral(":/schaltplan_solarzelle.xpm")).convertToFormat(QImage::Format_RGB32);
    // The area cut out has the size of the picture file, so any scaling or shift by a single pixel
    // would show.
    EXPECT_EQ(Bild().copy(230, 20, 200, 150), plan);
}

TEST_F(FensterAusBeschreibung, EingebauterTextIstDieDateiInResources) {
    // Opened without QIODevice::Text, so line ends are not translated and the comparison covers
    // the bytes as they are in the file.
    QFile datei(QStringLiteral(SOLAR_LAYOUT_DATEI));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    // The view is built from pointer and length, so a zero byte in the file would not cut it
    // short. It refers to the bytes in inhalt, which outlives the comparison.
    EXPECT_EQ(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
              ::Fensterbeschreibung());
}

} // namespace
