// SPDX-License-Identifier: GPL-3.0-or-later
// The window's decimal separator comes from the environment's locale, read as the calculator reads it,
// whether or not the C library has that locale generated.

#include "QtBackend.h"
#include "TLabeledEdit.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct SprachFall {
    const char* lcAll;
    const char* lang;
    QString ul;   // the UL field at start
    QString r, u; // after typing "0,4" or "0.4" in the separator of the case
    const char* getippt;
};

class FensterSprache : public testing::TestWithParam<SprachFall> {
protected:
    void TearDown() override {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        unsetenv("LANG");
    }
};

TEST_P(FensterSprache, FelderUndEingabe) {
    const SprachFall& f = GetParam();
    setenv("LC_ALL", f.lcAll, 1);
    setenv("LANG", f.lang, 1);
    TForm_Main form;
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(platform::qt::Widget(form.LabeledEdit_UL)->text(), f.ul);
    EXPECT_EQ(platform::qt::Widget(form.LabeledEdit_Ik)->text(), f.ul == "0,77" ? "1,3" : "1.3");

    QLineEdit* r = platform::qt::Widget(form.LabeledEdit_R);
    r->setText(QString::fromLatin1(f.getippt));
    QTest::mouseDClick(r, Qt::LeftButton);
    EXPECT_EQ(r->text(), f.r);
    EXPECT_EQ(platform::qt::Widget(form.LabeledEdit_U)->text(), f.u);
}

INSTANTIATE_TEST_SUITE_P(Fenster, FensterSprache,
                         testing::Values(SprachFall{"de_DE.UTF-8", "", "0,77", "0,4", "0,52", "0,4"},
                                         SprachFall{"", "de_AT.UTF-8", "0,77", "0,4", "0,52", "0,4"},
                                         SprachFall{"de_DE.UTF-8", "", "0,77", "Fehler !", "", "0.4"},
                                         SprachFall{"en_US.UTF-8", "de_DE.UTF-8", "0.77", "0.4", "0.52",
                                                    "0.4"},
                                         SprachFall{"en_GB.UTF-8", "", "0.77", "Fehler !", "", "0,4"},
                                         SprachFall{"C", "de_DE.UTF-8", "0.77", "0.4", "0.52", "0.4"},
                                         SprachFall{"", "", "0.77", "0.4", "0.52", "0.4"}));

// With "." as separator every field the window writes uses it: track bar, MPP and level fields.
TEST_F(FensterSprache, PunktAlsTrennerInAllenFeldern) {
    setenv("LC_ALL", "C", 1);
    unsetenv("LANG");
    TForm_Main form;
    form.Show();
    QApplication::processEvents();
    auto text = [](const TLabeledEdit* f) { return platform::qt::Widget(f)->text(); };
    form.TrackBar_Last->SetPosition(11);
    EXPECT_EQ(text(form.LabeledEdit_R), "0.51");
    EXPECT_EQ(text(form.LabeledEdit_U), "0.64");
    EXPECT_EQ(text(form.LabeledEdit_I), "1.25");
    EXPECT_EQ(text(form.LabeledEdit_P), "0.8");
    EXPECT_EQ(text(form.LabeledEdit_MPP), "0.8");
    platform::qt::Item(form.RadioGroup_Beleuchtung, 1)->click();
    EXPECT_EQ(text(form.LabeledEdit_UL), "0.75");
    EXPECT_EQ(text(form.LabeledEdit_Ik), "1.2");
    EXPECT_EQ(text(form.LabeledEdit_MPP), "0");
    form.TrackBar_Last->SetPosition(12);
    EXPECT_EQ(text(form.LabeledEdit_MPP), "0.72");
    // A typed comma is no number here; the shown figures stay.
    const QString u = text(form.LabeledEdit_U);
    QLineEdit* r = platform::qt::Widget(form.LabeledEdit_R);
    r->setText("0,4");
    QTest::mouseDClick(r, Qt::LeftButton);
    EXPECT_EQ(r->text(), "Fehler !");
    EXPECT_EQ(text(form.LabeledEdit_U), u);
}

} // namespace
