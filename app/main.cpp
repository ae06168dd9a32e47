#include "TAnwendung.h"
#include "Unit_Main.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Whole-number scale factors keep the diagram's pixels crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication anwendung(argc, argv);
    TAnwendung::RegistriereSchriftersatz();
    QApplication::setApplicationVersion(QStringLiteral(SOLAR_VERSION));
    TAnwendung::SetTitle(QStringLiteral("Kennlinien einer Solarzelle"));
    TForm_Main Form_Main;
    Form_Main.show();
    return anwendung.exec();
}
