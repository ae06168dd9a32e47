#include "Stufensuche.h"

#include <cmath>

namespace solar {

namespace {

long double ResiduumStromL(const Zellzustand& z, long double R, long double b) {
    return R * b - UT * std::log((static_cast<long double>(z.Ik) - b) / z.I0 + 1.0L);
}

long double ResiduumSpannungL(const Zellzustand& z, long double R, long double u) {
    return u / R - (static_cast<long double>(z.Ik) - z.I0 * (std::exp(u / UT) - 1.0L));
}

// Both residuals grow strictly on [0, ende]; halve until the bracket cannot shrink any further.
template <class F> double Bisektion(F f, long double ende) {
    long double lo = 0.0L;
    long double hi = ende;
    // Ends when the bracket stops shrinking: at most the exponent range of long double plus its digits.
    for (int i = 0; i < 20000; ++i) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            break;
        if (f(mid) < 0.0L)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<double>(std::fabs(f(lo)) <= std::fabs(f(hi)) ? lo : hi);
}

// The stepped search: passes over [0, bereich] in N steps, N growing tenfold after each miss.
template <class Residuum, class Wurzel>
double Stufensuche(double bereich, std::int32_t N, std::int32_t maxN, Residuum residuum, Wurzel wurzel,
                   SuchStatistik* stat) {
    SuchStatistik s;
    s.Durchlaeufe = 1;
    std::int32_t n = 0;
    double x = 0.0;
    double h = static_cast<double>(static_cast<long double>(bereich) / N);
    for (;;) {
        const double r = residuum(x);
        ++s.Auswertungen;
        if (n == N) {
            if (N > maxN / 10) {
                // No longer pass fits: give the root the stepped search was looking for.
                if (std::fabs(static_cast<long double>(r)) < Toleranz) {
                    s.Akzeptiert = x;
                    s.Index = n;
                    x = static_cast<double>(static_cast<long double>(x) + h);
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
            h = static_cast<double>(static_cast<long double>(bereich) / N);
            x = 0.0;
            n = 0;
            ++s.Durchlaeufe;
        }
        const double geprueft = x;
        const std::int32_t index = n;
        x = static_cast<double>(static_cast<long double>(x) + h);
        ++n;
        if (std::fabs(static_cast<long double>(r)) < Toleranz) {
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
    return static_cast<double>(ResiduumStromL(z, R, b));
}

double ResiduumSpannung(const Zellzustand& z, double R, double u) {
    return static_cast<double>(ResiduumSpannungL(z, R, u));
}

double WurzelStrom(const Zellzustand& z, double R) {
    return Bisektion([&](long double b) { return ResiduumStromL(z, R, b); }, z.Ik);
}

double WurzelSpannung(const Zellzustand& z, double R) {
    return Bisektion([&](long double u) { return ResiduumSpannungL(z, R, u); }, z.UL);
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
