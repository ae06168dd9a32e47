// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphen.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Shapes are laid out on a grid of 16 × 16 units; a pixel takes a shape's colour when its centre lies
// inside the shape. Later shapes cover earlier ones.
struct Punkt {
    double x;
    double y;
};

using Form = std::function<bool(Punkt)>;

constexpr std::uint32_t Deckend(TColor c) {
    return 0xFF000000u | c;
}

void Male(TBild& bild, int scale, const Form& form, TColor farbe) {
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            if (form({(x + 0.5) / scale, (y + 0.5) / scale}))
                bild.SetPixel(x, y, Deckend(farbe));
}

Form Rechteck(double links, double oben, double rechts, double unten) {
    return [=](Punkt p) { return p.x >= links && p.x < rechts && p.y >= oben && p.y < unten; };
}

// The angle of p around c in degrees, clockwise on the screen from the right, in [0, 360).
double Winkel(Punkt c, Punkt p) {
    const double w = std::atan2(p.y - c.y, p.x - c.x) * 180.0 / std::numbers::pi;
    return w < 0 ? w + 360.0 : w;
}

double Abstand(Punkt a, Punkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Form Scheibe(Punkt c, double r) {
    return [=](Punkt p) { return Abstand(c, p) < r; };
}

// A ring between the radii, from angle von clockwise to angle bis.
Form Bogen(Punkt c, double innen, double aussen, double von, double bis) {
    return [=](Punkt p) {
        const double d = Abstand(c, p);
        if (d < innen || d >= aussen)
            return false;
        double w = Winkel(c, p) - von;
        if (w < 0)
            w += 360.0;
        double spanne = bis - von;
        if (spanne < 0)
            spanne += 360.0;
        return w <= spanne;
    };
}

Form Vieleck(std::vector<Punkt> ecken) {
    return [ecken = std::move(ecken)](Punkt p) {
        // Even-odd rule over the edges.
        bool innen = false;
        for (std::size_t i = 0, j = ecken.size() - 1; i < ecken.size(); j = i++) {
            const Punkt a = ecken[i];
            const Punkt b = ecken[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                innen = !innen;
        }
        return innen;
    };
}

Punkt AufKreis(Punkt c, double r, double grad) {
    const double w = grad * std::numbers::pi / 180.0;
    return {c.x + r * std::cos(w), c.y + r * std::sin(w)};
}

// A door frame with the dark opening behind it and the leaf swung open towards the viewer.
void Tuer(TBild& bild, int s) {
    constexpr TColor rahmen = 0x6B4219;
    constexpr TColor oeffnung = 0x202020;
    constexpr TColor blatt = 0xC8843C;
    constexpr TColor kante = 0x6B4219;
    constexpr TColor griff = 0xF0D040;
    Male(bild, s, Rechteck(6, 1, 15, 16), rahmen);
    Male(bild, s, Rechteck(7, 2, 14, 16), oeffnung);
    // The free edge is nearer the viewer and so taller than the hinge edge.
    Male(bild, s, Vieleck({{7.5, 2}, {7.5, 16}, {1, 16}, {1, 0}}), kante);
    Male(bild, s, Vieleck({{6.5, 3}, {6.5, 15}, {2, 15}, {2, 1.5}}), blatt);
    Male(bild, s, Rechteck(2.75, 8, 4, 10), griff);
}

// Two arrows chasing each other clockwise round a circle.
void Pfeile(TBild& bild, int s) {
    constexpr TColor gruen = 0x108010;
    const Punkt c{8, 8};
    constexpr double mitte = 5.0;
    for (const double start : {180.0, 0.0}) {
        const double ende = start + 115.0;
        Male(bild, s, Bogen(c, mitte - 1.0, mitte + 1.0, start, ende), gruen);
        const Punkt innen = AufKreis(c, mitte - 2.6, ende);
        const Punkt aussen = AufKreis(c, mitte + 2.6, ende);
        const Punkt spitze = AufKreis(c, mitte, ende + 45.0);
        // Cut round, so the head's outer corner ends in no thin sliver.
        const Form kopf = Vieleck({innen, aussen, spitze});
        const Form rund = Scheibe(c, mitte + 2.2);
        Male(
            bild, s, [&](Punkt p) { return kopf(p) && rund(p); }, gruen);
    }
}

// A white question mark on a blue disc.
void Fragezeichen(TBild& bild, int s) {
    constexpr TColor blau = 0x1F5FBF;
    Male(bild, s, Scheibe({8, 8}, 8), blau);
    // The hook: an arc round the top, then the stem down from its end.
    Male(bild, s, Bogen({8, 5.75}, 1.3, 3.3, 160.0, 55.0), clWhite);
    Male(bild, s, Vieleck({{8.9, 7.2}, {10.1, 8.1}, {9.2, 9.6}, {7.0, 9.6}, {7.0, 8.6}}), clWhite);
    Male(bild, s, Rechteck(7, 9.5, 9, 11), clWhite);
    Male(bild, s, Rechteck(7, 12, 9, 14), clWhite);
}

} // namespace

TBild Glyph(TBitBtnKind kind, int scale) {
    if (kind == bkCustom || (scale != 1 && scale != 2))
        return {};
    TBild bild(16 * scale, 16 * scale, TPixelformat::Argb32);
    bild.Fill(0);
    switch (kind) {
    case bkClose:
        Tuer(bild, scale);
        break;
    case bkRetry:
        Pfeile(bild, scale);
        break;
    case bkHelp:
        Fragezeichen(bild, scale);
        break;
    case bkCustom:
        break;
    }
    return bild;
}
