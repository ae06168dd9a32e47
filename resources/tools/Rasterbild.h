// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small indexed-colour raster with the few drawing operations the circuit pictures and the icon need.
// Every operation is integer-only, so the pictures come out identical on every machine.
class Rasterbild {
public:
    struct Farbe {
        char zeichen;     // the pixel character in the XPM text
        std::string wert; // "#RRGGBB" or "None"
    };

    Rasterbild(int breite, int hoehe, std::vector<Farbe> palette, int hintergrund);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    int Pixel(int x, int y) const;

    // Points outside the raster are ignored.
    void Punkt(int x, int y, int farbe);
    // Both end points included.
    void Linie(int x0, int y0, int x1, int y1, int farbe);
    // Outline from corner to corner, both corners included.
    void Rechteck(int x0, int y0, int x1, int y1, int farbe);
    void Flaeche(int x0, int y0, int x1, int y1, int farbe);
    // Midpoint circle.
    void Kreis(int mx, int my, int radius, int farbe);
    // The points of the same circle that lie inside the box [bx0, bx1] x [by0, by1].
    void Kreisbogen(int mx, int my, int radius, int bx0, int by0, int bx1, int by1, int farbe);
    void Kreisscheibe(int mx, int my, int radius, int farbe);
    // Quadratic Bezier curve from p0 to p2, pulled towards p1.
    void Bogen(int x0, int y0, int x1, int y1, int x2, int y2, int farbe);

    std::string AlsXpm(const std::string& name) const;

private:
    template <typename Setzen> static void Kreispunkte(int radius, Setzen setzen);

    int breite_;
    int hoehe_;
    std::vector<Farbe> palette_;
    std::vector<int> pixel_;
};
