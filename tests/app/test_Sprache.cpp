// SPDX-License-Identifier: GPL-3.0-or-later
// The window's decimal separator comes from the environment's locale, read as the calculator reads it,
// whether or not the C library has that locale generated.

#include "Fensterprobe.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"

#include <cstdlib>

namespace {

struct SprachFall {
    const char* lcAll;
    const char* lang;
    QString ul;   // the UL field at start
    QString r, u; // after typing "0,4" or "0.4" in the separator of the case
    const char* getippt;
};

// The locale is read when the window starts, so each test sets it first and then opens the window.
class FensterSprache : public FensterprobeBeiBedarf, public testing::WithParamInterface<SprachFall> {
protected:
    void TearDown() override {
        form.reset();
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        unsetenv("LANG");
        FensterprobeBeiBedarf::TearDown();
    }
    QString Text(const TLabeledEdit* f) const { return Widget(f)->text(); }
};

TEST_P(FensterSprache, FelderUndEingabe) {
    const SprachFall& f = GetParam();
    setenv("LC_ALL", f.lcAll, 1);
    setenv("LANG", f.lang, 1);
    Oeffne();
    EXPECT_EQ(Text(form->LabeledEdit_UL), f.ul);
    EXPECT_EQ(Text(form->LabeledEdit_Ik), f.ul == "0,77" ? "1,3" : "1.3");

    Tippe(QString::fromLatin1(f.getippt));
    EXPECT_EQ(Text(form->LabeledEdit_R), f.r);
    EXPECT_EQ(Text(form->LabeledEdit_U), f.u);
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
    Oeffne();
    form->TrackBar_Last->SetPosition(11);
    EXPECT_EQ(Felder(), (std::vector<QString>{"0.51", "0.64", "1.25", "0.8"}));
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0.8");
    qt::Item(form->RadioGroup_Beleuchtung, 1)->click();
    EXPECT_EQ(Text(form->LabeledEdit_UL), "0.75");
    EXPECT_EQ(Text(form->LabeledEdit_Ik), "1.2");
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0");
    form->TrackBar_Last->SetPosition(12);
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0.72");
    // A typed comma is no number here; the shown figures stay.
    const QString u = Text(form->LabeledEdit_U);
    Tippe("0,4");
    EXPECT_EQ(Text(form->LabeledEdit_R), "Fehler !");
    EXPECT_EQ(Text(form->LabeledEdit_U), u);
}

} // namespace
