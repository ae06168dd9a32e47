// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterprobe.h"
#include "MyKoordinatensystem.h"
#include "MyZeichenflaeche.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

QString Text(const TLabeledEdit* f) {
    return Widget(f)->text();
}

// Waits up to two seconds for a condition that the event loop brings about.
bool Warte(const std::function<bool()>& bedingung) {
    for (int i = 0; i < 200 && !bedingung(); ++i)
        QTest::qWait(10);
    return bedingung();
}

class FensterTest : public Fensterprobe {
protected:
    // Panel pixel of a world point, by the drawing surface's mapping.
    int Spalte(double I) const { return form->ZFlaeche->Left() + form->ZFlaeche->XPixel(I); }
    int Zeile(double U) const { return form->ZFlaeche->Top() + form->ZFlaeche->YPixel(U); }

    void Stufe(int index) { qt::Item(form->RadioGroup_Beleuchtung, index)->click(); }
    void Taste(int key, int mal = 1) {
        for (int i = 0; i < mal; ++i)
            QTest::keyClick(Widget(form->TrackBar_Last), static_cast<Qt::Key>(key));
    }
};

TEST_F(FensterTest, StartZustand) {
    EXPECT_EQ(Widget(form.get())->windowTitle(), QStringLiteral("Kennlinien einer Solarzelle"));
    EXPECT_EQ(Text(form->LabeledEdit_UL), "0,77");
    EXPECT_EQ(Text(form->LabeledEdit_Ik), "1,3");
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0");
    for (const QString& t : Felder())
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), 0);
    EXPECT_EQ(form->TrackBar_Last->Position(), 30);
    EXPECT_EQ(QApplication::focusWidget(), Widget(form->TrackBar_Last));
    EXPECT_FALSE(form->Image_Plan->Visible());
    EXPECT_TRUE(Widget(form->TabControl_Hilfe)->isHidden());
    EXPECT_EQ(Widget(form->BitBtn_Hilfe)->text(), "Hilfe");

    // No handler ran while the window was built: the memory holds its start values.
    const TUnitMainZustand& z = form->Zustand();
    EXPECT_EQ(z.RAlt, 0.001);
    EXPECT_EQ(z.UAlt, 0.0);
    EXPECT_EQ(z.IAlt, 0.0);
    EXPECT_FALSE(z.NachLeerlauf);
    EXPECT_EQ(z.Zelle.UL, 0.77);
    EXPECT_EQ(z.Zelle.Ik, 1.3);
    EXPECT_EQ(z.Zelle.PMpp, 0.8);
    EXPECT_EQ(z.Zelle.I0, 0x1.85cfb12e48976p-28);
    EXPECT_EQ(z.RLast[0], 0.0);
    EXPECT_EQ(z.RLast[29], 820.0);

    // Nothing drawn: a full repaint gives the same picture; the origin is white-free axis black.
    form->Panel_Graph->RepaintNow();
    EXPECT_EQ(Bild(), leer);
    EXPECT_EQ(Pixel(71, 350), clBlack);
    EXPECT_EQ(Pixel(150, 150), clWhite);
}

TEST_F(FensterTest, FensterIstFestUndKlein) {
    EXPECT_EQ(Widget(form.get())->minimumSize(), Widget(form.get())->maximumSize());
    EXPECT_FALSE(Widget(form.get())->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Widget(form.get())->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Widget(form->Panel_Graph)->geometry(), QRect(190, 130, 451, 441));
    EXPECT_EQ(Widget(form->Panel_Graph)->parentWidget()->size(), QSize(640, 581));
    EXPECT_EQ(Widget(form->TrackBar_Last)->geometry(), QRect(10, 400, 431, 31));
    EXPECT_EQ(Widget(form->TrackBar_Last)->minimum(), 1);
    EXPECT_EQ(Widget(form->TrackBar_Last)->maximum(), 30);
    EXPECT_EQ(Widget(form->TrackBar_Last)->toolTip(), QString::fromUtf8("Last verändern"));
    EXPECT_TRUE(Widget(form->LabeledEdit_UL)->isReadOnly());
    EXPECT_TRUE(Widget(form->LabeledEdit_P)->isReadOnly());
    EXPECT_FALSE(Widget(form->LabeledEdit_R)->isReadOnly());
    EXPECT_FALSE(Widget(form->LabeledEdit_U)->isReadOnly());
    EXPECT_EQ(qt::EditLabel(form->LabeledEdit_R)->text(), "R in Ohm");
}

