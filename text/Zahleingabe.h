// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a load typed into the R field.

#include <optional>
#include <string_view>

namespace text {

// Accepts blanks around the number, an optional sign, digits with at most one decimal separator (exactly
// the given one) and an optional exponent ("E" or "e", optional sign, digits). Refuses everything else,
// and numbers too large for a double; numbers too small for one become 0 or subnormal. The result is the
// double nearest to the decimal value.
std::optional<double> LeseZahl(std::string_view text, std::string_view dezimaltrenner);

} // namespace text
