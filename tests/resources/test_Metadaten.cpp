// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The AppStream metadata as the build fills it in: each element's texts by language ("" untranslated),
// and its attribute "type".
struct Element {
    // The text stays empty for the container elements that LeseMetadaten steps into.
    QString name, sprache, typ, text;
};

// Returns the elements in document order. A file that cannot be opened gives an empty list.
std::vector<Element> LeseMetadaten() {
    std::vector<Element> elemente;
    QFile datei(QStringLiteral(SOLAR_METAINFO));
    if (!datei.open(QIODevice::ReadOnly))
        return elemente;
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        Element e;
        // Name and attributes must be taken before the text, since reading the text moves the
        // reader on to the closing tag.
        e.name = xml.name().toString();
        e.sprache = xml.attributes().value(QLatin1String("xml:lang")).toString();
        e.typ = xml.attributes().value(QLatin1String("type")).toString();
        // Reading a container's text would swallow its children, and they would never become
        // entries of their own. A new element with children worth testing therefore has to join
        // this list. For the others, text inside nested markup is included and line breaks shrink
        // to single spaces.
        if (e.name != QLatin1String("component") && e.name != QLatin1String("description") &&
            e.name != QLatin1String("screenshots") && e.name != QLatin1String("screenshot") &&
            e.name != QLatin1String("releases") && e.name != QLatin1String("release") &&
            e.name != QLatin1String("categories") && e.name != QLatin1String("keywords") &&
            e.name != QLatin1String("provides") && e.name != QLatin1String("ul"))
            e.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        elemente.push_back(e);
    }
    // Malformed XML also ends the loop, so without this check a truncated list would look
    // complete. The elements read so far are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elemente;
}

// The language must match exactly: without sprache only untranslated elements are found, never
// translated ones as a fallback.
QStringList Texte(const std::vector<Element>& elemente, const QString& name, const QString& sprache = {}) {
    QStringList texte;
    for (const Element& e : elemente)
        if (e.name == name && e.sprache == sprache)
            texte << e.text;
    return texte;
}

TEST(Metadaten, NameTheDesktopEntryAndTheIconByTheSameId) {
    const auto elemente = LeseMetadaten();
    ASSERT_FALSE(elemente.empty()) << SOLAR_METAINFO;
    // Comparing whole lists also fails on a second id, not just on a wrong one.
    EXPECT_EQ(Texte(elemente, QStringLiteral("id")), QStringList{QStringLiteral(SOLAR_APP_ID)});
    EXPECT_EQ(Texte(elemente, QStringLiteral("launchable")),
              QStringList{QStringLiteral(SOLAR_APP_ID ".desktop")});
    EXPECT_TRUE(QFileInfo::exists(Bilddatei::Pfad(QStringLiteral(SOLAR_APP_ID ".desktop"))));
    EXPECT_EQ(Texte(elemente, QStringLiteral("icon")), QStringList{QStringLiteral(SOLAR_APP_ID)});
    EXPECT_EQ(QFileInfo(QStringLiteral(SOLAR_METAINFO)).fileName(),
              QStringLiteral(SOLAR_APP_ID ".metainfo.xml"));
}

// Software centres show the text of the user's language, the untranslated one where there is none. The
// name is the German title of the window, translated into English; every other text is English,
// translated into German.
TEST(Metadaten, SpeakGermanAndEnglish) {
    struct Uebersetzung {
        const char* element;
        const char* sprache;
    };
    const auto elemente = LeseMetadaten();
    for (const Uebersetzung& u :
         {Uebersetzung{"name", "en"}, Uebersetzung{"summary", "de"}, Uebersetzung{"p", "de"},
          Uebersetzung{"li", "de"}, Uebersetzung{"caption", "de"}, Uebersetzung{"keyword", "de"}}) {
        const QString element = QString::fromLatin1(u.element);
        const QStringList ohne = Texte(elemente, element);
        const QStringList uebersetzt = Texte(elemente, element, QString::fromLatin1(u.sprache));
        EXPECT_FALSE(ohne.isEmpty()) << u.element;
        // Only the numbers are compared. Two translations of one paragraph and none of another
        // would still pass.
        EXPECT_EQ(uebersetzt.size(), ohne.size())
            << u.element << ": one text in " << u.sprache << " for each";
        for (const QString& text : ohne + uebersetzt)
            EXPECT_FALSE(text.isEmpty()) << u.element;
    }
}

TEST(Metadaten, ShowTheScreenshotsOfTheDocs) {
    const auto elemente = LeseMetadaten();
    const QStringList bilder = Texte(elemente, QStringLiteral("image"));
    // Without an image the loop below would check nothing and pass.
    ASSERT_FALSE(bilder.isEmpty());
    for (const QString& adresse : bilder) {
        EXPECT_TRUE(adresse.startsWith(QLatin1String("https://"))) << adresse.toStdString();
        // Only the part after the last slash counts, so "a/b/bild.png" is looked up as "bild.png"
        // in the docs directory.
        const QString datei =
            QStringLiteral(SOLAR_DOCS_DIR) + QLatin1Char('/') + adresse.section(QLatin1Char('/'), -1);
        // The file is decoded, so one that exists but holds no readable picture fails too.
        EXPECT_FALSE(QImage(datei).isNull()) << adresse.toStdString() << " is no picture in docs/";
    }
}

TEST(Metadaten, FileTheProgramUnderEducationAndScience) {
    const auto elemente = LeseMetadaten();
    // The comparison includes the order: the same two categories swapped would fail.
    EXPECT_EQ(Texte(elemente, QStringLiteral("category")),
              (QStringList{QStringLiteral("Education"), QStringLiteral("Science")}));
}

} // namespace
