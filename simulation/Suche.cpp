// SPDX-License-Identifier: GPL-3.0-or-later
#include "Suche.h"

#include "Schnellsuche.h"

namespace solar {

// stat may be null, as the header's default allows; R goes on unchecked, so the fast solver alone
// decides what odd loads give.
double BerechneStrom(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return BerechneStromSchnell(z, R, stat, maxN);
}

double BerechneSpannung(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return BerechneSpannungSchnell(z, R, stat, maxN);
}

} // namespace solar