TEST_F(FensterTest, StufenwechselBeiSchieberAufDreissig) {
    Stufe(3);
    EXPECT_EQ(Text(form->LabeledEdit_UL), "0,65");
    EXPECT_EQ(Text(form->LabeledEdit_Ik), "0,79");
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0");
    const TUnitMainZustand& z = form->Zustand();
    EXPECT_EQ(z.Zelle.PMpp, 0.4);
    EXPECT_EQ(z.Zelle.I0, 0x1.295f828f2fba4p-24);
    EXPECT_EQ(z.IAlt, 0.0);
    EXPECT_EQ(z.UAlt, 0.65);
    EXPECT_EQ(z.RAlt, 0.001);
    EXPECT_FALSE(z.NachLeerlauf);
    for (const QString& t : Felder())
        EXPECT_TRUE(t.isEmpty()); // no operating point computed
    Zeichne();
    EXPECT_EQ(Bild(), leer);

    // Back to "1": the start values, bit for bit.
    Stufe(0);
    EXPECT_EQ(form->Zustand().Zelle.I0, 0x1.85cfb12e48976p-28);
    EXPECT_EQ(form->Zustand().Zelle.UL, 0.77);
}

TEST_F(FensterTest, StufePerTastatur) {
    qt::Item(form->RadioGroup_Beleuchtung, 0)->setFocus();
    QTest::keyClick(qt::Item(form->RadioGroup_Beleuchtung, 0), Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), 1);
    EXPECT_EQ(Text(form->LabeledEdit_UL), "0,75");
    EXPECT_EQ(form->Zustand().Zelle.PMpp, 0.72);
}

TEST_F(FensterTest, StufenwechselSonstLaeuftSchieberVerschachteltBei820) {
    Taste(Qt::Key_Left, 12); // position 18, 1 Ohm
    ASSERT_EQ(form->TrackBar_Last->Position(), 18);
    EXPECT_EQ(Felder(), (std::vector<QString>{"1", "0,74", "0,74", "0,54"}));
    Zeichne();
    const TColor schraffurVorher = Pixel(150, 150);
    EXPECT_EQ(schraffurVorher, clRed);

    // The nested run happens before UL and Ik are written.
    QStringList ulWaehrendR;
    QObject::connect(Widget(form->LabeledEdit_R), &QLineEdit::textChanged,
                     [&] { ulWaehrendR << Text(form->LabeledEdit_UL) + "|" + Text(form->LabeledEdit_Ik); });
    Stufe(1);
    EXPECT_EQ(ulWaehrendR, QStringList{"0,77|1,3"});
    EXPECT_EQ(form->TrackBar_Last->Position(), 30);
    EXPECT_EQ(Felder(), (std::vector<QString>{"unendlich", "0,75", "0", "0"}));
    EXPECT_EQ(Text(form->LabeledEdit_UL), "0,75");
    EXPECT_EQ(Text(form->LabeledEdit_Ik), "1,2");
    EXPECT_EQ(Text(form->LabeledEdit_MPP), "0");
    const TUnitMainZustand& z = form->Zustand();
    EXPECT_EQ(z.RAlt, 820.0);
    EXPECT_EQ(z.UAlt, 0.75);
    EXPECT_EQ(z.IAlt, 0.0);
    EXPECT_TRUE(z.NachLeerlauf);
    // The previous rectangle stays on screen.
    Zeichne();
    EXPECT_EQ(Pixel(150, 150), clRed);
}

// The whole table of level "1" is the simulation's to check; here two rows prove the wiring of key and
// program to the fields.
TEST_F(FensterTest, SchieberPerTasteUndProgrammFuelltDieFelder) {
    struct Zeile {
        int position;
        std::vector<QString> felder; // R, U, I, P
    };
    const Zeile tabelle[] = {
        {11, {"0,51", "0,64", "1,25", "0,8"}},
        {18, {"1", "0,74", "0,74", "0,54"}},
    };
    // By keyboard: Home goes to position 1, then single steps to the right.
    Taste(Qt::Key_Home);
    EXPECT_EQ(Felder(), (std::vector<QString>{"0", "0", "1,3", "0"}));
    int jetzt = 1;
    for (const Zeile& z : tabelle) {
        Taste(Qt::Key_Right, z.position - jetzt);
        jetzt = z.position;
        ASSERT_EQ(form->TrackBar_Last->Position(), z.position);
        EXPECT_EQ(Felder(), z.felder) << "Position " << z.position;
    }
    Taste(Qt::Key_End);
    EXPECT_EQ(Felder(), (std::vector<QString>{"unendlich", "0,77", "0", "0"}));
    // By the program, in reverse order.
    for (auto it = std::rbegin(tabelle); it != std::rend(tabelle); ++it) {
        form->TrackBar_Last->SetPosition(it->position);
        EXPECT_EQ(Felder(), it->felder) << "Position " << it->position;
    }
}

