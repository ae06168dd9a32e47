// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <map>

// Builds paths below a directory fixed at compile time and keeps decoded images, failed ones
// included, in a static map for later calls.
QString Bilddatei::Pfad(const QString& name) {
    return QStringLiteral(SOLAR_RESOURCES_DIR) + QLatin1Char('/') + name;
}

const QImage& Bilddatei::Laden(const QString& name) {
    static std::map<QString, QImage> geladen;
    auto it = geladen.find(name);
    if (it == geladen.end())
        it = geladen.emplace(name, QImage(Pfad(name)).convertToFormat(QImage::Format_ARGB32)).first;
    return it->second;
}
