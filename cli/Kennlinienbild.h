// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet figure: a level's characteristic on the window's coordinate system, its axes numbered and
// the level named beneath, with the operating points of the order's loads marked. One drawing code for
// every kind of file: on pixels at a whole-number scale (PNG), or on a vector surface (SVG, PDF).

#include "Farben.h"
#include "Geometrie.h"
#include "Rechner.h"
#include "TBild.h"
#include "TFont.h"

#include <string>
#include <vector>

namespace solar {

// A rectangle in window pixels, not bound to whole pixels.
struct Kasten {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;

    double Rechts() const { return x + breite; }
    double Unten() const { return y + hoehe; }
};

// A place on a surface, in the surface's units.
struct Ort {
    double x = 0;
    double y = 0;
};

// A line's colour and width in window pixels; mitEnde: its last point is drawn too, which the window's
// canvas leaves out.
struct Strich {
    TColor farbe = clBlack;
    int breite = 1;
    bool mitEnde = false;
};

// What the figure is drawn on. Rectangles and texts are placed in window pixels; lines and marks go
// through the places the surface gives the diagram's points.
class Malgrund {
public:
    Malgrund() = default;
    Malgrund(const Malgrund&) = delete;
    Malgrund& operator=(const Malgrund&) = delete;
    virtual ~Malgrund() = default;

    // Surface units per window pixel: the raster's scale, 1 for vectors.
    virtual int Massstab() const = 0;
    // Vectors put a point exactly where it falls; the raster on the middle of the pixel it falls in, as
    // the window does.
    virtual bool Genau() const = 0;

    // Called once, before anything is drawn, with the figure's size in window pixels.
    virtual void Beginne(TSize groesse) = 0;
    // Lines and marks from now on only inside r (window pixels), as the window's control cuts them.
    virtual void Beschneide(const TRect& r) = 0;
    virtual void Linienzug(const std::vector<Ort>& punkte, const Strich& strich) = 0;
    virtual void Flaeche(const Kasten& k, TColor farbe) = 0;
    // A square of five window pixels around the window pixel of the place.
    virtual void Marke(Ort mitte, TColor farbe) = 0;
    // Text in the font's colour, its top-left corner at (x, y).
    virtual void Text(double x, double y, const TFont& schrift, const std::string& text) = 0;
    virtual double Textbreite(const TFont& schrift, const std::string& text) const = 0;
    virtual double Texthoehe(const TFont& schrift) const = 0;
};

// The diagram's world range and its grid steps.
struct Kennlinienachsen {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    double xSchritt = 0;
    double ySchritt = 0;
};

// The window's axes; with Bildbereich::Auto the same picture of axes with the numbers fitted to the
// level: grid steps of 1, 2 or 5 times a power of ten, the last grid line at or just beyond the short
// circuit current and the open-circuit voltage, the origin where the window has it.
Kennlinienachsen KennlinienAchsen(const Bildauftrag& auftrag);

// A text the figure adds to the window's diagram, with its box in window pixels.
enum class Textart { Titel, Stromzahl, Spannungszahl, Last };
struct Bildtext {
    Textart art = Textart::Titel;
    std::string text; // a subscript is written inline: "UL"
    Kasten kasten;
};

// The title: "Beleuchtungsstärke 3: UL = 0,7 V, Ik = 0,9 A" with the numbers in auftrag.trenner (the
// figure sets L and k as subscripts).
std::string KennlinienTitel(const Bildauftrag& auftrag);

// Draws the figure on the surface: the window's diagram panel, its strip beneath the diagram taken by the
// title; axes, grid and axis names of the window's diagram, a number at each grid line; the
// characteristic of level auftrag.stufe as a wide curve; a mark at the operating point of each position
// of auftrag.schieber and each load of auftrag.lasten; with auftrag.lastgeraden, each point's load line
// and its R. Returns the texts it added, where it put them.
std::vector<Bildtext> ZeichneKennlinie(Malgrund& grund, const Bildauftrag& auftrag);

// The figure on pixels at auftrag.massstab times the window's size, lines as wide as the scale. Needs an
// installed backend for the glyphs. `texte`, where given, gets what ZeichneKennlinie returns.
TBild KennlinienBild(const Bildauftrag& auftrag, std::vector<Bildtext>* texte = nullptr);

} // namespace solar
