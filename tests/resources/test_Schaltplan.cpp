// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing program's own test pins the circuit pictures byte for byte. These tests read from the pixels
// what a circuit diagram must show, so that a redrawn picture is checked for its meaning, not its bytes.
#include "Bilddatei.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Readable parameter values in the test listing.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

static std::ostream& operator<<(std::ostream& os, QPoint p) {
    return os << "(" << p.x() << ", " << p.y() << ")";
}

static std::ostream& operator<<(std::ostream& os, const QRect& r) {
    return os << "[" << r.left() << ".." << r.right() << " x " << r.top() << ".." << r.bottom() << "]";
}

namespace {

std::string Bildname(const QString& datei) {
    return datei.section(QLatin1Char('.'), 0, 0).toStdString();
}

const QString solarzelle = QStringLiteral("schaltplan_solarzelle.xpm");
const QString generator = QStringLiteral("schaltplan_generator.xpm");

constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb weiss = 0xFFFFFFFF;

// Wires and the edges of the symbols are at least this long; strokes of the letters are shorter or apart.
constexpr int drahtlaenge = 8;

double Abstand(QPoint a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The gap between two rectangles, 0 where they touch or overlap.
double Abstand(const QRect& a, const QRect& b) {
    const int dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const int dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// The black pixels; outside the picture counts as white.
class Tinte {
public:
    explicit Tinte(const QImage& bild)
        : breite_(bild.width()), hoehe_(bild.height()), schwarz_(static_cast<std::size_t>(breite_ * hoehe_)) {
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x)
                schwarz_[Index(QPoint(x, y))] = bild.pixel(x, y) == schwarz;
    }
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Innen(QPoint p) const { return p.x() >= 0 && p.y() >= 0 && p.x() < breite_ && p.y() < hoehe_; }
    std::size_t Index(QPoint p) const { return static_cast<std::size_t>(p.y() * breite_ + p.x()); }
    bool operator()(QPoint p) const { return Innen(p) && schwarz_[Index(p)]; }
    bool operator()(int x, int y) const { return (*this)(QPoint(x, y)); }

private:
    int breite_;
    int hoehe_;
    std::vector<char> schwarz_;
};

// A maximal straight run of black pixels, level or upright.
struct Lauf {
    QPoint anfang;  // the left or upper end
    QPoint ende;    // the right or lower end
    int laenge = 0; // 0 where the pixel asked for is white
};

Lauf Gerade(const Tinte& t, QPoint p, QPoint schritt) {
    if (!t(p))
        return {p, p, 0};
    QPoint a = p;
    QPoint e = p;
    while (t(a - schritt))
        a -= schritt;
    while (t(e + schritt))
        e += schritt;
    return {a, e, (e - a).manhattanLength() + 1};
}

Lauf Waagrecht(const Tinte& t, QPoint p) {
    return Gerade(t, p, QPoint(1, 0));
}

Lauf Senkrecht(const Tinte& t, QPoint p) {
    return Gerade(t, p, QPoint(0, 1));
}

// Connected pieces of the pixels that pass the filter, with or without diagonal neighbours.
struct Teil {
    std::vector<QPoint> punkte;
    QRect rahmen;
};

template <typename Filter>
std::vector<Teil> Zerlegen(const Tinte& t, Filter gehoert, bool diagonal,
                           std::vector<int>* nummern = nullptr) {
    std::vector<int> nummer(static_cast<std::size_t>(t.Breite() * t.Hoehe()), -1);
    std::vector<Teil> teile;
    std::vector<QPoint> nachbarn = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (diagonal)
        nachbarn.insert(nachbarn.end(), {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
    for (int y = 0; y < t.Hoehe(); ++y)
        for (int x = 0; x < t.Breite(); ++x) {
            const QPoint start(x, y);
            if (nummer[t.Index(start)] >= 0 || !gehoert(start))
                continue;
            Teil teil;
            std::vector<QPoint> offen = {start};
            nummer[t.Index(start)] = static_cast<int>(teile.size());
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                teil.punkte.push_back(p);
                teil.rahmen |= QRect(p, QSize(1, 1));
                for (const QPoint d : nachbarn) {
                    const QPoint q = p + d;
                    if (t.Innen(q) && nummer[t.Index(q)] < 0 && gehoert(q)) {
                        nummer[t.Index(q)] = static_cast<int>(teile.size());
                        offen.push_back(q);
                    }
                }
            }
            teile.push_back(std::move(teil));
        }
    if (nummern)
        *nummern = std::move(nummer);
    return teile;
}

// Enclosed white areas, the insides of closed outlines: all but what reaches the picture's border.
std::vector<Teil> Loecher(const Tinte& t) {
    const QRect innen(1, 1, t.Breite() - 2, t.Hoehe() - 2);
    const auto weisseStelle = [&](QPoint p) { return !t(p); };
    std::vector<Teil> loecher;
    for (Teil& teil : Zerlegen(t, weisseStelle, false))
        if (innen.contains(teil.rahmen))
            loecher.push_back(std::move(teil));
    return loecher;
}

struct Messgeraet {
    QPoint mitte;
    int radius = 0;
};

// Everything the tests read from one picture, worked out once.
struct Analyse {
    explicit Analyse(const QImage& bild) : tinte(bild) {
        const auto schwarzeStelle = [&](QPoint p) { return tinte(p); };
        teile = Zerlegen(tinte, schwarzeStelle, true, &nummer);
        for (std::size_t i = 0; i < teile.size(); ++i)
            if (kreis < 0 || teile[i].punkte.size() > teile[static_cast<std::size_t>(kreis)].punkte.size())
                kreis = static_cast<int>(i);
        // A meter's inside: a round hole wide enough for a letter, a whole pixel in its middle, with no
        // wire reaching in.
        for (const Teil& loch : Loecher(tinte)) {
            const QRect& r = loch.rahmen;
            if (r.width() != r.height() || r.width() < 15 || r.width() % 2 == 0)
                continue;
            const Messgeraet m{r.center(), (r.width() + 1) / 2};
            bool rund = std::all_of(loch.punkte.begin(), loch.punkte.end(),
                                    [&](QPoint p) { return Abstand(p, m.mitte) < m.radius; });
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (Abstand(QPoint(x, y), m.mitte) <= m.radius - 1.5 && ImKreis(QPoint(x, y)))
                        rund = false;
            if (rund)
                messgeraete.push_back(m);
        }
    }

    int TeilBei(QPoint p) const { return tinte(p) ? nummer[tinte.Index(p)] : -1; }
    bool ImKreis(QPoint p) const { return kreis >= 0 && TeilBei(p) == kreis; }
    const Teil& Kreis() const { return teile[static_cast<std::size_t>(kreis)]; }

    Tinte tinte;
    std::vector<int> nummer;
    std::vector<Teil> teile;
    int kreis = -1; // the piece that holds the wires: the largest
    std::vector<Messgeraet> messgeraete;
};

const Analyse& Analysiert(const QString& datei) {
    static std::map<QString, Analyse> fertig;
    auto it = fertig.find(datei);
    if (it == fertig.end())
        it = fertig.emplace(datei, Analyse(Bilddatei::Laden(datei))).first;
    return it->second;
}

// The long runs of the wires along a row or column.
std::vector<Lauf> DraehteInZeile(const Analyse& a, int y) {
    std::vector<Lauf> laeufe;
    for (int x = 0; x < a.tinte.Breite(); ++x)
        if (const Lauf l = Waagrecht(a.tinte, QPoint(x, y)); l.laenge >= drahtlaenge && a.ImKreis(l.anfang)) {
            laeufe.push_back(l);
            x = l.ende.x();
        }
    return laeufe;
}

std::vector<Lauf> DraehteInSpalte(const Analyse& a, int x) {
    std::vector<Lauf> laeufe;
    for (int y = 0; y < a.tinte.Hoehe(); ++y)
        if (const Lauf l = Senkrecht(a.tinte, QPoint(x, y)); l.laenge >= drahtlaenge && a.ImKreis(l.anfang)) {
            laeufe.push_back(l);
            y = l.ende.y();
        }
    return laeufe;
}

// The loop of the circuit, found from its lowest wire: each side is broken once, by the source on the
// left, the ammeter on top and the load on the right.
struct Schleife {
    Lauf unten;
    Lauf links[2];     // above and below the source
    Lauf oben[2];      // left and right of the ammeter
    Lauf rechts[2];    // above and below the load
    std::string fehlt; // empty when all was found
};

Schleife FindeSchleife(const Analyse& a) {
    Schleife s;
    if (a.kreis < 0)
        return s.fehlt = "no ink", s;
    const std::vector<Lauf> boden = DraehteInZeile(a, a.Kreis().rahmen.bottom());
    if (boden.size() != 1)
        return s.fehlt = "the lowest row of the circuit holds " + std::to_string(boden.size()) + " wires", s;
    s.unten = boden.front();
    const std::vector<Lauf> links = DraehteInSpalte(a, s.unten.anfang.x());
    if (links.size() != 2)
        return s.fehlt = "the left wire has " + std::to_string(links.size()) + " parts", s;
    const std::vector<Lauf> oben = DraehteInZeile(a, links[0].anfang.y());
    if (oben.size() != 2)
        return s.fehlt = "the top wire has " + std::to_string(oben.size()) + " parts", s;
    s.links[0] = links[0];
    s.links[1] = links[1];
    s.oben[0] = oben[0];
    s.oben[1] = oben[1];
    s.rechts[0] = Senkrecht(a.tinte, s.oben[1].ende);
    s.rechts[1] = Senkrecht(a.tinte, s.unten.ende);
    if (s.rechts[0].laenge < drahtlaenge || s.rechts[1].laenge < drahtlaenge)
        return s.fehlt = "no right wire at the ends of the top and the bottom wire", s;
    return s;
}

// The closed rectangle whose top edge runs through p: four edges that meet at their ends.
std::optional<QRect> RechteckUnter(const Tinte& t, QPoint p) {
    const Lauf oben = Waagrecht(t, p);
    if (oben.laenge < 3)
        return std::nullopt;
    const Lauf links = Senkrecht(t, oben.anfang);
    const Lauf rechts = Senkrecht(t, oben.ende);
    if (links.anfang != oben.anfang || rechts.anfang != oben.ende || links.laenge < 3 ||
        links.ende.y() != rechts.ende.y())
        return std::nullopt;
    const Lauf unten = Waagrecht(t, links.ende);
    if (unten.anfang != links.ende || unten.ende != rechts.ende)
        return std::nullopt;
    return QRect(oben.anfang, rechts.ende);
}

std::optional<QRect> Quelle(const Analyse& a, const Schleife& s) {
    return RechteckUnter(a.tinte, s.links[0].ende);
}

std::optional<QRect> Last(const Analyse& a, const Schleife& s) {
    return RechteckUnter(a.tinte, s.rechts[0].ende);
}

// How far ink near the end of a stroke strays to either side of the stroke: an arrow head has barbs on
// both sides, a plain end none.
struct Seiten {
    double links = 0;
    double rechts = 0;
};

Seiten Seitenabstand(const std::vector<QPoint>& punkte, QPoint ende, QPointF zurueck) {
    const double laenge = std::hypot(zurueck.x(), zurueck.y());
    Seiten s;
    for (const QPoint p : punkte) {
        if (Abstand(p, ende) > 6)
            continue;
        const QPoint d = p - ende;
        const double quer = (zurueck.x() * d.y() - zurueck.y() * d.x()) / laenge;
        s.links = std::max(s.links, quer);
        s.rechts = std::max(s.rechts, -quer);
    }
    return s;
}

// The direction back along a stroke from its end, from the ink a little further in.
QPointF Zurueck(const std::vector<QPoint>& punkte, QPoint ende) {
    QPointF summe;
    int n = 0;
    for (const QPoint p : punkte)
        if (const double d = Abstand(p, ende); d >= 8 && d <= 12) {
            summe += QPointF(p - ende);
            ++n;
        }
    return n > 0 ? summe / n : QPointF();
}

bool Spitze(const Seiten& s) {
    return s.links >= 1.5 && s.rechts >= 1.5;
}

bool Glatt(const Seiten& s) {
    return s.links <= 1 && s.rechts <= 1;
}

std::ostream& operator<<(std::ostream& os, const Seiten& s) {
    return os << "strays " << s.links << " left and " << s.rechts << " right";
}

// The two pixels of a stroke farthest apart.
std::pair<QPoint, QPoint> Enden(const Teil& teil) {
    std::pair<QPoint, QPoint> enden;
    double weiteste = -1;
    for (std::size_t i = 0; i < teil.punkte.size(); ++i)
        for (std::size_t j = i + 1; j < teil.punkte.size(); ++j)
            if (const double d = Abstand(teil.punkte[i], teil.punkte[j]); d > weiteste) {
                weiteste = d;
                enden = {teil.punkte[i], teil.punkte[j]};
            }
    return enden;
}

// The voltage arrows: upright pieces apart from the circuit, taller than any letter.
std::vector<int> Pfeile(const Analyse& a) {
    std::vector<int> pfeile;
    for (std::size_t i = 0; i < a.teile.size(); ++i)
        if (static_cast<int>(i) != a.kreis && a.teile[i].rahmen.height() > 20)
            pfeile.push_back(static_cast<int>(i));
    return pfeile;
}

// The current arrow runs along the bottom wire inside the loop; its head may touch the wire.
struct Strompfeil {
    Lauf schaft;
    std::vector<QPoint> punkte; // its ink, without the wire
    QRect rahmen;
};

std::vector<Strompfeil> Strompfeile(const Analyse& a, const Schleife& s) {
    std::vector<Strompfeil> pfeile;
    const int boden = s.unten.anfang.y();
    for (int y = boden - drahtlaenge; y < boden; ++y)
        for (const Lauf& schaft : DraehteInZeile(a, y)) {
            if (schaft.anfang.x() <= s.unten.anfang.x() || schaft.ende.x() >= s.unten.ende.x())
                continue;
            Strompfeil pfeil{schaft, {}, {}};
            for (const QPoint p : a.Kreis().punkte)
                if (p.y() < boden && p.y() >= y - 6 && p.x() >= schaft.anfang.x() - 6 &&
                    p.x() <= schaft.ende.x() + 6) {
                    pfeil.punkte.push_back(p);
                    pfeil.rahmen |= QRect(p, QSize(1, 1));
                }
            pfeile.push_back(std::move(pfeil));
        }
    return pfeile;
}

// What tells the letters of the pixel font apart: enclosed counters, and how wide the top and the bottom
// row are against the whole letter.
char Buchstabe(const Tinte& t, const Teil& teil) {
    const QRect r = teil.rahmen;
    const QRect umgebung = r.adjusted(-1, -1, 1, 1);
    // Only the letter's own ink counts, so that nothing beside it closes a counter.
    std::vector<char> eigen(static_cast<std::size_t>(t.Breite() * t.Hoehe()), 0);
    for (const QPoint p : teil.punkte)
        eigen[t.Index(p)] = 1;
    const auto frei = [&](QPoint p) { return umgebung.contains(p) && !eigen[t.Index(p)]; };
    // All white around the letter is one area; every other is a counter.
    const std::size_t loecher = Zerlegen(t, frei, false).size() - 1;
    auto spanne = [&](int y) {
        int links = r.right(), rechts = r.left();
        for (const QPoint p : teil.punkte)
            if (p.y() == y) {
                links = std::min(links, p.x());
                rechts = std::max(rechts, p.x());
            }
        return rechts - links + 1;
    };
    const int oben = spanne(r.top());
    const int unten = spanne(r.bottom());
    if (loecher == 1 && 3 * oben <= r.width() && unten == r.width())
        return 'A';
    if (loecher == 0 && 3 * unten <= r.width() && oben == r.width())
        return 'V';
    return '?';
}

// The pieces inside a meter that are not its rim.
std::vector<int> Innenteile(const Analyse& a, const Messgeraet& m) {
    std::vector<int> innen;
    for (std::size_t i = 0; i < a.teile.size(); ++i)
        if (static_cast<int>(i) != a.kreis &&
            std::all_of(a.teile[i].punkte.begin(), a.teile[i].punkte.end(),
                        [&](QPoint p) { return Abstand(p, m.mitte) < m.radius; }))
            innen.push_back(static_cast<int>(i));
    return innen;
}

const Messgeraet* MessgeraetMit(const Analyse& a, char buchstabe) {
    for (const Messgeraet& m : a.messgeraete) {
        const std::vector<int> innen = Innenteile(a, m);
        if (innen.size() == 1 && Buchstabe(a.tinte, a.teile[static_cast<std::size_t>(innen[0])]) == buchstabe)
            return &m;
    }
    return nullptr;
}

QRect Rahmen(const Messgeraet& m) {
    return QRect(m.mitte - QPoint(m.radius, m.radius), m.mitte + QPoint(m.radius, m.radius));
}

bool AufRand(QPoint p, const Messgeraet& m) {
    return std::abs(Abstand(p, m.mitte) - m.radius) <= 0.75;
}

// Where a wire leaves the right side of the loop towards the voltmeter.
struct Abzweig {
    QPoint punkt; // on the right wire
    Lauf draht;   // the level wire leaving it
};

std::vector<Abzweig> Abzweige(const Analyse& a, const Schleife& s) {
    std::vector<Abzweig> abzweige;
    for (const Lauf& rechts : s.rechts)
        for (int y = rechts.anfang.y() + 1; y < rechts.ende.y(); ++y) {
            const QPoint punkt(rechts.anfang.x(), y);
            const Lauf draht = Waagrecht(a.tinte, punkt + QPoint(1, 0));
            if (draht.laenge >= drahtlaenge)
                abzweige.push_back({punkt, draht});
        }
    return abzweige;
}

// Ink thicker than a line: pixels of a filled 2 x 2 block.
std::vector<Teil> DickeStellen(const Tinte& t) {
    auto block = [&](QPoint p) {
        return t(p) && t(p.x() + 1, p.y()) && t(p.x(), p.y() + 1) && t(p + QPoint(1, 1));
    };
    auto dick = [&](QPoint p) {
        return block(p) || block(p - QPoint(1, 0)) || block(p - QPoint(0, 1)) || block(p - QPoint(1, 1));
    };
    return Zerlegen(t, dick, true);
}

// Letters sitting side by side on a line make a word.
struct Wort {
    QRect rahmen;
    int buchstaben = 0;
    std::vector<int> teile;
};

std::vector<Wort> Woerter(const Analyse& a) {
    const std::vector<int> pfeile = Pfeile(a);
    std::vector<int> buchstaben;
    for (std::size_t i = 0; i < a.teile.size(); ++i)
        if (static_cast<int>(i) != a.kreis &&
            std::find(pfeile.begin(), pfeile.end(), static_cast<int>(i)) == pfeile.end())
            buchstaben.push_back(static_cast<int>(i));
    std::sort(buchstaben.begin(), buchstaben.end(), [&](int i, int j) {
        return a.teile[static_cast<std::size_t>(i)].rahmen.left() <
               a.teile[static_cast<std::size_t>(j)].rahmen.left();
    });
    std::vector<Wort> woerter;
    for (const int i : buchstaben) {
        const QRect r = a.teile[static_cast<std::size_t>(i)].rahmen;
        auto nebenan = [&](const Wort& w) {
            const int ueberlapp = std::min(w.rahmen.bottom(), r.bottom()) - std::max(w.rahmen.top(), r.top());
            return r.left() - w.rahmen.right() <= 4 &&
                   2 * (ueberlapp + 1) >= std::min(w.rahmen.height(), r.height());
        };
        const auto w = std::find_if(woerter.begin(), woerter.end(), nebenan);
        if (w == woerter.end()) {
            woerter.push_back({r, 1, {i}});
        } else {
            w->rahmen |= r;
            ++w->buchstaben;
            w->teile.push_back(i);
        }
    }
    return woerter;
}

// Both pictures share the circuit apart from the source.
class SchaltplanTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        ASSERT_FALSE(Bilddatei::Laden(GetParam()).isNull());
        s = FindeSchleife(a);
        ASSERT_EQ(s.fehlt, "");
    }

    const QImage& bild = Bilddatei::Laden(GetParam());
    const Analyse& a = Analysiert(GetParam());
    const Tinte& t = a.tinte;
    Schleife s;
};

TEST_P(SchaltplanTest, IsA200By150LineDrawingInBlackOnWhite) {
    ASSERT_EQ(bild.size(), QSize(200, 150));
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            ASSERT_TRUE(p == schwarz || p == weiss) << QPoint(x, y) << " is " << std::hex << p;
        }
}

