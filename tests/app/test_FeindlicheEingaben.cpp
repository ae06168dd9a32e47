// SPDX-License-Identifier: GPL-3.0-or-later
// A class at the window for an hour: anything typed into the R field, hammered keys, level changes in
// the middle of a drag, help pages opened and closed. No error box, and fields, memory and diagram
// always agree with the cell simulation.

#include "Arbeitspunkt.h"
#include "Feldwerte.h"
#include "Fensterprobe.h"
#include "Lasttabelle.h"
#include "MyZeichenflaeche.h"
#include "QtBackend.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <QApplication>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qt = platform::qt;
using platform::qt::Widget;

namespace {

// Fixture for the tests below. Expected fields, memory and cell state come from the program's own
// solar and text functions, run again on the state or input at hand, so the tests check that the
// window passes these results on correctly, not that the physics is right.
class FeindlicheEingaben : public Fensterprobe {
protected:
    // The base goes first, so the list gathers only the messages raised after the base's setup.
    // Nothing empties the list, so one message fails every later PruefeStufe of the same test too.
    void SetUp() override {
        Fensterprobe::SetUp();
        TAnwendung::SetFehleranzeige([this](const std::string&, const std::string& text) {
            fehlerboxen << QString::fromStdString(text);
        });
    }

    // The order R, U, I, P has to match that of Felder(), because the tests compare the two
    // vectors whole.
    static std::vector<QString> Als(const text::Feldtexte& t) {
        return {QString::fromStdString(t.R), QString::fromStdString(t.U), QString::fromStdString(t.I),
                QString::fromStdString(t.P)};
    }

    // The middle of the track bar's handle if it stood at the given position.
    QPoint Griff(int position) const {
        // The option is filled by hand because the position asked for is usually not the bar's
        // present one. The style then computes where it would draw the handle, so the drag test
        // hits it under whichever style is active.
        QSlider* t = Widget(form->TrackBar_Last);
        QStyleOptionSlider opt;
        opt.initFrom(t);
        opt.orientation = t->orientation();
        opt.state |= QStyle::State_Horizontal;
        opt.minimum = t->minimum();
        opt.maximum = t->maximum();
        opt.tickPosition = t->tickPosition();
        opt.tickInterval = t->tickInterval();
        // Left-to-right without inversion gives false != false, so false, and the minimum lies on
        // the left. Either a right-to-left layout or an inverted bar alone flips the side; both
        // together cancel out.
        opt.upsideDown = t->invertedAppearance() != (t->layoutDirection() == Qt::RightToLeft);
        opt.direction = t->layoutDirection();
        opt.sliderPosition = position;
        opt.sliderValue = position;
        opt.singleStep = t->singleStep();
        opt.pageStep = t->pageStep();
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        // The centre is in the slider's own coordinates, which is what the mouse calls on that
        // same widget expect.
        return t->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, t).center();
    }

    // After a track bar event: the fields and the memory belong to the bar's position at the current level.
    void PruefeSchieber(const std::string& wo) {
        // Valid only straight after a bar event: a typed load overwrites the fields but leaves the
        // memory alone, so the fields would then no longer match the position.
        const TUnitMainZustand& z = form->Zustand();
        const int position = form->TrackBar_Last->Position();
        // Positions count from 1 and the table from 0: position 18 reads entry 17, position 30
        // entry 29.
        const double R = solar::RLastTabelle[static_cast<std::size_t>(position - 1)];
        // The load is computed from the window's own cell state, so a state of the wrong level
        // would go unnoticed here; PruefeStufe covers that.
        const solar::Arbeitspunkt a = solar::BerechneArbeitspunkt(z.Zelle, R);
        EXPECT_EQ(Felder(), Als(text::TexteSchieber(Feldwerte(a), ","))) << wo << ", position " << position;
        EXPECT_EQ(z.RAlt, R) << wo;
        // Exact equality of doubles is meant: the same function on the same cell and load yields
        // the same bits, and the memory has to hold the unrounded values.
        EXPECT_EQ(z.UAlt, a.U) << wo;
        EXPECT_EQ(z.IAlt, a.I) << wo;
    }

