// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBackend.h"
#include "Start.h"
#include "TAnwendung.h"

#include <QApplication>

namespace platform {

int Starte(int argc, char** argv, const Programm& programm) {
    // Whole-number scale factors keep the diagram's pixels crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication anwendung(argc, argv);
    qt::Installiere();
    QApplication::setApplicationVersion(QString::fromStdString(programm.version));
    // So that a Wayland desktop matches the window with its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLAR_APP_ID));
    TAnwendung::SetTitle(programm.titel);
    std::unique_ptr<TForm> hauptfenster = programm.hauptfenster();
    hauptfenster->Show();
    const int code = anwendung.exec();
    hauptfenster.reset();
    Install(nullptr);
    return code;
}

} // namespace platform