TEST_P(SchaltplanTest, LoopIsClosedAtItsFourCorners) {
    // Each wire ends exactly where the other begins: no gap, nothing beyond the corner.
    EXPECT_EQ(s.oben[0].anfang, s.links[0].anfang) << "upper left";
    EXPECT_EQ(s.rechts[0].anfang, s.oben[1].ende) << "upper right";
    EXPECT_EQ(s.links[1].ende, s.unten.anfang) << "lower left";
    EXPECT_EQ(s.rechts[1].ende, s.unten.ende) << "lower right";
    EXPECT_LE(std::abs(s.rechts[0].anfang.x() - s.rechts[1].anfang.x()), 1)
        << "the right wire keeps its column";
    // Every side is broken once, by a symbol away from the corners.
    EXPECT_LT(s.links[0].ende.y() + drahtlaenge, s.links[1].anfang.y()) << "gap for the source";
    EXPECT_LT(s.oben[0].ende.x() + drahtlaenge, s.oben[1].anfang.x()) << "gap for the ammeter";
    EXPECT_LT(s.rechts[0].ende.y() + drahtlaenge, s.rechts[1].anfang.y()) << "gap for the load";
}

TEST_P(SchaltplanTest, NothingBelowTheBottomWire) {
    QRect darunter;
    for (int y = s.unten.anfang.y() + 1; y < t.Hoehe(); ++y)
        for (int x = 0; x < t.Breite(); ++x)
            if (t(x, y))
                darunter |= QRect(x, y, 1, 1);
    EXPECT_TRUE(darunter.isNull()) << "ink in " << darunter;
}

