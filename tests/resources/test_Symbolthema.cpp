// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

QString ThemaPfad(const QString& datei) {
    return QStringLiteral(SOLAR_SYMBOLE_DIR) + QLatin1Char('/') + datei;
}

QString PngPfad(int groesse) {
    return ThemaPfad(QStringLiteral("%1x%1/apps/" SOLAR_APP_ID ".png").arg(groesse));
}

// Premultiplied, so that fully transparent pixels compare equal whatever colour they carry.
QImage Vormultipliziert(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Abweichung {
    double mittel = 0; // mean absolute difference per channel, 0 to 255
    int groesste = 0;  // largest difference of any channel
};

Abweichung Vergleiche(const QImage& a, const QImage& b) {
    const QImage pa = Vormultipliziert(a);
    const QImage pb = Vormultipliziert(b);
    Abweichung ab;
    long summe = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y);
            const QRgb q = pb.pixel(x, y);
            for (int d :
                 {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                summe += std::abs(d);
                ab.groesste = std::max(ab.groesste, std::abs(d));
            }
        }
    ab.mittel = static_cast<double>(summe) / (4.0 * pa.width() * pa.height());
    return ab;
}

// The picture resampled to ziel x ziel pixels, each the area-weighted mean of the pixels it covers.
QImage Flaechenmittel(const QImage& bild, int ziel) {
    const QImage p = Vormultipliziert(bild);
    const double faktor = static_cast<double>(p.width()) / ziel;
    auto anteil = [](double a0, double a1, int i) {
        return std::max(0.0, std::min(a1, i + 1.0) - std::max(a0, double(i)));
    };
    QImage klein(ziel, ziel, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ziel; ++y)
        for (int x = 0; x < ziel; ++x) {
            const double x0 = x * faktor, x1 = (x + 1) * faktor, y0 = y * faktor, y1 = (y + 1) * faktor;
            double summe[4] = {0, 0, 0, 0};
            for (int sy = static_cast<int>(y0); sy < std::min(p.height(), static_cast<int>(std::ceil(y1)));
                 ++sy)
                for (int sx = static_cast<int>(x0); sx < std::min(p.width(), static_cast<int>(std::ceil(x1)));
                     ++sx) {
                    const double w = anteil(x0, x1, sx) * anteil(y0, y1, sy);
                    const QRgb q = p.pixel(sx, sy);
                    summe[0] += w * qRed(q);
                    summe[1] += w * qGreen(q);
                    summe[2] += w * qBlue(q);
                    summe[3] += w * qAlpha(q);
                }
            const double flaeche = faktor * faktor;
            auto kanal = [&](int k) { return static_cast<int>(std::lround(summe[k] / flaeche)); };
            klein.setPixel(x, y, qRgba(kanal(0), kanal(1), kanal(2), kanal(3)));
        }
    return klein;
}

// Both pictures at the smaller of their sizes.
Abweichung VergleicheFlaechen(const QImage& a, const QImage& b) {
    const int groesse = std::min(a.width(), b.width());
    return Vergleiche(Flaechenmittel(a, groesse), Flaechenmittel(b, groesse));
}

// How far each size may stray from the XPM once both are averaged to the smaller size. Multiples of 32
// differ only where the sun and the slanted rays are smoothed; smaller sizes also where lines snap to
// whole pixels. A wrong picture strays by a mean of about 58 at every size.
// Single pixels stray most where an edge snaps: below 32 a line one XPM pixel wide still fills a whole
// pixel, so a pixel the average covers only partly turns fully the line's colour. At 16 one covered a
// quarter differs by 3/4 of 255 (191); the worst at 24 is 159, at 48 142. A pixel that gains or loses a
// colour in full, as where an area is shifted or missing or a dot strays, differs by up to 255.
struct Toleranz {
    int groesse;
    double mittel;
    int groesste; // of any channel of any pixel
};

void PrintTo(const Toleranz& t, std::ostream* os) {
    *os << t.groesse << " px";
}

class Symbolgroesse : public ::testing::TestWithParam<Toleranz> {};

TEST_P(Symbolgroesse, IsASquarePngWithTransparentBackground) {
    const int groesse = GetParam().groesse;
    const QImage bild(PngPfad(groesse));
    ASSERT_FALSE(bild.isNull()) << PngPfad(groesse).toStdString();
    EXPECT_EQ(bild.size(), QSize(groesse, groesse));
    EXPECT_TRUE(bild.hasAlphaChannel());
    // The XPM leaves its top right and bottom left corners empty.
    EXPECT_EQ(qAlpha(bild.pixel(groesse - 1, 0)), 0);
    EXPECT_EQ(qAlpha(bild.pixel(0, groesse - 1)), 0);
}

TEST_P(Symbolgroesse, ShowsThePictureOfTheXpm) {
    const Toleranz t = GetParam();
    const QImage bild(PngPfad(t.groesse));
    ASSERT_FALSE(bild.isNull());
    const QImage& xpm = Bilddatei::Laden(QStringLiteral("solarzelle.xpm"));
    ASSERT_EQ(xpm.size(), QSize(32, 32));
    const Abweichung ab = VergleicheFlaechen(bild, xpm);
    EXPECT_LE(ab.mittel, t.mittel);
    EXPECT_LE(ab.groesste, t.groesste);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, Symbolgroesse,
                         ::testing::Values(Toleranz{16, 20, 200}, Toleranz{24, 12, 175}, Toleranz{32, 2, 110},
                                           Toleranz{48, 9, 160}, Toleranz{64, 2, 110}, Toleranz{128, 2, 110},
                                           Toleranz{256, 2, 110}));

// Another renderer draws the SVG as the picture program draws the PNGs: the same geometry in both.
TEST(Symbolthema, ScalableIconRendersAsThePngs) {
    const QString pfad = ThemaPfad(QStringLiteral("scalable/apps/" SOLAR_APP_ID ".svg"));
    QSvgRenderer svg(pfad);
    ASSERT_TRUE(svg.isValid()) << pfad.toStdString();
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 32, 32));
    for (int groesse : {64, 128, 256}) {
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        svg.render(&maler);
        maler.end();
        const Abweichung ab = Vergleiche(bild, QImage(PngPfad(groesse)));
        EXPECT_LE(ab.mittel, 0.5) << groesse;
        EXPECT_LE(ab.groesste, 160) << groesse;
    }
}

// The SVG of the theme is the one committed beside the XPM, which the window can take.
TEST(Symbolthema, ScalableIconIsTheCommittedSvg) {
    QFile thema(ThemaPfad(QStringLiteral("scalable/apps/" SOLAR_APP_ID ".svg")));
    QFile quelle(Bilddatei::Pfad(QStringLiteral("solarzelle.svg")));
    ASSERT_TRUE(thema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(thema.readAll(), quelle.readAll());
}

} // namespace
