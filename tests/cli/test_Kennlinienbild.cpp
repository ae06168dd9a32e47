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
#include "Vektorbild.h"
#include "Weltabbildung.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"
#include "Zelle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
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
    // The window's numbers at the axes, as captions: their boxes.
    std::vector<TRect> zahlen;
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
                if (text::LeseZahl(l->Caption(), ",").has_value())
                    zahlen.push_back(ueberstand.back().first);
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

// The pixels a box of window pixels covers at scale n, where a figure puts it.
TRect Pixel(const solar::Kasten& k, int n) {
    const auto runde = [](double v) { return static_cast<int>(std::lround(v)); };
    const int links = runde(n * k.x);
    const int oben = runde(n * k.y);
    return {links, oben, runde(n * k.Rechts()) - links, runde(n * k.Unten()) - oben};
}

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
        // The curve and a load line, where they run nearly level: the load line as thick as the grid, the
        // curve three times, so that it stays apart from the grid in black and white; one more where they
        // step.
        solar::Bildauftrag geraden = Auftrag(0, n);
        geraden.lasten = {"0.25"};
        geraden.lastgeraden = true;
        const TBild mitGerade = solar::KennlinienBild(geraden);
        struct Linie {
            const char* name;
            double I;
            TColor farbe;
            int breite; // in grid lines
        };
        for (const Linie& l : {Linie{"curve", 0.4, clNavy, 3}, Linie{"load line", 0.7, clOlive, 1}}) {
            SCOPED_TRACE(l.name);
            const int x = d.Ort(l.I, 0, n).X;
            int y = d.Ort(0, d.yMax, n).Y;
            while (y < d.Ort(0, 0, n).Y && mitGerade.Color(x, y) != l.farbe)
                ++y;
            const int dicke = Lauf(mitGerade, {x, y}, 0, 1, l.farbe);
            EXPECT_GE(dicke, l.breite * n);
            EXPECT_LE(dicke, l.breite * n + 1);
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
    // its control is the figure's, but for the curve, the power's axis label, the ends of captions the
    // window cuts off at their boxes, and the numbers at the axes, which the figure writes at every grid
    // line in place of the window's few.
    const Diagramm& d = Fenster();
    const TBild fenster = solar::FensterBild(Auftrag(0, 1), [] { QApplication::processEvents(); });
    std::vector<solar::Bildtext> texte;
    const TBild bild = solar::KennlinienBild(Auftrag(0, 1), &texte);
    ASSERT_EQ(fenster.Size(), bild.Size());
    std::vector<TRect> zahlen = d.zahlen;
    for (const solar::Bildtext& t : texte)
        if (t.art == solar::Textart::Stromzahl || t.art == solar::Textart::Spannungszahl)
            zahlen.push_back(Pixel(t.kasten, 1));
    int verschieden = 0;
    int kurve = 0;
    for (int y = d.flaeche.Top(); y <= d.flaeche.Bottom(); ++y)
        for (int x = d.flaeche.Left(); x <= d.flaeche.Right(); ++x) {
            if (d.leistungsachse.Contains(x, y) ||
                std::any_of(
                    d.ueberstand.begin(), d.ueberstand.end(),
                    [&](const auto& u) { return u.second.Contains(x, y) && !u.first.Contains(x, y); }) ||
                std::any_of(zahlen.begin(), zahlen.end(), [&](const TRect& z) { return z.Contains(x, y); }))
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

// The mapping of a figure with the given axes on the window's diagram control: where the window would put
// a world point's pixel, in window pixels.
struct Achsenbild {
    TRect flaeche;
    Weltabbildung welt{1};

    Achsenbild(const solar::Kennlinienachsen& a, const TRect& f) : flaeche(f) {
        welt.SetxMax(a.xMax);
        welt.SetxMin(a.xMin);
        welt.SetxMax(a.xMax);
        welt.SetyMax(a.yMax);
        welt.SetyMin(a.yMin);
        welt.SetyMax(a.yMax);
        welt.Skaliere(flaeche.Width(), flaeche.Height());
    }
    int X(double I) const { return flaeche.Left() + welt.XPixel(I); }
    int Y(double U) const { return flaeche.Top() + welt.YPixel(U, flaeche.Height()); }
};

// The grid lines of a step on the positive side up to max.
std::vector<double> Gitterlinien(double schritt, double max) {
    std::vector<double> linien;
    for (int i = 1; i * schritt <= max * (1 + 1e-12); ++i)
        linien.push_back(i * schritt);
    return linien;
}

const char* Name(solar::Bildbereich b) {
    return b == solar::Bildbereich::Auto ? "auto" : "fenster";
}

// The texts of one kind.
std::vector<solar::Bildtext> Texte(const std::vector<solar::Bildtext>& texte, solar::Textart art) {
    std::vector<solar::Bildtext> auswahl;
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(auswahl),
                 [&](const solar::Bildtext& t) { return t.art == art; });
    return auswahl;
}

double Ueberlappung(const solar::Kasten& a, const solar::Kasten& b) {
    const double breite = std::min(a.Rechts(), b.Rechts()) - std::max(a.x, b.x);
    const double hoehe = std::min(a.Unten(), b.Unten()) - std::max(a.y, b.y);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

TEST(Kennlinienbild, ZahlAnJederGitterlinie) {
    // For both ranges, every grid line on the positive side of each axis carries its value, in the chosen
    // separator with the decimals of the step, centred under the line or left of the voltage axis beside
    // it, and visibly drawn; "0" at the origin; no other numbers.
    const Diagramm& d = Fenster();
    for (const solar::Bildbereich bereich : {solar::Bildbereich::Fenster, solar::Bildbereich::Auto})
        for (const int stufe : {0, 5})
            for (const std::string trenner : {",", "."})
                for (const int n : {1, 2}) {
                    SCOPED_TRACE(std::string(Name(bereich)) + ", level index " + std::to_string(stufe) +
                                 ", \"" + trenner + "\", scale " + std::to_string(n));
                    solar::Bildauftrag auftrag = Auftrag(stufe, n);
                    auftrag.bereich = bereich;
                    auftrag.trenner = trenner;
                    const solar::Kennlinienachsen achsen = solar::KennlinienAchsen(auftrag);
                    const Achsenbild m(achsen, d.flaeche);
                    std::vector<solar::Bildtext> texte;
                    const TBild bild = solar::KennlinienBild(auftrag, &texte);
                    const std::string anderer = trenner == "," ? "." : ",";

                    const auto pruefe = [&](solar::Textart art, const std::vector<double>& linien) {
                        const std::vector<solar::Bildtext> zahlen = Texte(texte, art);
                        std::set<std::size_t> stellen;
                        for (const double wert : linien) {
                            SCOPED_TRACE("at " + std::to_string(wert));
                            const auto zahl = std::find_if(zahlen.begin(), zahlen.end(), [&](const auto& t) {
                                const std::optional<double> v = text::LeseZahl(t.text, trenner);
                                return v && std::abs(*v - wert) < 1e-9;
                            });
                            if (zahl == zahlen.end()) {
                                ADD_FAILURE() << "no number";
                                continue;
                            }
                            EXPECT_EQ(zahl->text.find(anderer), std::string::npos) << zahl->text;
                            const std::size_t stelle = zahl->text.find(trenner);
                            stellen.insert(stelle == std::string::npos ? 0 : zahl->text.size() - stelle);
                            const solar::Kasten& k = zahl->kasten;
                            if (art == solar::Textart::Stromzahl) {
                                EXPECT_NEAR(k.x + k.breite / 2, m.X(wert) + 0.5, 1.0);
                                EXPECT_GT(k.y, m.Y(0) + 1);
                            } else {
                                EXPECT_NEAR(k.y + k.hoehe / 2, m.Y(wert) + 0.5, 1.0);
                                EXPECT_LT(k.Rechts(), m.X(0));
                                EXPECT_GT(k.Rechts(), m.X(0) - 8);
                            }
                            EXPECT_FALSE(Tinte(bild, Pixel(k, n)).IsEmpty());
                        }
                        // One number of each value, all with as many decimals.
                        EXPECT_EQ(stellen.size(), 1u);
                        return zahlen.size();
                    };
                    const std::size_t stromzahlen =
                        pruefe(solar::Textart::Stromzahl, Gitterlinien(achsen.xSchritt, achsen.xMax));
                    const std::size_t spannungszahlen =
                        pruefe(solar::Textart::Spannungszahl, Gitterlinien(achsen.ySchritt, achsen.yMax));
                    EXPECT_EQ(stromzahlen, Gitterlinien(achsen.xSchritt, achsen.xMax).size() + 1);
                    EXPECT_EQ(spannungszahlen, Gitterlinien(achsen.ySchritt, achsen.yMax).size());
                    // The origin's "0", left of the voltage axis and under the current axis.
                    const auto null = std::find_if(texte.begin(), texte.end(),
                                                   [](const solar::Bildtext& t) { return t.text == "0"; });
                    ASSERT_NE(null, texte.end());
                    EXPECT_LT(null->kasten.Rechts(), m.X(0));
                    EXPECT_GT(null->kasten.y, m.Y(0));
                }
}

// What of the first quadrant's inside the curve reaches: the fraction of the current axis to its end right
// of the origin, and of the voltage axis to its end above it.
std::pair<double, double> Ausdehnung(const TBild& bild, const Achsenbild& m, int n) {
    const int links = n * (m.X(0) + 2);
    const int rechts = n * (m.flaeche.Right() - Weltabbildung::Rand);
    const int oben = n * (m.flaeche.Top() + Weltabbildung::Rand);
    const int unten = n * (m.Y(0) - 2);
    int weitesteSpalte = links;
    int hoechsteZeile = unten;
    for (int y = oben; y <= unten; ++y)
        for (int x = links; x <= rechts; ++x)
            if (bild.Color(x, y) == clNavy) {
                weitesteSpalte = std::max(weitesteSpalte, x);
                hoechsteZeile = std::min(hoechsteZeile, y);
            }
    return {static_cast<double>(weitesteSpalte - n * m.X(0)) / (rechts - n * m.X(0)),
            static_cast<double>(n * m.Y(0) - hoechsteZeile) / (n * m.Y(0) - oben)};
}

TEST(Kennlinienbild, AutoPasstDieAchsenDerStufeAn) {
    // Steps of 1, 2 or 5 times a power of ten; the last grid line the first at or beyond the level's short
    // circuit current and open-circuit voltage, at most five steps out, none on the negative side; the
    // origin where the window has it; and the curve fills most of the quadrant, where on the window's axes
    // the dimmest level takes a few pixels.
    const Diagramm& d = Fenster();
    for (int stufe = 0; stufe < 6; ++stufe) {
        SCOPED_TRACE("level index " + std::to_string(stufe));
        const solar::Zellzustand z = solar::ZustandDerStufe(stufe);
        solar::Bildauftrag auftrag = Auftrag(stufe, 1);
        auftrag.bereich = solar::Bildbereich::Auto;
        const solar::Kennlinienachsen a = solar::KennlinienAchsen(auftrag);
        struct Achse {
            const char* name;
            double min, max, schritt, wert;
        };
        for (const Achse& achse : {Achse{"current", a.xMin, a.xMax, a.xSchritt, z.Ik},
                                   Achse{"voltage", a.yMin, a.yMax, a.ySchritt, z.UL}}) {
            SCOPED_TRACE(achse.name);
            const double zehner = std::pow(10.0, std::floor(std::log10(achse.schritt) + 1e-9));
            const double faktor = achse.schritt / zehner;
            EXPECT_TRUE(std::abs(faktor - 1) < 1e-9 || std::abs(faktor - 2) < 1e-9 ||
                        std::abs(faktor - 5) < 1e-9)
                << achse.schritt;
            const std::vector<double> linien = Gitterlinien(achse.schritt, achse.max);
            ASSERT_FALSE(linien.empty());
            EXPECT_GE(linien.back(), achse.wert * (1 - 1e-12));
            EXPECT_LT(linien.back(), achse.wert + achse.schritt * (1 - 1e-9));
            EXPECT_LE(linien.size(), 5u);
            EXPECT_LT(achse.min, 0);
            EXPECT_GT(achse.min, -achse.schritt);
        }
        const Achsenbild m(a, d.flaeche);
        EXPECT_NEAR(m.X(0), d.Ort(0, 0, 1).X, 1);
        EXPECT_NEAR(m.Y(0), d.Ort(0, 0, 1).Y, 1);
        for (const int n : {1, 2}) {
            SCOPED_TRACE("scale " + std::to_string(n));
            auftrag.massstab = n;
            const auto [breit, hoch] = Ausdehnung(solar::KennlinienBild(auftrag), m, n);
            EXPECT_GT(breit, 0.6);
            EXPECT_LE(breit, 1.0);
            EXPECT_GT(hoch, 0.6);
            EXPECT_LE(hoch, 1.0);
        }
    }
    const solar::Bildauftrag fenster = Auftrag(5, 1);
    const auto [breit, hoch] = Ausdehnung(solar::KennlinienBild(fenster),
                                          Achsenbild(solar::KennlinienAchsen(fenster), d.flaeche), 1);
    EXPECT_LT(breit, 0.1);
    EXPECT_LT(hoch, 0.5);
}

TEST(Kennlinienbild, TitelImStreifenUnterDemDiagramm) {
    // The level and its values as the program has them, in the chosen separator, in the middle of the
    // strip beneath the diagram: the strip holds the title and nothing else.
    const Diagramm& d = Fenster();
    for (int stufe = 0; stufe < 6; ++stufe)
        for (const std::string trenner : {",", "."})
            for (const int n : {1, 3}) {
                SCOPED_TRACE("level index " + std::to_string(stufe) + ", \"" + trenner + "\", scale " +
                             std::to_string(n));
                solar::Bildauftrag auftrag = Auftrag(stufe, n);
                auftrag.trenner = trenner;
                std::vector<solar::Bildtext> texte;
                const TBild bild = solar::KennlinienBild(auftrag, &texte);
                const std::vector<solar::Bildtext> titel = Texte(texte, solar::Textart::Titel);
                ASSERT_EQ(titel.size(), 1u);
                const solar::Zellzustand z = solar::ZustandDerStufe(stufe);
                EXPECT_EQ(titel[0].text, "Beleuchtungsstärke " + std::to_string(stufe + 1) +
                                             ": UL = " + text::AllgemeinesFormat(z.UL, trenner) +
                                             " V, Ik = " + text::AllgemeinesFormat(z.Ik, trenner) + " A");
                const solar::Kasten& k = titel[0].kasten;
                EXPECT_NEAR(k.x + k.breite / 2, d.panel.Width / 2.0, 1.0);
                EXPECT_GE(k.x, 0);
                EXPECT_LE(k.Rechts(), d.panel.Width);
                const int streifenOben = n * (d.flaeche.Bottom() + 1);
                const TRect streifen{0, streifenOben, bild.Width(), bild.Height() - streifenOben};
                const TRect tinte = Tinte(bild, streifen);
                ASSERT_FALSE(tinte.IsEmpty());
                const TRect kasten = Pixel(k, n);
                EXPECT_TRUE(TRect(kasten.Left() - n, kasten.Top() - n, kasten.Width() + 2 * n,
                                  kasten.Height() + 2 * n)
                                .Contains(tinte));
                const double mitte = (tinte.Top() + tinte.Bottom()) / 2.0;
                EXPECT_GT(mitte, streifen.Top() + streifen.Height() / 3.0);
                EXPECT_LT(mitte, streifen.Top() + 2 * streifen.Height() / 3.0);
            }
}

TEST(Kennlinienbild, JedeLastgeradeTraegtIhrR) {
    // Each load once, in the order given, its label beside its line, inside the quadrant, clear of every
    // other text and of the marks, and drawn.
    const Diagramm& d = Fenster();
    struct Fall {
        const char* name;
        int stufe;
        std::optional<std::pair<int, int>> schieber;
        std::vector<std::string> lasten;
        std::string trenner;
        solar::Bildbereich bereich;
    };
    const Fall faelle[] = {
        {"sweep", 0, std::pair{18, 22}, {}, ".", solar::Bildbereich::Fenster},
        {"typed, one twice", 2, {}, {"0,5", "0,22", "2,2", "0,5"}, ",", solar::Bildbereich::Fenster},
        {"open and short circuit", 1, std::pair{30, 30}, {"0"}, ".", solar::Bildbereich::Fenster},
        {"dimmest level fitted", 5, std::pair{18, 24}, {}, ",", solar::Bildbereich::Auto},
        {"a fan of flat lines", 0, std::pair{2, 9}, {}, ".", solar::Bildbereich::Auto},
    };
    for (const Fall& f : faelle)
        for (const int n : {1, 2}) {
            SCOPED_TRACE(std::string(f.name) + ", scale " + std::to_string(n));
            solar::Bildauftrag auftrag = Auftrag(f.stufe, n);
            auftrag.schieber = f.schieber;
            auftrag.lasten = f.lasten;
            auftrag.trenner = f.trenner;
            auftrag.bereich = f.bereich;
            auftrag.lastgeraden = true;
            std::vector<solar::Bildtext> texte;
            const TBild bild = solar::KennlinienBild(auftrag, &texte);
            const solar::Kennlinienachsen achsen = solar::KennlinienAchsen(auftrag);
            const Achsenbild m(achsen, d.flaeche);

            std::vector<double> R;
            if (f.schieber)
                for (const int p : solar::Schieberweg(*f.schieber))
                    R.push_back(solar::RLastTabelle[static_cast<std::size_t>(p - 1)]);
            for (const std::string& t : f.lasten)
                R.push_back(*text::LeseZahl(t, f.trenner));
            std::vector<double> einmal;
            for (const double r : R)
                if (std::find(einmal.begin(), einmal.end(), r) == einmal.end())
                    einmal.push_back(r);
            const std::vector<solar::Bildtext> labels = Texte(texte, solar::Textart::Last);
            ASSERT_EQ(labels.size(), einmal.size());
            // No text on another.
            for (std::size_t i = 0; i < texte.size(); ++i)
                for (std::size_t j = i + 1; j < texte.size(); ++j)
                    EXPECT_EQ(Ueberlappung(texte[i].kasten, texte[j].kasten), 0)
                        << texte[i].text << " and " << texte[j].text;
            // Every mark as whole as without the lines: no label on one.
            solar::Bildauftrag ohneGeraden = auftrag;
            ohneGeraden.lastgeraden = false;
            EXPECT_EQ(Anzahl(bild, clRed), Anzahl(solar::KennlinienBild(ohneGeraden), clRed));

            const solar::Zellzustand z = solar::ZustandDerStufe(f.stufe);
            for (std::size_t i = 0; i < einmal.size(); ++i) {
                const double r = einmal[i];
                const solar::Bildtext& label = labels[i];
                SCOPED_TRACE(label.text);
                const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(z, r);
                EXPECT_EQ(label.text, p.Bereich == solar::Lastbereich::Leerlauf
                                          ? std::string("R = unendlich")
                                          : "R = " + text::AllgemeinesFormat(r, f.trenner) + " Ω");
                const solar::Kasten& k = label.kasten;
                // Inside the quadrant the axes span.
                EXPECT_GT(k.x, m.X(0) + 1);
                EXPECT_LT(k.Rechts(), m.X(achsen.xMax) + 1);
                EXPECT_GT(k.y, m.Y(achsen.yMax));
                EXPECT_LT(k.Unten(), m.Y(0));
                // Beside its line, which runs from the origin up to the edge it meets first: near it, never
                // through it.
                double IEnde = achsen.xMax;
                double UEnde = 0;
                if (p.Bereich == solar::Lastbereich::Leerlauf) {
                    IEnde = 0;
                    UEnde = achsen.yMax;
                } else if (r > 0) {
                    IEnde = r * achsen.xMax <= achsen.yMax ? achsen.xMax : achsen.yMax / r;
                    UEnde = r * IEnde;
                }
                const double x0 = m.X(0) + 0.5;
                const double y0 = m.Y(0) + 0.5;
                const double x1 = m.X(IEnde) + 0.5;
                const double y1 = m.Y(UEnde) + 0.5;
                double naechster = 1e9;
                for (int s = 0; s <= 1000; ++s) {
                    const double x = x0 + (x1 - x0) * s / 1000;
                    const double y = y0 + (y1 - y0) * s / 1000;
                    EXPECT_FALSE(x > k.x + 1 && x < k.Rechts() - 1 && y > k.y + 1 && y < k.Unten() - 1)
                        << "through the label at " << x << ", " << y;
                    const double dx = std::max({k.x - x, 0.0, x - k.Rechts()});
                    const double dy = std::max({k.y - y, 0.0, y - k.Unten()});
                    naechster = std::min(naechster, std::hypot(dx, dy));
                }
                EXPECT_LT(naechster, 8);
                // Dark letters on the label's box.
                const TRect kasten = Pixel(k, n);
                int dunkel = 0;
                for (int y = kasten.Top(); y <= kasten.Bottom(); ++y)
                    for (int x = kasten.Left(); x <= kasten.Right(); ++x) {
                        const TColor c = bild.Color(x, y);
                        dunkel += ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
                    }
                EXPECT_GT(dunkel, 10 * n * n);
            }
        }
}

// What a test reads of an SVG file: whether it is well-formed XML, the size it gives, and its texts.
struct Svg {
    QString fehler;
    QString wurzel;
    QString breite;
    QString hoehe;
    QString viewBox;
    QString titel;
    std::vector<std::string> texte; // the contents of the <text> elements, in order
};

Svg LiesSvg(const std::string& datei) {
    Svg svg;
    QXmlStreamReader xml(QByteArray::fromStdString(datei));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.wurzel.isEmpty()) {
            svg.wurzel = xml.name().toString();
            svg.breite = xml.attributes().value("width").toString();
            svg.hoehe = xml.attributes().value("height").toString();
            svg.viewBox = xml.attributes().value("viewBox").toString();
        } else if (xml.name() == QStringLiteral("text")) {
            svg.texte.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
        } else if (xml.name() == QStringLiteral("title")) {
            svg.titel = xml.readElementText();
        }
    }
    if (xml.hasError())
        svg.fehler = xml.errorString();
    return svg;
}

