// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitspunkt.h"
#include "Feldtexte.h"
#include "Fensterprobe.h"
#include "Hilfe.h"
#include "Lasttabelle.h"
#include "MyKoordinatensystem.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"
#include "Zahlanzeige.h"
#include "Zelle.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>

namespace {

class HilfeTest : public Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
        form->TabControl_Hilfe->OnChange = [this](void* s) {
            ++wechsel;
            form->TabControl_HilfeChange(s);
        };
    }

    void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void WaehleReiter(int index) {
        QTabBar* tabs = qt::Tabs(form->TabControl_Hilfe);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // Which page images are visible, in the order of the tabs.
    std::vector<bool> Seiten() const {
        return {form->Image_Hilfe_Generator->Visible(), form->Image_Hilfe_Daten->Visible(),
                form->Image_Hilfe_Schaltplan->Visible(), form->Image_Hilfe_Diagramm->Visible(),
                form->Image_Hilfe_Programm->Visible()};
    }

    int wechsel = 0;
};

TEST_F(HilfeTest, SchaltplanKnopfUndKlickAufDasBild) {
    Klick(Widget(form->BitBtn_Schaltplan));
    EXPECT_TRUE(form->Image_Plan->Visible());
    Zeichne();
    EXPECT_NE(Bild(), leer);
    Klick(Widget(form->BitBtn_Schaltplan));
    EXPECT_FALSE(form->Image_Plan->Visible());
    Zeichne();
    EXPECT_EQ(Bild(), leer);

    Klick(Widget(form->BitBtn_Schaltplan));
    Zeichne();
    // A click on the shown picture hides it; "Schaltplan" shows it again.
    QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_FALSE(form->Image_Plan->Visible());
    Klick(Widget(form->BitBtn_Schaltplan));
    EXPECT_TRUE(form->Image_Plan->Visible());
}

TEST_F(HilfeTest, BildVerstecktLoeschtNurInSeinemRechteck) {
    Klick(Widget(form->BitBtn_Schaltplan));
    Zeichne();
    form->TrackBar_Last->SetPosition(18); // 1 Ohm: the load line crosses the picture
    const QRect bild = qt::AlsQRect(form->Image_Plan->BoundsRect());
    QPoint innen, aussen;
    for (int y = bild.top(); y <= bild.bottom() && innen.isNull(); ++y)
        for (int x = bild.left(); x <= bild.right(); ++x)
            if (Pixel(x, y) == clOlive) {
                innen = QPoint(x, y);
                break;
            }
    for (int y = bild.bottom() + 5; y < 300 && aussen.isNull(); ++y)
        for (int x = 100; x < 300; ++x)
            if (Pixel(x, y) == clOlive) {
                aussen = QPoint(x, y);
                break;
            }
    ASSERT_FALSE(innen.isNull());
    ASSERT_FALSE(aussen.isNull());
    const QPoint schraffur(150, 150); // a hatch pixel of the rectangle, outside the picture
    ASSERT_EQ(Pixel(schraffur.x(), schraffur.y()), clRed);

    QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {}, bild.center());
    Zeichne();
    EXPECT_FALSE(form->Image_Plan->Visible());
    EXPECT_EQ(Pixel(innen.x(), innen.y()), leer.pixel(innen) & 0xFFFFFF);
    EXPECT_EQ(Pixel(aussen.x(), aussen.y()), clOlive);
    EXPECT_EQ(Pixel(schraffur.x(), schraffur.y()), clRed);
    // Inside the picture's rectangle the diagram is as clean as at start.
    const QImage jetzt = Bild();
    for (int y = bild.top(); y <= bild.bottom(); ++y)
        for (int x = bild.left(); x <= bild.right(); ++x)
            ASSERT_EQ(jetzt.pixel(x, y), leer.pixel(x, y)) << x << "," << y;
}

