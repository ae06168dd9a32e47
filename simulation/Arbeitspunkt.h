// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating point of a load.

#include "Zelle.h"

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

// The power, rounded to the two decimals the P field shows, equals the level's maximum power.
bool IstMpp(const Arbeitspunkt& a, const Zellzustand& z);

} // namespace solar
