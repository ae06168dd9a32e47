// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet figure: the window's coordinate system drawn at the scale, the level's characteristic, the
// operating points and their load lines where the simulation puts them.

#include "Arbeitspunkt.h"
#include "Fensterbild.h"
#include "Kennlinienbild.h"
#include "Lasttabelle.h"
#include "MyKoordinatensystem.h"
#include "Rechner.h"
#include "Rechnerbild.h"
#include "TCanvas.h"
#include "TLabel.h"
#include "TPanel.h"
#include "Unit_Main.h"
#include "Weltabbildung.h"
#include "Zelle.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window's diagram as the test reads it from the window itself: the panel, the coordinate system's
// control in it and that control's mapping at the window's size.
struct Diagramm {
    TSize panel;
    TRect flaeche;
    TRect leistungsachse; // the power's axis label, which the figure leaves out
    TRect spannungsachse; // the voltage's axis label
    // Where a label's caption runs beyond its box, which the window cuts off: box and caption.
    std::vector<std::pair<TRect, TRect>> ueberstand;
    double xMax = 0;
    double yMax = 0;
    Weltabbildung welt{1};

    Diagramm() {
        TForm_Main form;
        const TMyKoordinatensystem& k = *form.Koordinatensystem;
        panel = {form.Panel_Graph->Width(), form.Panel_Graph->Height()};
        flaeche = k.BoundsRect();
        leistungsachse = form.Label11->BoundsRect();
        spannungsachse = form.Label6->BoundsRect();
        for (const TGraphicControl* c : form.Panel_Graph->Controls())
            if (const auto* l = dynamic_cast<const TLabel*>(c)) {
                TCanvas canvas;
                canvas.Font() = l->Font();
                ueberstand.push_back(
                    {l->BoundsRect(),
                     {l->Left(), l->Top(), canvas.TextWidth(l->Caption()), canvas.TextHeight(l->Caption())}});
            }
        xMax = k.xMax();
        yMax = k.yMax();
        welt.SetxMax(k.xMax());
        welt.SetxMin(k.xMin());
        welt.SetyMax(k.yMax());
        welt.SetyMin(k.yMin());
        welt.Skaliere(flaeche.Width(), flaeche.Height());
    }

    // Where the window draws the world point, every pixel grown to n x n: the middle of that block.
    TPoint Ort(double I, double U, int n) const {
        return {n * (flaeche.Left() + welt.XPixel(I)) + (n - 1) / 2,
                n * (flaeche.Top() + welt.YPixel(U, flaeche.Height())) + (n - 1) / 2};
    }
};

const Diagramm& Fenster() {
    static const Diagramm d;
    return d;
}

solar::Bildauftrag Auftrag(int stufe, int n) {
    solar::Bildauftrag a;
    a.art = solar::Bildart::Kennlinie;
    a.stufe = stufe;
    a.massstab = n;
    a.trenner = ".";
    return a;
}

// Whether a pixel of the colour lies within r of p, both ways.
bool FarbeBei(const TBild& bild, TPoint p, int r, TColor farbe) {
    for (int y = std::max(0, p.Y - r); y <= std::min(bild.Height() - 1, p.Y + r); ++y)
        for (int x = std::max(0, p.X - r); x <= std::min(bild.Width() - 1, p.X + r); ++x)
            if (bild.Color(x, y) == farbe)
                return true;
    return false;
}

long long Anzahl(const TBild& bild, TColor farbe) {
    long long anzahl = 0;
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            anzahl += bild.Color(x, y) == farbe;
    return anzahl;
}

// How many pixels of the colour run through p in the direction (dx, dy), p itself included.
int Lauf(const TBild& bild, TPoint p, int dx, int dy, TColor farbe) {
    if (bild.Color(p.X, p.Y) != farbe)
        return 0;
    int lauf = 1;
    const auto hier = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < bild.Width() && y < bild.Height() && bild.Color(x, y) == farbe;
    };
    for (int k = 1; hier(p.X + k * dx, p.Y + k * dy); ++k)
        ++lauf;
    for (int k = 1; hier(p.X - k * dx, p.Y - k * dy); ++k)
        ++lauf;
    return lauf;
}

// The bounding box of what is not white inside r.
TRect Tinte(const TBild& bild, const TRect& r) {
    int links = r.Right() + 1, rechts = r.Left() - 1, oben = r.Bottom() + 1, unten = r.Top() - 1;
    for (int y = r.Top(); y <= r.Bottom(); ++y)
        for (int x = r.Left(); x <= r.Right(); ++x)
            if (bild.Color(x, y) != clWhite) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    return {links, oben, rechts - links + 1, unten - oben + 1};
}