TEST_F(HilfeTest, HilfeOeffnetImmerAufGeneratortyp) {
    Klick(Widget(form->BitBtn_Hilfe));
    EXPECT_FALSE(Widget(form->TabControl_Hilfe)->isHidden());
    EXPECT_EQ(Widget(form->BitBtn_Hilfe)->text(), "Diagramm");
    EXPECT_EQ(form->TabControl_Hilfe->TabIndex(), 0);
    EXPECT_EQ(Seiten(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(wechsel, 0);

    WaehleReiter(2);
    EXPECT_EQ(wechsel, 1);
    EXPECT_EQ(Seiten(), (std::vector<bool>{false, false, true, false, false}));
    WaehleReiter(2); // the tab already chosen: nothing
    EXPECT_EQ(wechsel, 1);
    WaehleReiter(4);
    EXPECT_EQ(Seiten(), (std::vector<bool>{false, false, false, false, true}));
    WaehleReiter(2);

    Klick(Widget(form->BitBtn_Hilfe));
    EXPECT_TRUE(Widget(form->TabControl_Hilfe)->isHidden());
    EXPECT_EQ(Widget(form->BitBtn_Hilfe)->text(), "Hilfe");
    const int vorher = wechsel;
    Klick(Widget(form->BitBtn_Hilfe));
    EXPECT_EQ(wechsel, vorher); // selecting tab 0 from the program raises no change
    EXPECT_EQ(form->TabControl_Hilfe->TabIndex(), 0);
    EXPECT_EQ(Seiten(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(HilfeTest, SchaltplanSeiteZeigtDasGestreckteGeneratorbild) {
    Klick(Widget(form->BitBtn_Hilfe));
    WaehleReiter(2);
    QApplication::processEvents();
    form->TabControl_Hilfe->Update();
    const QImage seite = qt::AlsQImage(form->TabControl_Hilfe->Image());
    const QRect r = qt::AlsQRect(form->Image_Hilfe_Schaltplan->BoundsRect());
    ASSERT_EQ(r, QRect(10, 40, 411, 371));
    const QImage bild = qt::AlsQImage(form->Image_Hilfe_Schaltplan->Picture());
    ASSERT_EQ(bild.size(), QSize(200, 150));
    // Stretched without smoothing: each screen pixel is the nearest picture pixel, black or white.
    int schwarz = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const TColor c = seite.pixel(r.left() + x, r.top() + y) & 0xFFFFFF;
            ASSERT_TRUE(c == clBlack || c == clWhite) << x << "," << y;
            schwarz += c == clBlack;
        }
    EXPECT_GT(schwarz, 1000);
}

// The pages of text: dark text and navy headings on the tab face, inside the page's area, and their
// words for screen readers.
TEST_F(HilfeTest, TextseitenZeigenIhrenText) {
    struct Seite {
        int reiter;
        TImage* TForm_Main::*bild;
        std::vector<std::string> woerter;
    };
    const std::string programmzeile = form->Label5->Caption();
    const Seite seiten[] = {
        {0, &TForm_Main::Image_Hilfe_Generator, {"Generator", "0,04 V", "Stufe", "0,77"}},
        {1, &TForm_Main::Image_Hilfe_Daten, {"unendlich", "820", "Fehler !", "Du Idiot !", "Möglich !"}},
        {3,
         &TForm_Main::Image_Hilfe_Diagramm,
         {"0,5 A", "0,2 V", "U = R · I", "schraffierte", "Diagramm Neu"}},
        {4, &TForm_Main::Image_Hilfe_Programm, {"Alt+D", "Alt+B", "Esc", programmzeile, "GNU General"}},
    };
    Klick(Widget(form->BitBtn_Hilfe));
    for (const Seite& seite : seiten) {
        WaehleReiter(seite.reiter);
        QApplication::processEvents();
        form->TabControl_Hilfe->Update();
        TImage* bild = form.get()->*seite.bild;
        ASSERT_TRUE(bild->Visible()) << seite.reiter;
        ASSERT_FALSE(bild->Picture().IsNull()) << seite.reiter;
        const QImage tafel = qt::AlsQImage(form->TabControl_Hilfe->Image());
        const QRect r = qt::AlsQRect(bild->BoundsRect());
        const QRgb grund = tafel.pixel(r.bottomRight());
        int dunkel = 0, blau = 0;
        for (int y = 0; y < tafel.height(); ++y)
            for (int x = 0; x < tafel.width(); ++x) {
                const QColor c = tafel.pixelColor(x, y);
                if (!r.contains(x, y) || c.rgb() == grund)
                    continue;
                dunkel += c.lightness() < 80;
                blau += c.blue() > 100 && c.red() < 40 && c.green() < 40;
            }
        EXPECT_GT(dunkel, 2000) << "page " << seite.reiter;
        EXPECT_GT(blau, 100) << "page " << seite.reiter << ": navy headings";
        for (const std::string& wort : seite.woerter)
            EXPECT_NE(bild->AccessibleDescription().find(wort), std::string::npos)
                << "page " << seite.reiter << " without " << wort;
    }
    // The pages differ from each other.
    EXPECT_NE(qt::AlsQImage(form->Image_Hilfe_Daten->Picture()),
              qt::AlsQImage(form->Image_Hilfe_Programm->Picture()));
}

// Each page of text is also a read-only view of that text over its picture, which a screen reader
// reads line by line; the picture page shows its picture alone.
TEST_F(HilfeTest, TextseitenSindLesbarerText) {
    struct Seite {
        int reiter;
        const char* name;
        std::vector<QString> woerter; // none: a picture page
    };
    const Seite seiten[] = {
        {0, "Generatortyp", {"Generator", "0,04"}},
        {1, "Daten", {"Die Felder", "unendlich", "Du Idiot !"}},
        {2, "Schaltplan", {}},
        {3, "Diagramm", {"schraffierte", "Diagramm Neu"}},
        {4, "Programm", {"Alt+D", "Esc"}},
    };
    Klick(Widget(form->BitBtn_Hilfe));
    QTextEdit* ansicht = qt::Textseite(form->TabControl_Hilfe);
    ASSERT_NE(ansicht, nullptr);
    for (const Seite& seite : seiten) {
        SCOPED_TRACE(seite.name);
        WaehleReiter(seite.reiter);
        QApplication::processEvents();
        if (seite.woerter.empty()) {
            EXPECT_FALSE(ansicht->isVisible());
            continue;
        }
        ASSERT_TRUE(ansicht->isVisible());
        EXPECT_EQ(ansicht->geometry(), qt::AlsQRect(form->Image_Hilfe_Generator->BoundsRect()));
        EXPECT_TRUE(ansicht->isReadOnly());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansicht);
        ASSERT_TRUE(zugang && zugang->textInterface());
        EXPECT_EQ(zugang->text(QAccessible::Name), QString::fromUtf8(seite.name));
        const QString text = zugang->textInterface()->text(0, zugang->textInterface()->characterCount());
        for (const QString& wort : seite.woerter)
            EXPECT_TRUE(text.contains(wort)) << wort.toStdString();
        // Into the page from the tabs; the arrow keys move a caret through it, and typing changes nothing.
        qt::Tabs(form->TabControl_Hilfe)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ansicht);
        EXPECT_EQ(ansicht->textCursor().position(), 0);
        QTest::keyClick(ansicht, Qt::Key_Down);
        EXPECT_GT(ansicht->textCursor().position(), 0);
        QTest::keyClicks(ansicht, QStringLiteral("x"));
        EXPECT_EQ(zugang->textInterface()->text(0, zugang->textInterface()->characterCount()), text);
    }
}

// What changes besides the operating point is said too; the diagram's description follows what it
// shows, and "Schaltplan" tells whether the picture is shown.
TEST_F(HilfeTest, AnsagenDerHilfenUndDesLoeschens) {
    struct Schritt {
        const char* was;
        std::function<void()> tue;
        const char* gesagt;
        const char* beschreibung; // the diagram's, up to the circuit picture's words
        bool plan;
    };
    form->TrackBar_Last->SetPosition(12);
    form->TrackBar_Last->OnChange(form->TrackBar_Last);
    const std::string punkt = form->Panel_Graph->LastAnnouncement();
    ASSERT_EQ(punkt.rfind("R ", 0), 0u) << punkt;
    const Schritt schritte[] = {
        {"circuit shown", [this] { Klick(Widget(form->BitBtn_Schaltplan)); }, "Schaltplan eingeblendet",
         punkt.c_str(), true},
        {"circuit hidden by a click on it", [this] { form->Image_Plan->OnClick(form->Image_Plan); },
         "Schaltplan ausgeblendet", punkt.c_str(), false},
        {"help shown", [this] { Klick(Widget(form->BitBtn_Hilfe)); }, "Hilfe geöffnet: Generatortyp",
         punkt.c_str(), false},
        {"help hidden", [this] { Klick(Widget(form->BitBtn_Hilfe)); }, "Hilfe geschlossen, Diagramm geleert",
         "Diagramm geleert", false},
        {"Diagramm Neu", [this] { Klick(Widget(form->BitBtn_Neu)); }, "Diagramm geleert", "Diagramm geleert",
         false},
    };
    EXPECT_FALSE(form->BitBtn_Schaltplan->Pressed());
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tue();
        EXPECT_EQ(form->Panel_Graph->LastAnnouncement(), s.gesagt);
        EXPECT_EQ(form->Panel_Graph->AccessibleDescription().rfind(s.beschreibung, 0), 0u)
            << form->Panel_Graph->AccessibleDescription();
        EXPECT_EQ(form->BitBtn_Schaltplan->Pressed(), s.plan);
    }
}

// Esc closes the help from wherever the focus is in it and gives the focus to the button that opened it.
TEST_F(HilfeTest, EscGibtDenFokusAnHilfe) {
    for (const bool inDerSeite : {false, true}) {
        SCOPED_TRACE(inDerSeite ? "from the page" : "from the tabs");
        Klick(Widget(form->BitBtn_Hilfe));
        QWidget* fokus = inDerSeite ? static_cast<QWidget*>(qt::Textseite(form->TabControl_Hilfe))
                                    : qt::Tabs(form->TabControl_Hilfe);
        fokus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), fokus);
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_FALSE(form->TabControl_Hilfe->Visible());
        EXPECT_EQ(QApplication::focusWidget(), Widget(form->BitBtn_Hilfe));
        EXPECT_EQ(form->BitBtn_Hilfe->Caption(), "Hilfe");
    }
}

