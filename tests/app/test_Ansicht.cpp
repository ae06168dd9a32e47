// SPDX-License-Identifier: GPL-3.0-or-later
// What a careful look at the window finds: the tab chain after a level change and with the help open,
// caption colours, the chosen help tab, one background colour, the frame counted in centring, drawings
// kept over window-system repaints, and the names and operating points screen readers hear.
#include "Fensterprobe.h"
#include "TBitBtn.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class AnsichtTest : public Fensterprobe {
protected:
    // As the user chooses a level: a click on its round button.
    void Stufe(int index) {
        QRadioButton* knopf = qt::Item(form->RadioGroup_Beleuchtung, index);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }
    void OeffneHilfe() {
        Widget(form->BitBtn_Hilfe)->click();
        QApplication::processEvents();
    }
    static QString Vorlesen(QWidget* w, QAccessible::Text was) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(was) : QStringLiteral("(none)");
    }
};

bool Navy(QRgb p) {
    return qBlue(p) > qRed(p) + 50 && qBlue(p) > qGreen(p) + 50 && qRed(p) < 90;
}
// Grey to black, as text in a neutral colour is drawn.
bool DunkelGrau(QRgb p) {
    const int hoch = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int tief = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hoch < 110 && hoch - tief < 25;
}

struct Zaehlung {
    int navy = 0;
    int grau = 0;
};

Zaehlung Zaehle(const QImage& bild, const QRect& r) {
    Zaehlung z;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            z.navy += Navy(p);
            z.grau += DunkelGrau(p);
        }
    return z;
}

// Tab runs through the radio group's one stop between the track bar and UL, whichever level is
// chosen, and Shift+Tab runs back the same way; with the help open its tabs join the round first.
TEST_F(AnsichtTest, TabulatorKetteFuerJedeStufeVorUndZurueck) {
    for (const bool hilfe : {false, true}) {
        if (hilfe) {
            Oeffne();
            OeffneHilfe();
        }
        // First level 1 as the window starts, then every level as the user chooses it.
        for (int stufe = 0, wahl = -1; wahl < 6; stufe = ++wahl) {
            SCOPED_TRACE("level " + std::to_string(stufe + 1) + (wahl < 0 ? " at start" : " chosen") +
                         (hilfe ? ", help open" : ""));
            if (wahl >= 0)
                Stufe(stufe);
            ASSERT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), stufe);
            ASSERT_EQ(form->TabControl_Hilfe->Visible(), hilfe);
            const std::vector<QWidget*> kette = Tabulatorkette(stufe);
            // Backwards first, from the last stop round past the first, so that no earlier forward
            // pass has prepared the group; then forwards from the first stop round to it again.
            const std::size_t n = kette.size();
            Widget(form->BitBtn_Hilfe)->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), kette.back());
            for (std::size_t schritt = 1; schritt <= n; ++schritt) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                EXPECT_EQ(QApplication::focusWidget(), kette[(2 * n - 1 - schritt) % n])
                    << "backwards, step " << schritt;
            }
            kette.front()->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), kette.front());
            for (std::size_t schritt = 1; schritt <= n; ++schritt) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), kette[schritt % n]) << "forwards, step " << schritt;
            }
            EXPECT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), stufe) << "tabbing chose nothing";
        }
    }
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Leuchtdichte(QRgb p) {
    auto kanal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(p)) + 0.7152 * kanal(qGreen(p)) + 0.0722 * kanal(qBlue(p));
}
double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Wherever the focus is, a ring 2 pixels wide runs along the inside of the control's edge (of the
// chosen tab on the tab strip, of a radio button's button and caption), at least 3:1 against what
// surrounds it.
TEST_F(AnsichtTest, FokusIstAufEinenMeterZuSehen) {
    for (const bool hilfe : {false, true}) {
        if (hilfe)
            OeffneHilfe();
        for (QWidget* w : Tabulatorkette(0)) {
            w->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), w);
            QWidget* fenster = Widget(form.get());
            const QImage bild = fenster->grab().toImage();
            QRect r = qt::Fokusflaeche(w);
            ASSERT_TRUE(w->rect().contains(r) && r.height() >= 10) << w->metaObject()->className();
            r = QRect(w->mapTo(fenster, r.topLeft()), r.size());
            const QRect innen = r.adjusted(2, 2, -2, -2);
            const QRect ring = r;
            const QRect client(2, 2, 640, 581);
            int geprueft = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x = ring.left(); x <= ring.right(); ++x) {
                    if (innen.contains(x, y) || !client.contains(x, y))
                        continue;
                    const QRgb p = bild.pixel(x, y);
                    ASSERT_EQ(QColor(p), QColor(Qt::black))
                        << w->metaObject()->className() << " at " << x << "," << y;
                    // Against what surrounds the control, just outside the ring.
                    const int dx = x <= innen.left() ? -1 : x >= innen.right() ? 1 : 0;
                    const int dy = y <= innen.top() ? -1 : y >= innen.bottom() ? 1 : 0;
                    const QPoint aussen(x + dx, y + dy);
                    if (!ring.contains(aussen) && client.contains(aussen)) {
                        EXPECT_GE(Kontrast(p, bild.pixel(aussen)), 3.0)
                            << w->metaObject()->className() << " beside " << x << "," << y;
                    }
                    ++geprueft;
                }
            EXPECT_GT(geprueft, 2 * (r.width() + r.height())) << w->metaObject()->className();
        }
    }
}

