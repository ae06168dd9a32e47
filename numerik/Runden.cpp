// SPDX-License-Identifier: GPL-3.0-or-later
#include "Runden.h"

#include "Extended.h"

namespace numerik {

double Runde(double x, int k) {
    // 10^k is exact up to k = 27, far beyond the two or three decimals shown.
    Extended faktor = Extended::Eins();
    for (int i = 0; i < k; ++i)
        faktor = faktor * Extended(10.0);
    for (int i = 0; i > k; --i)
        faktor = faktor / Extended(10.0);
    const Extended ganz = NaechsteGanzzahl(Extended(x) * faktor);
    return (ganz / faktor).ZuDouble();
}

} // namespace numerik
