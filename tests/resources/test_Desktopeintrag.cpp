// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The entry is named after the AppStream id, as its launchable says.
const QString eintrag = QStringLiteral(SOLAR_APP_ID ".desktop");

// Appends the group headers to gruppen and returns the keys of all groups in one flat map, where a
// repeated key keeps its last value. A file that cannot be opened gives an empty map, which the
// callers notice by the missing keys.
std::map<std::string, std::string> LeseEintrag(QStringList& gruppen) {
    std::map<std::string, std::string> werte;
    QFile datei(Bilddatei::Pfad(eintrag));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return werte;
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine();
        // A key line is split at its first equals sign, so "Name=A=B" gives the value "A=B". Lines
        // without one, with nothing before it or starting with # are dropped.
        if (zeile.startsWith(QLatin1Char('[')))
            gruppen << zeile;
        else if (const auto gleich = zeile.indexOf(QLatin1Char('=')); gleich > 0 && !zeile.startsWith('#'))
            werte[zeile.left(gleich).toStdString()] = zeile.mid(gleich + 1).toStdString();
    }
    return werte;
}

TEST(Desktopeintrag, StartsTheProgramWithItsNameAndIcon) {
    QStringList gruppen;
    const auto werte = LeseEintrag(gruppen);
    // A single group also means that no key of another group can have replaced one of the values
    // below.
    EXPECT_EQ(gruppen, QStringList{QStringLiteral("[Desktop Entry]")});
    const std::map<std::string, std::string> erwartet = {
        {"Type", "Application"}, {"Name", "Kennlinien einer Solarzelle"},
        {"Exec", "solarzelle"},  {"Icon", SOLAR_APP_ID},
        {"Terminal", "false"},   {"Categories", "Education;Physics;"},
    };
    for (const auto& [schluessel, wert] : erwartet) {
        const auto it = werte.find(schluessel);
        // Must stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(it, werte.end()) << schluessel << " missing";
        EXPECT_EQ(it->second, wert) << schluessel;
    }
    for (const char* text : {"Comment", "Comment[en]"}) {
        const auto it = werte.find(text);
        ASSERT_NE(it, werte.end()) << text << " missing";
        EXPECT_FALSE(it->second.empty()) << text;
    }
}

// Menus file an entry under each main category it names; more than one puts it into several menus.
TEST(Desktopeintrag, NamesExactlyOneMainCategory) {
    const QStringList hauptkategorien = {
        QStringLiteral("AudioVideo"),  QStringLiteral("Audio"),     QStringLiteral("Video"),
        QStringLiteral("Development"), QStringLiteral("Education"), QStringLiteral("Game"),
        QStringLiteral("Graphics"),    QStringLiteral("Network"),   QStringLiteral("Office"),
        QStringLiteral("Science"),     QStringLiteral("Settings"),  QStringLiteral("System"),
        QStringLiteral("Utility"),
    };
    QStringList gruppen;
    const auto werte = LeseEintrag(gruppen);
    const auto it = werte.find("Categories");
    ASSERT_NE(it, werte.end());
    QStringList gefunden;
    // "Education;Physics;" splits into Education, Physics and an empty last piece. Only the first
    // is in the list, so the count is 1.
    for (const QString& kategorie : QString::fromStdString(it->second).split(QLatin1Char(';')))
        if (hauptkategorien.contains(kategorie))
            gefunden << kategorie;
    EXPECT_EQ(gefunden.size(), 1) << gefunden.join(QLatin1Char(' ')).toStdString();
}

} // namespace