// How often the text is made of text elements one after the other.
std::ptrdiff_t Vorkommen(const std::vector<std::string>& elemente, const std::string& text) {
    std::ptrdiff_t anzahl = 0;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        std::string zusammen;
        for (std::size_t j = i; j < elemente.size() && text.starts_with(zusammen + elemente[j]); ++j) {
            zusammen += elemente[j];
            if (zusammen == text) {
                ++anzahl;
                break;
            }
        }
    }
    return anzahl;
}

// The worksheet's example: level "3", a sweep and a typed load with their load lines.
solar::Bildauftrag Arbeitsblatt(solar::Bildbereich bereich) {
    solar::Bildauftrag a = Auftrag(2, 1);
    a.schieber = std::pair{20, 22};
    a.lasten = {"0,5"};
    a.trenner = ",";
    a.lastgeraden = true;
    a.bereich = bereich;
    return a;
}

// Whether a pixel near p (window pixels of a picture at the window's size) has about the colour: vector
// files are drawn smoothly, so edges are mixed.
bool AehnlichBei(const QImage& bild, TPoint p, int r, QRgb farbe) {
    for (int y = std::max(0, p.Y - r); y <= std::min(bild.height() - 1, p.Y + r); ++y)
        for (int x = std::max(0, p.X - r); x <= std::min(bild.width() - 1, p.X + r); ++x) {
            const QRgb c = bild.pixel(x, y);
            if (std::abs(qRed(c) - qRed(farbe)) < 60 && std::abs(qGreen(c) - qGreen(farbe)) < 60 &&
                std::abs(qBlue(c) - qBlue(farbe)) < 60)
                return true;
        }
    return false;
}