    // Always: the cell state is the chosen level's, its fields show it, and no error box appeared.
    void PruefeStufe(const std::string& wo) {
        // An index below 0 would mean that no level is chosen. The assertion then leaves this
        // helper before the index is used, but the calling test carries on.
        const int stufe = form->RadioGroup_Beleuchtung->ItemIndex();
        ASSERT_GE(stufe, 0) << wo;
        const solar::Zellzustand soll = solar::ZustandDerStufe(stufe);
        const solar::Zellzustand& ist = form->Zustand().Zelle;
        EXPECT_EQ(ist.UL, soll.UL) << wo;
        EXPECT_EQ(ist.Ik, soll.Ik) << wo;
        EXPECT_EQ(ist.I0, soll.I0) << wo;
        EXPECT_EQ(ist.PMpp, soll.PMpp) << wo;
        EXPECT_EQ(Widget(form->LabeledEdit_UL)->text().toStdString(), text::AllgemeinesFormat(soll.UL, ","))
            << wo;
        EXPECT_EQ(Widget(form->LabeledEdit_Ik)->text().toStdString(), text::AllgemeinesFormat(soll.Ik, ","))
            << wo;
        const std::string mpp = Widget(form->LabeledEdit_MPP)->text().toStdString();
        // Both texts are right at different times: a level change puts the field back to 0, and it
        // shows the level's power once a bar position has reached it. Any other text, such as
        // another level's power, fails.
        EXPECT_TRUE(mpp == "0" || mpp == text::AllgemeinesFormat(soll.PMpp, ",")) << wo << ": " << mpp;
        EXPECT_TRUE(fehlerboxen.isEmpty()) << wo << ": " << fehlerboxen.join(" | ").toStdString();
    }

    QStringList fehlerboxen;
};