// Which positions reach the maximum is the simulation's table; the window's part is that the MPP field
// keeps the value once reached, until the level changes.
TEST_F(FensterTest, MppFeldBleibtGefuelltBisZumStufenwechsel) {
    struct Fall {
        int stufe;
        std::vector<int> positionen;
        const char* text;
    };
    const Fall faelle[] = {{0, {11, 12}, "0,8"}, {4, {19}, "0,11"}};
    for (const Fall& f : faelle) {
        Stufe(f.stufe == 0 ? 1 : 0);
        Stufe(f.stufe);
        Taste(Qt::Key_Home);
        for (int p = 1; p <= 30; ++p) {
            if (p > 1)
                Taste(Qt::Key_Right);
            const bool mpp = std::find(f.positionen.begin(), f.positionen.end(), p) != f.positionen.end();
            const bool schonGefuellt = p > f.positionen.front();
            EXPECT_EQ(Text(form->LabeledEdit_MPP), (mpp || schonGefuellt) ? f.text : "0")
                << "Stufe " << f.stufe + 1 << " Position " << p;
        }
    }
}

TEST_F(FensterTest, ErsteUndSpaetereRechtecke) {
    // First event: red hatch, outlined with the black initial pen, olive load line.
    form->TrackBar_Last->SetPosition(18);
    Zeichne();
    const double I = form->Zustand().IAlt;
    const double U = form->Zustand().UAlt;
    const int rechts = Spalte(I);
    const int oben = Zeile(U);
    EXPECT_EQ(Pixel(150, oben), clBlack);
    EXPECT_EQ(Pixel(rechts, 200), clBlack);
    EXPECT_EQ(Pixel(150, 150), clRed);   // on a hatch line: (x - y) mod 8 == 0
    EXPECT_EQ(Pixel(151, 150), clWhite); // between hatch lines the background stays
    EXPECT_EQ(Pixel(Spalte(0.3), Zeile(0.3)), clOlive);

    // Later events outline with the coordinate system's pen, whatever it is.
    TPen navy;
    navy.SetColor(clNavy);
    form->Koordinatensystem->SetPen(navy);
    form->TrackBar_Last->SetPosition(17);
    const int oben2 = Zeile(form->Zustand().UAlt);
    EXPECT_EQ(Pixel(150, oben2), clNavy);
    EXPECT_EQ(Pixel(150, 150), clRed);
    EXPECT_EQ(form->ZFlaeche->Pen().Color(), clOlive);
    EXPECT_EQ(form->ZFlaeche->Brush().Style(), bsSolid);
    EXPECT_EQ(form->ZFlaeche->Brush().Color(), clWhite);
}

TEST_F(FensterTest, MaroonNachLeerlaufBisKurzschluss) {
    form->TrackBar_Last->SetPosition(18);
    EXPECT_EQ(Pixel(150, 150), clRed);
    form->TrackBar_Last->SetPosition(30);
    EXPECT_TRUE(form->Zustand().NachLeerlauf);
    form->TrackBar_Last->SetPosition(18);
    EXPECT_EQ(Pixel(150, 150), clMaroon);
    form->TrackBar_Last->SetPosition(1);
    EXPECT_FALSE(form->Zustand().NachLeerlauf);
    form->TrackBar_Last->SetPosition(18);
    EXPECT_EQ(Pixel(150, 150), clRed);
}

