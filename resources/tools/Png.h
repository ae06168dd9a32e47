// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG files of 8-bit RGBA pictures, compressed by a deflate of our own so that the same picture always
// gives the same bytes, whatever compression library a machine has. No time chunk; the resolution only
// where it is given.
namespace png {

// rgba: breite * hoehe pixels of red, green, blue, alpha, row by row. With dpi > 0 the file says how many
// pixels make an inch (a pHYs chunk, in pixels per metre, rounded), so that it prints at that size.
std::string Datei(int breite, int hoehe, const std::vector<std::uint8_t>& rgba, int dpi = 0);

// A zlib stream (RFC 1950) of the data: one deflate block with the fixed codes (RFC 1951).
std::string Zlib(const std::string& daten);

} // namespace png
