// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitspunkt.h"

#include <cmath>
#include <limits>

#include "Runden.h"
#include "Suche.h"

namespace solar {

using numerik::Extended;

namespace {

double Produkt(double a, double b) {
    return (Extended(a) * Extended(b)).ZuDouble();
}
double Quotient(double a, double b) {
    return (Extended(a) / Extended(b)).ZuDouble();
}
// The cell's current at the voltage U.
double Zellstrom(const Zellzustand& z, double U) {
    return (Extended(z.Ik) - z.I0 * (Exp(Extended(U) / UT) - Extended::Eins())).ZuDouble();
}

} // namespace

Arbeitspunkt BerechneArbeitspunkt(const Zellzustand& z, double R) {
    Arbeitspunkt a{Lastbereich::Negativ, R, 0, 0, 0};
    if (R >= 0.4 && R < 820) {
        a.Bereich = Lastbereich::Stromsuche;
        SuchStatistik stat;
        a.I = BerechneStrom(z, R, &stat);
        a.Rueckfall = stat.Rueckfall;
        a.U = Produkt(R, a.I);
        a.P = Produkt(a.U, a.I);
    } else if (R > 0 && R < 0.4) {
        a.Bereich = Lastbereich::Spannungssuche;
        SuchStatistik stat;
        a.U = BerechneSpannung(z, R, &stat);
        a.Rueckfall = stat.Rueckfall;
        // A subnormal voltage has too few digits for U/R; at the operating point U/R is the cell's own
        // current at U, which stays exact.
        a.I = a.U >= std::numeric_limits<double>::min() ? Quotient(a.U, R) : Zellstrom(z, a.U);
        a.P = Produkt(a.U, a.I);
    } else if (R >= 820) {
        a.Bereich = Lastbereich::Leerlauf;
        a.U = z.UL;
    } else if (R == 0) {
        a.Bereich = Lastbereich::Kurzschluss;
        a.I = z.Ik;
    }
    return a;
}

bool IstMpp(const Arbeitspunkt& a, const Zellzustand& z) {
    return numerik::Runde(a.P, 2) == z.PMpp;
}

} // namespace solar
