// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages from their one source, resources/Hilfe.txt (its head describes the format): HTML
// for the browser and for the desktop's build-time pictures, plain text for screen readers.

#include <string>
#include <string_view>
#include <vector>

struct Hilfeseite {
    std::string titel; // the tab's caption
    std::string html;  // one <div>, styled inline, for a 411 x 371 area
    std::string text;  // the same words without markup
};

// Throws std::runtime_error naming the line of a malformed entry.
std::vector<Hilfeseite> LeseHilfe(std::string_view quelle, std::string_view version);

// A picture page's words as a caption along the bottom of its area.
std::string HilfeBildunterschrift(std::string_view text);

// The source text, compiled into the program.
std::string_view Hilfequelle();