TEST_F(FensterTest, LoeschschrittLaesstLueckenIn08Und10) {
    form->TrackBar_Last->SetPosition(19); // 1.5 Ohm: the load line crosses 0.8 V and 1.0 V
    const int z08 = Zeile(0.8);
    const int z10 = Zeile(1.0);
    std::vector<int> kreuzung08, kreuzung10;
    for (int x = Spalte(0); x < Spalte(1.4); ++x) {
        if (Pixel(x, z08) == clOlive)
            kreuzung08.push_back(x);
        if (Pixel(x, z10) == clOlive)
            kreuzung10.push_back(x);
    }
    ASSERT_FALSE(kreuzung08.empty());
    ASSERT_FALSE(kreuzung10.empty());
    const TColor hatchVorher = Pixel(150, 150);
    ASSERT_EQ(hatchVorher, clRed);

    form->TrackBar_Last->SetPosition(28); // 100 Ohm: far from the old figures
    for (int x : kreuzung08)
        EXPECT_EQ(Pixel(x, z08), clWhite) << x;
    for (int x : kreuzung10)
        EXPECT_EQ(Pixel(x, z10), clWhite) << x;
    EXPECT_EQ(Pixel(150, 150), clWhite); // old hatch erased
    // The seven segments are whole again: no white gap, only the new figures over them.
    auto ganz = [&](int x, int y) {
        const TColor c = Pixel(x, y);
        return c == clBlack || c == clOlive || c == clRed;
    };
    for (double y : {0.0, 0.2, 0.4, 0.6})
        for (int x = Spalte(0); x < Spalte(1.4); ++x)
            EXPECT_TRUE(ganz(x, Zeile(y))) << x << " " << y;
    for (double xw : {0.0, 0.5, 1.0})
        for (int y = Zeile(1.1) + 1; y <= Zeile(0); ++y)
            EXPECT_TRUE(ganz(Spalte(xw), y)) << xw << " " << y;
}