TEST(Kennlinienbild, MassstabVervielfachtBildStricheUndSchrift) {
    const Diagramm& d = Fenster();
    // Where a line of the coordinate system runs: through the world point, across in (dx, dy).
    struct Strich {
        const char* name;
        double I, U;
        int dx, dy;
    };
    const Strich striche[] = {
        {"I axis", 0.25, 0, 0, 1},         {"U axis", 0, 0.95, 1, 0},
        {"grid U = 0.4", -0.1, 0.4, 0, 1}, {"grid U = 1.0", 1.2, 1.0, 0, 1},
        {"grid I = 0.5", 0.5, 0.95, 1, 0}, {"grid I = 1.0", 1.0, 0.95, 1, 0},
    };
    std::optional<TRect> schriftBeiEins;
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(n));
        const TBild bild = solar::KennlinienBild(Auftrag(0, n));
        ASSERT_EQ(bild.Width(), n * d.panel.Width);
        ASSERT_EQ(bild.Height(), n * d.panel.Height);
        for (const Strich& s : striche) {
            SCOPED_TRACE(s.name);
            const TPoint mitte = d.Ort(s.I, s.U, n);
            // The line's pixels nearest the window's, measured across it.
            int breite = 0;
            for (int k = -n; k <= n && breite == 0; ++k)
                breite = Lauf(bild, {mitte.X + k * s.dx, mitte.Y + k * s.dy}, s.dx, s.dy, clBlack);
            EXPECT_EQ(breite, n);
        }
        // The curve and a load line, where they run nearly level: n pixels thick, or one more where they
        // step.
        solar::Bildauftrag geraden = Auftrag(0, n);
        geraden.lasten = {"0.25"};
        geraden.lastgeraden = true;
        const TBild mitGerade = solar::KennlinienBild(geraden);
        struct Linie {
            const char* name;
            double I;
            TColor farbe;
        };
        for (const Linie& l : {Linie{"curve", 0.4, clNavy}, Linie{"load line", 0.7, clOlive}}) {
            SCOPED_TRACE(l.name);
            const int x = d.Ort(l.I, 0, n).X;
            int y = d.Ort(0, d.yMax, n).Y;
            while (y < d.Ort(0, 0, n).Y && mitGerade.Color(x, y) != l.farbe)
                ++y;
            const int dicke = Lauf(mitGerade, {x, y}, 0, 1, l.farbe);
            EXPECT_GE(dicke, n);
            EXPECT_LE(dicke, n + 1);
        }
        // The voltage's axis label, in a margin of three window pixels around its box.
        const TRect& l = d.spannungsachse;
        const TRect schrift =
            Tinte(bild, {n * (l.Left() - 3), n * (l.Top() - 3), n * (l.Width() + 6), n * (l.Height() + 6)});
        ASSERT_FALSE(schrift.IsEmpty());
        if (!schriftBeiEins)
            schriftBeiEins = schrift;
        EXPECT_NEAR(schrift.Height(), n * schriftBeiEins->Height(), 0.15 * n * schriftBeiEins->Height());
        EXPECT_NEAR(schrift.Width(), n * schriftBeiEins->Width(), 0.15 * n * schriftBeiEins->Width());
    }
}

TEST(Kennlinienbild, KurveGezeichnetNichtVergroessert) {
    // A figure enlarged from the window's size has the curve in whole blocks of n x n pixels; one drawn at
    // the scale follows the curve more finely.
    const Diagramm& d = Fenster();
    const int n = 3;
    const TBild bild = solar::KennlinienBild(Auftrag(0, n));
    const solar::Zellzustand z = solar::ZustandDerStufe(0);
    const TPoint links = d.Ort(0.02, 0, n);
    const TPoint rechts = d.Ort(z.Ik, z.UL, n);
    int gemischt = 0;
    for (int y = rechts.Y - rechts.Y % n; y + n <= links.Y; y += n)
        for (int x = links.X + n - links.X % n; x + n <= rechts.X; x += n) {
            int navy = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    navy += bild.Color(x + i, y + j) == clNavy;
            gemischt += navy > 0 && navy < n * n;
        }
    EXPECT_GT(gemischt, 20);
}

