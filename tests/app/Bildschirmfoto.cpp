// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the screenshots under docs/: the window at start, after a few load changes, with the
// circuit picture, and with each help page.
#include "QtBackend.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

namespace qt = platform::qt;
using platform::qt::Widget;

namespace {

void Speichere(TForm_Main& form, const QDir& ziel, const char* name) {
    QApplication::processEvents();
    form.Panel_Graph->Update();
    Widget(&form)->grab().save(ziel.filePath(QString::fromLatin1(name)));
}

} // namespace

int main(int argc, char** argv) {
    // The screenshots show the comma of a German user's environment.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication anwendung(argc, argv);
    qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TForm_Main form;
    form.Show();
    QApplication::processEvents();
    Speichere(form, ziel, "fenster_start.png");

    for (int taste = 0; taste < 18; ++taste)
        QTest::keyClick(Widget(form.TrackBar_Last), Qt::Key_Left);
    form.TrackBar_Last->SetPosition(18);
    Widget(form.LabeledEdit_R)->setText(QStringLiteral("2"));
    QTest::mouseDClick(Widget(form.LabeledEdit_R), Qt::LeftButton);
    form.TrackBar_Last->SetPosition(11);
    Speichere(form, ziel, "fenster.png");

    QTest::mouseClick(Widget(form.BitBtn_Schaltplan), Qt::LeftButton);
    Speichere(form, ziel, "fenster_schaltplan.png");

    QTest::mouseClick(Widget(form.BitBtn_Hilfe), Qt::LeftButton);
    // One screenshot per help page, named after its tab.
    QTabBar* tabs = qt::Tabs(form.TabControl_Hilfe);
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        form.TabControl_Hilfe->Update();
        const QString name = QStringLiteral("hilfe_") + tabs->tabText(i).toLower() + QStringLiteral(".png");
        Speichere(form, ziel, name.toUtf8().constData());
    }
    return 0;
}
