// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vektorbild.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Lang = std::int64_t;

// Rounds towards minus infinity for either sign of the numerator.
Lang Abrunden(Lang zaehler, Lang nenner) {
    Lang q = zaehler / nenner;
    // Integer division cuts towards zero, so just a negative result with a remainder has to go one
    // down: -7 / 4 gives -1 and becomes -2.
    if (zaehler % nenner != 0 && (zaehler < 0) != (nenner < 0))
        --q;
    return q;
}

// With the far edges excluded, rectangles that share an edge do not overlap.
struct Pixelrechteck {
    int x0, y0, x1, y1; // x1 and y1 excluded
    bool Enthaelt(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Antialiasing samples per pixel along each axis; 16 x 16 gives every alpha step an 8-bit value can show.
constexpr int proben = 16;
// Keeps every product of the sample tests inside 64 bits.
constexpr int groessteZielgroesse = 1024;

std::string Zahl(int halbe) {
    // The sign is split off first, because -1 / 2 is 0 and would lose it: -1 becomes "-0.5", 5
    // becomes "2.5".
    if (halbe < 0)
        return "-" + Zahl(-halbe);
    return std::to_string(halbe / 2) + (halbe % 2 != 0 ? ".5" : "");
}

bool Durchsichtig(const Rasterbild::Farbe& farbe) {
    return farbe.wert == "None";
}

std::array<int, 3> Rgb(const std::string& wert) {
    auto ziffer = [&](std::size_t i) {
        const char c = wert[i];
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        throw std::invalid_argument("colour \"" + wert + "\" is not #RRGGBB");
    };
    // The length is checked before any digit is read, so ziffer stays inside the string. "#FF8000"
    // gives 255, 128, 0.
    if (wert.size() != 7 || wert[0] != '#')
        throw std::invalid_argument("colour \"" + wert + "\" is not #RRGGBB");
    return {ziffer(1) * 16 + ziffer(2), ziffer(3) * 16 + ziffer(4), ziffer(5) * 16 + ziffer(6)};
}

// Meant for text between tags: quotation marks pass unchanged, so the result does not suit an
// attribute value.
std::string Xml(const std::string& text) {
    std::string aus;
    for (char c : text) {
        if (c == '&')
            aus += "&amp;";
        else if (c == '<')
            aus += "&lt;";
        else if (c == '>')
            aus += "&gt;";
        else
            aus += c;
    }
    return aus;
}

} // namespace

// A shape fitted to one target size. form points into formen_, so the result must not be kept once
// another shape is added. teile stays empty for slanted lines and circles, which are tested by
// formula.
struct Vektorbild::Gerastert {
    const Form* form;
    Pixelrechteck rahmen; // no sample outside it is covered
    std::vector<Pixelrechteck> teile;
};

// A sample point: the target pixel and the position in half pixels of the own grid, times nenner.
struct Vektorbild::Probe {
    // The common denominator keeps positions between the half pixels exact; the tests scale the
    // shape by it instead of dividing.
    int px, py;
    Lang x, y, nenner;
};

Vektorbild::Vektorbild(int groesse, std::vector<Rasterbild::Farbe> palette, int hintergrund)
    : groesse_(groesse), palette_(std::move(palette)), hintergrund_(hintergrund) {
    if (groesse_ <= 0 || hintergrund_ < 0 || hintergrund_ >= static_cast<int>(palette_.size()))
        throw std::invalid_argument("bad picture size or background");
    // Colours are parsed here just to reject bad ones early, before a picture is rendered from
    // them.
    for (const Rasterbild::Farbe& farbe : palette_)
        if (!Durchsichtig(farbe))
            Rgb(farbe.wert);
}

void Vektorbild::Hinzu(Form form) {
    // The rim colour counts for circles alone; the other kinds store 0 there, which may well be a
    // transparent entry. The order in formen_ is the painting order, the last shape on top.
    for (int farbe : {form.farbe, form.art == Art::Kreis ? form.rand : form.farbe})
        if (farbe < 0 || farbe >= static_cast<int>(palette_.size()) ||
            Durchsichtig(palette_[static_cast<std::size_t>(farbe)]))
            // SVG can only paint over, not cut holes.
            throw std::invalid_argument("shapes need an opaque colour of the palette");
    formen_.push_back(form);
}

// Shapes are stored in half pixels, where pixel p reaches from 2p to 2p + 2. Pixels 3 to 5 become
// 6 to 12, whichever corner is given first.
void Vektorbild::Flaeche(int x0, int y0, int x1, int y1, int farbe) {
    Hinzu({Art::Flaeche, 2 * std::min(x0, x1), 2 * std::min(y0, y1), 2 * std::max(x0, x1) + 2,
           2 * std::max(y0, y1) + 2, farbe, 0});
}

void Vektorbild::Linie(int x0, int y0, int x1, int y1, int farbe) {
    // Upright and level lines are exactly the pixels they cross; as areas they snap to the grid.
    if (x0 == x1 || y0 == y1)
        Flaeche(x0, y0, x1, y1, farbe);
    else
        Hinzu({Art::Schraege, 2 * x0 + 1, 2 * y0 + 1, 2 * x1 + 1, 2 * y1 + 1, farbe, 0});
}

void Vektorbild::Rechteck(int x0, int y0, int x1, int y1, int farbe) {
    Hinzu({Art::Rahmen, 2 * std::min(x0, x1), 2 * std::min(y0, y1), 2 * std::max(x0, x1) + 2,
           2 * std::max(y0, y1) + 2, farbe, 0});
}

void Vektorbild::Kreis(int mx, int my, int radius, int fuellung, int rand) {
    // FarbeBei squares the inner radius, 2 * radius - 1 half pixels, so it must not become
    // negative.
    if (radius < 1)
        throw std::invalid_argument("circle radius below one pixel");
    // For a circle x1 carries the radius in half pixels, and y1 is not used.
    Hinzu({Art::Kreis, 2 * mx + 1, 2 * my + 1, 2 * radius, 0, fuellung, rand});
}

std::vector<Vektorbild::Gerastert> Vektorbild::Vorbereiten(int groesse) const {
    const Lang doppelt = 2 * static_cast<Lang>(groesse_);
    // Rounds an edge to the nearest pixel border of the target size, halves upwards.
    auto kante = [&](int halbe) {
        // Adding groesse_, half the denominator, does the rounding. From size 32 to 48, edge 2
        // gives (96 + 32) / 64 = 2, where the exact value is 1.5.
        return static_cast<int>(Abrunden(static_cast<Lang>(halbe) * groesse + groesse_, doppelt));
    };
    // Thin lines stay visible when the picture shrinks: one pixel wide, in the pixel of their middle.
    auto spanne = [&](int a0, int a1, int& lo, int& hi) {
        lo = kante(a0);
        hi = kante(a1);
        // Both edges fell on the same border. From size 32 to 8, pixel 6 reaches from 12 to 14 and
        // both edges round to 2; the middle, 26 * 8 / 128, puts the line in pixel 1. The sum a0 +
        // a1 is twice the middle, hence the doubled denominator.
        if (hi <= lo) {
            lo = static_cast<int>(Abrunden(static_cast<Lang>(a0 + a1) * groesse, 2 * doppelt));
            hi = lo + 1;
        }
    };
    auto gerundet = [&](int x0, int y0, int x1, int y1) {
        Pixelrechteck r{};
        spanne(x0, x1, r.x0, r.x1);
        spanne(y0, y1, r.y0, r.y1);
        return r;
    };
    // Takes in pixels that are touched just partly, since slanted lines and circles are sampled
    // inside them. The 1 is added because the far edge is excluded.
    auto umschliessend = [&](int x0, int y0, int x1, int y1) {
        return Pixelrechteck{static_cast<int>(Abrunden(static_cast<Lang>(x0) * groesse, doppelt)),
                             static_cast<int>(Abrunden(static_cast<Lang>(y0) * groesse, doppelt)),
                             static_cast<int>(Abrunden(static_cast<Lang>(x1) * groesse, doppelt)) + 1,
                             static_cast<int>(Abrunden(static_cast<Lang>(y1) * groesse, doppelt)) + 1};
    };

    std::vector<Gerastert> ergebnis;
    for (const Form& f : formen_) {
        Gerastert g{&f, {}, {}};
        switch (f.art) {
        case Art::Flaeche:
            g.teile = {gerundet(f.x0, f.y0, f.x1, f.y1)};
            g.rahmen = g.teile.front();
            break;
        case Art::Rahmen:
            // Four strips, each two half pixels thick, are snapped one by one, so a side does not
            // vanish at small sizes. They overlap at the corners, which does no harm as the first
            // hit decides.
            g.teile = {gerundet(f.x0, f.y0, f.x1, f.y0 + 2), gerundet(f.x0, f.y1 - 2, f.x1, f.y1),
                       gerundet(f.x0, f.y0, f.x0 + 2, f.y1), gerundet(f.x1 - 2, f.y0, f.x1, f.y1)};
            g.rahmen = gerundet(f.x0, f.y0, f.x1, f.y1);
            break;
        case Art::Schraege:
            // Half the width and the square end each reach less than two half pixels beyond the ends.
            g.rahmen = umschliessend(std::min(f.x0, f.x1) - 2, std::min(f.y0, f.y1) - 2,
                                     std::max(f.x0, f.x1) + 2, std::max(f.y0, f.y1) + 2);
            break;
        case Art::Kreis:
            // The rim is one pixel wide and centred on the radius, so it reaches one half pixel
            // beyond it.
            g.rahmen = umschliessend(f.x0 - f.x1 - 1, f.y0 - f.x1 - 1, f.x0 + f.x1 + 1, f.y0 + f.x1 + 1);
            break;
        }
        ergebnis.push_back(std::move(g));
    }
    return ergebnis;
}

// Returns the palette index of the shape at the sample, or -1 where the shape leaves it free, so
// that the callers go on to the shape below.
int Vektorbild::FarbeBei(const Gerastert& g, const Probe& p) const {
    const Form& f = *g.form;
    switch (f.art) {
    case Art::Flaeche:
    case Art::Rahmen:
        // Tests the whole pixel, not the sample position: all samples of a pixel agree, and these
        // edges get no antialiasing.
        for (const Pixelrechteck& teil : g.teile)
            if (teil.Enthaelt(p.px, p.py))
                return f.farbe;
        return -1;
    case Art::Schraege: {
        // Inside when no farther than half a pixel from the line across it, nor beyond either end.
        const Lang dx = f.x1 - f.x0;
        const Lang dy = f.y1 - f.y0;
        const Lang vx = p.x - f.x0 * p.nenner;
        const Lang vy = p.y - f.y0 * p.nenner;
        const Lang laenge2 = dx * dx + dy * dy;
        // quer is the distance from the line times its length times nenner; comparing squares
        // avoids a root. For the line (1, 1) to (7, 3) with nenner 1 the limit is 40: the point
        // (3, 1) gives quer 4, and 16 is inside; (3, 3) gives -8, and 64 is outside.
        const Lang grenze = p.nenner * p.nenner * laenge2; // (half width * length)^2
        const Lang quer = vx * dy - vy * dx;
        const Lang laengs = vx * dx + vy * dy;
        const Lang ueberEnde = laengs - laenge2 * p.nenner;
        // Beyond either end the same limit applies along the line, which makes the ends square and
        // half a pixel long.
        const bool drin = quer * quer <= grenze && (laengs >= 0 || laengs * laengs <= grenze) &&
                          (ueberEnde <= 0 || ueberEnde * ueberEnde <= grenze);
        return drin ? f.farbe : -1;
    }
    case Art::Kreis: {
        const Lang dx = p.x - f.x0 * p.nenner;
        const Lang dy = p.y - f.y0 * p.nenner;
        const Lang abstand2 = dx * dx + dy * dy;
        // Radius 3 is stored as 6: the filling reaches to 5 half pixels from the centre and the
        // rim from there to 7.
        const Lang innen = (f.x1 - 1) * p.nenner;
        const Lang aussen = (f.x1 + 1) * p.nenner;
        if (abstand2 <= innen * innen)
            return f.farbe;
        return abstand2 <= aussen * aussen ? f.rand : -1;
    }
    }
    return -1;
}

Rasterbild Vektorbild::AlsRaster() const {
    Rasterbild bild(groesse_, groesse_, palette_, hintergrund_);
    const std::vector<Gerastert> formen = Vorbereiten(groesse_);
    const Lang nenner = 2 * static_cast<Lang>(groesse_);
    for (int py = 0; py < groesse_; ++py)
        for (int px = 0; px < groesse_; ++px) {
            // The centre of pixel p lies at 2p + 1 half pixels.
            const Probe probe{px, py, (2 * px + 1) * nenner, (2 * py + 1) * nenner, nenner};
            // Searched from the top shape down, so the first hit is the visible colour. Without a
            // hit the pixel keeps the background.
            for (auto g = formen.rbegin(); g != formen.rend(); ++g)
                if (const int farbe = FarbeBei(*g, probe); farbe >= 0) {
                    bild.Punkt(px, py, farbe);
                    break;
                }
        }
    return bild;
}

std::vector<std::uint8_t> Vektorbild::AlsRgba(int groesse) const {
    if (groesse <= 0 || groesse > groessteZielgroesse)
        throw std::invalid_argument("size out of range");
    std::vector<std::array<int, 3>> rgb;
    std::vector<bool> deckend;
    for (const Rasterbild::Farbe& farbe : palette_) {
        deckend.push_back(!Durchsichtig(farbe));
        // A transparent entry gets black as a filler; it never enters a sum, because such samples
        // are skipped below.
        rgb.push_back(deckend.back() ? Rgb(farbe.wert) : std::array<int, 3>{0, 0, 0});
    }

    const std::vector<Gerastert> formen = Vorbereiten(groesse);
    // Sample k lies at (2k + 1) / (2 * proben) target pixels, and a target pixel is 2 * groesse_ /
    // groesse half pixels wide. Numerator and denominator are kept apart, so nothing is rounded:
    // from size 32 to 64 the first sample is at 64 / 2048 half pixels.
    const Lang nenner = 2 * static_cast<Lang>(proben) * groesse;
    const Lang schritt = 2 * static_cast<Lang>(groesse_);
    std::vector<std::uint8_t> pixel;
    pixel.reserve(static_cast<std::size_t>(groesse) * static_cast<std::size_t>(groesse) * 4);
    std::vector<const Gerastert*> kandidaten;
    for (int py = 0; py < groesse; ++py)
        for (int px = 0; px < groesse; ++px) {
            kandidaten.clear();
            // Sorting out distant shapes once per pixel spares their tests in all 256 samples. The
            // painting order is kept, so the backward search still meets the top shape first.
            for (const Gerastert& g : formen)
                if (g.rahmen.Enthaelt(px, py))
                    kandidaten.push_back(&g);
            std::array<int, 3> summe{};
            int bedeckt = 0;
            for (int ky = 0; ky < proben; ++ky)
                for (int kx = 0; kx < proben; ++kx) {
                    const Probe probe{px, py, schritt * (2 * (proben * px + kx) + 1),
                                      schritt * (2 * (proben * py + ky) + 1), nenner};
                    int farbe = hintergrund_;
                    for (auto g = kandidaten.rbegin(); g != kandidaten.rend(); ++g)
                        if (const int f = FarbeBei(**g, probe); f >= 0) {
                            farbe = f;
                            break;
                        }
                    if (!deckend[static_cast<std::size_t>(farbe)])
                        continue;
                    // Colours are averaged over the opaque samples alone and coverage goes into
                    // alpha, so a soft edge keeps its full colour instead of darkening.
                    ++bedeckt;
                    for (std::size_t k = 0; k < 3; ++k)
                        summe[k] += rgb[static_cast<std::size_t>(farbe)][k];
                }
            for (std::size_t k = 0; k < 3; ++k)
                pixel.push_back(
                    static_cast<std::uint8_t>(bedeckt == 0 ? 0 : (2 * summe[k] + bedeckt) / (2 * bedeckt)));
            constexpr int alle = proben * proben;
            // Half coverage, 128 of 256 samples, gives (65280 + 256) / 512 = 128.
            pixel.push_back(static_cast<std::uint8_t>((2 * 255 * bedeckt + alle) / (2 * alle)));
        }
    return pixel;
}

std::string Vektorbild::AlsSvg(const std::string& titel) const {
    const std::string g = std::to_string(groesse_);
    auto farbe = [&](int index) { return palette_[static_cast<std::size_t>(index)].wert; };
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    g + "\" height=\"" + g + "\" viewBox=\"0 0 " + g + " " + g + "\">\n";
    t += "  <title>" + Xml(titel) + "</title>\n";
    // A transparent background is left out, so whatever lies behind the SVG shows through.
    if (!Durchsichtig(palette_[static_cast<std::size_t>(hintergrund_)]))
        t += "  <rect width=\"" + g + "\" height=\"" + g + "\" fill=\"" + farbe(hintergrund_) + "\"/>\n";
    // Areas and outlines keep their edges on the pixel grid, as the rendering does.
    const std::string scharf = " shape-rendering=\"crispEdges\"";
    // Written in painting order: SVG lets later elements cover earlier ones, which matches the
    // backward search of the renderings.
    for (const Form& f : formen_) {
        switch (f.art) {
        case Art::Flaeche:
            t += "  <rect x=\"" + Zahl(f.x0) + "\" y=\"" + Zahl(f.y0) + "\" width=\"" + Zahl(f.x1 - f.x0) +
                 "\" height=\"" + Zahl(f.y1 - f.y0) + "\" fill=\"" + farbe(f.farbe) + "\"" + scharf + "/>\n";
            break;
        case Art::Rahmen:
            // SVG centres a stroke on its path, so the path runs half a pixel inside the outer
            // edge. Pixels 2 to 5, stored as 4 to 12, give x 2.5 and width 3, and the stroke fills
            // 2 to 6.
            t += "  <rect x=\"" + Zahl(f.x0 + 1) + "\" y=\"" + Zahl(f.y0 + 1) + "\" width=\"" +
                 Zahl(f.x1 - f.x0 - 2) + "\" height=\"" + Zahl(f.y1 - f.y0 - 2) +
                 "\" fill=\"none\" stroke=\"" + farbe(f.farbe) + "\"" + scharf + "/>\n";
            break;
        case Art::Schraege:
            // The stroke width is left at SVG's default of 1. With the square cap this is the same
            // shape that FarbeBei tests.
            t += "  <path d=\"M" + Zahl(f.x0) + " " + Zahl(f.y0) + "L" + Zahl(f.x1) + " " + Zahl(f.y1) +
                 "\" fill=\"none\" stroke=\"" + farbe(f.farbe) + "\" stroke-linecap=\"square\"/>\n";
            break;
        case Art::Kreis:
            t += "  <circle cx=\"" + Zahl(f.x0) + "\" cy=\"" + Zahl(f.y0) + "\" r=\"" + Zahl(f.x1) +
                 "\" fill=\"" + farbe(f.farbe) + "\" stroke=\"" + farbe(f.rand) + "\"/>\n";
            break;
        }
    }
    t += "</svg>\n";
    return t;
}
