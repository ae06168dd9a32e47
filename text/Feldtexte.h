// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the data fields show for an operating point.

#include <string>
#include <string_view>

namespace text {

// An operating point as the fields need it. A load below zero (or NaN) has no point; a load of zero
// (or -0) is the short circuit; where the model treats the load as an open circuit, R reads
// "unendlich".
struct Punktwerte {
    double R = 0.0, U = 0.0, I = 0.0, P = 0.0;
    bool Leerlauf = false;
};

struct Feldtexte {
    std::string R, U, I, P;
};

inline constexpr const char* FehlerText = "Fehler !";

// The track bar: R with three decimals, "0" at the short circuit; U, I, P with two. The track bar has no
// negative loads; a negative point gets the same answer as a typed one.
Feldtexte TexteSchieber(const Punktwerte& p, std::string_view dezimaltrenner);

// A typed load: R with two decimals, the typed text itself at the short circuit; U, I, P with two
// decimals; a negative load answers with a sentence spread over the four fields.
Feldtexte TexteEingabe(const Punktwerte& p, std::string_view getippt, std::string_view dezimaltrenner);

} // namespace text
