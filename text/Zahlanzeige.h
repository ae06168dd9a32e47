// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the data fields show them.

#include <string>
#include <string_view>

namespace text {

// The general number format: up to 15 significant digits without trailing zeros, plain decimal
// notation for 1e-5 <= |x| < 1e15, otherwise a mantissa with "E" and the exponent ("1,5E-7", "1E20").
std::string AllgemeinesFormat(double x, std::string_view dezimaltrenner);

// What a field shows for x with k decimals.
std::string ZahlText(double x, int k, std::string_view dezimaltrenner);

} // namespace text
