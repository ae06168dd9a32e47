// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solvers the program uses: the fast form, same results, bit for bit, as the stepped search in
// Stufensuche.h, which it calls itself for the rare loads it cannot decide.

#include "Schnellsuche.h"

namespace solar {

inline double BerechneStrom(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                            std::int32_t maxN = GroessteDurchlauflaenge) {
    return BerechneStromSchnell(z, R, stat, maxN);
}

inline double BerechneSpannung(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                               std::int32_t maxN = GroessteDurchlauflaenge) {
    return BerechneSpannungSchnell(z, R, stat, maxN);
}

} // namespace solar