// The captions of the three buttons and the help tabs are drawn in navy, not in black.
TEST_F(AnsichtTest, KnopfUndReiterbeschriftungenInNavy) {
    for (TBitBtn* knopf : {form->BitBtn_Schaltplan, form->BitBtn_Neu, form->BitBtn_Beenden}) {
        QPushButton* k = Widget(knopf);
        const QImage bild = k->grab().toImage();
        QString text = k->text();
        text.remove(QLatin1Char('&'));
        const int breite = k->fontMetrics().horizontalAdvance(text);
        // The glyph stands left of the caption; only the caption's middle is read.
        const QRect schrift((k->width() - breite) / 2 + 14, 4, breite - 12, k->height() - 8);
        const Zaehlung z = Zaehle(bild, schrift);
        EXPECT_GE(z.navy, 20) << text.toStdString();
        EXPECT_EQ(z.grau, 0) << text.toStdString();
    }
    OeffneHilfe();
    QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
    const QImage bild = reiter->grab().toImage();
    for (int i = 0; i < reiter->count(); ++i) {
        const QRect r = reiter->tabRect(i).adjusted(4, 4, -4, -4);
        const Zaehlung z = Zaehle(bild, r);
        EXPECT_GE(z.navy, 20) << reiter->tabText(i).toStdString();
        EXPECT_EQ(z.grau, 0) << reiter->tabText(i).toStdString();
    }
}

// The colour most pixels of a rectangle have.
QRgb Grundfarbe(const QImage& bild, const QRect& r) {
    std::map<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y)];
    return std::max_element(anzahl.begin(), anzahl.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// All five tabs stand in one row; the chosen one looks unlike the others, wherever it is.
TEST_F(AnsichtTest, GewaehlterReiterIstZuErkennen) {
    OeffneHilfe();
    QTabBar* reiter = qt::Tabs(form->TabControl_Hilfe);
    ASSERT_EQ(reiter->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reiter->tabRect(i).top(), reiter->tabRect(0).top()) << "one row";
        EXPECT_LE(reiter->tabRect(i).right(), reiter->width() - 1) << "all visible";
    }
    for (int gewaehlt = 0; gewaehlt < 5; ++gewaehlt) {
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(gewaehlt).center());
        ASSERT_EQ(form->TabControl_Hilfe->TabIndex(), gewaehlt);
        const QImage bild = reiter->grab().toImage();
        std::vector<QRgb> grund;
        for (int i = 0; i < 5; ++i)
            grund.push_back(Grundfarbe(bild, reiter->tabRect(i).adjusted(3, 3, -3, -3)));
        const QRgb andere = grund[gewaehlt == 0 ? 1 : 0];
        for (int i = 0; i < 5; ++i) {
            if (i == gewaehlt)
                continue;
            EXPECT_NE(grund[gewaehlt], grund[i]) << "chosen " << gewaehlt << ", other " << i;
            EXPECT_EQ(grund[i], andere) << "the others alike; chosen " << gewaehlt << ", other " << i;
        }
    }
}

