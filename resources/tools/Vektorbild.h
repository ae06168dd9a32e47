// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rasterbild.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture drawn on a pixel grid but kept as geometry, so that it can be written as SVG and rendered
// at any size. Its calls take pixel positions as Rasterbild's do and mean the same pixels: rendered at
// its own size with one sample in each pixel's centre it gives exactly the raster picture those calls
// would draw there. All arithmetic is on integers, so every rendering is the same on every machine.
class Vektorbild {
public:
    Vektorbild(int groesse, std::vector<Rasterbild::Farbe> palette, int hintergrund);

    int Groesse() const { return groesse_; }

    // The pixels from corner to corner.
    void Flaeche(int x0, int y0, int x1, int y1, int farbe);
    // A line one pixel wide from the centre of one pixel to the centre of another, with square ends.
    void Linie(int x0, int y0, int x1, int y1, int farbe);
    // The outline through the corner pixels' centres, one pixel wide.
    void Rechteck(int x0, int y0, int x1, int y1, int farbe);
    // A disc around a pixel's centre with a rim one pixel wide whose middle lies at the radius.
    void Kreis(int mx, int my, int radius, int fuellung, int rand);

    // One sample in each pixel's centre, at the picture's own size.
    Rasterbild AlsRaster() const;
    // Anti-aliased at any size: 8-bit red, green, blue, alpha (not premultiplied), row by row.
    // Edges of areas and of straight lines fall on whole pixels at every size, so they stay sharp.
    std::vector<std::uint8_t> AlsRgba(int groesse) const;
    std::string AlsSvg(const std::string& titel) const;

private:
    enum class Art { Flaeche, Schraege, Rahmen, Kreis };
    // Coordinates in half pixels of the picture's own grid: pixel p spans 2p to 2p + 2.
    struct Form {
        Art art;
        int x0, y0, x1, y1; // area or outline: the outer corners; slanted line: its ends; circle: the
                            // centre and, in x1, the radius in half pixels
        int farbe;
        int rand; // circles only
    };
    struct Gerastert;
    struct Probe;

    void Hinzu(Form form);
    std::vector<Gerastert> Vorbereiten(int groesse) const;
    // The shape's colour at the sample, or -1 where it does not cover it.
    int FarbeBei(const Gerastert& g, const Probe& probe) const;

    int groesse_;
    std::vector<Rasterbild::Farbe> palette_;
    int hintergrund_;
    std::vector<Form> formen_;
};