TEST_P(SchaltplanTest, TwoMetersDrawnAlike) {
    ASSERT_EQ(a.messgeraete.size(), 2u) << "round meters";
    EXPECT_LE(std::abs(a.messgeraete[0].radius - a.messgeraete[1].radius), 1);
    EXPECT_NE(MessgeraetMit(a, 'A'), nullptr);
    EXPECT_NE(MessgeraetMit(a, 'V'), nullptr);
}

TEST_P(SchaltplanTest, AmmeterSitsInTheTopWire) {
    const Messgeraet* m = MessgeraetMit(a, 'A');
    ASSERT_NE(m, nullptr);
    // The wires end on the rim left and right of the centre.
    EXPECT_EQ(m->mitte.y(), s.oben[0].ende.y());
    EXPECT_EQ(s.oben[0].ende, m->mitte - QPoint(m->radius, 0));
    EXPECT_EQ(s.oben[1].anfang, m->mitte + QPoint(m->radius, 0));
}

TEST_P(SchaltplanTest, LoadIsARectangleInTheRightWire) {
    const std::optional<QRect> last = Last(a, s);
    ASSERT_TRUE(last) << "no closed rectangle below the upper right wire at " << s.rechts[0].ende;
    // The wires meet its top and bottom edge away from the corners.
    EXPECT_EQ(s.rechts[0].ende.y(), last->top());
    EXPECT_EQ(s.rechts[1].anfang.y(), last->bottom());
    for (const Lauf& draht : s.rechts) {
        EXPECT_GT(draht.anfang.x(), last->left());
        EXPECT_LT(draht.anfang.x(), last->right());
    }
    EXPECT_GT(last->height(), last->width()) << "upright, along its wire";
}