TEST(Kennlinienbild, BeiMassstabEinsDasDiagrammDesFensters) {
    // The window as it starts, the coordinate system with its labels and nothing drawn yet: every pixel of
    // its control is the figure's, but for the curve, the power's axis label and the ends of captions the
    // window cuts off at their boxes.
    const Diagramm& d = Fenster();
    const TBild fenster = solar::FensterBild(Auftrag(0, 1), [] { QApplication::processEvents(); });
    const TBild bild = solar::KennlinienBild(Auftrag(0, 1));
    ASSERT_EQ(fenster.Size(), bild.Size());
    int verschieden = 0;
    int kurve = 0;
    for (int y = d.flaeche.Top(); y <= d.flaeche.Bottom(); ++y)
        for (int x = d.flaeche.Left(); x <= d.flaeche.Right(); ++x) {
            if (d.leistungsachse.Contains(x, y) ||
                std::any_of(d.ueberstand.begin(), d.ueberstand.end(), [&](const auto& u) {
                    return u.second.Contains(x, y) && !u.first.Contains(x, y);
                }))
                continue;
            if (bild.Color(x, y) == clNavy && fenster.Color(x, y) != clNavy) {
                ++kurve;
                continue;
            }
            if (bild.Color(x, y) != fenster.Color(x, y) && verschieden++ == 0)
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
        }
    EXPECT_EQ(verschieden, 0);
    EXPECT_GT(kurve, 100);
    // The figure shows no power, so has no axis for it.
    const TRect& p = d.leistungsachse;
    EXPECT_TRUE(Tinte(bild, p).IsEmpty());
}

TEST(Kennlinienbild, KennlinieDerStufe) {
    const Diagramm& d = Fenster();
    for (int stufe = 0; stufe < 6; ++stufe)
        for (const int n : {1, 3}) {
            SCOPED_TRACE("level index " + std::to_string(stufe) + ", scale " + std::to_string(n));
            const TBild bild = solar::KennlinienBild(Auftrag(stufe, n));
            const solar::Zellzustand z = solar::ZustandDerStufe(stufe);
            // Short circuit, open circuit and the operating points the simulation finds between them.
            EXPECT_TRUE(FarbeBei(bild, d.Ort(z.Ik, 0, n), n, clNavy));
            EXPECT_TRUE(FarbeBei(bild, d.Ort(0, z.UL, n), n, clNavy));
            for (const double R : {0.05, 0.2, 0.4, 0.6, 1.0, 3.0, 10.0}) {
                const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(z, R);
                EXPECT_TRUE(FarbeBei(bild, d.Ort(p.I, p.U, n), n, clNavy)) << "R " << R;
            }
            // Unbroken: every column and row between its ends has its pixel, in the rectangle the ends span
            // (the navy captions lie outside it).
            const TPoint kurz = d.Ort(z.Ik, 0, n);
            const TPoint leer = d.Ort(0, z.UL, n);
            const auto navyIn = [&](int x0, int x1, int y0, int y1) {
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        if (bild.Color(x, y) == clNavy)
                            return true;
                return false;
            };
            int luecken = 0;
            for (int x = leer.X; x <= kurz.X; ++x)
                luecken += !navyIn(x, x, leer.Y - n, kurz.Y + n);
            for (int y = leer.Y; y <= kurz.Y; ++y)
                luecken += !navyIn(leer.X - n, kurz.X + n, y, y);
            EXPECT_EQ(luecken, 0);
            // Not the other levels' ends.
            for (int andere = 0; andere < 6; ++andere) {
                if (andere == stufe)
                    continue;
                const solar::Zellzustand a = solar::ZustandDerStufe(andere);
                EXPECT_FALSE(FarbeBei(bild, d.Ort(a.Ik, 0, n), n, clNavy)) << "level index " << andere;
                EXPECT_FALSE(FarbeBei(bild, d.Ort(0, a.UL, n), n, clNavy)) << "level index " << andere;
            }
        }
}

TEST(Kennlinienbild, MarkeAnJedemArbeitspunkt) {
    const Diagramm& d = Fenster();
    struct Fall {
        const char* name;
        int stufe;
        std::optional<std::pair<int, int>> schieber;
        std::vector<std::string> lasten;
        std::string trenner;
        std::vector<double> R; // the loads whose points are marked
    };
    const Fall faelle[] = {
        {"sweep", 0, std::pair{18, 20}, {}, ".", {1, 1.5, 3.3}},
        {"sweep down", 2, std::pair{20, 18}, {}, ".", {3.3, 1.5, 1}},
        {"typed with comma, negative left out", 0, {}, {"0,5", "-1", "2,2"}, ",", {0.5, 2.2}},
        {"sweep and typed", 3, std::pair{22, 22}, {"0.3", "1E0"}, ".", {7.5, 0.3, 1}},
        {"open and short circuit", 1, std::pair{30, 30}, {"0"}, ".", {820, 0}},
        {"negative only", 0, {}, {"-0,5", "-3"}, ",", {}},
    };
    for (const Fall& f : faelle)
        for (const int n : {1, 3}) {
            SCOPED_TRACE(std::string(f.name) + ", scale " + std::to_string(n));
            solar::Bildauftrag auftrag = Auftrag(f.stufe, n);
            auftrag.schieber = f.schieber;
            auftrag.lasten = f.lasten;
            auftrag.trenner = f.trenner;
            const TBild bild = solar::KennlinienBild(auftrag);
            const solar::Zellzustand z = solar::ZustandDerStufe(f.stufe);
            for (const double R : f.R) {
                const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(z, R);
                const TPoint o = d.Ort(p.I, p.U, n);
                // The mark's middle row crosses the point's pixel, five window pixels long.
                int lauf = 0;
                for (int k = -n; k <= n && lauf == 0; ++k)
                    lauf = Lauf(bild, {o.X, o.Y + k}, 1, 0, clRed);
                EXPECT_EQ(lauf, 5 * n) << "R " << R;
            }
            // No more marks than points, and none for a negative load.
            EXPECT_EQ(Anzahl(bild, clRed), static_cast<long long>(f.R.size()) * 25 * n * n);
        }
}

