// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser backend: the page's HTML elements behind the core's controls (seite.js holds the page
// side), the panels' images in <canvas> elements, glyphs from the browser's canvas text.

#include "Backend.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

// A picture of the program's resources, compiled in (see platform_add_pictures).
struct Bilddatei {
    const char* name;
    std::string_view text;
};
// Defined by the program, in the source platform_add_pictures writes.
const std::vector<Bilddatei>& Bilddateien();

// The CSS font of a core font: metric-compatible fonts first, so text takes the desktop's widths.
std::string CssSchrift(const TFont& font);
// The font's size in CSS pixels; 13 where the font leaves it to the backend.
int Schriftpixel(const TFont& font);

void Installiere();
// For the page's tests: labels without glyphs, so that the rest of the image can be compared exactly.
void SchriftWeglassen(bool ja);

} // namespace platform::web