TEST_P(SchaltplanTest, LoadIsCrossedByAnArrowRisingToTheRight) {
    const std::optional<QRect> last = Last(a, s);
    ASSERT_TRUE(last);
    // Inside the rectangle the arrow is the only ink, one pixel in each column.
    std::vector<QPoint> linie;
    for (int x = last->left() + 1; x < last->right(); ++x) {
        std::vector<QPoint> spalte;
        for (int y = last->top() + 1; y < last->bottom(); ++y)
            if (t(x, y))
                spalte.emplace_back(x, y);
        ASSERT_EQ(spalte.size(), 1u) << "column " << x;
        linie.push_back(spalte.front());
    }
    const double steigung =
        double(linie.back().y() - linie.front().y()) / (linie.back().x() - linie.front().x());
    EXPECT_LT(steigung, -0.25) << "rises to the right";
    EXPECT_GT(steigung, -4.0) << "slants";
    // Outside it goes on along the same line until its ends.
    auto weiter = [&](QPoint von, int schritt) {
        QPoint p = von;
        for (;;) {
            const int x = p.x() + schritt;
            const double soll = von.y() + steigung * (x - von.x());
            QPoint naechster;
            bool gefunden = false;
            for (int y = static_cast<int>(std::floor(soll)) - 1; y <= static_cast<int>(std::ceil(soll)) + 1;
                 ++y)
                if (t(x, y) && std::abs(y - soll) <= 1.0 &&
                    (!gefunden || std::abs(y - soll) < std::abs(naechster.y() - soll))) {
                    naechster = QPoint(x, y);
                    gefunden = true;
                }
            if (!gefunden)
                return p;
            p = naechster;
        }
    };
    const QPoint spitze = weiter(linie.back(), 1);
    const QPoint ende = weiter(linie.front(), -1);
    EXPECT_GT(spitze.x(), last->right() + 3) << "sticks out on the right";
    EXPECT_LT(ende.x(), last->left() - 3) << "sticks out on the left";
    for (const QPoint p : linie) {
        const double soll =
            ende.y() + double(spitze.y() - ende.y()) * (p.x() - ende.x()) / (spitze.x() - ende.x());
        EXPECT_LE(std::abs(p.y() - soll), 0.75) << "straight at " << p;
    }
    // The head at the upper end, the usual right angle; the lower end is plain.
    std::vector<QPoint> umgebung;
    for (const QPoint mitte : {spitze, ende})
        for (int y = mitte.y() - 6; y <= mitte.y() + 6; ++y)
            for (int x = mitte.x() - 6; x <= mitte.x() + 6; ++x)
                if (t(x, y))
                    umgebung.emplace_back(x, y);
    const Seiten kopf = Seitenabstand(umgebung, spitze, QPointF(ende - spitze));
    const Seiten schwanz = Seitenabstand(umgebung, ende, QPointF(spitze - ende));
    EXPECT_TRUE(Spitze(kopf)) << "head at " << spitze << " " << kopf;
    EXPECT_TRUE(Glatt(schwanz)) << "tail at " << ende << " " << schwanz;
    const Lauf quer = Waagrecht(t, spitze);
    const Lauf hoch = Senkrecht(t, spitze);
    EXPECT_EQ(quer.ende, spitze);
    EXPECT_EQ(hoch.anfang, spitze);
    EXPECT_GE(quer.laenge, 4) << "stroke back from the tip";
    EXPECT_EQ(quer.laenge, hoch.laenge) << "both strokes alike";
}

