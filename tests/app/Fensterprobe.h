// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window shown offscreen and painted once, as the user first sees it, with the helpers the
// window tests share.

#include "QtBackend.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qt = platform::qt;
using platform::qt::Widget;

// The window is made only when a test asks for it, after it has prepared what the window reads as it
// starts (the environment's locale, the error display).
class FensterprobeBeiBedarf : public ::testing::Test {
protected:
    void TearDown() override { TAnwendung::SetFehleranzeige({}); }

    // A new window, shown, active and painted; one made before is closed first.
    void Oeffne() {
        form.reset();
        form = std::make_unique<TForm_Main>();
        form->Show();
        Widget(form.get())->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(form.get())));
        Zeichne();
        leer = Bild();
    }

    // Serves the pending repaints of the diagram panel.
    void Zeichne() {
        QApplication::processEvents();
        form->Panel_Graph->Update();
    }
    QImage Bild() const { return qt::AlsQImage(form->Panel_Graph->Image()); }
    // A pixel of the diagram panel.
    TColor Pixel(int x, int y) const { return form->Panel_Graph->Pixel(x, y); }
    void Tippe(const QString& text) {
        Widget(form->LabeledEdit_R)->setText(text);
        QTest::mouseDClick(Widget(form->LabeledEdit_R), Qt::LeftButton);
    }
    // The data fields R, U, I, P.
    std::vector<QString> Felder() const {
        return {Widget(form->LabeledEdit_R)->text(), Widget(form->LabeledEdit_U)->text(),
                Widget(form->LabeledEdit_I)->text(), Widget(form->LabeledEdit_P)->text()};
    }

    // The tab stops in the order of the layout, with the radio group's stop on the level's button;
    // while the help is open, its tabs come first, then the page where it is text.
    std::vector<QWidget*> Tabulatorkette(int stufe) const {
        std::vector<QWidget*> kette = {
            Widget(form->TrackBar_Last),   qt::Item(form->RadioGroup_Beleuchtung, stufe),
            Widget(form->LabeledEdit_UL),  Widget(form->LabeledEdit_Ik),
            Widget(form->LabeledEdit_MPP), Widget(form->BitBtn_Beenden),
            Widget(form->BitBtn_Neu),      Widget(form->BitBtn_Schaltplan),
            Widget(form->LabeledEdit_U),   Widget(form->LabeledEdit_I),
            Widget(form->LabeledEdit_P),   Widget(form->LabeledEdit_R),
            Widget(form->BitBtn_Hilfe),
        };
        if (form->TabControl_Hilfe->Visible()) {
            QWidget* seite = qt::Textseite(form->TabControl_Hilfe);
            if (seite && seite->isVisible())
                kette.insert(kette.begin(), seite);
            kette.insert(kette.begin(), qt::Tabs(form->TabControl_Hilfe));
        }
        return kette;
    }

    std::unique_ptr<TForm_Main> form;
    QImage leer; // the diagram panel right after start
};

// The window as the user first sees it, made before every test.
class Fensterprobe : public FensterprobeBeiBedarf {
protected:
    void SetUp() override { Oeffne(); }
};
