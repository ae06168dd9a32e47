// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stufensuche.h"

namespace solar {

using numerik::Extended;

namespace {

constexpr Extended Eins = Extended::Eins();

// Load voltage R * b minus the diode voltage at current b. At b = 0 the load term vanishes, at b =
// Ik the logarithm does, so for positive R, Ik and I0 the sign changes in between.
Extended ResiduumStromE(const Zellzustand& z, Extended R, Extended b) {
    return R * b - UT * Log((Extended(z.Ik) - b) / z.I0 + Eins);
}

Extended ResiduumSpannungE(const Zellzustand& z, Extended R, Extended u) {
    return u / R - (Extended(z.Ik) - z.I0 * (Exp(u / UT) - Eins));
}

// Both residuals grow strictly on [0, ende]; halve until the bracket cannot shrink any further.
template <class F> double Bisektion(F f, Extended ende) {
    Extended lo(0.0);
    Extended hi = ende;
    // Ends when the bracket stops shrinking: at most the extended exponent range plus its digits.
    for (int i = 0; i < 20000; ++i) {
        const Extended mid = lo + MalZweihoch(hi - lo, -1);
        // Once lo and hi are neighbours, the midpoint rounds onto one of them. An empty bracket
        // (ende = 0) also stops here and yields 0.
        if (mid <= lo || mid >= hi)
            break;
        if (f(mid) < Extended(0.0))
            lo = mid;
        else
            hi = mid;
    }
    // Rounding to double waits until the end; on a tie the lower bound wins.
    return (Abs(f(lo)) <= Abs(f(hi)) ? lo : hi).ZuDouble();
}

// The stepped search: passes over [0, bereich] in N steps, N growing tenfold after each miss.
template <class Residuum, class Wurzel>
double Stufensuche(double bereich, std::int32_t N, std::int32_t maxN, Residuum residuum, Wurzel wurzel,
                   SuchStatistik* stat) {
    SuchStatistik s;
    s.Durchlaeufe = 1;
    std::int32_t n = 0;
    double x = 0.0;
    double h = (Extended(bereich) / Extended(N)).ZuDouble();
    for (;;) {
        const double r = residuum(x);
        ++s.Auswertungen;
        // The end of a pass is checked before the tolerance. The first pass thus evaluates N + 1
        // candidates and each later one N, since its candidate 0 takes over r from the last
        // candidate before it. If that r is within tolerance, the code below accepts x = 0 with
        // index 0 and returns the new h.
        if (n == N) {
            // Dividing maxN avoids overflow in N * 10. With maxN = 1000000000, N = 100000000 is
            // still refined and N = 1000000000 is the last pass.
            if (N > maxN / 10) {
                // No longer pass fits: give the root the stepped search was looking for.
                if (Abs(Extended(r)) < Toleranz) {
                    s.Akzeptiert = x;
                    s.Index = n;
                    x = Schritt(x, h);
                } else {
                    s.Rueckfall = true;
                    x = wurzel();
                }
                s.EchteAuswertungen = s.Auswertungen;
                if (stat)
                    *stat = s;
                return x;
            }
            N *= 10;
            h = (Extended(bereich) / Extended(N)).ZuDouble();
            x = 0.0;
            n = 0;
            ++s.Durchlaeufe;
        }
        const double geprueft = x;
        const std::int32_t index = n;
        // Stepping before the test makes x the successor that is returned, while geprueft and
        // index keep the accepted candidate for the statistics.
        x = Schritt(x, h);
        ++n;
        if (Abs(Extended(r)) < Toleranz) {
            s.Akzeptiert = geprueft;
            s.Index = index;
            s.EchteAuswertungen = s.Auswertungen;
            if (stat)
                *stat = s;
            return x;
        }
    }
}

} // namespace

double ResiduumStrom(const Zellzustand& z, double R, double b) {
    return ResiduumStromE(z, R, b).ZuDouble();
}

double ResiduumSpannung(const Zellzustand& z, double R, double u) {
    return ResiduumSpannungE(z, R, u).ZuDouble();
}

double WurzelStrom(const Zellzustand& z, double R) {
    // Bisects the unrounded residual, whereas the passes test the one rounded to double.
    return Bisektion([&](Extended b) { return ResiduumStromE(z, R, b); }, z.Ik);
}

double WurzelSpannung(const Zellzustand& z, double R) {
    return Bisektion([&](Extended u) { return ResiduumSpannungE(z, R, u); }, z.UL);
}

double BerechneStromStufen(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return Stufensuche(
        z.Ik, 100000, maxN, [&](double b) { return ResiduumStrom(z, R, b); },
        [&] { return WurzelStrom(z, R); }, stat);
}

double BerechneSpannungStufen(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return Stufensuche(
        z.UL, 10000, maxN, [&](double u) { return ResiduumSpannung(z, R, u); },
        [&] { return WurzelSpannung(z, R); }, stat);
}

} // namespace solar
