// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells screen readers of its own accord: the new operating point once the user
// pauses, the track bar's new load, the fields' new texts. Qt hands such events on only while a screen
// reader is attached; here its platform interface switches that on, as a screen reader would.
#include "Fensterprobe.h"
#include "TLabeledEdit.h"
#include "TTrackBar.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Ereignis {
    QAccessible::Event art;
    QObject* objekt;
    // What a screen reader reads on it: the description, the value's text, the text put in.
    QString text;
};

std::vector<Ereignis>& Protokoll() {
    static std::vector<Ereignis> protokoll;
    return protokoll;
}

void Schreibe(QAccessibleEvent* e) {
    Ereignis x{e->type(), e->object(), {}};
    QAccessibleInterface* zugang = e->accessibleInterface();
    switch (e->type()) {
    case QAccessible::DescriptionChanged:
        x.text = zugang ? zugang->text(QAccessible::Description) : QString();
        break;
    case QAccessible::ValueChanged:
        x.text = zugang ? zugang->text(QAccessible::Value) : QString();
        break;
    case QAccessible::TextInserted:
        x.text = static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
        break;
    case QAccessible::TextUpdated:
        x.text = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        x.text = static_cast<QAccessibleAnnouncementEvent*>(e)->message();
        break;
#endif
    default:
        break;
    }
    Protokoll().push_back(x);
}

class EreignisTest : public Fensterprobe {
protected:
    void SetUp() override {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(zugang, nullptr);
        FVorher = QAccessible::installUpdateHandler(Schreibe);
        zugang->setActive(true);
        Fensterprobe::SetUp();
        Protokoll().clear();
    }
    void TearDown() override {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(FVorher);
        Protokoll().clear();
        Fensterprobe::TearDown();
    }

    // The events of one kind for one widget, in order.
    static std::vector<QString> Texte(QWidget* w, QAccessible::Event art) {
        std::vector<QString> texte;
        for (const Ereignis& e : Protokoll())
            if (e.objekt == w && e.art == art)
                texte.push_back(e.text);
        return texte;
    }
    QString Punkt() const {
        const std::vector<QString> f = Felder();
        return QStringLiteral("R %1 Ohm: U %2 Volt, I %3 Ampere, P %4 Watt").arg(f[0], f[1], f[2], f[3]);
    }

private:
    QAccessible::UpdateHandler FVorher = nullptr;
};

// A quick run of steps is said once, as its last point, when the user pauses; the same point said
// again is said again.
TEST_F(EreignisTest, SchnelleSchritteWerdenEinmalGesagt) {
    QWidget* diagramm = Widget(form->Panel_Graph);
    struct Lauf {
        const char* was;
        std::function<void()> tue;
    };
    const Lauf laeufe[] = {
        {"five steps",
         [this] {
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
         }},
        {"typed 2 Ohm", [this] { Tippe(QStringLiteral("2")); }},
        {"typed 2 Ohm again", [this] { Tippe(QStringLiteral("2")); }},
    };
    for (const Lauf& l : laeufe) {
        SCOPED_TRACE(l.was);
        Protokoll().clear();
        l.tue();
        EXPECT_TRUE(Texte(diagramm, QAccessible::DescriptionChanged).empty()) << "said before the pause";
        EXPECT_TRUE(Texte(diagramm, QAccessible::NameChanged).empty()) << "the name is the same";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !Texte(diagramm, QAccessible::DescriptionChanged).empty(); }, 5000));
        QApplication::processEvents();
        const std::vector<QString> gesagt = Texte(diagramm, QAccessible::DescriptionChanged);
        ASSERT_EQ(gesagt.size(), 1u);
        EXPECT_EQ(gesagt[0].toStdString(), Punkt().toStdString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(Texte(diagramm, QAccessible::Announcement), std::vector<QString>{Punkt()});
#endif
    }
    EXPECT_EQ(Felder()[0], "2");
}

