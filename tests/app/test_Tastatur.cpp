// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard alone: Enter computes a typed load, Esc leaves the help.
#include "Fensterprobe.h"
#include "TBitBtn.h"
#include "TLabeledEdit.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The window is not open when a test body starts: each test calls Oeffne() before it touches form.
// HilfeOffen() and Hilfeknopf() read the two signs of the help's state, the tab control's
// visibility and the button's caption, which have to change together.
class TastaturTest : public FensterprobeBeiBedarf {
protected:
    bool HilfeOffen() const { return form->TabControl_Hilfe->Visible(); }
    QString Hilfeknopf() const { return Widget(form->BitBtn_Hilfe)->text(); }
};

// Enter, the main key as the keypad's, computes a typed load just as the double-click does: the same
// fields and the same picture, each from a fresh window.
TEST_F(TastaturTest, EnterImFeldRRechnetWieDerDoppelklick) {
    struct Weg {
        const char* name;
        std::function<void(QLineEdit*)> tue;
    };
    // The double-click stands first because the first way run for a load supplies the reference
    // for the other two.
    const Weg wege[] = {
        {"double-click", [](QLineEdit* f) { QTest::mouseDClick(f, Qt::LeftButton); }},
        {"Return",
         [](QLineEdit* f) {
             f->setFocus();
             QTest::keyClick(f, Qt::Key_Return);
         }},
        {"keypad Enter",
         [](QLineEdit* f) {
             f->setFocus();
             // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so each
             // needs its own case.
             QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier);
         }},
    };
    struct Last {
        const char* text;
        bool gezeichnet;
    };
    // The last three loads fill fields but leave the diagram blank: 820 is the open-circuit end,
    // "-1" gives a message and "zwei" cannot be read as a number.
    const Last lasten[] = {{"2", true}, {"0,5555", true}, {"820", false}, {"-1", false}, {"zwei", false}};
    for (const Last& l : lasten) {
        std::vector<QString> felderDoppelklick;
        QImage bildDoppelklick;
        for (const Weg& w : wege) {
            SCOPED_TRACE(std::string(l.text) + " by " + w.name);
            // A fresh window for each way, since the outline of a typed figure uses the pen left
            // by the last drawing.
            Oeffne();
            QLineEdit* feld = Widget(form->LabeledEdit_R);
            feld->setText(QString::fromUtf8(l.text));
            w.tue(feld);
            Zeichne();
            const std::vector<QString> felder = Felder();
            // A key without effect would leave just the typed text and three empty fields. Even
            // "zwei" passes, because R then shows "Fehler !".
            EXPECT_NE(felder, (std::vector<QString>{QString::fromUtf8(l.text), "", "", ""}))
                << "nothing computed";
            EXPECT_EQ(Bild() != leer, l.gezeichnet);
            // Still empty only on the first way; Felder() has four entries, so later ways go on to
            // the comparison.
            if (felderDoppelklick.empty()) {
                felderDoppelklick = felder;
                bildDoppelklick = Bild();
                continue;
            }
            EXPECT_EQ(felder, felderDoppelklick);
            EXPECT_TRUE(Bild() == bildDoppelklick) << "the panel's pixels differ";
        }
    }
}

// Esc closes the help as a second click on its button does, wherever the focus stands.
TEST_F(TastaturTest, EscSchliesstDieHilfeWoImmerDerFokusSteht) {
    Oeffne();
    struct Ziel {
        const char* name;
        // Looked up at each target's turn, so the chosen level is the one selected at that moment.
        std::function<QWidget*()> widget;
    };
    const Ziel ziele[] = {
        {"track bar", [this] { return Widget(form->TrackBar_Last); }},
        {"field R", [this] { return Widget(form->LabeledEdit_R); }},
        {"read-only field UL", [this] { return Widget(form->LabeledEdit_UL); }},
        {"button Diagramm Neu", [this] { return Widget(form->BitBtn_Neu); }},
        {"help button", [this] { return Widget(form->BitBtn_Hilfe); }},
        {"chosen level",
         [this] {
             return qt::Item(form->RadioGroup_Beleuchtung, form->RadioGroup_Beleuchtung->ItemIndex());
         }},
        {"help tabs", [this] { return qt::Tabs(form->TabControl_Hilfe); }},
    };
    for (const Ziel& z : ziele) {
        SCOPED_TRACE(z.name);
        // The button toggles, so it is clicked only when the help is closed. If Esc failed for one
        // target, the next still starts with the help open.
        if (!HilfeOffen())
            Widget(form->BitBtn_Hilfe)->click();
        ASSERT_TRUE(HilfeOffen());
        ASSERT_EQ(Hilfeknopf(), "Diagramm");
        QWidget* w = z.widget();
        w->setFocus();
        // Without this check a widget that refuses the focus would go unnoticed and the case would
        // prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(HilfeOffen());
        EXPECT_TRUE(Widget(form->TabControl_Hilfe)->isHidden());
        EXPECT_EQ(Hilfeknopf(), "Hilfe");
    }
}

// With the help closed, Esc changes nothing: no help, no new point, no closed window.
TEST_F(TastaturTest, EscOhneHilfeAendertNichts) {
    Oeffne();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
    Zeichne();
    const std::vector<QString> felder = Felder();
    const QImage bild = Bild();
    // With a blank diagram the later comparison could not show that a drawn figure survives Esc.
    ASSERT_NE(bild, leer);
    for (QWidget* w : std::vector<QWidget*>{Widget(form->TrackBar_Last), Widget(form->LabeledEdit_R),
                                            Widget(form->BitBtn_Hilfe)}) {
        SCOPED_TRACE(w->metaObject()->className());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        Zeichne();
        EXPECT_FALSE(HilfeOffen());
        EXPECT_EQ(Hilfeknopf(), "Hilfe");
        EXPECT_EQ(Felder(), felder);
        EXPECT_TRUE(Bild() == bild);
        EXPECT_TRUE(Widget(form.get())->isVisible());
    }
}

// The error box is a window of its own: Esc closes it and does not reach the main window behind.
TEST_F(TastaturTest, FehlerboxBehaeltIhrEsc) {
    Oeffne();
    Widget(form->BitBtn_Hilfe)->click();
    ASSERT_TRUE(HilfeOffen());
    form->TrackBar_Last->OnChange = [](void*) { throw std::runtime_error("Probe"); };
    QString gezeigt;
    bool geschlossen = false;
    QTimer wache;
    int runden = 0;
    // The box runs its own event loop inside the key click further down, so only a timer started
    // beforehand can reach it. Ticks without a box are counted, and the timer gives up after about
    // 500 × 10 ms, or five seconds.
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++runden > 500)
                wache.stop();
            return;
        }
        // Stopped before the key is sent, so that no further tick handles the same box.
        wache.stop();
        gezeigt = box->text();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        // Recorded before the fallback below, so a box that only reject() closes still fails the
        // test.
        geschlossen = !box->isVisible();
        // Never left hanging, whatever the key did.
        if (!geschlossen)
            box->reject();
    });
    wache.start(10);
    QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
    wache.stop();
    // The box adds a full stop to the exception's text: "Probe" becomes "Probe.".
    EXPECT_EQ(gezeigt, "Probe.");
    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(HilfeOffen()) << "the main window got the Esc";
}

} // namespace