TEST_P(SchaltplanTest, VoltmeterBridgesTheLoad) {
    const Messgeraet* m = MessgeraetMit(a, 'V');
    ASSERT_NE(m, nullptr);
    const std::optional<QRect> last = Last(a, s);
    ASSERT_TRUE(last);
    const std::vector<Abzweig> abzweige = Abzweige(a, s);
    ASSERT_EQ(abzweige.size(), 2u);
    // One branch above the load, one below: in parallel with it.
    EXPECT_GT(abzweige[0].punkt.y(), s.oben[0].anfang.y());
    EXPECT_LT(abzweige[0].punkt.y(), last->top());
    EXPECT_GT(abzweige[1].punkt.y(), last->bottom());
    EXPECT_LT(abzweige[1].punkt.y(), s.unten.anfang.y());
    for (const Abzweig& z : abzweige) {
        SCOPED_TRACE(testing::Message() << "branch at " << z.punkt);
        EXPECT_LE(z.draht.anfang.x(), z.punkt.x()) << "reaches the right wire";
        EXPECT_GT(z.draht.ende.x(), Rahmen(*m).left()) << "runs on over the meter";
        // Turns at its end to the meter and ends on the rim.
        const Lauf zumMessgeraet = Senkrecht(t, z.draht.ende);
        ASSERT_GE(zumMessgeraet.laenge, drahtlaenge);
        const bool vonOben = z.punkt.y() < m->mitte.y();
        EXPECT_EQ(vonOben ? zumMessgeraet.anfang : zumMessgeraet.ende, z.draht.ende)
            << "nothing beyond the turn";
        const QPoint amRand = vonOben ? zumMessgeraet.ende : zumMessgeraet.anfang;
        EXPECT_TRUE(AufRand(amRand, *m)) << amRand;
        EXPECT_LE(std::abs(amRand.x() - m->mitte.x()), 1) << "enters at the top or bottom";
    }
}

TEST_P(SchaltplanTest, JunctionDotsAreFilledAndAboutFourPixelsAcross) {
    const std::vector<Abzweig> abzweige = Abzweige(a, s);
    // Strokes meeting at a sharp angle may fill a 2 x 2 block; only the dots are thicker both ways.
    std::vector<Teil> punkte;
    for (Teil& dick : DickeStellen(t))
        if (dick.rahmen.width() >= 3 && dick.rahmen.height() >= 3)
            punkte.push_back(std::move(dick));
    ASSERT_EQ(punkte.size(), abzweige.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const QRect r = punkte[i].rahmen;
        SCOPED_TRACE(testing::Message() << "dot " << r);
        EXPECT_TRUE(r.contains(abzweige[i].punkt));
        EXPECT_GE(r.width(), 3);
        EXPECT_LE(r.width(), 5);
        EXPECT_GE(r.height(), 3);
        EXPECT_LE(r.height(), 5);
        EXPECT_GE(3 * punkte[i].punkte.size(), 2u * static_cast<std::size_t>(r.width() * r.height()))
            << "filled";
    }
}

TEST_P(SchaltplanTest, CurrentArrowPointsToTheSource) {
    // One level arrow along the bottom wire, inside the loop.
    const std::vector<Strompfeil> pfeile = Strompfeile(a, s);
    ASSERT_EQ(pfeile.size(), 1u);
    const Strompfeil& pfeil = pfeile.front();
    const QPoint links = pfeil.schaft.anfang;
    const QPoint rechts = pfeil.schaft.ende;
    EXPECT_GE(pfeil.schaft.laenge, 3 * drahtlaenge);
    EXPECT_LT(pfeil.rahmen.bottom(), s.unten.anfang.y()) << "above the wire";
    // The head on the side of the source.
    const Seiten kopf = Seitenabstand(pfeil.punkte, links, QPointF(1, 0));
    const Seiten schwanz = Seitenabstand(pfeil.punkte, rechts, QPointF(-1, 0));
    EXPECT_TRUE(Spitze(kopf)) << links << " " << kopf;
    EXPECT_TRUE(Glatt(schwanz)) << rechts << " " << schwanz;
    EXPECT_EQ(pfeil.rahmen.width(), pfeil.schaft.laenge) << "nothing beyond the ends";
}