// Screen readers count the five tabs and nothing else ("2 of 5"), and can choose one.
TEST_F(HilfeTest, ReiterleisteZaehltNurDieReiter) {
    Klick(Widget(form->BitBtn_Hilfe));
    QTabBar* tabs = qt::Tabs(form->TabControl_Hilfe);
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->role(), QAccessible::PageTabList);
    const std::vector<std::string>& namen = form->TabControl_Hilfe->Tabs();
    ASSERT_EQ(leiste->childCount(), static_cast<int>(namen.size()));
    WaehleReiter(1);
    tabs->setFocus();
    for (int i = 0; i < leiste->childCount(); ++i) {
        QAccessibleInterface* reiter = leiste->child(i);
        ASSERT_NE(reiter, nullptr);
        EXPECT_EQ(reiter->role(), QAccessible::PageTab);
        EXPECT_EQ(reiter->text(QAccessible::Name).toStdString(), namen[static_cast<std::size_t>(i)]);
        EXPECT_EQ(reiter->parent(), leiste);
        EXPECT_EQ(leiste->indexOfChild(reiter), i);
        EXPECT_EQ(reiter->state().selected, i == 1);
        EXPECT_EQ(reiter->state().focused, i == 1);
        EXPECT_EQ(leiste->childAt(reiter->rect().center().x(), reiter->rect().center().y()), reiter);
    }
    EXPECT_EQ(leiste->focusChild(), leiste->child(1));
    // Choosing a tab through the reader is the user's choice: the page follows.
    leiste->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(wechsel, 2);
    EXPECT_EQ(Seiten(), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(HilfeTest, SchliessenZeigtDasDiagrammOhneZeichnungen) {
    form->TrackBar_Last->SetPosition(18);
    form->TrackBar_Last->SetPosition(12);
    const std::vector<QString> felder = {
        Widget(form->LabeledEdit_R)->text(), Widget(form->LabeledEdit_U)->text(),
        Widget(form->LabeledEdit_I)->text(), Widget(form->LabeledEdit_P)->text(),
        Widget(form->LabeledEdit_MPP)->text()};
    Klick(Widget(form->BitBtn_Hilfe));
    // "Schaltplan" while the pages are open: no visible change until they close.
    Klick(Widget(form->BitBtn_Schaltplan));
    EXPECT_TRUE(form->Image_Plan->Visible());
    // The covered track bar keeps working from the keyboard; the drawing stays invisible.
    Widget(form->TrackBar_Last)->setFocus();
    QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Right);
    EXPECT_EQ(form->TrackBar_Last->Position(), 13);
    EXPECT_EQ(Widget(form->LabeledEdit_R)->text(), "0,62");

    Klick(Widget(form->BitBtn_Hilfe));
    Zeichne();
    EXPECT_EQ(Widget(form->LabeledEdit_R)->text(), "0,62");
    EXPECT_EQ(Widget(form->LabeledEdit_MPP)->text(), felder[4]);
    // Only the circuit picture differs from the clean diagram; no operating point is left.
    const QImage jetzt = Bild();
    const QRect bild = qt::AlsQRect(form->Image_Plan->BoundsRect());
    for (int y = 0; y < jetzt.height(); ++y)
        for (int x = 0; x < jetzt.width(); ++x)
            if (!bild.contains(x, y)) {
                ASSERT_EQ(jetzt.pixel(x, y), leer.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(Pixel(bild.left() + 30, bild.top() + 28), clBlack); // the loop's top left corner
}

TEST_F(HilfeTest, TrackBarBleibtUnterDenHilfeseitenInDerTabReihenfolge) {
    Klick(Widget(form->BitBtn_Hilfe));
    Widget(form->TabControl_Hilfe)->setFocus();
    ASSERT_TRUE(qt::Tabs(form->TabControl_Hilfe)->hasFocus());
    // From the tabs into the page of text, and on to the track bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qt::Textseite(form->TabControl_Hilfe));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(form->TrackBar_Last))
        << QApplication::focusWidget()->metaObject()->className();
    QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
    EXPECT_EQ(form->TrackBar_Last->Position(), 29);
    EXPECT_EQ(Widget(form->LabeledEdit_R)->text(), "330");
}

// The page of text of a tab as the view shows it, after choosing its tab.
QTextEdit* ZeigeSeite(TForm_Main& form, int reiter) {
    QTabBar* tabs = qt::Tabs(form.TabControl_Hilfe);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(reiter).center());
    QApplication::processEvents();
    return qt::Textseite(form.TabControl_Hilfe);
}

// A copy of a page laid out alike, in which only one fragment has ink: no other text, no table border
// (drawn without the palette's text colour, no bullet either).
std::unique_ptr<QTextDocument> NurDasStueck(const QTextDocument& doc, const QTextFragment& f) {
    std::unique_ptr<QTextDocument> kopie(doc.clone());
    kopie->setTextWidth(doc.textWidth());
    QTextCharFormat unsichtbar;
    unsichtbar.setForeground(Qt::transparent);
    QTextCursor alles(kopie.get());
    alles.select(QTextCursor::Document);
    alles.mergeCharFormat(unsichtbar);
    QTextCursor stueck(kopie.get());
    stueck.setPosition(f.position());
    stueck.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
    stueck.setCharFormat(f.charFormat());
    for (QTextFrame* rahmen : kopie->rootFrame()->childFrames())
        if (auto* tabelle = qobject_cast<QTextTable*>(rahmen)) {
            QTextTableFormat format = tabelle->format();
            format.setBorderBrush(Qt::transparent);
            tabelle->setFormat(format);
            for (int zeile = 0; zeile < tabelle->rows(); ++zeile)
                for (int spalte = 0; spalte < tabelle->columns(); ++spalte) {
                    QTextTableCell zelle = tabelle->cellAt(zeile, spalte);
                    QTextTableCellFormat rand = zelle.format().toTableCellFormat();
                    rand.setBorderBrush(Qt::transparent);
                    zelle.setFormat(rand);
                }
        }
    return kopie;
}

// Every sub- and superscript of the pages of text, as the view lays it out, is at least 9 pixels high
// from its topmost to its lowest inked row, and still lies below or above the text's base line.
TEST_F(HilfeTest, IndizesSindNeunPixelHoch) {
    constexpr int Mindesthoehe = 9;
    Klick(Widget(form->BitBtn_Hilfe));
    int tief = 0;
    for (const int reiter : {0, 1, 3, 4}) {
        SCOPED_TRACE("page " + std::to_string(reiter));
        QTextEdit* ansicht = ZeigeSeite(*form, reiter);
        ASSERT_TRUE(ansicht && ansicht->isVisible());
        const QTextDocument* doc = ansicht->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QTextCharFormat format = f.charFormat();
                const bool tiefgestellt = format.verticalAlignment() == QTextCharFormat::AlignSubScript ||
                                          format.baselineOffset() < 0;
                if (!tiefgestellt && format.verticalAlignment() == QTextCharFormat::AlignNormal &&
                    format.baselineOffset() == 0)
                    continue;
                const std::string text = f.text().toStdString();
                const std::unique_ptr<QTextDocument> kopie = NurDasStueck(*doc, f);
                ASSERT_EQ(kopie->size(), doc->size());
                QImage bild(kopie->size().toSize(), QImage::Format_RGB32);
                bild.fill(Qt::white);
                {
                    QPainter p(&bild);
                    p.setRenderHint(QPainter::TextAntialiasing);
                    // The lists' bullets take the palette's text colour.
                    QAbstractTextDocumentLayout::PaintContext ohneText;
                    ohneText.palette.setColor(QPalette::Text, Qt::transparent);
                    kopie->documentLayout()->draw(&p, ohneText);
                }
                const QPointF ecke = doc->documentLayout()->blockBoundingRect(b).topLeft();
                const int anfang = f.position() - b.position();
                const QTextLine zeile = b.layout()->lineForTextPosition(anfang);
                ASSERT_TRUE(zeile.isValid());
                const int grundlinie = static_cast<int>(std::lround(ecke.y() + zeile.y() + zeile.ascent()));
                int erste = -1, letzte = -1, mitTinte = 0;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        if (QColor(bild.pixel(x, y)).lightness() < 160) {
                            erste = erste < 0 ? y : erste;
                            letzte = y;
                            ++mitTinte;
                            break;
                        }
                ASSERT_GE(erste, 0) << text << ": no ink";
                EXPECT_EQ(letzte - erste + 1, mitTinte) << text << ": ink beyond the index";
                EXPECT_GE(letzte - erste + 1, Mindesthoehe) << text;
                if (tiefgestellt) {
                    EXPECT_GT(letzte, grundlinie) << text << ": not below the base line";
                    ++tief;
                } else {
                    EXPECT_LT(letzte, grundlinie) << text << ": not above the base line";
                }
            }
    }
    EXPECT_GT(tief, 10);
}

