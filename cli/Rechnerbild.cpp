// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechnerbild.h"

#include "Backend.h"
#include "Dateiersatz.h"
#include "Fensterbild.h"
#include "Kennlinienbild.h"
#include "QtBackend.h"
#include "TAnwendung.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace solar {

std::string MaleBild(const Bildauftrag& auftrag) {
    // Lives for this call only: an application object left to the exit handlers outlives Qt's own state.
    std::unique_ptr<QApplication> anwendung;
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error is the calculator's: Qt's notes about the missing session (no runtime folder,
        // no display) are of no use there; only its errors go through.
        qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
            if (art == QtCriticalMsg || art == QtFatalMsg)
                std::fprintf(stderr, "solarzelle-cli: %s\n", qPrintable(text));
        });
        static int argc = 1;
        static char name[] = "solarzelle-cli";
        static char* argv[] = {name, nullptr};
        anwendung = std::make_unique<QApplication>(argc, argv);
        platform::qt::Installiere();
        TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    }
    // The window's panel is enlarged pixel by pixel; the characteristic is drawn at its size.
    const bool fenster = auftrag.art == Bildart::Fenster;
    const TBild bild =
        fenster ? FensterBild(auftrag, [] { QApplication::processEvents(); }) : KennlinienBild(auftrag);
    const std::string datei =
        PngDatei(bild, fenster ? auftrag.massstab : 1, BildschirmDpi * auftrag.massstab);
    if (anwendung) {
        platform::Install(nullptr);
        anwendung.reset();
    }
    if (const std::string grund = ErsetzeDatei(auftrag.datei, datei); !grund.empty())
        return "das Bild \"" + auftrag.datei + "\" lässt sich nicht schreiben: " + grund;
    return {};
}

} // namespace solar
