// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Readable parameter values in the test listing.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

std::string Bildname(const QString& datei) {
    return datei.section(QLatin1Char('.'), 0, 0).toStdString();
}

const QString solarzelle = QStringLiteral("schaltplan_solarzelle.xpm");
const QString generator = QStringLiteral("schaltplan_generator.xpm");

constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb weiss = 0xFFFFFFFF;

bool Schwarz(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) == schwarz;
}

// Smallest rectangle around the black pixels of bild inside suche that also pass the filter.
template <typename Filter> QRect Tintenrahmen(const QImage& bild, const QRect& suche, Filter filter) {
    QRect rahmen;
    for (int y = suche.top(); y <= suche.bottom(); ++y)
        for (int x = suche.left(); x <= suche.right(); ++x)
            if (filter(x, y) && Schwarz(bild, x, y))
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

QRect Tintenrahmen(const QImage& bild, const QRect& suche) {
    return Tintenrahmen(bild, suche, [](int, int) { return true; });
}

QRect Ecken(int x0, int y0, int x1, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

struct Strecke {
    int x0, y0, x1, y1;
};

void ErwarteSchwarz(const QImage& bild, const Strecke& s, const char* was) {
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            EXPECT_TRUE(Schwarz(bild, x, y)) << was << " at (" << x << ", " << y << ")";
}

void ErwarteWeiss(const QImage& bild, const Strecke& s, const char* was) {
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            EXPECT_EQ(bild.pixel(x, y), weiss) << was << " at (" << x << ", " << y << ")";
}

// Both pictures share the circuit apart from the source.
class SchaltplanTest : public ::testing::TestWithParam<QString> {
protected:
    const QImage& bild = Bilddatei::Laden(GetParam());
};

TEST_P(SchaltplanTest, IsA200By150LineDrawingInBlackOnWhite) {
    ASSERT_FALSE(bild.isNull());
    ASSERT_EQ(bild.size(), QSize(200, 150));
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            ASSERT_TRUE(p == schwarz || p == weiss) << "(" << x << ", " << y << ") is " << std::hex << p;
        }
}

TEST_P(SchaltplanTest, WiresRunBetweenTheirEnds) {
    ASSERT_FALSE(bild.isNull());
    struct Fall {
        const char* was;
        Strecke schwarz;
    };
    const std::vector<Fall> faelle = {
        {"top wire left of the ammeter", {30, 28, 65, 28}},
        {"top wire right of the ammeter", {91, 28, 119, 28}},
        {"right wire above the load", {119, 28, 119, 59}},
        {"right wire below the load", {118, 95, 118, 131}},
        {"bottom wire", {30, 131, 118, 131}},
        {"left wire above the source", {30, 28, 30, 40}},
        {"left wire below the source", {30, 114, 30, 131}},
        {"upper voltmeter wire", {119, 43, 164, 43}},
        {"upper voltmeter wire, down to the meter", {164, 43, 164, 61}},
        {"lower voltmeter wire", {119, 114, 165, 114}},
        {"lower voltmeter wire, up to the meter", {165, 89, 165, 114}},
        {"current arrow", {55, 127, 87, 127}},
    };
    for (const Fall& f : faelle)
        ErwarteSchwarz(bild, f.schwarz, f.was);
}

TEST_P(SchaltplanTest, WiresStopAtTheirEnds) {
    ASSERT_FALSE(bild.isNull());
    struct Fall {
        const char* was;
        Strecke weiss;
    };
    const std::vector<Fall> faelle = {
        {"beyond the upper left corner", {29, 27, 29, 29}},
        {"above the upper left corner", {30, 27, 31, 27}},
        {"beyond the upper right corner", {120, 27, 120, 29}},
        {"above the upper right corner", {118, 27, 119, 27}},
        {"inside the ammeter left of the A", {66, 28, 74, 28}},
        {"inside the ammeter right of the A", {84, 28, 90, 28}},
        {"x = 118 above the load", {118, 29, 118, 40}},
        {"x = 119 below the load", {119, 96, 119, 111}},
        {"x = 119 below the lower junction", {119, 117, 119, 132}},
        {"below the loop", {29, 132, 119, 132}},
        {"beyond the upper voltmeter wire", {165, 42, 166, 44}},
        {"beyond the lower voltmeter wire", {166, 113, 167, 115}},
        {"behind the current arrow", {88, 126, 92, 128}},
    };
    for (const Fall& f : faelle)
        ErwarteWeiss(bild, f.weiss, f.was);
}

TEST_P(SchaltplanTest, StripBelowTheLoopIsEmpty) {
    ASSERT_FALSE(bild.isNull());
    ErwarteWeiss(bild, {0, 132, 199, 149}, "empty strip");
}

struct Messgeraet {
    const char* was;
    int mx, my, radius;
    QRect buchstabe;
};

class MessgeraetTest : public ::testing::TestWithParam<std::tuple<QString, Messgeraet>> {
protected:
    const QImage& bild = Bilddatei::Laden(std::get<0>(GetParam()));
    const Messgeraet& m = std::get<1>(GetParam());

    double Abstand(int x, int y) const { return std::hypot(x - m.mx, y - m.my); }
};

TEST_P(MessgeraetTest, CircleHasItsRadiusAroundItsCentre) {
    ASSERT_FALSE(bild.isNull());
    const int r = m.radius;
    for (const QPoint d : {QPoint(r, 0), QPoint(-r, 0), QPoint(0, r), QPoint(0, -r)}) {
        EXPECT_TRUE(Schwarz(bild, m.mx + d.x(), m.my + d.y()))
            << m.was << " rim at " << d.x() << ", " << d.y();
        const QPoint innen = d * (r - 1) / r;
        EXPECT_EQ(bild.pixel(m.mx + innen.x(), m.my + innen.y()), weiss)
            << m.was << " inside the rim at " << innen.x() << ", " << innen.y();
    }
}

TEST_P(MessgeraetTest, RimIsSymmetricInAllEightOctants) {
    ASSERT_FALSE(bild.isNull());
    int randpunkte = 0;
    for (int dy = -m.radius - 1; dy <= m.radius + 1; ++dy)
        for (int dx = -m.radius - 1; dx <= m.radius + 1; ++dx) {
            if (std::abs(std::hypot(dx, dy) - m.radius) > 0.75 || !Schwarz(bild, m.mx + dx, m.my + dy))
                continue;
            ++randpunkte;
            for (const QPoint s : {QPoint(dx, dy), QPoint(-dx, dy), QPoint(dx, -dy), QPoint(-dx, -dy),
                                   QPoint(dy, dx), QPoint(-dy, dx), QPoint(dy, -dx), QPoint(-dy, -dx)})
                EXPECT_TRUE(Schwarz(bild, m.mx + s.x(), m.my + s.y()))
                    << m.was << ": (" << dx << ", " << dy << ") is on the rim, (" << s.x() << ", " << s.y()
                    << ") is not";
        }
    // A closed 1-pixel circle needs at least one pixel per column and per row of its width.
    EXPECT_GE(randpunkte, 4 * m.radius) << m.was;
}

TEST_P(MessgeraetTest, InsideHoldsOnlyItsLetter) {
    ASSERT_FALSE(bild.isNull());
    const QRect suche(m.mx - m.radius, m.my - m.radius, 2 * m.radius + 1, 2 * m.radius + 1);
    const QRect rahmen =
        Tintenrahmen(bild, suche, [&](int x, int y) { return Abstand(x, y) <= m.radius - 2; });
    EXPECT_EQ(rahmen, m.buchstabe) << m.was;
}

void PrintTo(const Messgeraet& m, std::ostream* os) {
    *os << m.was;
}

const Messgeraet ammeter{"ammeter", 78, 28, 13, Ecken(75, 22, 83, 31)};
const Messgeraet voltmeter{"voltmeter", 164, 75, 14, Ecken(161, 71, 169, 80)};

INSTANTIATE_TEST_SUITE_P(BeideBilder, MessgeraetTest,
                         ::testing::Combine(::testing::Values(solarzelle, generator),
                                            ::testing::Values(ammeter, voltmeter)),
                         [](const auto& info) {
                             return Bildname(std::get<0>(info.param)) + "_" + std::get<1>(info.param).was;
                         });

TEST_P(SchaltplanTest, LoadIsARectangleCrossedByAnArrow) {
    ASSERT_FALSE(bild.isNull());
    ErwarteSchwarz(bild, {110, 59, 126, 59}, "top edge");
    ErwarteSchwarz(bild, {110, 95, 126, 95}, "bottom edge");
    ErwarteSchwarz(bild, {110, 59, 110, 95}, "left edge");
    ErwarteSchwarz(bild, {126, 59, 126, 95}, "right edge");
    ErwarteWeiss(bild, {109, 58, 118, 58}, "above the load, left of the wire");
    ErwarteWeiss(bild, {120, 58, 127, 58}, "above the load, right of the wire");
    ErwarteWeiss(bild, {109, 96, 117, 96}, "below the load, left of the wire");
    ErwarteWeiss(bild, {119, 96, 127, 96}, "below the load, right of the wire");
    ErwarteWeiss(bild, {109, 59, 109, 76}, "left of the load above the arrow");
    ErwarteWeiss(bild, {109, 82, 109, 95}, "left of the load below the arrow");
    ErwarteWeiss(bild, {127, 70, 127, 95}, "right of the load below the arrow");

    EXPECT_TRUE(Schwarz(bild, 99, 85)) << "arrow tail";
    EXPECT_EQ(bild.pixel(98, 86), weiss) << "before the arrow tail";
    EXPECT_TRUE(Schwarz(bild, 136, 64)) << "arrow tip";
    ErwarteWeiss(bild, {137, 63, 138, 63}, "beyond the arrow tip");
    ErwarteWeiss(bild, {136, 62, 136, 63}, "above the arrow tip");
    ErwarteSchwarz(bild, {133, 64, 136, 64}, "horizontal stroke of the head");
    ErwarteSchwarz(bild, {136, 64, 136, 67}, "vertical stroke of the head");
    // The shaft rises by 21 over 37 columns, one pixel per column.
    for (int x = 100; x < 130; ++x) {
        if (x == 110 || x == 126)
            continue; // the edges of the rectangle
        const QRect spalte = Tintenrahmen(bild, Ecken(x, 60, x, 90));
        EXPECT_EQ(spalte.height(), 1) << "column " << x;
        const double soll = 85.0 - 21.0 * (x - 99) / 37.0;
        EXPECT_LE(std::abs(spalte.top() - soll), 0.5) << "column " << x;
    }
}

TEST_P(SchaltplanTest, JunctionDotsAreFilledAndAboutFourPixelsAcross) {
    ASSERT_FALSE(bild.isNull());
    // The row above the branching wire and a column that no vertical wire runs along cross only the dot.
    struct Fall {
        int y;
        int freieSpalte;
    };
    for (const Fall f : {Fall{43, 118}, Fall{114, 119}}) {
        ErwarteSchwarz(bild, {118, f.y - 1, 119, f.y}, "core of the dot");
        EXPECT_EQ(Tintenrahmen(bild, Ecken(112, f.y - 1, 126, f.y - 1)), Ecken(117, f.y - 1, 120, f.y - 1))
            << "y " << f.y;
        EXPECT_EQ(Tintenrahmen(bild, Ecken(f.freieSpalte, f.y - 8, f.freieSpalte, f.y + 8)),
                  Ecken(f.freieSpalte, f.y - 2, f.freieSpalte, f.y + 1))
            << "y " << f.y;
    }
}

TEST_P(SchaltplanTest, CurrentArrowPointsToTheSource) {
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(Schwarz(bild, 56, 126));
    EXPECT_TRUE(Schwarz(bild, 56, 128));
    ErwarteWeiss(bild, {52, 124, 54, 130}, "left of the tip");
    ErwarteWeiss(bild, {84, 124, 87, 126}, "above the tail");
    ErwarteWeiss(bild, {84, 128, 87, 130}, "below the tail");
}

TEST_P(SchaltplanTest, VoltageArrowBulgesRightAndEndsBelow) {
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(Schwarz(bild, 175, 53)) << "upper end";
    EXPECT_TRUE(Schwarz(bild, 177, 99)) << "lower end";
    ErwarteWeiss(bild, {170, 100, 185, 105}, "below the head");
    const QRect bogen = Tintenrahmen(bild, Ecken(172, 45, 188, 105),
                                     [&](int x, int y) { return std::hypot(x - 164, y - 75) > 14.75; });
    EXPECT_EQ(bogen.top(), 53);
    EXPECT_EQ(bogen.bottom(), 99);
    EXPECT_GE(bogen.right(), 183) << "the curve bulges to the right";
    EXPECT_LE(bogen.right(), 187) << "the curve keeps clear of the U";
    // The head: strokes back from the tip on both sides of the curve, which runs near x 180 there.
    EXPECT_FALSE(Tintenrahmen(bild, Ecken(176, 92, 178, 94)).isNull()) << "left stroke of the head";
    EXPECT_FALSE(Tintenrahmen(bild, Ecken(182, 95, 185, 98)).isNull()) << "right stroke of the head";
}

struct Beschriftung {
    const char* was;
    QRect suche;
    QRect tinte;
};

void ErwarteBeschriftungen(const QImage& bild, const std::vector<Beschriftung>& faelle) {
    for (const Beschriftung& f : faelle)
        EXPECT_EQ(Tintenrahmen(bild, f.suche), f.tinte) << f.was;
}

TEST_P(SchaltplanTest, LabelsFillTheirBoxes) {
    ASSERT_FALSE(bild.isNull());
    ErwarteBeschriftungen(bild, {
                                    {"Last", Ecken(128, 88, 156, 101), Ecken(130, 90, 152, 99)},
                                    {"U of the load", Ecken(187, 60, 199, 95), Ecken(189, 71, 195, 80)},
                                    {"I", Ecken(66, 100, 92, 125), Ecken(74, 111, 80, 122)},
                                });
}

INSTANTIATE_TEST_SUITE_P(BeideBilder, SchaltplanTest, ::testing::Values(solarzelle, generator),
                         [](const auto& info) { return Bildname(info.param); });

TEST(SchaltplanSolarzelle, CellSitsInTheLeftWire) {
    const QImage& bild = Bilddatei::Laden(solarzelle);
    ASSERT_FALSE(bild.isNull());
    ErwarteSchwarz(bild, {30, 28, 30, 52}, "wire above the cell");
    ErwarteSchwarz(bild, {30, 102, 30, 131}, "wire below the cell");
    ErwarteSchwarz(bild, {20, 52, 40, 52}, "top edge");
    ErwarteSchwarz(bild, {20, 102, 40, 102}, "bottom edge");
    ErwarteSchwarz(bild, {20, 52, 20, 102}, "left edge");
    ErwarteSchwarz(bild, {40, 52, 40, 102}, "right edge");
    ErwarteWeiss(bild, {21, 60, 39, 101}, "inside the cell below the V");
    ErwarteWeiss(bild, {19, 51, 29, 51}, "above the cell left of the wire");
    ErwarteWeiss(bild, {31, 51, 41, 51}, "above the cell right of the wire");
}

TEST(SchaltplanSolarzelle, FlatVRunsFromTheUpperCornersToTheMiddle) {
    const QImage& bild = Bilddatei::Laden(solarzelle);
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(Schwarz(bild, 30, 59));
    for (int x = 21; x <= 39; ++x) {
        const QRect spalte = Tintenrahmen(bild, Ecken(x, 53, x, 59));
        EXPECT_EQ(spalte.height(), 1) << "column " << x;
        const double soll = 52.0 + 7.0 * (10 - std::abs(x - 30)) / 10.0;
        EXPECT_LE(std::abs(spalte.top() - soll), 0.5) << "column " << x;
    }
}

TEST(SchaltplanSolarzelle, LabelsFillTheirBoxes) {
    const QImage& bild = Bilddatei::Laden(solarzelle);
    ASSERT_FALSE(bild.isNull());
    ErwarteBeschriftungen(bild, {
                                    {"+", Ecken(12, 36, 27, 50), Ecken(18, 41, 24, 47)},
                                    {"-", Ecken(12, 106, 27, 120), Ecken(19, 113, 21, 113)},
                                    {"Solar-", Ecken(44, 60, 95, 76), Ecken(47, 64, 78, 73)},
                                    {"zelle", Ecken(44, 77, 95, 92), Ecken(48, 79, 72, 88)},
                                });
    ErwarteSchwarz(bild, {18, 44, 24, 44}, "bar of the +");
    ErwarteSchwarz(bild, {21, 41, 21, 47}, "stem of the +");
}

TEST(SchaltplanGenerator, GeneratorSitsInTheLeftWire) {
    const QImage& bild = Bilddatei::Laden(generator);
    ASSERT_FALSE(bild.isNull());
    ErwarteSchwarz(bild, {30, 28, 30, 59}, "wire above the generator");
    ErwarteSchwarz(bild, {30, 101, 30, 131}, "wire below the generator");
    ErwarteSchwarz(bild, {22, 59, 38, 59}, "top edge");
    ErwarteSchwarz(bild, {22, 101, 38, 101}, "bottom edge");
    ErwarteSchwarz(bild, {22, 59, 22, 101}, "left edge");
    ErwarteSchwarz(bild, {38, 59, 38, 101}, "right edge");
    ErwarteWeiss(bild, {21, 58, 29, 58}, "above the generator left of the wire");
    ErwarteWeiss(bild, {31, 58, 39, 58}, "above the generator right of the wire");
    ErwarteWeiss(bild, {14, 36, 27, 50}, "no plus sign");
    ErwarteWeiss(bild, {17, 106, 27, 120}, "no minus sign");
}

TEST(SchaltplanGenerator, HatchLinesRiseToTheRightEightPixelsApart) {
    const QImage& bild = Bilddatei::Laden(generator);
    ASSERT_FALSE(bild.isNull());
    int zeilenMitZweiLinien = 0;
    for (int y = 60; y <= 100; ++y) {
        std::vector<int> linien;
        for (int x = 23; x <= 37; ++x)
            if (Schwarz(bild, x, y))
                linien.push_back(x);
        ASSERT_FALSE(linien.empty()) << "row " << y;
        for (std::size_t i = 1; i < linien.size(); ++i)
            EXPECT_EQ(linien[i] - linien[i - 1], 8) << "row " << y;
        if (linien.size() == 2)
            ++zeilenMitZweiLinien;
        for (const int x : linien) {
            if (x < 37 && y > 60) {
                EXPECT_TRUE(Schwarz(bild, x + 1, y - 1)) << "line through (" << x << ", " << y << ") breaks";
            }
        }
    }
    EXPECT_GT(zeilenMitZweiLinien, 20);
}

TEST(SchaltplanGenerator, VoltageArrowPointsDownAlongTheSource) {
    const QImage& bild = Bilddatei::Laden(generator);
    ASSERT_FALSE(bild.isNull());
    ErwarteSchwarz(bild, {13, 57, 13, 103}, "shaft");
    ErwarteWeiss(bild, {13, 50, 13, 56}, "above the shaft");
    ErwarteWeiss(bild, {10, 104, 16, 108}, "below the tip");
    EXPECT_TRUE(Schwarz(bild, 12, 102));
    EXPECT_TRUE(Schwarz(bild, 14, 102));
    ErwarteWeiss(bild, {12, 57, 12, 60}, "no head at the upper end");
    ErwarteWeiss(bild, {14, 57, 14, 60}, "no head at the upper end");
}

TEST(SchaltplanGenerator, LabelsFillTheirBoxes) {
    const QImage& bild = Bilddatei::Laden(generator);
    ASSERT_FALSE(bild.isNull());
    ErwarteBeschriftungen(bild, {
                                    {"Generator", Ecken(41, 74, 95, 95), Ecken(43, 80, 88, 88)},
                                    {"U of the generator", Ecken(0, 62, 11, 95), Ecken(3, 72, 9, 81)},
                                });
}

TEST(SchaltplanBeide, DifferOnlyAroundTheSource) {
    const QImage& a = Bilddatei::Laden(solarzelle);
    const QImage& b = Bilddatei::Laden(generator);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    ASSERT_EQ(a.size(), b.size());
    const QRect quelle = Ecken(3, 41, 88, 113);
    int unterschiede = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (quelle.contains(x, y))
                unterschiede += a.pixel(x, y) != b.pixel(x, y);
            else
                EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << "(" << x << ", " << y << ")";
        }
    EXPECT_GT(unterschiede, 0);
}

} // namespace
