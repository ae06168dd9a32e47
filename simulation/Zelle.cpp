// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zelle.h"

namespace solar {

using numerik::Extended;

// UL must not be 0: the exponential would be 1 and the divisor 0.
double BerechneI0(double UL, double Ik) {
    return (Extended(Ik) / (Exp(Extended(UL) / UT) - Extended(1.0))).ZuDouble();
}

Zellzustand ZustandDerStufe(int index) {
    // at() throws std::out_of_range outside 0..5; a negative index converts to a huge one.
    const Beleuchtungsstufe& s = Beleuchtungsstufen.at(static_cast<std::size_t>(index));
    Zellzustand z;
    z.UL = s.UL;
    z.Ik = s.Ik;
    z.I0 = BerechneI0(z.UL, z.Ik);
    z.PMpp = s.PMpp;
    return z;
}

} // namespace solar