TEST_P(SchaltplanTest, VoltageArrowBulgesRightAndEndsBelow) {
    const Messgeraet* m = MessgeraetMit(a, 'V');
    ASSERT_NE(m, nullptr);
    std::vector<int> pfeile;
    for (const int i : Pfeile(a))
        if (a.teile[static_cast<std::size_t>(i)].rahmen.left() > m->mitte.x())
            pfeile.push_back(i);
    ASSERT_EQ(pfeile.size(), 1u) << "arrows right of the voltmeter";
    const Teil& pfeil = a.teile[static_cast<std::size_t>(pfeile[0])];
    const auto enden = Enden(pfeil);
    const auto [oben, unten] =
        std::minmax(enden.first, enden.second, [](QPoint p, QPoint q) { return p.y() < q.y(); });
    // Reaches past the meter at both ends and bows out away from it.
    EXPECT_LT(oben.y(), Rahmen(*m).top());
    EXPECT_GT(unten.y(), Rahmen(*m).bottom());
    EXPECT_GE(pfeil.rahmen.right(), std::max(oben.x(), unten.x()) + 5) << "the curve bulges to the right";
    EXPECT_GT(std::min(oben.x(), unten.x()), m->mitte.x());
    const Seiten kopf = Seitenabstand(pfeil.punkte, unten, Zurueck(pfeil.punkte, unten));
    const Seiten schwanz = Seitenabstand(pfeil.punkte, oben, Zurueck(pfeil.punkte, oben));
    EXPECT_TRUE(Spitze(kopf)) << unten << " " << kopf;
    EXPECT_TRUE(Glatt(schwanz)) << oben << " " << schwanz;
}

// Where a label belongs: next to which mark and on which side of it.
enum class Seite { innen, links, rechts, oben, unten };

struct Beschriftung {
    const char* text;
    const char* bei;
    Seite seite;
};

// The marks labels are placed by.
std::map<std::string, QRect> Marken(const Analyse& a, const Schleife& s) {
    std::map<std::string, QRect> marken;
    if (const Messgeraet* m = MessgeraetMit(a, 'A'))
        marken["ammeter"] = Rahmen(*m);
    if (const Messgeraet* m = MessgeraetMit(a, 'V'))
        marken["voltmeter"] = Rahmen(*m);
    if (const std::optional<QRect> r = Last(a, s))
        marken["load"] = *r;
    if (const std::optional<QRect> r = Quelle(a, s))
        marken["source"] = *r;
    for (const Strompfeil& pfeil : Strompfeile(a, s))
        marken["current arrow"] = pfeil.rahmen;
    for (const int i : Pfeile(a)) {
        const QRect r = a.teile[static_cast<std::size_t>(i)].rahmen;
        const QRect quelle = marken.count("source") ? marken["source"] : QRect();
        marken[r.right() < quelle.left() ? "source's arrow" : "voltage arrow"] = r;
    }
    return marken;
}

bool Liegt(const QRect& wort, const QRect& marke, Seite seite) {
    const bool zeilen = wort.top() <= marke.bottom() && wort.bottom() >= marke.top();
    const bool spalten = wort.left() <= marke.right() && wort.right() >= marke.left();
    switch (seite) {
    case Seite::innen:
        return marke.contains(wort);
    case Seite::links:
        return zeilen && wort.right() < marke.left() && marke.left() - wort.right() <= 12;
    case Seite::rechts:
        return zeilen && wort.left() > marke.right() && wort.left() - marke.right() <= 12;
    case Seite::oben:
        return spalten && wort.bottom() < marke.top() && marke.top() - wort.bottom() <= 12;
    case Seite::unten:
        return spalten && wort.top() > marke.bottom() && wort.top() - marke.bottom() <= 12;
    }
    return false;
}

const std::vector<Beschriftung> gemeinsam = {
    {"A", "ammeter", Seite::innen},      {"V", "voltmeter", Seite::innen},
    {"Last", "load", Seite::rechts},     {"U", "voltage arrow", Seite::rechts},
    {"I", "current arrow", Seite::oben},
};

std::vector<Beschriftung> Beschriftungen(const QString& datei) {
    std::vector<Beschriftung> alle = gemeinsam;
    if (datei == solarzelle)
        alle.insert(alle.end(), {{"+", "source", Seite::oben},
                                 {"-", "source", Seite::unten},
                                 {"Solar-", "source", Seite::rechts},
                                 {"zelle", "source", Seite::rechts}});
    else
        alle.insert(alle.end(),
                    {{"Generator", "source", Seite::rechts}, {"U", "source's arrow", Seite::links}});
    return alle;
}

TEST_P(SchaltplanTest, LabelsStandApartBesideTheirMarks) {
    const std::map<std::string, QRect> marken = Marken(a, s);
    const std::vector<Wort> woerter = Woerter(a);
    const std::vector<Beschriftung> beschriftungen = Beschriftungen(GetParam());
    // Every letter is a piece of its own, clear of the drawing and of the other letters.
    EXPECT_EQ(woerter.size(), beschriftungen.size());
    for (const Beschriftung& b : beschriftungen) {
        SCOPED_TRACE(b.text);
        ASSERT_EQ(marken.count(b.bei), 1u) << b.bei;
        const QRect marke = marken.at(b.bei);
        const auto passend = std::count_if(woerter.begin(), woerter.end(), [&](const Wort& w) {
            return w.buchstaben == static_cast<int>(std::strlen(b.text)) && Liegt(w.rahmen, marke, b.seite);
        });
        EXPECT_EQ(passend, 1) << "words of " << std::strlen(b.text) << " letters beside the " << b.bei << " "
                              << marke;
    }
}

INSTANTIATE_TEST_SUITE_P(BeideBilder, SchaltplanTest, ::testing::Values(solarzelle, generator),
                         [](const auto& info) { return Bildname(info.param); });

struct Messart {
    const char* was;
    char buchstabe;
};

void PrintTo(const Messart& m, std::ostream* os) {
    *os << m.was;
}

class MessgeraetTest : public ::testing::TestWithParam<std::tuple<QString, Messart>> {
protected:
    void SetUp() override {
        ASSERT_FALSE(Bilddatei::Laden(std::get<0>(GetParam())).isNull());
        const Messgeraet* gefunden = MessgeraetMit(a, std::get<1>(GetParam()).buchstabe);
        ASSERT_NE(gefunden, nullptr) << "no round meter holding just its letter";
        m = *gefunden;
    }

    const Analyse& a = Analysiert(std::get<0>(GetParam()));
    const Tinte& t = a.tinte;
    Messgeraet m;
};

TEST_P(MessgeraetTest, RimIsAClosedCircleOnePixelWide) {
    const int r = m.radius;
    // Every direction meets the rim at the radius.
    for (int grad = 0; grad < 360; ++grad) {
        const double w = grad * std::numbers::pi / 180;
        const QPointF soll = QPointF(m.mitte) + r * QPointF(std::cos(w), std::sin(w));
        const QPoint nah = soll.toPoint();
        bool getroffen = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                getroffen = getroffen || (t(nah + QPoint(dx, dy)) && AufRand(nah + QPoint(dx, dy), m));
        EXPECT_TRUE(getroffen) << "no rim at " << grad << " degrees";
    }
    // Just inside the rim all is white.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint p = m.mitte + QPoint(dx, dy);
            const double d = Abstand(p, m.mitte);
            if (d > r - 2 && d < r - 0.75) {
                EXPECT_FALSE(t(p)) << p;
            }
        }
}

