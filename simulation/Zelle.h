// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-diode solar cell: the six illumination levels and the cell state derived from them.

#include <array>

#include "Extended.h"

namespace solar {

// Voltage scale of the diode exponential and the solvers' tolerance: the extended values nearest to
// 0.04 and 0.001 (the quotients 4/100 and 1/1000, correctly rounded).
inline constexpr numerik::Extended UT = numerik::Extended::AusBits(0x3FFA, 0xA3D7'0A3D'70A3'D70A);
inline constexpr numerik::Extended Toleranz = numerik::Extended::AusBits(0x3FF5, 0x8312'6E97'8D4F'DF3B);

struct Beleuchtungsstufe {
    double UL;   // open-circuit voltage [V]
    double Ik;   // short-circuit current [A]
    double PMpp; // power at the maximum power point, two decimals [W]
};

inline constexpr std::array<Beleuchtungsstufe, 6> Beleuchtungsstufen{{
    {0.77, 1.3, 0.8},
    {0.75, 1.2, 0.72},
    {0.7, 0.9, 0.5},
    {0.65, 0.79, 0.4},
    {0.5, 0.3, 0.11},
    {0.4, 0.1, 0.03},
}};

struct Zellzustand {
    double UL = 0;
    double Ik = 0;
    double I0 = 0;
    double PMpp = 0;
};

// I0 = Ik / (exp(UL/UT) - 1), evaluated in extended precision and stored as a double.
double BerechneI0(double UL, double Ik);

// The cell state of level index 0..5 ("1".."6"); I0 derived as above.
Zellzustand ZustandDerStufe(int index);

} // namespace solar