// A vector figure as pixels at the window's size: the marks red and the curve navy where the PNG has them.
void PruefeGezeichnet(const QImage& bild, const solar::Bildauftrag& auftrag) {
    const Diagramm& d = Fenster();
    ASSERT_NEAR(bild.width(), d.panel.Width, 1);
    ASSERT_NEAR(bild.height(), d.panel.Height, 1);
    const Achsenbild m(solar::KennlinienAchsen(auftrag), d.flaeche);
    const solar::Zellzustand z = solar::ZustandDerStufe(auftrag.stufe);
    for (const double R : {0.75, 0.9, 1.0, 2.0}) {
        const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(z, R);
        EXPECT_TRUE(AehnlichBei(bild, {m.X(p.I), m.Y(p.U)}, 2, qRgb(0, 0, 128))) << "curve at R " << R;
    }
    for (const double R : {3.3, 6.8, 7.5, 0.5}) {
        const solar::Arbeitspunkt p = solar::BerechneArbeitspunkt(z, R);
        EXPECT_TRUE(AehnlichBei(bild, {m.X(p.I), m.Y(p.U)}, 1, qRgb(255, 0, 0))) << "mark of R " << R;
    }
}

TEST(Kennlinienvektor, SvgIstXmlUndSeineTexteSindText) {
    for (const solar::Bildbereich bereich : {solar::Bildbereich::Fenster, solar::Bildbereich::Auto}) {
        SCOPED_TRACE(Name(bereich));
        const solar::Bildauftrag auftrag = Arbeitsblatt(bereich);
        const std::string datei = solar::SvgDatei(auftrag);
        const Svg svg = LiesSvg(datei);
        ASSERT_TRUE(svg.fehler.isEmpty()) << svg.fehler.toStdString();
        EXPECT_EQ(svg.wurzel, "svg");
        // The window's size, at 96 pixels to the inch.
        const Diagramm& d = Fenster();
        EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 %1 %2").arg(d.panel.Width).arg(d.panel.Height));
        ASSERT_TRUE(svg.breite.endsWith("mm")) << svg.breite.toStdString();
        EXPECT_NEAR(svg.breite.chopped(2).toDouble(), d.panel.Width * 25.4 / 96, 0.05);
        EXPECT_NEAR(svg.hoehe.chopped(2).toDouble(), d.panel.Height * 25.4 / 96, 0.05);
        EXPECT_TRUE(svg.titel.contains(QString::fromStdString(solar::KennlinienTitel(auftrag))))
            << svg.titel.toStdString();

        // Every text the figure writes, as often as the PNG has it, in text elements one after the other:
        // the title's subscripts apart, and Qt sets a run of another script (the Greek Omega) apart too.
        std::vector<solar::Bildtext> texte;
        solar::KennlinienBild(auftrag, &texte);
        for (const solar::Bildtext& t : texte) {
            SCOPED_TRACE(t.text);
            EXPECT_EQ(
                Vorkommen(svg.texte, t.text),
                std::count_if(texte.begin(), texte.end(), [&](const auto& u) { return u.text == t.text; }));
        }
        EXPECT_EQ(Vorkommen(svg.texte, "R = 0,5 Ω"), 1);
        for (const char* name : {"U/V", "I/A"})
            EXPECT_EQ(Vorkommen(svg.texte, name), 1) << name;
        EXPECT_EQ(Vorkommen(svg.texte, "P/W"), 0);

        // And it draws what the PNG shows.
        QSvgRenderer leser(QByteArray::fromStdString(datei));
        ASSERT_TRUE(leser.isValid());
        QImage bild(d.panel.Width, d.panel.Height, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        leser.render(&maler);
        maler.end();
        PruefeGezeichnet(bild, auftrag);
    }
}

// A tool of poppler-utils on the file; its standard output.
std::string Poppler(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << " failed (poppler-utils: bash scripts/install-deps.sh): "
                      << p.errorString().toStdString() << " " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}

TEST(Kennlinienvektor, PdfZeigtDasBildUndSeinenText) {
    // A reader of PDF files draws the page as the PNG shows the figure, and finds its texts as text.
    const QTemporaryDir dir;
    for (const solar::Bildbereich bereich : {solar::Bildbereich::Fenster, solar::Bildbereich::Auto}) {
        SCOPED_TRACE(Name(bereich));
        const solar::Bildauftrag auftrag = Arbeitsblatt(bereich);
        const QString pdf = dir.filePath(QStringLiteral("kennlinie.pdf"));
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const std::string inhalt = solar::PdfDatei(auftrag);
            ASSERT_TRUE(inhalt.starts_with("%PDF-"));
            f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
        }
        const QString seite = dir.filePath(QStringLiteral("seite"));
        Poppler(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, seite});
        const QImage bild = QImage(seite + ".png").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(bild.isNull());
        PruefeGezeichnet(bild, auftrag);

        // The words and numbers, spaces as a reader finds them.
        const std::string text =
            std::regex_replace(Poppler(QStringLiteral("pdftotext"), {pdf, "-"}), std::regex("\\s+"), " ");
        std::vector<solar::Bildtext> texte;
        solar::KennlinienBild(auftrag, &texte);
        const solar::Zellzustand z = solar::ZustandDerStufe(auftrag.stufe);
        for (const std::string& gesucht :
             {std::string("Beleuchtungsstärke 3:"), " = " + text::AllgemeinesFormat(z.UL, ",") + " V",
              " = " + text::AllgemeinesFormat(z.Ik, ",") + " A", std::string("U/V"), std::string("I/A")})
            EXPECT_NE(text.find(gesucht), std::string::npos) << gesucht << " in " << text;
        for (const solar::Bildtext& t : texte) {
            if (t.art != solar::Textart::Titel) {
                EXPECT_NE(text.find(t.text), std::string::npos) << t.text << " in " << text;
            }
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