TEST_P(MessgeraetTest, RimIsSymmetricInAllEightOctants) {
    int randpunkte = 0;
    for (int dy = -m.radius - 1; dy <= m.radius + 1; ++dy)
        for (int dx = -m.radius - 1; dx <= m.radius + 1; ++dx) {
            if (!AufRand(m.mitte + QPoint(dx, dy), m) || !t(m.mitte + QPoint(dx, dy)))
                continue;
            ++randpunkte;
            for (const QPoint s : {QPoint(dx, dy), QPoint(-dx, dy), QPoint(dx, -dy), QPoint(-dx, -dy),
                                   QPoint(dy, dx), QPoint(-dy, dx), QPoint(dy, -dx), QPoint(-dy, -dx)})
                EXPECT_TRUE(t(m.mitte + s)) << "(" << dx << ", " << dy << ") is on the rim, (" << s.x()
                                            << ", " << s.y() << ") is not";
        }
    // A closed 1-pixel circle needs at least one pixel per column and per row of its width.
    EXPECT_GE(randpunkte, 4 * m.radius);
}

TEST_P(MessgeraetTest, InsideHoldsOnlyItsLetterInTheMiddle) {
    const std::vector<int> innen = Innenteile(a, m);
    ASSERT_EQ(innen.size(), 1u);
    const Teil& buchstabe = a.teile[static_cast<std::size_t>(innen[0])];
    for (const QPoint p : buchstabe.punkte)
        EXPECT_LE(Abstand(p, m.mitte), m.radius - 2) << "clear of the rim at " << p;
    const QRect& r = buchstabe.rahmen;
    EXPECT_LE(Abstand(m.mitte, QPointF(r.left() + r.right(), r.top() + r.bottom()) / 2), 2) << r;
    EXPECT_GE(buchstabe.rahmen.height(), m.radius / 2) << "readable";
}

INSTANTIATE_TEST_SUITE_P(
    BeideBilder, MessgeraetTest,
    ::testing::Combine(::testing::Values(solarzelle, generator),
                       ::testing::Values(Messart{"ammeter", 'A'}, Messart{"voltmeter", 'V'})),
    [](const auto& info) { return Bildname(std::get<0>(info.param)) + "_" + std::get<1>(info.param).was; });

// A picture of its own with its source found.
class Quellbild : public ::testing::Test {
protected:
    void Lade(const QString& datei) {
        ASSERT_FALSE(Bilddatei::Laden(datei).isNull());
        a = &Analysiert(datei);
        s = FindeSchleife(*a);
        ASSERT_EQ(s.fehlt, "");
        const std::optional<QRect> q = Quelle(*a, s);
        ASSERT_TRUE(q) << "no closed rectangle below the upper left wire at " << s.links[0].ende;
        quelle = *q;
    }

    // The source sits in the left wire, which meets the middle of its top and bottom edge.
    void ErwarteImLinkenDraht() const {
        EXPECT_EQ(s.links[0].ende.y(), quelle.top());
        EXPECT_EQ(s.links[1].anfang.y(), quelle.bottom());
        EXPECT_EQ(2 * s.links[0].ende.x(), quelle.left() + quelle.right());
        EXPECT_GT(quelle.height(), quelle.width()) << "upright, along its wire";
    }

    const Analyse* a = nullptr;
    Schleife s;
    QRect quelle;
};

class SchaltplanSolarzelle : public Quellbild {
protected:
    void SetUp() override { Lade(solarzelle); }
};

TEST_F(SchaltplanSolarzelle, CellSitsInTheLeftWire) {
    ErwarteImLinkenDraht();
}

TEST_F(SchaltplanSolarzelle, FlatVRunsFromTheUpperCornersToTheMiddle) {
    const Tinte& t = a->tinte;
    // Inside the cell only the V: one pixel in each column, nothing below it.
    std::map<int, int> v;
    for (int x = quelle.left() + 1; x < quelle.right(); ++x) {
        std::vector<int> spalte;
        for (int y = quelle.top() + 1; y < quelle.bottom(); ++y)
            if (t(x, y))
                spalte.push_back(y);
        ASSERT_EQ(spalte.size(), 1u) << "column " << x;
        v[x] = spalte.front();
    }
    const int mitte = quelle.center().x();
    const int tiefe = v[mitte] - quelle.top();
    EXPECT_GT(tiefe, 2);
    EXPECT_LT(2 * tiefe, quelle.width()) << "flat";
    for (int x = quelle.left() + 1; x < quelle.right(); ++x) {
        EXPECT_EQ(v[x], v[quelle.left() + quelle.right() - x]) << "symmetric in column " << x;
        // Straight from the corner down to the middle.
        const double soll =
            quelle.top() + double(tiefe) * (quelle.width() / 2 - std::abs(x - mitte)) / (quelle.width() / 2);
        EXPECT_LE(std::abs(v[x] - soll), 0.5) << "column " << x;
    }
}

TEST_F(SchaltplanSolarzelle, PlusAboveMinusBelowBesideTheWire) {
    const Tinte& t = a->tinte;
    // Left of the wire there are only the two signs.
    std::vector<const Teil*> zeichen;
    for (std::size_t i = 0; i < a->teile.size(); ++i)
        if (static_cast<int>(i) != a->kreis && a->teile[i].rahmen.right() < s.links[0].anfang.x())
            zeichen.push_back(&a->teile[i]);
    ASSERT_EQ(zeichen.size(), 2u);
    std::sort(zeichen.begin(), zeichen.end(),
              [](auto* p, auto* q) { return p->rahmen.top() < q->rahmen.top(); });
    const Teil& plus = *zeichen[0];
    const Teil& minus = *zeichen[1];
    // A plus: a level and an upright stroke of the same length crossing at their middles.
    const QPoint kreuz = plus.rahmen.center();
    const Lauf quer = Waagrecht(t, kreuz);
    const Lauf hoch = Senkrecht(t, kreuz);
    EXPECT_GE(quer.laenge, 5);
    EXPECT_EQ(quer.laenge, hoch.laenge);
    EXPECT_EQ(QRect(quer.anfang, quer.ende), QRect(kreuz.x() - quer.laenge / 2, kreuz.y(), quer.laenge, 1));
    EXPECT_EQ(QRect(hoch.anfang, hoch.ende), QRect(kreuz.x(), kreuz.y() - hoch.laenge / 2, 1, hoch.laenge));
    EXPECT_EQ(plus.punkte.size(), static_cast<std::size_t>(2 * quer.laenge - 1)) << "nothing else";
    // A minus: one short level stroke.
    EXPECT_EQ(minus.rahmen.height(), 1);
    EXPECT_GE(minus.rahmen.width(), 2);
    EXPECT_LT(minus.rahmen.width(), quer.laenge);
    // The current arrow in the bottom wire points to the source: it flows back into the minus pole.
    EXPECT_LT(plus.rahmen.bottom(), quelle.center().y());
    EXPECT_GT(minus.rahmen.top(), quelle.center().y());
}

