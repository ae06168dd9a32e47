// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet figure's own texts: its title, and the load lines' labels beside their lines.
#pragma once

#include "Kennlinienbild.h"

#include <string>
#include <vector>

namespace solar {

// A load line in window pixels, with its label's text.
struct Lastgerade {
    Ort von;
    Ort bis;
    std::string text;
};

// Between a label and its line, between labels, and around a label's text, in window pixels.
constexpr double LabelAbstand = 3;
constexpr double LabelRand = 1;

// Places each line's label beside its line: on the side of the line away from the origin's quadrant
// corner or on the other, as near the line's end as it fits. A label stays inside `feld`, keeps clear
// of the other texts and marks (`belegt`), and covers as little of the other lines and the curve as
// can be; where no place is clear, the one that overlaps least.
std::vector<Bildtext> LegeLastenAn(const Malgrund& grund, const std::vector<Lastgerade>& geraden,
                                   const std::vector<Ort>& kurve, const Kasten& feld,
                                   std::vector<Kasten> belegt, const TFont& schrift);

// The title in the middle of the strip from `oben` to `unten`, its subscripts set smaller and lower.
Bildtext ZeichneTitel(Malgrund& grund, const Bildauftrag& auftrag, const TFont& schrift, double mitte,
                      double oben, double unten);

} // namespace solar
