// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitspunkt.h"

#include <cmath>
#include <limits>

#include "Suche.h"
#include "Zahlanzeige.h"

namespace solar {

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

Feldtexte NegativTexte() {
    return {"Möglich !", "Du Idiot !", "Keine", "Lösung"};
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

namespace {

// The two paths differ only in the decimals of R and in what stands in the R field at short circuit.
Feldtexte Texte(const Arbeitspunkt& a, int rDezimalen, std::string_view rKurzschluss,
                std::string_view dezimaltrenner) {
    if (a.Bereich == Lastbereich::Negativ)
        return NegativTexte();
    Feldtexte t;
    switch (a.Bereich) {
    case Lastbereich::Leerlauf:
        t.R = "unendlich";
        break;
    case Lastbereich::Kurzschluss:
        t.R = std::string(rKurzschluss);
        break;
    default:
        t.R = ZahlText(a.R, rDezimalen, dezimaltrenner);
        break;
    }
    t.U = ZahlText(a.U, 2, dezimaltrenner);
    t.I = ZahlText(a.I, 2, dezimaltrenner);
    t.P = ZahlText(a.P, 2, dezimaltrenner);
    return t;
}

} // namespace

Feldtexte TexteSchieber(const Arbeitspunkt& a, std::string_view dezimaltrenner) {
    return Texte(a, 3, "0", dezimaltrenner);
}

Feldtexte TexteEingabe(const Arbeitspunkt& a, std::string_view getippt, std::string_view dezimaltrenner) {
    return Texte(a, 2, getippt, dezimaltrenner);
}

bool IstMpp(const Arbeitspunkt& a, const Zellzustand& z) {
    return Runde(a.P, 2) == z.PMpp;
}

} // namespace solar
