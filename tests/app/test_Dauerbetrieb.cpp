// SPDX-License-Identifier: GPL-3.0-or-later
// A class uses the program for an hour: a seeded random sequence of user actions, with the
// promised invariants checked after every single one.
#include "Lasttabelle.h"
#include "MyZeichenflaeche.h"
#include "QtBackend.h"
#include "Suche.h"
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
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qt = platform::qt;
using platform::qt::Widget;

namespace {

const char* const GetippteTexte[] = {
    "0,4", "0,123", "2",    "0,615",    "0,5555",    "820",      "1000",    "0",       "-0",  "0,001",
    "-1",  "1e-5",  "1E-9", " 3,3 ",    "1e-300",    "4,9e-324", "819,999", "0,39999", "1e3", "+7,5",
    "",    "abc",   "0.5",  "1.000,5",  "inf",       "nan",      "0x1p3",   "1e400",   "--1", "1e",
    ",",   "٣",     "\t",   "Fehler !", "unendlich", "1,2,3",    "١٢",      "1e+",
};

// Residual evaluations that one track bar or typed load may cost; the stepped search needs up to 10^9.
constexpr std::uint64_t HoechstensAuswertungen = 2000;

struct Erwartung {
    std::vector<QString> felder; // R, U, I, P
    QString mpp = "0";
    double RAlt = 0.001, UAlt = 0, IAlt = 0;
    bool NachLeerlauf = false;
    bool schieberLief = false; // the olive pen is in force from the first track bar event on
    bool pinselKlar = true;    // brush clear at start and after "Diagramm Neu" until the next drawing
    int stufe = 0;
};

class Dauerbetrieb {
public:
    explicit Dauerbetrieb(unsigned seed) : zufall(seed) {
        TAnwendung::SetFehleranzeige(
            [this](const std::string&, const std::string& t) { fehlerboxen << QString::fromStdString(t); });
        form = std::make_unique<TForm_Main>();
        form->Show();
        Widget(form.get())->activateWindow();
        (void)QTest::qWaitForWindowActive(Widget(form.get()));
        QApplication::processEvents();
        soll.felder = Felder();
        soll.UAlt = 0;
    }
    ~Dauerbetrieb() { TAnwendung::SetFehleranzeige({}); }

    void Schritt(int nummer) {
        std::uniform_int_distribution<int> wahl(0, 99);
        const int w = wahl(zufall);
        aktion.clear();
        if (w < 30)
            Taste();
        else if (w < 45)
            Position();
        else if (w < 52)
            Wiederholung();
        else if (w < 62)
            Stufe();
        else if (w < 80)
            Tippe();
        else if (w < 85)
            Neu();
        else if (w < 91)
            Schaltplan();
        else if (w < 96)
            Hilfe();
        else
            Reiter();
        Pruefe(nummer);
    }

private:
    std::vector<QString> Felder() const {
        return {Widget(form->LabeledEdit_R)->text(), Widget(form->LabeledEdit_U)->text(),
                Widget(form->LabeledEdit_I)->text(), Widget(form->LabeledEdit_P)->text()};
    }
    int Zufall(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); }

    // What the track bar handler promises for the position it stands at.
    void SchieberEreignis() {
        const solar::Zellzustand& z = form->Zustand().Zelle;
        const double R = solar::RLastTabelle[static_cast<std::size_t>(form->TrackBar_Last->Position() - 1)];
        const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(z, R);
        const solar::Feldtexte t = solar::TexteSchieber(ap, ",");
        soll.felder = {QString::fromStdString(t.R), QString::fromStdString(t.U), QString::fromStdString(t.I),
                       QString::fromStdString(t.P)};
        soll.RAlt = R;
        soll.UAlt = ap.U;
        soll.IAlt = ap.I;
        if (R >= 820)
            soll.NachLeerlauf = true;
        else if (R == 0)
            soll.NachLeerlauf = false;
        if (solar::IstMpp(ap, z))
            soll.mpp = QString::fromStdString(solar::ZahlText(ap.P, 2, ","));
        soll.schieberLief = true;
        soll.pinselKlar = false;
        PruefeAufwand(z, R);
    }

