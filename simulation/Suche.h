// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solvers the program uses: same results, bit for bit, as the stepped search in Stufensuche.h.

#include "Stufensuche.h"

namespace solar {

double BerechneStrom(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                     std::int32_t maxN = GroessteDurchlauflaenge);
double BerechneSpannung(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                        std::int32_t maxN = GroessteDurchlauflaenge);

} // namespace solar