// The track bar tells of each new value text, and only of a new one.
TEST_F(EreignisTest, SchieberMeldetNeueWerttexte) {
    QSlider* schieber = Widget(form->TrackBar_Last);
    for (const Qt::Key taste : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
        Protokoll().clear();
        QTest::keyClick(schieber, taste);
        const QString r = Widget(form->LabeledEdit_R)->text();
        const QString soll = r == QStringLiteral("unendlich") ? r : r + QStringLiteral(" Ohm");
        const std::vector<QString> werte = Texte(schieber, QAccessible::ValueChanged);
        ASSERT_FALSE(werte.empty()) << "key " << taste;
        for (const QString& w : werte)
            EXPECT_EQ(w.toStdString(), soll.toStdString()) << "key " << taste;
    }
    // New texts for the position the bar stands at are told; the same texts again are not.
    const std::vector<std::string> texte(30, "gleich");
    for (const bool neu : {true, false}) {
        Protokoll().clear();
        form->TrackBar_Last->SetPositionTexts(texte);
        EXPECT_EQ(Texte(schieber, QAccessible::ValueChanged),
                  neu ? std::vector<QString>{QStringLiteral("gleich")} : std::vector<QString>{});
    }
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Without announcement events, what is to be said goes out as a description change of the widget
// that has the focus, the one object whose changes Orca speaks; the widget keeps its own description.
TEST_F(EreignisTest, GesagtWirdDurchDasFokussierteObjekt) {
    struct Fall {
        const char* was;
        std::function<QWidget*()> tue;   // gives the focused widget
        std::function<QString()> sofort; // said at once, or nothing
        std::function<QString()> danach; // said once the keys rest
    };
    const Fall faelle[] = {
        {"track bar takes the focus",
         [this] {
             Widget(form->LabeledEdit_R)->setFocus();
             QSlider* s = Widget(form->TrackBar_Last);
             s->setFocus();
             return s;
         },
         [] { return QStringLiteral("unendlich"); }, nullptr},
        {"track bar step",
         [this] {
             QSlider* s = Widget(form->TrackBar_Last);
             s->setFocus();
             QTest::keyClick(s, Qt::Key_Left);
             return s;
         },
         [] { return QStringLiteral("330 Ohm"); }, [this] { return Punkt(); }},
        {"typed load and Enter",
         [this] {
             QLineEdit* r = Widget(form->LabeledEdit_R);
             r->setFocus();
             r->setText(QStringLiteral("4,7"));
             QTest::keyClick(r, Qt::Key_Return);
             return r;
         },
         nullptr, [this] { return Punkt(); }},
        {"Alt+D",
         [this] {
             Widget(form->TrackBar_Last)->setFocus();
             QTest::keyClick(Widget(form.get()), Qt::Key_D, Qt::AltModifier);
             return Widget(form->TrackBar_Last);
         },
         nullptr, [] { return QStringLiteral("Diagramm geleert"); }},
        {"help shown by Space",
         [this] {
             QPushButton* k = Widget(form->BitBtn_Hilfe);
             k->setFocus();
             QTest::keyClick(k, Qt::Key_Space);
             return k;
         },
         nullptr, [] { return QString::fromUtf8("Hilfe geöffnet: Generatortyp"); }},
        {"empty field",
         [this] {
             QLineEdit* u = Widget(form->LabeledEdit_U);
             u->setText({});
             u->setFocus();
             return u;
         },
         [] { return QStringLiteral("leer"); }, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Protokoll().clear();
        QWidget* fokus = f.tue();
        ASSERT_EQ(QApplication::focusWidget(), fokus);
        QApplication::processEvents();
        const std::vector<QString> sofort = Texte(fokus, QAccessible::DescriptionChanged);
        if (f.sofort) {
            ASSERT_FALSE(sofort.empty());
            EXPECT_EQ(sofort.front().toStdString(), f.sofort().toStdString());
        }
        if (f.danach) {
            const QString soll = f.danach();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const std::vector<QString> t = Texte(fokus, QAccessible::DescriptionChanged);
                    return std::find(t.begin(), t.end(), soll) != t.end();
                },
                5000))
                << soll.toStdString();
        }
        // Said, then put back: the widget's own description is what a reader finds afterwards.
        const std::string eigen = fokus == Widget(form->TrackBar_Last) ? "Last verändern"
                                  : fokus == Widget(form->LabeledEdit_R)
                                      ? "Doppelklick oder Eingabetaste berechnet den Arbeitspunkt"
                                      : "";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(fokus)->text(QAccessible::Description).toStdString(),
                  eigen);
    }
}
#endif

// A text set again unchanged reaches readers not at all.
TEST_F(EreignisTest, UnveraenderteFelderMeldenNichts) {
    Tippe(QStringLiteral("2"));
    QApplication::processEvents();
    Protokoll().clear();
    Tippe(QStringLiteral("2"));
    for (TLabeledEdit* feld : {form->LabeledEdit_U, form->LabeledEdit_I, form->LabeledEdit_P}) {
        QLineEdit* w = Widget(feld);
        for (const QAccessible::Event art :
             {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated})
            EXPECT_TRUE(Texte(w, art).empty()) << feld->Name() << " event " << art;
    }
}

// The data fields tell of their new texts through Qt's own text events.
TEST_F(EreignisTest, DatenfelderMeldenIhreNeuenTexte) {
    for (const char* last : {"2", "1"}) {
        SCOPED_TRACE(last);
        Protokoll().clear();
        Tippe(QString::fromUtf8(last));
        for (TLabeledEdit* feld : {form->LabeledEdit_U, form->LabeledEdit_I, form->LabeledEdit_P}) {
            QLineEdit* w = Widget(feld);
            std::vector<QString> neu = Texte(w, QAccessible::TextInserted);
            for (const QString& t : Texte(w, QAccessible::TextUpdated))
                neu.push_back(t);
            EXPECT_EQ(neu, std::vector<QString>{w->text()}) << feld->Name();
        }
    }
}

} // namespace