// Byte for byte, a leading byte order mark included.
QString Utf8(const std::string& s) {
    // Without this flag the decoder would drop a leading byte order mark, and that row of the
    // table would arrive as a plain, readable 2. The explicit length carries text past an inner
    // NUL, and invalid bytes become replacement characters.
    QStringDecoder dekodierer(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return dekodierer(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

struct Getippt {
    const char* art;
    // A std::string rather than a pointer, so that a row can hold a NUL and still know its length.
    std::string text;
    // Whether the text must read as a number at all; sign and size do not matter, so a negative
    // load or one that underflows to zero counts as readable.
    bool lesbar;
};

// Some literals are split because an escape would otherwise swallow the following digit: \x01 and
// 2 written together would be the single escape \x012. The NUL row gives its length, 3, since a
// bare literal would end at the NUL.
const std::vector<Getippt> Tabelle = {
    {"control character",
     "\x01"
     "2",
     false},
    {"delete character", "2\x7f", false},
    {"line feed", "2\n", false},
    {"escape sequence", "\x1b[31m2", false},
    {"NUL inside",
     std::string("2\0"
                 "5",
                 3),
     false},
    {"fullwidth digit", "\xEF\xBC\x92", false},
    {"Arabic-Indic digits", "\xD9\xA2\xD9\xAB\xD9\xA5", false},
    {"Devanagari digit", "\xE0\xA5\xA8", false},
    {"mathematical bold digit", "\xF0\x9D\x9F\x90", false},
    {"minus sign",
     "\xE2\x88\x92"
     "1",
     false},
    {"no-break space",
     "\xC2\xA0"
     "2",
     false},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "2",
     false},
    {"invalid UTF-8", "2\xFF", false},
    {"inf", "inf", false},
    {"nan", "nan", false},
    {"Infinity", "-Infinity", false},
    {"hexadecimal float", "0x1p3", false},
    {"both separators", "1.000,5", false},
    {"the other separator", "2.5", false},
    {"beyond the range", "1e309", false},
    {"just beyond the range", "1,7976931348623159e308", false},
    {"exponent beyond 64 bits", "1e9223372036854775808", false},
    {"a field full of nines", std::string(40'000, '9'), false},
    {"two exponents", "1e5e5", false},
    {"unit", "2 Ohm", false},
    {"empty", "", false},
    {"the program's texts", "Du Idiot !", false},
    {"blanks around", "  2\t", true},
    {"plus sign and exponent", "+0,2E+1", true},
    {"a field of zeros, then 2", std::string(30'000, '0') + "2", true},
    {"2 and a field of zeros", "2," + std::string(30'000, '0'), true},
    {"largest double", "1,7976931348623157e308", true},
    {"tiny load", "1e-9", true},
    {"band edge", "0,4", true},
    {"just below 820", "819,99999999999999999", true},
    {"negative largest double", "-1,7976931348623157e308", true},
    {"negative zero with huge exponent", "-0e999999999999999999999", true},
    {"underflow to zero", "1e-400", true},
    {"typical load", "2", true},
};

TEST_F(FeindlicheEingaben, TabelleImFeldR) {
    form->TrackBar_Last->SetPosition(18);
    // The first and the last of the six levels.
    for (int stufe : {0, 5}) {
        qt::Item(form->RadioGroup_Beleuchtung, stufe)->click();
        // Choosing a different level leaves the bar at 30, the open circuit. Going back to 18
        // fills the memory with values between the extremes, so that an unwanted overwrite by a
        // typed load would show.
        form->TrackBar_Last->SetPosition(18);
        for (const Getippt& g : Tabelle) {
            const std::vector<QString> vorher = Felder();
            const QImage bildVorher = Bild();
            // A copy, not a reference; a reference would follow the window's state, and the
            // comparisons below would compare it with itself.
            const TUnitMainZustand zustand = form->Zustand();
            const std::string mpp = Widget(form->LabeledEdit_MPP)->text().toStdString();

            // Set directly rather than typed, because keys such as Tab would act on the window
            // instead of entering the field.
            Widget(form->LabeledEdit_R)->setText(Utf8(g.text));
            // What the handler reads: the field keeps at most its maximum length.
            const std::string imFeld = Widget(form->LabeledEdit_R)->text().toStdString();
            // The double click is what makes the window read the field; setting the text alone
            // computes nothing.
            QTest::mouseDClick(Widget(form->LabeledEdit_R), Qt::LeftButton);
            // Read from the field's content, not from the row, since cutting can change the value:
            // 30,000 zeros and a 2 read as 0 if the 2 is cut off, which is still readable.
            const std::optional<double> R = text::LeseZahl(imFeld, ",");
            EXPECT_EQ(R.has_value(), g.lesbar) << g.art;
            if (!R) {
                EXPECT_EQ(Felder(), (std::vector<QString>{"Fehler !", vorher[1], vorher[2], vorher[3]}))
                    << g.art;
                EXPECT_EQ(Bild(), bildVorher) << g.art;
            } else {
                const solar::Arbeitspunkt a = solar::BerechneArbeitspunkt(zustand.Zelle, *R);
                // The typed text is passed along with the result because the R field can keep it
                // as typed, as it does for a load of zero.
                EXPECT_EQ(Felder(), Als(text::TexteEingabe(Feldwerte(a), imFeld, ","))) << g.art;
            }
            // The typed load touches neither the memory nor the MPP field.
            EXPECT_EQ(form->Zustand().RAlt, zustand.RAlt) << g.art;
            EXPECT_EQ(form->Zustand().UAlt, zustand.UAlt) << g.art;
            EXPECT_EQ(form->Zustand().IAlt, zustand.IAlt) << g.art;
            EXPECT_EQ(form->Zustand().NachLeerlauf, zustand.NachLeerlauf) << g.art;
            EXPECT_EQ(Widget(form->LabeledEdit_MPP)->text().toStdString(), mpp) << g.art;
            PruefeStufe(g.art);
        }
    }
    // The track bar's next event finds everything in order.
    QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
    // The last row left the fields at a typed load. Only the key's event brings them back to the
    // bar's position, so this check could not come before it.
    PruefeSchieber("after the table");
}

TEST_F(FeindlicheEingaben, GetipptPerTastatur) {
    struct Fall {
        const char* tasten;
        const char* R;
    };
    // The second text is what R shows after the double click: 1,5e0 is rewritten as 1,5. The tab
    // never enters the text.
    const Fall faelle[] = {{"2", "2"}, {"1,5e0", "1,5"}, {"abc", "Fehler !"}, {"0,4\t", "0,4"}};
    for (const Fall& f : faelle) {
        // Needed because the keys add to what is there: after abc the field holds the error text,
        // and 0,4 would be appended to it.
        Widget(form->LabeledEdit_R)->clear();
        QTest::keyClicks(Widget(form->LabeledEdit_R), QString::fromUtf8(f.tasten));
        QTest::mouseDClick(Widget(form->LabeledEdit_R), Qt::LeftButton);
        EXPECT_EQ(Widget(form->LabeledEdit_R)->text().toStdString(), f.R) << f.tasten;
    }
    PruefeStufe("typed by keys");
}

// The whole session the leak check watches: start, a few hundred events of every kind, close.
TEST_F(FeindlicheEingaben, GanzeSitzung) {
    // The fixed seed and the plain remainder give the same sequence with every standard library;
    // the standard's distributions may differ between them.
    std::mt19937 zufall(20240611);
    // Yields 0 to n - 1, so n must be positive; bar positions therefore add 1.
    const auto wuerfel = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                              Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    const char* getippt[] = {"2",     "0,123", "-1", "abc",    "1e-9",
                             "1e400", "820",   "0",  "0,5555", "\xEF\xBC\x92"};
    int ziehen = 0;
    // Choosing the level already chosen runs nothing; pick another one.
    const auto AndereStufe = [&] {
        const int jetzt = form->RadioGroup_Beleuchtung->ItemIndex();
        // The added 1 to 5 can never come back to the start modulo 6: from level 4 the choices are
        // 5, 0, 1, 2 and 3.
        qt::Item(form->RadioGroup_Beleuchtung, (jetzt + 1 + wuerfel(5)) % 6)->click();
    };

    for (int schritt = 0; schritt < 400; ++schritt) {
        const std::string wo = "step " + std::to_string(schritt);
        switch (wuerfel(9)) {
        case 0:
        case 1: { // hammering the arrow keys
            const Qt::Key taste = tasten[wuerfel(6)];
            // One to eight presses of the same key, with only the end state checked. A press at
            // the end of the bar still raises the event, so the check holds even right after a
            // typed load.
            for (int i = wuerfel(8) + 1; i > 0; --i)
                QTest::keyClick(Widget(form->TrackBar_Last), taste);
            PruefeSchieber(wo + " keys");
            break;
        }
        case 2: { // a drag, and a level change in its middle
            TTrackBar* t = form->TrackBar_Last;
            const int von = t->Position();
            const int mitte = wuerfel(30) + 1;
            const int ziel = wuerfel(30) + 1;
            // The press has to land on the handle, since one on the groove would not start a drag.
            QTest::mousePress(Widget(t), Qt::LeftButton, {}, Griff(von));
            QTest::mouseMove(Widget(t), Griff(mitte));
            // This sends the bar to 30 while the button is still down; the next move has to take
            // it up again from there.
            AndereStufe();
            QTest::mouseMove(Widget(t), Griff(ziel));
            QTest::mouseRelease(Widget(t), Qt::LeftButton, {}, Griff(ziel));
            ++ziehen;
            EXPECT_EQ(t->Position(), ziel) << wo;
            PruefeSchieber(wo + " drag");
            break;
        }
        case 3: // a level change
            AndereStufe();
            EXPECT_EQ(form->TrackBar_Last->Position(), 30) << wo;
            break;
        case 4: { // a typed load
            const char* eingabe = getippt[wuerfel(10)];
            Tippe(QString::fromUtf8(eingabe));
            // The input itself can be read here, unlike in the table test, because these texts are
            // too short to be cut.
            const std::optional<double> R = text::LeseZahl(eingabe, ",");
            if (!R)
                EXPECT_EQ(Felder()[0], "Fehler !") << wo;
            else
                EXPECT_EQ(Felder(), Als(text::TexteEingabe(
                                        Feldwerte(solar::BerechneArbeitspunkt(form->Zustand().Zelle, *R)),
                                        eingabe, ",")))
                    << wo << " typed " << eingabe;
            break;
        }
        case 5: { // the help pages: open, pick tabs as the user does, close
            // This step always leaves the help closed, so its first click opens it and its last
            // one closes it.
            Widget(form->BitBtn_Hilfe)->click();
            QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
            for (int i = wuerfel(4); i > 0; --i)
                QTest::mouseClick(reiter, Qt::LeftButton, {},
                                  reiter->tabRect(wuerfel(reiter->count())).center());
            QApplication::processEvents();
            Widget(form->BitBtn_Hilfe)->click();
            EXPECT_TRUE(Widget(form->TabControl_Hilfe)->isHidden()) << wo;
            break;
        }
        case 6: // the circuit picture: shown by its button, hidden by a click on it
            // The button toggles the picture. If it was already showing, this click hides it and
            // the next one is skipped, so the step ends with it hidden either way.
            Widget(form->BitBtn_Schaltplan)->click();
            QApplication::processEvents();
            if (form->Image_Plan->Visible())
                QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {}, QPoint(330, 95));
            EXPECT_FALSE(form->Image_Plan->Visible()) << wo;
            break;
        case 7: // a fresh diagram, by button or by Alt+D
            if (wuerfel(2) == 0)
                Widget(form->BitBtn_Neu)->click();
            else
                QTest::keyClick(Widget(form.get()), Qt::Key_D, Qt::AltModifier);
            QApplication::processEvents();
            break;
        default: // the window system repaints
            form->Panel_Graph->RepaintNow();
            break;
        }
        PruefeStufe(wo);
        // Leaves the loop, not just the switch: after a first failure the later steps would mostly
        // repeat it.
        if (HasFailure())
            break;
    }
    // About 400 / 9, or 44, drags are to be expected; the bound makes sure that the drag step
    // really ran often.
    EXPECT_GT(ziehen, 20);

    Widget(form->BitBtn_Beenden)->click();
    QApplication::processEvents();
    EXPECT_FALSE(Widget(form.get())->isVisible());
    // Checked once more because closing the window could itself raise a message.
    EXPECT_TRUE(fehlerboxen.isEmpty());
}

} // namespace