    void PruefeAufwand(const solar::Zellzustand& z, double R) {
        solar::SuchStatistik s;
        if (R >= 0.4 && R < 820)
            solar::BerechneStrom(z, R, &s);
        else if (R > 0 && R < 0.4)
            solar::BerechneSpannung(z, R, &s);
        EXPECT_LE(s.EchteAuswertungen, HoechstensAuswertungen) << aktion << " R=" << R;
    }

    void Taste() {
        static const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Home, Qt::Key_End,   Qt::Key_Up,     Qt::Key_Down};
        const Qt::Key k = tasten[Zufall(0, 7)];
        aktion = "Taste " + std::to_string(k);
        QTest::keyClick(Widget(form->TrackBar_Last), k);
        SchieberEreignis();
    }
    void Position() {
        const int p = Zufall(1, 30);
        aktion = "Position " + std::to_string(p);
        const bool aendert = p != form->TrackBar_Last->Position();
        form->TrackBar_Last->SetPosition(p);
        if (aendert)
            SchieberEreignis();
    }
    void Wiederholung() {
        aktion = "Ende des Ziehens";
        emit Widget(form->TrackBar_Last)->sliderReleased();
        SchieberEreignis();
    }
    void Stufe() {
        const int s = Zufall(0, 5);
        aktion = "Stufe " + std::to_string(s + 1);
        const bool aufDreissig = form->TrackBar_Last->Position() == 30;
        qt::Item(form->RadioGroup_Beleuchtung, s)->click();
        if (s == soll.stufe)
            return; // choosing the chosen level raises nothing
        soll.stufe = s;
        soll.IAlt = 0;
        soll.UAlt = solar::Beleuchtungsstufen[static_cast<std::size_t>(s)].UL;
        if (!aufDreissig)
            SchieberEreignis(); // run nested at 820 Ohm
        soll.mpp = "0";
    }
    void Tippe() {
        const char* text = GetippteTexte[Zufall(0, static_cast<int>(std::size(GetippteTexte)) - 1)];
        std::string getippt = text;
        if (Zufall(0, 20) == 0)
            getippt =
                std::string(static_cast<std::size_t>(Zufall(300, 3000)), '7') + (Zufall(0, 1) ? ",5" : "e-3");
        aktion = "Tippe '" + getippt + "'";
        Widget(form->LabeledEdit_R)->setText(QString::fromStdString(getippt));
        const std::string gelesen = Widget(form->LabeledEdit_R)->text().toStdString();
        QTest::mouseDClick(Widget(form->LabeledEdit_R), Qt::LeftButton);
        const std::optional<double> R = solar::LeseZahl(gelesen, ",");
        if (!R) {
            soll.felder[0] = QString::fromUtf8(solar::FehlerText);
            return;
        }
        const solar::Zellzustand& z = form->Zustand().Zelle;
        const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(z, *R);
        const solar::Feldtexte t = solar::TexteEingabe(ap, gelesen, ",");
        soll.felder = {QString::fromStdString(t.R), QString::fromStdString(t.U), QString::fromStdString(t.I),
                       QString::fromStdString(t.P)};
        if (ap.Bereich == solar::Lastbereich::Stromsuche || ap.Bereich == solar::Lastbereich::Spannungssuche)
            soll.pinselKlar = false;
        PruefeAufwand(z, *R);
    }
    void Neu() {
        aktion = "Diagramm Neu";
        QTest::mouseClick(Widget(form->BitBtn_Neu), Qt::LeftButton);
        soll.pinselKlar = true;
    }
    void Schaltplan() {
        if (form->Image_Plan->Visible() && Widget(form->TabControl_Hilfe)->isHidden() && Zufall(0, 1)) {
            aktion = "Klick auf das Bild";
            QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {},
                              qt::AlsQRect(form->Image_Plan->BoundsRect()).center());
            EXPECT_FALSE(form->Image_Plan->Visible());
            return;
        }
        aktion = "Schaltplan";
        const bool vorher = form->Image_Plan->Visible();
        QTest::mouseClick(Widget(form->BitBtn_Schaltplan), Qt::LeftButton);
        EXPECT_NE(form->Image_Plan->Visible(), vorher);
    }
    void Hilfe() {
        aktion = "Hilfe";
        const bool offen = !Widget(form->TabControl_Hilfe)->isHidden();
        QTest::mouseClick(Widget(form->BitBtn_Hilfe), Qt::LeftButton);
        EXPECT_EQ(Widget(form->TabControl_Hilfe)->isHidden(), offen);
        EXPECT_EQ(Widget(form->BitBtn_Hilfe)->text(), offen ? "Hilfe" : "Diagramm");
        if (!offen) {
            EXPECT_EQ(form->TabControl_Hilfe->TabIndex(), 0);
        }
    }
    void Reiter() {
        if (Widget(form->TabControl_Hilfe)->isHidden())
            return Hilfe();
        const int i = Zufall(0, 4);
        aktion = "Reiter " + std::to_string(i);
        QTabBar* tabs = qt::Tabs(form->TabControl_Hilfe);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        const TImage* seiten[] = {form->Image_Hilfe_Generator, form->Image_Hilfe_Daten,
                                  form->Image_Hilfe_Schaltplan, form->Image_Hilfe_Diagramm,
                                  form->Image_Hilfe_Programm};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(seiten[k]->Visible(), k == i) << aktion;
    }

    void Pruefe(int nummer) {
        const TUnitMainZustand& z = form->Zustand();
        const std::string wo = "Aktion " + std::to_string(nummer) + ": " + aktion;
        ASSERT_EQ(Felder(), soll.felder) << wo;
        ASSERT_EQ(Widget(form->LabeledEdit_MPP)->text(), soll.mpp) << wo;
        ASSERT_EQ(z.RAlt, soll.RAlt) << wo;
        ASSERT_EQ(z.UAlt, soll.UAlt) << wo;
        ASSERT_EQ(z.IAlt, soll.IAlt) << wo;
        ASSERT_EQ(z.NachLeerlauf, soll.NachLeerlauf) << wo;
        const solar::Zellzustand stufe = solar::ZustandDerStufe(soll.stufe);
        ASSERT_EQ(z.Zelle.UL, stufe.UL) << wo;
        ASSERT_EQ(z.Zelle.Ik, stufe.Ik) << wo;
        ASSERT_EQ(z.Zelle.I0, stufe.I0) << wo;
        ASSERT_EQ(z.Zelle.PMpp, stufe.PMpp) << wo;
        ASSERT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), soll.stufe) << wo;
        // Pen and brush as every event leaves them.
        TMyZeichenflaeche* f = form->ZFlaeche;
        ASSERT_EQ(f->Pen().Color(), soll.schieberLief ? clOlive : clBlack) << wo;
        ASSERT_EQ(f->Pen().Width(), 1) << wo;
        ASSERT_EQ(f->Brush().Style(), soll.pinselKlar ? bsClear : bsSolid) << wo;
        ASSERT_EQ(f->Brush().Color(), clWhite) << wo;
        ASSERT_TRUE(fehlerboxen.isEmpty()) << wo << ": " << fehlerboxen.join(" | ").toStdString();
    }

    std::mt19937 zufall;
    std::unique_ptr<TForm_Main> form;
    Erwartung soll;
    std::string aktion;
    QStringList fehlerboxen;
};

TEST(Dauerbetrieb, ZehntausendAktionenJeSaat) {
    std::vector<unsigned> saaten = {1u, 20261215u, 4242u};
    if (const char* s = std::getenv("SOLAR_SAAT"))
        saaten = {static_cast<unsigned>(std::strtoul(s, nullptr, 10))};
    for (unsigned saat : saaten) {
        SCOPED_TRACE("Saat " + std::to_string(saat) + " (SOLAR_SAAT=" + std::to_string(saat) +
                     " wiederholt den Lauf)");
        Dauerbetrieb lauf(saat);
        for (int i = 0; i < 10000; ++i) {
            lauf.Schritt(i);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

} // namespace