// Inside both group boxes the ground is the window's money green, untinted.
TEST_F(AnsichtTest, GruppenHabenDenHintergrundDesFensters) {
    const QImage fenster = Widget(form.get())->grab().toImage();
    const QPoint client(2, 2);
    struct Stelle {
        QWidget* box;
        QPoint innen; // free of children, inside the frame
    };
    const Stelle stellen[] = {
        {Widget(form->GroupBox_Daten), {160, 60}},         {Widget(form->GroupBox_Daten), {160, 270}},
        {Widget(form->GroupBox_Daten), {150, 400}},        {Widget(form->RadioGroup_Beleuchtung), {145, 80}},
        {Widget(form->RadioGroup_Beleuchtung), {145, 30}},
    };
    for (const Stelle& s : stellen) {
        const QPoint p = s.box->mapTo(Widget(form.get()), s.innen);
        ASSERT_TRUE(s.box->rect().contains(s.innen));
        for (QWidget* kind : s.box->findChildren<QWidget*>())
            ASSERT_FALSE(kind->isVisible() && kind->geometry().contains(s.innen))
                << s.innen.x() << "," << s.innen.y() << " lies in a " << kind->metaObject()->className();
        EXPECT_EQ(QColor(fenster.pixel(p)), QColor(192, 220, 192))
            << s.box->metaObject()->className() << " at " << s.innen.x() << "," << s.innen.y();
    }
    EXPECT_EQ(QColor(fenster.pixel(client + QPoint(185, 300))), QColor(192, 220, 192)) << "between the areas";
}

// Shown at first, the window's frame stands in the middle of the screen's free area.
TEST_F(AnsichtTest, FensterStehtMittigImFreienBereich) {
    QWidget* fenster = Widget(form.get());
    const QRect frei = fenster->screen()->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    EXPECT_LE(std::abs(rahmen.center().x() - frei.center().x()), 1);
    EXPECT_LE(std::abs(rahmen.center().y() - frei.center().y()), 1);
}

