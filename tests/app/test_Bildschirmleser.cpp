// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers find in the window beyond names: the track bar's load as its value, and the
// pictures described by the panels that show them.
#include "Fensterprobe.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

class BildschirmleserTest : public Fensterprobe {};

// A data field's text is one run for readers, which read its line from the runs; its selection, caret
// and changes are the field's own, and a read-only field cannot be changed through them.
TEST_F(BildschirmleserTest, DatenfelderGebenIhrenTextGanz) {
    Tippe(QStringLiteral("4,7"));
    for (TLabeledEdit* feld : {form->LabeledEdit_UL, form->LabeledEdit_R, form->LabeledEdit_P}) {
        SCOPED_TRACE(feld->Name());
        QLineEdit* w = Widget(feld);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(zugang && zugang->textInterface() && zugang->editableTextInterface());
        QAccessibleTextInterface* text = zugang->textInterface();
        const int n = text->characterCount();
        ASSERT_EQ(n, w->text().size());
        ASSERT_GT(n, 1);
        EXPECT_EQ(text->text(0, n), w->text());
        EXPECT_EQ(zugang->text(QAccessible::Value), w->text());
        EXPECT_EQ(zugang->state().readOnly, w->isReadOnly());
        EXPECT_EQ(zugang->state().editable, !w->isReadOnly());
        for (int offset = 0; offset < n; ++offset) {
            int anfang = -1, ende = -1;
            text->attributes(offset, &anfang, &ende);
            EXPECT_EQ(anfang, 0);
            EXPECT_EQ(ende, n);
        }
        w->selectAll();
        ASSERT_EQ(text->selectionCount(), 1);
        int anfang = -1, ende = -1;
        text->selection(0, &anfang, &ende);
        EXPECT_EQ(std::make_pair(anfang, ende), std::make_pair(0, n));
        text->setSelection(0, 1, 2);
        EXPECT_EQ(w->selectedText(), w->text().mid(1, 1));
        text->removeSelection(0);
        EXPECT_EQ(text->selectionCount(), 0);
        text->setCursorPosition(1);
        EXPECT_EQ(w->cursorPosition(), 1);
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(1).center()), 1);
        const QString vorher = w->text();
        zugang->editableTextInterface()->insertText(0, QStringLiteral("9"));
        EXPECT_EQ(w->text(), w->isReadOnly() ? vorher : QStringLiteral("9") + vorher);
    }
}

// The bar's value is said as the load it stands for, whoever moved it, a screen reader too; the numbers
// of its value interface are its positions.
TEST_F(BildschirmleserTest, SchieberSagtDieLastStattDerPosition) {
    QSlider* schieber = Widget(form->TrackBar_Last);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(schieber);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::Slider);
    EXPECT_EQ(zugang->text(QAccessible::Name), "Last");
    QAccessibleValueInterface* wert = zugang->valueInterface();
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->minimumValue().toInt(), 1);
    EXPECT_EQ(wert->maximumValue().toInt(), 30);
    EXPECT_EQ(wert->minimumStepSize().toInt(), 1);

    auto tasten = [schieber](Qt::Key taste, int mal) {
        for (int i = 0; i < mal; ++i)
            QTest::keyClick(schieber, taste);
    };
    struct Fall {
        const char* was;
        std::function<void()> tue;
        int position;
        const char* text;
        const char* r; // the R field
    };
    const Fall faelle[] = {
        {"at start", [] {}, 30, "unendlich", ""},
        {"twelve steps left", [&] { tasten(Qt::Key_Left, 12); }, 18, "1 Ohm", "1"},
        {"to the first position", [&] { tasten(Qt::Key_Home, 1); }, 1, "0 Ohm", "0"},
        {"by the program", [this] { form->TrackBar_Last->SetPosition(11); }, 11, "0,51 Ohm", "0,51"},
        {"by the screen reader", [wert] { wert->setCurrentValue(18); }, 18, "1 Ohm", "1"},
        {"to the last position", [&] { tasten(Qt::Key_End, 1); }, 30, "unendlich", "unendlich"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.tue();
        ASSERT_EQ(form->TrackBar_Last->Position(), f.position);
        EXPECT_EQ(wert->currentValue().toInt(), f.position);
        EXPECT_EQ(Widget(form->LabeledEdit_R)->text().toStdString(), f.r) << "the program follows the bar";
        EXPECT_EQ(zugang->text(QAccessible::Value).toStdString(), f.text);
    }
}

// A help page's picture is part of the description of the pages while it is shown.
TEST_F(BildschirmleserTest, HilfeseiteBeschreibtIhrBild) {
    Widget(form->BitBtn_Hilfe)->click();
    QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
    const QString bild = QString::fromStdString(form->Image_Hilfe_Schaltplan->AccessibleDescription());
    ASSERT_TRUE(bild.startsWith(QStringLiteral("Schaltplan: "))) << bild.toStdString();
    auto beschreibung = [this] {
        return QAccessible::queryAccessibleInterface(Widget(form->TabControl_Hilfe))
            ->text(QAccessible::Description);
    };
    for (const int seite : {2, 0, 2, 4}) {
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(seite).center());
        ASSERT_EQ(form->TabControl_Hilfe->TabIndex(), seite);
        EXPECT_EQ(beschreibung().contains(bild), seite == 2) << "page " << seite;
    }
}

} // namespace
