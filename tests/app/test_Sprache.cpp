// SPDX-License-Identifier: GPL-3.0-or-later
// The window's decimal separator comes from the environment's locale, read as the calculator reads it,
// whether or not the C library has that locale generated.

#include "QtBackend.h"
#include "TLabeledEdit.h"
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

} // namespace