// Repaints the window system asks for keep the drawing; the program's own erase it.
TEST_F(AnsichtTest, FenstersystemBehaeltZeichnungProgrammLoescht) {
    struct Fall {
        const char* was;
        std::function<void()> tue;
        bool loescht;
    };
    const Fall faelle[] = {
        {"minimised and restored",
         [this] {
             QWidget* f = Widget(form.get());
             f->showMinimized();
             QApplication::processEvents();
             f->showNormal();
             QApplication::processEvents();
         },
         false},
        {"uncovered", [this] { Widget(form->Panel_Graph)->repaint(); }, false},
        {"theme changed",
         [this] {
             QEvent thema(QEvent::ThemeChange);
             QApplication::sendEvent(Widget(form.get()), &thema);
             QEvent stil(QEvent::StyleChange);
             QApplication::sendEvent(Widget(form->Panel_Graph), &stil);
         },
         false},
        {"hidden and shown again",
         [this] {
             QWidget* f = Widget(form.get());
             f->hide();
             QApplication::processEvents();
             f->show();
             QApplication::processEvents();
         },
         false},
        {"Diagramm Neu", [this] { Widget(form->BitBtn_Neu)->click(); }, true},
        {"help opened and closed",
         [this] {
             Widget(form->BitBtn_Hilfe)->click();
             QApplication::processEvents();
             Widget(form->BitBtn_Hilfe)->click();
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Widget(form->BitBtn_Neu)->click();
        Zeichne();
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
        Zeichne();
        const QImage gezeichnet = Bild();
        ASSERT_NE(gezeichnet, leer) << "something drawn";
        f.tue();
        Zeichne();
        EXPECT_EQ(Bild(), f.loescht ? leer : gezeichnet);
        // What the panel's widget shows is the image (above the track bar, a widget of its own).
        const QRect diagramm(0, 0, 451, 395);
        EXPECT_EQ(Widget(form->Panel_Graph)->grab(diagramm).toImage().convertToFormat(QImage::Format_RGB32),
                  Bild().copy(diagramm));
        QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_End);
    }
}

TEST_F(AnsichtTest, BildschirmleserHoerenNamenUndArbeitspunkt) {
    const std::pair<TLabeledEdit*, const char*> felder[] = {
        {form->LabeledEdit_UL, "UL in V"},   {form->LabeledEdit_Ik, "Ik in A"},
        {form->LabeledEdit_MPP, "MPP in W"}, {form->LabeledEdit_U, "U in V"},
        {form->LabeledEdit_I, "I in A"},     {form->LabeledEdit_P, "P in W"},
        {form->LabeledEdit_R, "R in Ohm"},
    };
    for (const auto& [feld, name] : felder)
        EXPECT_EQ(Vorlesen(Widget(feld), QAccessible::Name), name);
    EXPECT_EQ(Vorlesen(Widget(form->TrackBar_Last), QAccessible::Name), "Last");
    EXPECT_EQ(Vorlesen(Widget(form->TrackBar_Last), QAccessible::Description),
              QString::fromUtf8("Last verändern"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Vorlesen(qt::Item(form->RadioGroup_Beleuchtung, i), QAccessible::Name),
                  QString::fromUtf8("Beleuchtungsstärke ") + QString::number(i + 1));

    QWidget* diagramm = Widget(form->Panel_Graph);
    EXPECT_EQ(Vorlesen(diagramm, QAccessible::Name), "Diagramm");
    // Each new operating point is said once the user pauses, and the diagram keeps it as its
    // description.
    auto taste = [this](Qt::Key taste, int mal) {
        for (int i = 0; i < mal; ++i)
            QTest::keyClick(Widget(form->TrackBar_Last), taste);
    };
    const QString plan = QString::fromStdString(form->Image_Plan->AccessibleDescription());
    ASSERT_TRUE(plan.startsWith(QStringLiteral("Schaltplan: "))) << plan.toStdString();
    struct Schritt {
        const char* was;
        std::function<void()> tue;
        QString beschreibung;
    };
    const Schritt schritte[] = {
        {"at start", [] {}, QStringLiteral("Noch kein Arbeitspunkt")},
        {"track bar at 11, the maximum power", [&] { taste(Qt::Key_Left, 19); },
         QStringLiteral("R 0,51 Ohm: U 0,64 Volt, I 1,25 Ampere, P 0,8 Watt, Maximale Leistung")},
        {"track bar at 18", [&] { taste(Qt::Key_Right, 7); },
         QStringLiteral("R 1 Ohm: U 0,74 Volt, I 0,74 Ampere, P 0,54 Watt")},
        {"circuit picture shown", [&] { Widget(form->BitBtn_Schaltplan)->click(); },
         QStringLiteral("R 1 Ohm: U 0,74 Volt, I 0,74 Ampere, P 0,54 Watt ") + plan},
        {"circuit picture hidden", [&] { Widget(form->BitBtn_Schaltplan)->click(); },
         QStringLiteral("R 1 Ohm: U 0,74 Volt, I 0,74 Ampere, P 0,54 Watt")},
        {"typed 2 Ohm", [&] { Tippe(QStringLiteral("2")); },
         QStringLiteral("R 2 Ohm: U 0,76 Volt, I 0,38 Ampere, P 0,29 Watt")},
        {"typed nonsense", [&] { Tippe(QStringLiteral("zwei")); }, QStringLiteral("R Fehler !")},
        {"typed a negative load", [&] { Tippe(QStringLiteral("-1")); },
         QString::fromUtf8("Du Idiot ! Keine Lösung Möglich !")},
        {"open circuit", [&] { taste(Qt::Key_End, 1); },
         QStringLiteral("R unendlich: U 0,77 Volt, I 0 Ampere, P 0 Watt")},
        {"level 2 with the bar at 30", [&] { Stufe(1); },
         QString::fromUtf8("Beleuchtungsstärke 2: UL 0,75 Volt, Ik 1,2 Ampere")},
        {"level 1 with the bar at 30", [&] { Stufe(0); },
         QString::fromUtf8("Beleuchtungsstärke 1: UL 0,77 Volt, Ik 1,3 Ampere")},
        {"level 2 with the bar at 18, which runs to 30",
         [&] {
             taste(Qt::Key_Left, 12);
             Stufe(1);
         },
         QString::fromUtf8("Beleuchtungsstärke 2: UL 0,75 Volt, Ik 1,2 Ampere. "
                           "R unendlich: U 0,75 Volt, I 0 Ampere, P 0 Watt")},
    };
    for (const Schritt& s : schritte) {
        s.tue();
        // Said, and so described, once the user pauses.
        const bool gesagt = QTest::qWaitFor(
            [&] { return Vorlesen(diagramm, QAccessible::Description) == s.beschreibung; }, 5000);
        EXPECT_TRUE(gesagt) << s.was << ": " << Vorlesen(diagramm, QAccessible::Description).toStdString();
    }
}

} // namespace
