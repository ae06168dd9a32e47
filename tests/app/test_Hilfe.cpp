// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterprobe.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QPainter>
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
#include <memory>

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

} // namespace
