#include "Bilddatei.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::map<std::string, std::string> LeseEintrag(QStringList& gruppen) {
    std::map<std::string, std::string> werte;
    QFile datei(Bilddatei::Pfad(QStringLiteral("solarzelle.desktop")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return werte;
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine();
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
    EXPECT_EQ(gruppen, QStringList{QStringLiteral("[Desktop Entry]")});
    const std::map<std::string, std::string> erwartet = {
        {"Type", "Application"}, {"Name", "Kennlinien einer Solarzelle"},
        {"Exec", "solarzelle"},  {"Icon", "solarzelle"},
        {"Terminal", "false"},   {"Categories", "Education;Science;Physics;"},
    };
    for (const auto& [schluessel, wert] : erwartet) {
        const auto it = werte.find(schluessel);
        ASSERT_NE(it, werte.end()) << schluessel << " missing";
        EXPECT_EQ(it->second, wert) << schluessel;
    }
    const auto kommentar = werte.find("Comment");
    ASSERT_NE(kommentar, werte.end());
    EXPECT_FALSE(kommentar->second.empty());
}

} // namespace