// A page longer than the help's area scrolls in its view, and the keys that move the caret take the
// view to its end, where a screen reader reads along.
TEST_F(HilfeTest, LangeSeitenRollenMitDenTasten) {
    Klick(Widget(form->BitBtn_Hilfe));
    int lang = 0;
    for (const int reiter : {0, 1, 3, 4}) {
        SCOPED_TRACE("page " + std::to_string(reiter));
        QTextEdit* ansicht = ZeigeSeite(*form, reiter);
        ASSERT_TRUE(ansicht && ansicht->isVisible());
        QScrollBar* leiste = ansicht->verticalScrollBar();
        EXPECT_EQ(leiste->value(), 0) << "each page opens at its top";
        if (ansicht->document()->size().height() <= ansicht->viewport()->height())
            continue;
        ++lang;
        EXPECT_GT(leiste->maximum(), 0);
        EXPECT_TRUE(leiste->isVisible());
        EXPECT_EQ(leiste->focusPolicy(), Qt::NoFocus) << "the page, not its scroll bar, is the stop";
        ansicht->setFocus();
        // Down, line by line, until the caret stands on the last line.
        for (int vorher = -1; ansicht->textCursor().position() != vorher;) {
            vorher = ansicht->textCursor().position();
            QTest::keyClick(ansicht, Qt::Key_Down);
        }
        // The caret's line in view; at most the page's margin below it is not.
        const int rand = static_cast<int>(ansicht->document()->documentMargin());
        EXPECT_GE(leiste->value(), leiste->maximum() - rand);
        EXPECT_TRUE(ansicht->viewport()->rect().contains(ansicht->cursorRect()));
        QTest::keyClick(ansicht, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_LE(leiste->value(), rand);
        EXPECT_TRUE(ansicht->viewport()->rect().contains(ansicht->cursorRect()));
    }
    EXPECT_GT(lang, 0) << "no page is longer than the area: this test tries nothing";
}

double Zahl(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

// A number as the help writes it: decimal comma, no trailing zeros.
std::string Komma(double x, int stellen) {
    return text::ZahlText(x, stellen, ",");
}

// How many decimals a field's text shows.
int Nachkommastellen(const std::string& t) {
    const std::size_t komma = t.find(',');
    return komma == std::string::npos ? 0 : static_cast<int>(t.size() - komma - 1);
}

// The numbers and facts the pages state, read from their words and held against the program: a change
// of either shows here.
TEST_F(HilfeTest, SeitenNennenDieZahlenDesProgramms) {
    std::map<std::string, std::string> seiten;
    for (const Hilfeseite& s : LeseHilfe(Hilfequelle(), "1"))
        seiten[s.titel] = s.text;
    const auto& stufen = solar::Beleuchtungsstufen;
    const auto& lasten = solar::RLastTabelle;
    const std::map<std::string, int> woerter = {{"nächste", 1}, {"übernächste", 2}, {"zwei", 2}, {"drei", 3}};
    // The track bar's positions where the power field, rounded, is the level's MPP power.
    auto mppLasten = [&](std::size_t stufe) {
        std::vector<double> r;
        const solar::Zellzustand z = solar::ZustandDerStufe(static_cast<int>(stufe));
        for (const double R : lasten)
            if (solar::IstMpp(solar::BerechneArbeitspunkt(z, R), z))
                r.push_back(R);
        return r;
    };
    struct Aussage {
        const char* seite;
        const char* muster;
        std::function<void(const std::smatch&)> pruefe;
    };
    const Aussage aussagen[] = {
        {"Generatortyp", R"(UT = (\d+,\d+) V ist die Spannungsskala des Modells)",
         [](const std::smatch& m) { EXPECT_EQ(Zahl(m[1]), solar::UT.ZuDouble()); }},
        // kT/e at 25 °C, from the SI's exact constants; the scale over it is the ideality factor.
        {"Generatortyp",
         R"(etwa (\d+) mV\. Die (\d+,\d+) V entsprechen einem Idealitätsfaktor von etwa (\d+,\d+)\.)",
         [](const std::smatch& m) {
             const double thermisch = 1.380649e-23 * 298.15 / 1.602176634e-19;
             EXPECT_EQ(Zahl(m[1]), std::round(thermisch * 1000));
             EXPECT_EQ(Zahl(m[2]), solar::UT.ZuDouble());
             EXPECT_EQ(Zahl(m[3]), std::round(solar::UT.ZuDouble() / (Zahl(m[1]) / 1000) * 10) / 10);
         }},
        {"Generatortyp", R"((\d+,\d+) nA \(Stufe (\d)\) bis (\d+,\d+) µA \(Stufe (\d)\))",
         [&](const std::smatch& m) {
             std::vector<double> I0;
             for (std::size_t i = 0; i < stufen.size(); ++i)
                 I0.push_back(solar::ZustandDerStufe(static_cast<int>(i)).I0);
             const auto [klein, gross] = std::minmax_element(I0.begin(), I0.end());
             EXPECT_EQ(std::stoi(m[2]), klein - I0.begin() + 1);
             EXPECT_EQ(std::stoi(m[4]), gross - I0.begin() + 1);
             EXPECT_EQ(m[1].str(), Komma(*klein * 1e9, 1));
             EXPECT_EQ(m[3].str(), Komma(*gross * 1e6, 1));
         }},
        {"Generatortyp", R"(Stufe (\d) ist die hellste\.)",
         [&](const std::smatch& m) {
             const auto hell = std::max_element(stufen.begin(), stufen.end(),
                                                [](const auto& a, const auto& b) { return a.Ik < b.Ik; });
             EXPECT_EQ(std::stoi(m[1]), hell - stufen.begin() + 1);
         }},
        {"Daten",
         R"(Jede Last ab (\d+) Ω gilt als Leerlauf, ob eingetippt oder am rechten Ende des Schiebers)",
         [&](const std::smatch& m) {
             const double R = Zahl(m[1]);
             const solar::Zellzustand z = solar::ZustandDerStufe(0);
             EXPECT_EQ(solar::BerechneArbeitspunkt(z, R).Bereich, solar::Lastbereich::Leerlauf);
             EXPECT_NE(solar::BerechneArbeitspunkt(z, std::nextafter(R, 0.0)).Bereich,
                       solar::Lastbereich::Leerlauf);
             EXPECT_EQ(lasten.back(), R);
         }},
        {"Daten",
         R"(U, I und P auf (\w+) Nachkommastellen, R am Schieber auf (\w+), eine eingetippte Last auf (\w+)\.)",
         [&](const std::smatch& m) {
             const text::Punktwerte p{1.23456, 1.23456, 1.23456, 1.23456, false};
             const text::Feldtexte schieber = text::TexteSchieber(p, ",");
             const text::Feldtexte getippt = text::TexteEingabe(p, "1,23456", ",");
             for (const std::string& t : {schieber.U, schieber.I, schieber.P, getippt.U})
                 EXPECT_EQ(Nachkommastellen(t), woerter.at(m[1])) << t;
             EXPECT_EQ(Nachkommastellen(schieber.R), woerter.at(m[2]));
             EXPECT_EQ(Nachkommastellen(getippt.R), woerter.at(m[3]));
         }},
        {"Daten", R"(Nullen am Ende entfallen: (\d+,\d+) statt (\d+,\d+)\.)",
         [](const std::smatch& m) { EXPECT_EQ(Komma(Zahl(m[2]), 2), m[1].str()); }},
        {"Diagramm", R"(Gitterlinien im Abstand von (\d+,\d+) A bzw\. (\d+,\d+) V)",
         [this](const std::smatch& m) {
             EXPECT_EQ(Zahl(m[1]), form->Koordinatensystem->xGridScale());
             EXPECT_EQ(Zahl(m[2]), form->Koordinatensystem->yGridScale());
         }},
        {"Diagramm", R"(Die (\d+) Lasten des Schiebers)",
         [&](const std::smatch& m) {
             EXPECT_EQ(std::stoul(m[1]), lasten.size());
             EXPECT_EQ(form->TrackBar_Last->Max() - form->TrackBar_Last->Min() + 1, std::stoi(m[1]));
         }},
        {"Diagramm",
         R"((\d+) Ω, (\d+,\d+) bis (\d+,\d+) Ω in feinen Schritten um den Punkt größter Leistung der Stufen (\d) bis (\d), dann (\d+) bis (\d+) Ω und (\d+) Ω für unendlich)",
         [&](const std::smatch& m) {
             // The loads in three runs: the short circuit, those below 1 ohm, those up to the open circuit.
             std::vector<double> fein, grob;
             for (std::size_t i = 1; i + 1 < lasten.size(); ++i)
                 (lasten[i] < 1 ? fein : grob).push_back(lasten[i]);
             ASSERT_FALSE(fein.empty() || grob.empty());
             EXPECT_EQ(lasten.front(), Zahl(m[1]));
             EXPECT_EQ(fein.front(), Zahl(m[2]));
             EXPECT_EQ(fein.back(), Zahl(m[3]));
             EXPECT_EQ(grob.front(), Zahl(m[6]));
             EXPECT_EQ(grob.back(), Zahl(m[7]));
             EXPECT_EQ(lasten.back(), Zahl(m[8]));
             auto groessterSchritt = [](const std::vector<double>& v) {
                 double s = 0;
                 for (std::size_t i = 1; i < v.size(); ++i)
                     s = std::max(s, v[i] - v[i - 1]);
                 return s;
             };
             EXPECT_LT(groessterSchritt(fein), grob[1] - grob[0]) << "the fine steps are not finer";
             // Exactly the levels named reach their maximum power among the fine loads.
             for (std::size_t i = 0; i < stufen.size(); ++i) {
                 const std::vector<double> mpp = mppLasten(i);
                 ASSERT_FALSE(mpp.empty()) << "level " << i + 1 << " never fills the MPP field";
                 const bool genannt =
                     static_cast<int>(i + 1) >= std::stoi(m[4]) && static_cast<int>(i + 1) <= std::stoi(m[5]);
                 for (const double R : mpp)
                     EXPECT_EQ(R >= fein.front() && R <= fein.back(), genannt)
                         << "level " << i + 1 << ", " << R;
             }
         }},
        {"Programm", R"(die Pfeiltasten wählen die (\S+) Last, die Bild-Tasten die (\S+),)",
         [&](const std::smatch& m) {
             EXPECT_EQ(woerter.at(m[1]), 1);
             EXPECT_EQ(woerter.at(m[2]), form->TrackBar_Last->PageSize());
         }},
    };
    for (const Aussage& a : aussagen) {
        SCOPED_TRACE(a.muster);
        ASSERT_EQ(seiten.count(a.seite), 1u) << a.seite;
        std::smatch m;
        const std::string& text = seiten[a.seite];
        ASSERT_TRUE(std::regex_search(text, m, std::regex(a.muster))) << text;
        a.pruefe(m);
    }
}

// Where the help says a negative load has no point: the program finds none, yet the model's
// characteristic meets its line outside the generator's quadrant, below U = 0 and above U = UL.
TEST_F(HilfeTest, NegativeLastTrifftDieKennlinieAusserhalbDesGenerators) {
    const std::string daten = [] {
        for (const Hilfeseite& s : LeseHilfe(Hilfequelle(), "1"))
            if (s.titel == "Daten")
                return s.text;
        return std::string();
    }();
    ASSERT_NE(daten.find("bei U < 0 (und bei U > UL), wo die Zelle Leistung aufnimmt"), std::string::npos)
        << daten;
    for (std::size_t i = 0; i < solar::Beleuchtungsstufen.size(); ++i)
        for (const double R : {-0.1, -1.0, -100.0}) {
            SCOPED_TRACE("level " + std::to_string(i + 1) + ", " + std::to_string(R) + " Ohm");
            const solar::Zellzustand z = solar::ZustandDerStufe(static_cast<int>(i));
            EXPECT_EQ(solar::BerechneArbeitspunkt(z, R).Bereich, solar::Lastbereich::Negativ);
            // The model's current minus the load's, U / R: a root on each side of the quadrant.
            auto f = [&](double U) { return z.Ik - z.I0 * std::expm1(U / solar::UT.ZuDouble()) - U / R; };
            EXPECT_GT(f(0), 0);
            EXPECT_GT(f(z.UL), 0);
            EXPECT_LT(f(-1000), 0) << "no crossing below U = 0";
            EXPECT_LT(f(z.UL + 1), 0) << "no crossing above U = UL";
        }
}

} // namespace
