// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers find in the window beyond names: the track bar's load as its value, and the
// pictures described by the panels that show them.
#include "Fensterprobe.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QAccessible>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class BildschirmleserTest : public Fensterprobe {};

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
