// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help pages of resources/Hilfe.txt at build time, each as a PNG of the help's page area with
// a transparent background, so the window shows them on its own tab face. Qt's rich text lays out the
// same HTML the browser shows. A page taller than the area is drawn as far as the area reaches: the
// window's view of the text over it scrolls.
//
// zeichne_hilfeseiten QUELLE VERSION ZIELORDNER BREITE HOEHE

#include "Hilfe.h"
#include "QtHilfeseite.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: zeichne_hilfeseiten QUELLE VERSION ZIELORDNER BREITE HOEHE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray quelle = datei.readAll();
    const QString ziel = QString::fromLocal8Bit(argv[3]);
    const int breite = std::atoi(argv[4]);
    const int hoehe = std::atoi(argv[5]);
    try {
        for (const Hilfeseite& s : LeseHilfe(std::string_view(quelle.constData(), quelle.size()), argv[2])) {
            QTextDocument doc;
            platform::qt::SetzeHilfeseite(doc, QString::fromStdString(s.html));
            doc.setTextWidth(breite);
            QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            {
                QPainter p(&bild);
                p.setRenderHint(QPainter::TextAntialiasing);
                doc.drawContents(&p, QRectF(0, 0, breite, hoehe));
            }
            const QString name = ziel + "/hilfe_" + QString::fromStdString(s.titel).toLower() + ".png";
            if (!bild.convertToFormat(QImage::Format_ARGB32).save(name, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
