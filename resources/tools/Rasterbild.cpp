// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rasterbild.h"

#include <cstdlib>

// Keeps a picture as one row-major vector of palette indices and draws by overwriting them, so
// later shapes cover earlier ones. Lines, circles, areas and curves all end in Punkt, which does
// the clipping. AlsXpm finally turns the indices into palette characters. Drawing does not check
// the colour index; one outside the palette makes AlsXpm throw.
Rasterbild::Rasterbild(int breite, int hoehe, std::vector<Farbe> palette, int hintergrund)
    : breite_(breite), hoehe_(hoehe), palette_(std::move(palette)),
      pixel_(static_cast<std::size_t>(breite * hoehe), hintergrund) {}

int Rasterbild::Pixel(int x, int y) const {
    // x must lie inside the row: at() checks the combined index, and in a raster 10 wide (10, 0)
    // means the same element as (0, 1).
    return pixel_.at(static_cast<std::size_t>(y * breite_ + x));
}

void Rasterbild::Punkt(int x, int y, int farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return;
    pixel_[static_cast<std::size_t>(y * breite_ + x)] = farbe;
}

void Rasterbild::Linie(int x0, int y0, int x1, int y1, int farbe) {
    // Bresenham for all octants.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        Punkt(x0, y0, farbe);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use the value from before the step, so one pass can move along x and y
        // together. From (0, 0) to (3, 1) this draws (0, 0), (1, 0), (2, 1), (3, 1).
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            x0 += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            y0 += sy;
        }
    }
}

void Rasterbild::Rechteck(int x0, int y0, int x1, int y1, int farbe) {
    Linie(x0, y0, x1, y0, farbe);
    Linie(x1, y0, x1, y1, farbe);
    Linie(x1, y1, x0, y1, farbe);
    Linie(x0, y1, x0, y0, farbe);
}

void Rasterbild::Flaeche(int x0, int y0, int x1, int y1, int farbe) {
    // The corners must come in rising order; otherwise nothing is drawn.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Punkt(x, y, farbe);
}

template <typename Setzen> void Rasterbild::Kreispunkte(int radius, Setzen setzen) {
    // Midpoint circle: one octant computed, the other seven mirrored.
    int x = 0;
    int y = radius;
    int entscheidung = 1 - radius;
    // Radius 3 computes (0, 3), (1, 3) and (2, 2). On the axes and diagonals mirrored points
    // coincide, so setzen must accept repeats.
    while (x <= y) {
        setzen(x, y);
        setzen(y, x);
        setzen(-x, y);
        setzen(-y, x);
        setzen(x, -y);
        setzen(y, -x);
        setzen(-x, -y);
        setzen(-y, -x);
        ++x;
        if (entscheidung < 0) {
            entscheidung += 2 * x + 1;
        } else {
            --y;
            entscheidung += 2 * (x - y) + 1;
        }
    }
}

void Rasterbild::Kreis(int mx, int my, int radius, int farbe) {
    Kreispunkte(radius, [&](int dx, int dy) { Punkt(mx + dx, my + dy, farbe); });
}

void Rasterbild::Kreisbogen(int mx, int my, int radius, int bx0, int by0, int bx1, int by1, int farbe) {
    // Filters the points of the full circle, so an arc lies exactly on the circle drawn by Kreis.
    Kreispunkte(radius, [&](int dx, int dy) {
        const int x = mx + dx;
        const int y = my + dy;
        if (x >= bx0 && x <= bx1 && y >= by0 && y <= by1)
            Punkt(x, y, farbe);
    });
}

void Rasterbild::Kreisscheibe(int mx, int my, int radius, int farbe) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius)
                Punkt(mx + dx, my + dy, farbe);
}

void Rasterbild::Bogen(int x0, int y0, int x1, int y1, int x2, int y2, int farbe) {
    // Sampled in 64 steps with integer arithmetic only (denominator 64 * 64), joined by straight pieces.
    constexpr int schritte = 64;
    constexpr int nenner = schritte * schritte;
    auto runde = [](int zaehler) { return (2 * zaehler + nenner) / (2 * nenner); };
    int altX = x0;
    int altY = y0;
    for (int i = 1; i <= schritte; ++i) {
        const int s = schritte - i;
        // The three weights add up to nenner. Halfway, with x0 = 0, x1 = 10 and x2 = 20, the sum
        // is 40960, and 40960 / 4096 = 10.
        const int x = runde(s * s * x0 + 2 * s * i * x1 + i * i * x2);
        const int y = runde(s * s * y0 + 2 * s * i * y1 + i * i * y2);
        Linie(altX, altY, x, y, farbe);
        altX = x;
        altY = y;
    }
}

std::string Rasterbild::AlsXpm(const std::string& name) const {
    std::string text = "/* XPM */\nstatic const char *" + name + "[] = {\n";
    text += "\"" + std::to_string(breite_) + " " + std::to_string(hoehe_) + " " +
            std::to_string(palette_.size()) + " 1\",\n";
    // The palette entries must be written in full before the pixel rows, as the header line
    // announces their number.
    for (const Farbe& farbe : palette_)
        text += std::string("\"") + farbe.zeichen + " c " + farbe.wert + "\",\n";
    for (int y = 0; y < hoehe_; ++y) {
        text += '"';
        for (int x = 0; x < breite_; ++x)
            text += palette_.at(static_cast<std::size_t>(Pixel(x, y))).zeichen;
        text += y + 1 < hoehe_ ? "\",\n" : "\"\n";
    }
    text += "};\n";
    return text;
}
