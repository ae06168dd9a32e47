// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's figures: the same pixels as the window's panel.

#include "QtBackend.h"
#include "Rechner.h"
#include "Rechnerbild.h"
#include "TAnwendung.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares two pictures pixel by pixel; names the first difference.
testing::AssertionResult GleichePixel(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull())
        return testing::AssertionFailure() << "a picture is missing";
    if (a.size() != b.size())
        return testing::AssertionFailure()
               << "sizes " << a.width() << "x" << a.height() << " and " << b.width() << "x" << b.height();
    int verschieden = 0;
    QString erste;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && verschieden++ == 0)
                erste = QStringLiteral("(%1, %2): %3 against %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16)
                            .arg(b.pixel(x, y), 8, 16);
    if (verschieden > 0)
        return testing::AssertionFailure()
               << verschieden << " pixels differ, first at " << erste.toStdString();
    return testing::AssertionSuccess();
}

class RechnerBild : public testing::Test {
protected:
    std::string Pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    // The calculator's entry point with the figure maker; returns the status.
    int Rechne(const std::vector<std::string>& argumente) {
        std::istringstream ein;
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status = solar::FuehreRechnerAus(argumente, ein, aus, fehler, ".", solar::MaleBild);
        EXPECT_EQ(fehler.str(), "");
        return status;
    }
    QImage Lade(const std::string& pfad) const {
        return QImage(QString::fromStdString(pfad)).convertToFormat(QImage::Format_ARGB32);
    }
    QTemporaryDir dir;
};

TEST_F(RechnerBild, SchieberVon30Bis18WieDasFenster) {
    // The program itself, as the worksheet's author runs it; the window test wrote its panel after
    // the same sweep by keyboard.
    const QString ziel = QString::fromStdString(Pfad("schieber.png"));
    QProcess p;
    p.start(QStringLiteral(SOLARZELLE_CLI), {"--level", "1", "--sweep", "30-18", "--png", ziel});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), "");
    EXPECT_EQ(p.readAllStandardOutput().count('\n'), 2 + 13);
    const QImage fenster = Lade(SOLAR_FENSTERBILD);
    ASSERT_FALSE(fenster.isNull()) << "the window test writes " << SOLAR_FENSTERBILD;
    EXPECT_TRUE(GleichePixel(Lade(ziel.toStdString()), fenster));
}

TEST_F(RechnerBild, MassstabVergroessertOhneGlaettung) {
    ASSERT_EQ(Rechne({"--sweep", "20-22", "--load", "0.3", "--png", Pfad("1.png")}), 0);
    ASSERT_EQ(Rechne({"--sweep", "20-22", "--load", "0.3", "--png", Pfad("3.png"), "--scale", "3"}), 0);
    const QImage eins = Lade(Pfad("1.png"));
    const QImage drei = Lade(Pfad("3.png"));
    ASSERT_EQ(drei.size(), eins.size() * 3);
    EXPECT_TRUE(
        GleichePixel(drei, eins.scaled(eins.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

TEST_F(RechnerBild, GetippteLastenInJedemTrenner) {
    // The window reads typed loads in its own separator; the figure is the same whichever the calculator
    // was told. A bar left at 30 draws nothing, so that figure is the panel at start.
    ASSERT_EQ(Rechne({"--load", "0.4", "--load", "2", "--png", Pfad("punkt.png")}), 0);
    ASSERT_EQ(
        Rechne({"--load", "0,4", "--load", "2", "--decimal-separator", ",", "--png", Pfad("komma.png")}), 0);
    ASSERT_EQ(Rechne({"--sweep", "30-30", "--png", Pfad("leer.png")}), 0);
    EXPECT_TRUE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("komma.png"))));
    EXPECT_FALSE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("leer.png"))));
    // Red hatching of a typed load at the middle of its rectangle's left edge region.
    const QImage punkt = Lade(Pfad("punkt.png"));
    bool rot = false;
    for (int x = 72; x < 150 && !rot; ++x)
        rot = punkt.pixel(x, 300) == qRgb(255, 0, 0);
    EXPECT_TRUE(rot);
    // The level decides the figure too.
    ASSERT_EQ(Rechne({"--level", "3", "--load", "0.4", "--load", "2", "--png", Pfad("stufe3.png")}), 0);
    EXPECT_FALSE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("stufe3.png"))));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    platform::qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    return RUN_ALL_TESTS();
}