TEST(Kennlinienbild, LastgeradeDurchDenPunktBisZumRand) {
    const Diagramm& d = Fenster();
    struct Fall {
        const char* name;
        std::optional<std::pair<int, int>> schieber;
        std::vector<std::string> lasten;
        double R;
    };
    const Fall faelle[] = {
        {"voltage search", {}, {"0.25"}, 0.25},
        {"current search", std::pair{18, 18}, {}, 1.0},
        {"steep", {}, {"3.3"}, 3.3},
        {"open circuit", std::pair{30, 30}, {}, 820},
        {"short circuit", std::pair{1, 1}, {}, 0.0},
    };
    for (const Fall& f : faelle)
        for (const int n : {1, 3}) {
            SCOPED_TRACE(std::string(f.name) + ", scale " + std::to_string(n));
            solar::Bildauftrag auftrag = Auftrag(0, n);
            auftrag.schieber = f.schieber;
            auftrag.lasten = f.lasten;
            EXPECT_EQ(Anzahl(solar::KennlinienBild(auftrag), clOlive), 0) << "without load lines";

            auftrag.lastgeraden = true;
            const TBild bild = solar::KennlinienBild(auftrag);
            // U = R·I up to the upper or the right end of the diagram, whichever it meets first.
            const double IEnde = f.R * d.xMax <= d.yMax ? d.xMax : d.yMax / f.R;
            const double UEnde = f.R * IEnde;
            const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(solar::ZustandDerStufe(0), f.R);
            const double amPunkt = std::hypot(p.I, p.U) / std::hypot(IEnde, UEnde);
            for (const double t : {0.15, 0.3, 0.5, 0.7, 0.85, 1.0}) {
                // The mark and the curve lie over the line at the point.
                if (std::abs(t - amPunkt) < 0.08)
                    continue;
                EXPECT_TRUE(FarbeBei(bild, d.Ort(t * IEnde, t * UEnde, n), n, clOlive)) << "at " << t;
            }
        }
}

TEST(Kennlinienbild, RechnerSchreibtDieKennlinie) {
    const QTemporaryDir dir;
    for (const int n : {1, 3}) {
        SCOPED_TRACE("scale " + std::to_string(n));
        const std::string datei = dir.filePath(QStringLiteral("kennlinie.png")).toStdString();
        std::istringstream ein;
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status = solar::FuehreRechnerAus(
            {"--level", "2", "--sweep", "20-22", "--load", "0,5", "--decimal-separator", ",", "--png", datei,
             "--figure", "kennlinie", "--load-lines", "--scale", std::to_string(n)},
            ein, aus, fehler, ".", solar::MaleBild);
        ASSERT_EQ(status, 0) << fehler.str();
        EXPECT_EQ(fehler.str(), "");

        const QImage png = QImage(QString::fromStdString(datei)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(png.isNull());
        // 96 dots to the inch of the window, n times.
        EXPECT_EQ(png.dotsPerMeterX(), std::lround(96 * n / 0.0254));
        EXPECT_EQ(png.dotsPerMeterY(), std::lround(96 * n / 0.0254));

        solar::Bildauftrag auftrag = Auftrag(1, n);
        auftrag.schieber = std::pair{20, 22};
        auftrag.lasten = {"0,5"};
        auftrag.trenner = ",";
        auftrag.lastgeraden = true;
        const TBild bild = solar::KennlinienBild(auftrag);
        ASSERT_EQ(png.width(), bild.Width());
        ASSERT_EQ(png.height(), bild.Height());
        int verschieden = 0;
        for (int y = 0; y < bild.Height(); ++y)
            for (int x = 0; x < bild.Width(); ++x)
                verschieden += (png.pixel(x, y) & 0xFFFFFFu) != bild.Color(x, y);
        EXPECT_EQ(verschieden, 0);
    }
}

} // namespace