class SchaltplanGenerator : public Quellbild {
protected:
    void SetUp() override { Lade(generator); }
};

TEST_F(SchaltplanGenerator, GeneratorSitsInTheLeftWire) {
    ErwarteImLinkenDraht();
}

TEST_F(SchaltplanGenerator, HatchLinesRiseToTheRightEightPixelsApart) {
    const Tinte& t = a->tinte;
    int zeilenMitZweiLinien = 0;
    for (int y = quelle.top() + 1; y < quelle.bottom(); ++y) {
        std::vector<int> linien;
        for (int x = quelle.left() + 1; x < quelle.right(); ++x)
            if (t(x, y))
                linien.push_back(x);
        ASSERT_FALSE(linien.empty()) << "row " << y;
        for (std::size_t i = 1; i < linien.size(); ++i)
            EXPECT_EQ(linien[i] - linien[i - 1], 8) << "row " << y;
        if (linien.size() == 2)
            ++zeilenMitZweiLinien;
        for (const int x : linien)
            if (x < quelle.right() - 1 && y > quelle.top() + 1) {
                EXPECT_TRUE(t(x + 1, y - 1)) << "line through (" << x << ", " << y << ") breaks";
            }
    }
    EXPECT_GT(2 * zeilenMitZweiLinien, quelle.height() - 2);
}

TEST_F(SchaltplanGenerator, VoltageArrowPointsDownAlongTheSource) {
    std::vector<const Teil*> pfeile;
    for (const int i : Pfeile(*a))
        if (a->teile[static_cast<std::size_t>(i)].rahmen.right() < quelle.left())
            pfeile.push_back(&a->teile[static_cast<std::size_t>(i)]);
    ASSERT_EQ(pfeile.size(), 1u) << "arrows left of the source";
    const Teil& pfeil = *pfeile[0];
    const auto enden = Enden(pfeil);
    const auto [oben, unten] =
        std::minmax(enden.first, enden.second, [](QPoint p, QPoint q) { return p.y() < q.y(); });
    EXPECT_EQ(oben.x(), unten.x()) << "upright";
    EXPECT_EQ(Senkrecht(a->tinte, oben).ende, unten) << "one straight shaft";
    EXPECT_LE(oben.y(), quelle.top()) << "as long as the source";
    EXPECT_GE(unten.y(), quelle.bottom()) << "as long as the source";
    const Seiten kopf = Seitenabstand(pfeil.punkte, unten, QPointF(0, -1));
    const Seiten schwanz = Seitenabstand(pfeil.punkte, oben, QPointF(0, 1));
    EXPECT_TRUE(Spitze(kopf)) << unten << " " << kopf;
    EXPECT_TRUE(Glatt(schwanz)) << oben << " " << schwanz;
}

// The differences between the pictures lie in the sources, their wire and the marks that belong to them.
TEST(SchaltplanBeide, DifferOnlyAroundTheSource) {
    std::vector<const Analyse*> analysen;
    std::vector<QRect> quellen;
    std::vector<std::map<std::string, QRect>> marken;
    for (const QString& datei : {solarzelle, generator}) {
        ASSERT_FALSE(Bilddatei::Laden(datei).isNull());
        const Analyse& a = Analysiert(datei);
        const Schleife s = FindeSchleife(a);
        ASSERT_EQ(s.fehlt, "") << Bildname(datei);
        const std::optional<QRect> q = Quelle(a, s);
        ASSERT_TRUE(q) << Bildname(datei);
        analysen.push_back(&a);
        quellen.push_back(*q);
        marken.push_back(Marken(a, s));
        for (const char* symbol : {"ammeter", "voltmeter", "load"})
            ASSERT_EQ(marken.back().count(symbol), 1u) << Bildname(datei) << ": " << symbol;
    }
    ASSERT_EQ(analysen[0]->tinte.Breite(), analysen[1]->tinte.Breite());
    ASSERT_EQ(analysen[0]->tinte.Hoehe(), analysen[1]->tinte.Hoehe());

    // A mark belongs to the source when it is nearer to it than to any other symbol.
    auto gehoertZurQuelle = [&](std::size_t bild, const QRect& r) {
        const double zurQuelle = Abstand(r, quellen[bild]);
        for (const char* symbol : {"ammeter", "voltmeter", "load"})
            if (Abstand(r, marken[bild].at(symbol)) <= zurQuelle)
                return false;
        return true;
    };
    std::vector<std::vector<Wort>> woerter = {Woerter(*analysen[0]), Woerter(*analysen[1])};
    auto zeichen = [&](std::size_t bild, QPoint p) {
        const Analyse& a = *analysen[bild];
        const int teil = a.TeilBei(p);
        for (const Wort& w : woerter[bild])
            if (std::find(w.teile.begin(), w.teile.end(), teil) != w.teile.end())
                return w.rahmen;
        return a.teile[static_cast<std::size_t>(teil)].rahmen;
    };
    int unterschiede = 0;
    for (int y = 0; y < analysen[0]->tinte.Hoehe(); ++y)
        for (int x = 0; x < analysen[0]->tinte.Breite(); ++x) {
            const QPoint p(x, y);
            if (analysen[0]->tinte(p) == analysen[1]->tinte(p))
                continue;
            ++unterschiede;
            if (quellen[0].contains(p) || quellen[1].contains(p))
                continue;
            const std::size_t bild = analysen[0]->tinte(p) ? 0 : 1;
            const std::string name = Bildname(bild == 0 ? solarzelle : generator);
            if (analysen[bild]->ImKreis(p))
                ADD_FAILURE() << "the circuit of " << name << " differs at " << p;
            else
                EXPECT_TRUE(gehoertZurQuelle(bild, zeichen(bild, p)))
                    << name << " differs at " << p << " in " << zeichen(bild, p);
        }
    EXPECT_GT(unterschiede, 0);
}

} // namespace
