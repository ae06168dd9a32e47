// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating point of a load, and the texts the data fields show for it.

#include "Zelle.h"

#include <string>
#include <string_view>

namespace solar {

enum class Lastbereich { Stromsuche, Spannungssuche, Leerlauf, Kurzschluss, Negativ };

struct Arbeitspunkt {
    Lastbereich Bereich = Lastbereich::Negativ;
    double R = 0.0; // load [Ohm]
    double U = 0.0; // voltage [V]
    double I = 0.0; // current [A]
    double P = 0.0; // power [W]
    // The stepped search would not end for this load: the point is the exact root instead.
    bool Rueckfall = false;
};

// Current search for 0.4 <= R < 820, voltage search for 0 < R < 0.4, open circuit from 820 on, short
// circuit at 0 (and -0); negative loads and NaN get no operating point (U, I, P = 0).
Arbeitspunkt BerechneArbeitspunkt(const Zellzustand& z, double R);

struct Feldtexte {
    std::string R, U, I, P;
};

inline constexpr const char* FehlerText = "Fehler !";

// The track bar: R with three decimals, "unendlich" at open circuit, "0" at short circuit; U, I, P with
// two. The track bar has no negative loads; a negative point gets the same answer as a typed one.
Feldtexte TexteSchieber(const Arbeitspunkt& a, std::string_view dezimaltrenner);

// A typed load: R with two decimals, "unendlich" at open circuit, the typed text itself at short circuit;
// U, I, P with two decimals; a negative load answers with a sentence spread over the four fields.
Feldtexte TexteEingabe(const Arbeitspunkt& a, std::string_view getippt, std::string_view dezimaltrenner);

// The power, as the P field shows it, equals the level's maximum power.
bool IstMpp(const Arbeitspunkt& a, const Zellzustand& z);

} // namespace solar
