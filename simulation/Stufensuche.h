// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stepped search for the operating point: every candidate of a pass tested in turn, passes
// refined tenfold. It is the reference: slow for small loads, but every other form must give the same bits.

#include "Zelle.h"

#include <cstdint>

namespace solar {

// The longest pass that fits a 32-bit counter when lengths grow tenfold.
inline constexpr std::int32_t GroessteDurchlauflaenge = 1'000'000'000;

struct SuchStatistik {
    int Durchlaeufe = 0;                 // passes begun
    std::uint64_t Auswertungen = 0;      // residual evaluations the stepped search needs
    std::uint64_t EchteAuswertungen = 0; // residual evaluations actually made
    double Akzeptiert = 0;               // the candidate whose residual passed the tolerance
    std::int32_t Index = 0;              // its index within its pass (0 = first candidate of pass 1)
    bool Rueckfall = false;              // the longest pass missed: exact root returned
};

// Current for 0 < R (callers: 0.4 <= R < 820). Returns the candidate after the accepted one.
double BerechneStromStufen(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                           std::int32_t maxN = GroessteDurchlauflaenge);

// Voltage for 0 < R (callers: 0 < R < 0.4). Returns the candidate after the accepted one.
double BerechneSpannungStufen(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                              std::int32_t maxN = GroessteDurchlauflaenge);

// One step of a pass: the sum in extended precision, stored as a double.
inline double Schritt(double x, double h) {
    return (numerik::Extended(x) + numerik::Extended(h)).ZuDouble();
}

// Residuals as the searches evaluate them: extended precision, rounded to double.
double ResiduumStrom(const Zellzustand& z, double R, double b);
double ResiduumSpannung(const Zellzustand& z, double R, double u);

// The exact roots of the residuals, by bisection in extended precision (used when the longest pass misses).
double WurzelStrom(const Zellzustand& z, double R);
double WurzelSpannung(const Zellzustand& z, double R);

} // namespace solar
