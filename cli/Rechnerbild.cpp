// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechnerbild.h"

#include "Backend.h"
#include "Dateiersatz.h"
#include "Fensterbild.h"
#include "Kanal.h"
#include "Kennlinienbild.h"
#include "QtBackend.h"
#include "TAnwendung.h"
#include "Vektorbild.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solar {

namespace {

// Standard output takes the file as it is; returns the reason where it fails, "" when it knows none.
std::optional<std::string> InDieAusgabe(std::ostream* aus, std::string_view inhalt) {
    if (aus == nullptr)
        return std::string();
    aus->write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus->flush();
    if (*aus)
        return std::nullopt;
    const auto* kanal = dynamic_cast<const Kanal*>(aus->rdbuf());
    return kanal != nullptr && kanal->Fehlernummer() != 0 ? std::string(std::strerror(kanal->Fehlernummer()))
                                                          : std::string();
}

} // namespace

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
    // Every file is made before the first is written, each whole in memory.
    std::vector<std::pair<std::string, std::string>> dateien;
    if (!auftrag.datei.empty()) {
        // The window's panel is enlarged pixel by pixel; the characteristic is drawn at its size.
        const bool fenster = auftrag.art == Bildart::Fenster;
        const TBild bild =
            fenster ? FensterBild(auftrag, [] { QApplication::processEvents(); }) : KennlinienBild(auftrag);
        dateien.emplace_back(
            auftrag.datei, PngDatei(bild, fenster ? auftrag.massstab : 1, BildschirmDpi * auftrag.massstab));
    }
    if (!auftrag.svg.empty())
        dateien.emplace_back(auftrag.svg, SvgDatei(auftrag));
    if (!auftrag.pdf.empty())
        dateien.emplace_back(auftrag.pdf, PdfDatei(auftrag));
    if (anwendung) {
        platform::Install(nullptr);
        anwendung.reset();
    }
    // Each file that fails is named, with its reason where the system gives one.
    std::string meldung;
    const auto fehler = [&](std::string_view was, std::string_view grund) {
        meldung.append(meldung.empty() ? "" : "; ").append(was);
        if (!grund.empty())
            meldung.append(": ").append(grund);
    };
    for (const auto& [datei, inhalt] : dateien) {
        if (datei == "-") {
            if (const std::optional<std::string> grund = InDieAusgabe(auftrag.aus, inhalt))
                fehler("das Bild lässt sich nicht in die Standardausgabe schreiben", *grund);
        } else if (const std::string grund = ErsetzeDatei(datei, inhalt); !grund.empty()) {
            fehler(std::string("das Bild \"").append(datei).append("\" lässt sich nicht schreiben"), grund);
        }
    }
    return meldung;
}

} // namespace solar
