// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An operating point as the fields' texts take it, as the window and the calculator hand it over.

#include "Arbeitspunkt.h"
#include "Feldtexte.h"

inline text::Punktwerte Feldwerte(const solar::Arbeitspunkt& a) {
    return {a.R, a.U, a.I, a.P, a.Bereich == solar::Lastbereich::Leerlauf};
}