TEST_F(FensterTest, DiagrammNeuLoeschtAllesUndDerNaechsteLoeschschrittNurUmriss) {
    form->TrackBar_Last->SetPosition(18);
    form->TrackBar_Last->SetPosition(12);
    Tippe("2");
    ASSERT_NE(Bild(), leer);
    const auto feldtexte = Felder();
    // A mnemonic presses its button with a short animation.
    QTest::keyClick(Widget(form.get()), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(Warte([&] { return form->ZFlaeche->Brush().Style() == bsClear; }));
    Zeichne();
    EXPECT_EQ(Bild(), leer);
    EXPECT_EQ(Felder(), feldtexte);
    EXPECT_EQ(form->TrackBar_Last->Position(), 12);
    EXPECT_EQ(form->ZFlaeche->Brush().Style(), bsClear);

    // The erase step now outlines only: the old hatch area stays as the clean picture.
    form->TrackBar_Last->SetPosition(1);
    EXPECT_EQ(Pixel(150, 180), leer.pixel(150, 180) & 0xFFFFFF);
    EXPECT_EQ(Pixel(151, 181), leer.pixel(151, 181) & 0xFFFFFF);
    form->TrackBar_Last->SetPosition(18);
    EXPECT_EQ(Pixel(150, 150), clRed);
}

struct Getippt {
    const char* text;
    std::vector<QString> felder; // R, U, I, P
    bool gezeichnet;
};

TEST_F(FensterTest, GetippteLasten) {
    // The texts of every typed load are the simulation's table; here one row of each kind of drawing.
    const Getippt faelle[] = {
        {"2", {"2", "0,76", "0,38", "0,29"}, true},
        {"0,5555", {"0,56", "", "", "0,8"}, true},
        {"820", {"unendlich", "0,77", "0", "0"}, false},
        {"0", {"0", "0", "1,3", "0"}, false},
        {"0,001", {"0", "0", "1,3", "0"}, true},
        {"-1", {QString::fromUtf8("Möglich !"), "Du Idiot !", "Keine", QString::fromUtf8("Lösung")}, false},
    };
    for (const Getippt& f : faelle) {
        form->Panel_Graph->RepaintNow();
        Tippe(QString::fromUtf8(f.text));
        const auto ist = Felder();
        for (std::size_t i = 0; i < 4; ++i) {
            if (!f.felder[i].isEmpty()) {
                EXPECT_EQ(ist[i], f.felder[i]) << f.text << " field " << i;
            }
        }
        EXPECT_EQ(Bild() != leer, f.gezeichnet) << f.text;
        EXPECT_EQ(Text(form->LabeledEdit_MPP), "0") << f.text;
    }
    // Double-clicking again reads the shown 0,12.
    Tippe("0,123");
    QTest::mouseDClick(Widget(form->LabeledEdit_R), Qt::LeftButton);
    EXPECT_EQ(Text(form->LabeledEdit_R), "0,12");
}

TEST_F(FensterTest, UnlesbarerTextZeigtFehlerUndSonstNichts) {
    form->TrackBar_Last->SetPosition(18);
    const auto vorher = Felder();
    const QImage bildVorher = Bild();
    const TUnitMainZustand zustand = form->Zustand();
    // Which texts the number reader rejects is its own table; here two of them reach the window.
    for (const char* text : {"abc", "0.5"}) {
        Tippe(QString::fromUtf8(text));
        EXPECT_EQ(Text(form->LabeledEdit_R), "Fehler !") << text;
        EXPECT_EQ(Text(form->LabeledEdit_U), vorher[1]);
        EXPECT_EQ(Text(form->LabeledEdit_I), vorher[2]);
        EXPECT_EQ(Text(form->LabeledEdit_P), vorher[3]);
        EXPECT_EQ(Bild(), bildVorher);
    }
    Tippe("Fehler !");
    EXPECT_EQ(Text(form->LabeledEdit_R), "Fehler !");
    EXPECT_EQ(form->Zustand().RAlt, zustand.RAlt);
    EXPECT_EQ(form->Zustand().UAlt, zustand.UAlt);
}

TEST_F(FensterTest, GetipptZeichnetMitDemStiftDerLetztenZeichnung) {
    // Before any track bar event: the black initial pen outlines the red hatch.
    const solar::Arbeitspunkt zwei = solar::BerechneArbeitspunkt(form->Zustand().Zelle, 2.0);
    Tippe("2");
    EXPECT_EQ(Pixel(Spalte(0.1), Zeile(zwei.U)), clBlack);
    EXPECT_EQ(Pixel(Spalte(zwei.I), Zeile(0.3)), clBlack);

    // After a track bar event the pen is olive; the typed figure survives the next erase step.
    form->TrackBar_Last->SetPosition(29);
    const solar::Arbeitspunkt halb = solar::BerechneArbeitspunkt(form->Zustand().Zelle, 0.5);
    Tippe("0,5");
    const QPoint kante(Spalte(0.1), Zeile(halb.U));
    EXPECT_EQ(Pixel(kante.x(), kante.y()), clOlive);
    form->TrackBar_Last->SetPosition(28);
    EXPECT_EQ(Pixel(kante.x(), kante.y()), clOlive);
    EXPECT_EQ(form->Zustand().RAlt, 100.0); // the typed load never enters the memory
}

TEST_F(FensterTest, DoppelklickAufUUndIBleibtOhneWirkung) {
    form->TrackBar_Last->SetPosition(18);
    const auto vorher = Felder();
    const QImage bild = Bild();
    QTest::mouseDClick(Widget(form->LabeledEdit_U), Qt::LeftButton);
    QTest::mouseDClick(Widget(form->LabeledEdit_I), Qt::LeftButton);
    EXPECT_EQ(Felder(), vorher);
    EXPECT_EQ(Bild(), bild);
}

TEST_F(FensterTest, FehlerboxMitTitelUndPunktUndDasFensterLebtWeiter) {
    QString caption, text;
    TAnwendung::SetFehleranzeige([&](const std::string& c, const std::string& t) {
        caption = QString::fromStdString(c);
        text = QString::fromStdString(t);
    });
    struct Fall {
        std::function<void(void*)> handler;
        QString text;
    };
    const Fall faelle[] = {
        {[](void*) { throw std::runtime_error("Ungültige Gleitkommaoperation"); },
         QString::fromUtf8("Ungültige Gleitkommaoperation.")},
        {[](void*) { throw std::runtime_error("Ende."); }, "Ende."},
        // Something thrown that is no standard exception still gets a box, not the end of the program.
        {[](void*) { throw 42; }, "Unbekannter Fehler."},
    };
    for (const Fall& f : faelle) {
        caption.clear();
        text.clear();
        form->TrackBar_Last->OnChange = f.handler;
        Taste(Qt::Key_Left);
        EXPECT_EQ(caption, "Kennlinien einer Solarzelle") << f.text.toStdString();
        EXPECT_EQ(text, f.text);
    }
    // The window goes on: other handlers work.
    Tippe("2");
    EXPECT_EQ(Text(form->LabeledEdit_U), "0,76");
}

TEST_F(FensterTest, AltBBeendet) {
    QTest::keyClick(Widget(form.get()), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(Warte([&] { return !Widget(form.get())->isVisible(); }));
}

} // namespace
