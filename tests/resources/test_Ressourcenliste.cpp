// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// What the window expects to find under the resource root.
TEST(Ressourcenliste, ListsExactlyThePicturesAndTheIconAtTheRoot) {
    QFile datei(Bilddatei::Pfad(QStringLiteral("resources.qrc")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    QStringList dateien;
    QStringList praefixe;
    // atEnd() also turns true after a parse error, so malformed XML ends the loop early with
    // partial lists.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource"))
            praefixe << xml.attributes().value(QLatin1String("prefix")).toString();
        else if (xml.name() == QLatin1String("file"))
            dateien << xml.readElementText();
    }
    // Must come before the comparisons, as a list cut short by an error would otherwise look like
    // missing entries.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // One entry is added per qresource element, so a second block fails even if it repeats the
    // prefix "/".
    EXPECT_EQ(praefixe, QStringList{QStringLiteral("/")});
    const QStringList erwartet = {QStringLiteral("schaltplan_solarzelle.xpm"),
                                  QStringLiteral("schaltplan_generator.xpm"),
                                  QStringLiteral("solarzelle.xpm")};
    // The comparison covers order and duplicates as well as names.
    EXPECT_EQ(dateien, erwartet);
    for (const QString& name : dateien)
        EXPECT_FALSE(QImage(Bilddatei::Pfad(name)).isNull()) << name.toStdString() << " cannot be read";
}

} // namespace
