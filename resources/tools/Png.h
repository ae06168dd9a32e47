// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG files of 8-bit RGBA pictures, compressed by a deflate of our own so that the same picture always
// gives the same bytes, whatever compression library a machine has. No time or other ancillary chunks.
namespace png {

// rgba: breite * hoehe pixels of red, green, blue, alpha, row by row.
std::string Datei(int breite, int hoehe, const std::vector<std::uint8_t>& rgba);

// A zlib stream (RFC 1950) of the data: one deflate block with the fixed codes (RFC 1951).
std::string Zlib(const std::string& daten);

} // namespace png
