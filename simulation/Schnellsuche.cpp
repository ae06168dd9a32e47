#include "Schnellsuche.h"

#include <cmath>

namespace solar {

Kandidatenfolge::Kandidatenfolge(double h, std::int32_t N) {
    if (!(std::isnormal(h) && h > 0.0 && h < 0x1p900) || N < 0)
        return;
    double x = 0.0;
    std::int32_t k = 0;
    Anhaengen(0, x);
    while (k < N && anzahl_ > 0) {
        if (x == 0.0) {
            x = Schritt(x, h);
            Anhaengen(++k, x);
            continue;
        }
        int E = 0;
        std::frexp(x, &E); // x in [2^(E-1), 2^E)
        const double oben = std::ldexp(1.0, E);
        const int e = E - 53; // exponent of the ulp of x
        if (h >= oben - x) {
            // The sum reaches the next binade, where the grids are coarser: take it literally.
            x = Schritt(x, h);
            Anhaengen(++k, x);
            continue;
        }
        // The first step inside the binade settles the parity of x/u.
        x = Schritt(x, h);
        Anhaengen(++k, x);
        if (k == N || x == oben || h >= oben - x)
            continue;
        const std::int64_t m = static_cast<std::int64_t>(std::ldexp(x, -e));
        const std::int64_t c = static_cast<std::int64_t>(std::ldexp(Schritt(x, h) - x, -e));
        // Step i from x stays on this binade's grid while m + i*c + h/u < q, q = (oben - x)/u.
        const std::int64_t q = static_cast<std::int64_t>(std::ldexp(oben - x, -e));
        const std::int64_t hu = static_cast<std::int64_t>(std::floor(std::ldexp(h, -e)));
        std::int64_t schritte = N - k;
        if (c > 0 && (q - hu - 1) / c + 1 < schritte)
            schritte = (q - hu - 1) / c + 1;
        Abschnitt& a = abschnitte_[static_cast<std::size_t>(anzahl_ - 1)];
        a = {k, static_cast<std::int32_t>(schritte + 1), m, c, e};
        k += static_cast<std::int32_t>(schritte);
        x = std::ldexp(static_cast<double>(m + schritte * c), e);
    }
}

void Kandidatenfolge::Anhaengen(std::int32_t k, double x) {
    if (anzahl_ == MaxAbschnitte) {
        anzahl_ = 0; // cannot happen for valid h and N; callers then fall back to the literal sweep
        return;
    }
    int E = 0;
    const double f = std::frexp(x, &E);
    const int e = x == 0.0 ? 0 : E - 53;
    abschnitte_[static_cast<std::size_t>(anzahl_++)] = {k, 1, static_cast<std::int64_t>(std::ldexp(f, 53)), 0,
                                                        e};
}

double Kandidatenfolge::operator[](std::int32_t k) const {
    int lo = 0;
    int hi = anzahl_;
    while (hi - lo > 1) {
        const int mitte = lo + (hi - lo) / 2;
        if (abschnitte_[static_cast<std::size_t>(mitte)].k0 <= k)
            lo = mitte;
        else
            hi = mitte;
    }
    const Abschnitt& a = abschnitte_[static_cast<std::size_t>(lo)];
    return std::ldexp(static_cast<double>(a.m0 + static_cast<std::int64_t>(k - a.k0) * a.c), a.e);
}

namespace {

// The stepped search's passes, each decided by bisection: within a pass the residual grows with the
// candidate, so the band |r| < tol is hit, if at all, by the first candidate whose residual is not
// at or below -tol. The exact residual rises between neighbouring candidates by many orders of
// magnitude more than its evaluation error, so the rounded residuals are ordered as well.
template <class Residuum, class Wurzel, class Stufen>
double Schnellsuche(double bereich, std::int32_t N, std::int32_t maxN, Residuum residuum, Wurzel wurzel,
                    Stufen stufen, SuchStatistik* stat) {
    SuchStatistik s;
    std::uint64_t echte = 0;
    const auto unterBand = [&](double r) { return static_cast<long double>(r) <= -Toleranz; };
    for (s.Durchlaeufe = 1;; ++s.Durchlaeufe) {
        const double h = static_cast<double>(static_cast<long double>(bereich) / N);
        const Kandidatenfolge folge(h, N);
        if (!folge.Gueltig())
            return stufen();
        const bool letzter = N > maxN / 10;
        const std::int32_t start = s.Durchlaeufe == 1 ? 0 : 1;

        // First k in [start, N] with a residual not below the band; N + 1 if there is none.
        std::int32_t lo = start - 1;
        std::int32_t hi = N + 1;
        double rHi = 0.0;
        while (hi - lo > 1) {
            const std::int32_t mitte = lo + (hi - lo) / 2;
            const double r = residuum(folge[mitte]);
            ++echte;
            if (unterBand(r)) {
                lo = mitte;
            } else {
                hi = mitte;
                rHi = r;
            }
        }

        if (hi <= N && std::fabs(static_cast<long double>(rHi)) < Toleranz) {
            s.Auswertungen += static_cast<std::uint64_t>(hi - start + 1);
            double x;
            if (hi == N && !letzter) {
                // The last candidate is tested after the refinement: the new pass's first step is returned.
                ++s.Durchlaeufe;
                s.Akzeptiert = 0.0;
                s.Index = 0;
                x = static_cast<double>(static_cast<long double>(bereich) / (N * 10));
            } else {
                s.Akzeptiert = folge[hi];
                s.Index = hi;
                x = Schritt(s.Akzeptiert, h);
            }
            s.EchteAuswertungen = echte;
            if (stat)
                *stat = s;
            return x;
        }
        s.Auswertungen += static_cast<std::uint64_t>(N - start + 1);
        if (letzter) {
            s.Rueckfall = true;
            s.EchteAuswertungen = echte;
            if (stat)
                *stat = s;
            return wurzel();
        }
        N *= 10;
    }
}

} // namespace

double BerechneStromSchnell(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    // A negative load reverses the ordering the bisection relies on; callers never pass one.
    if (std::signbit(R) && !std::isnan(R))
        return BerechneStromStufen(z, R, stat, maxN);
    return Schnellsuche(
        z.Ik, 100000, maxN, [&](double b) { return ResiduumStrom(z, R, b); },
        [&] { return WurzelStrom(z, R); }, [&] { return BerechneStromStufen(z, R, stat, maxN); }, stat);
}

double BerechneSpannungSchnell(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    if (std::signbit(R) && !std::isnan(R))
        return BerechneSpannungStufen(z, R, stat, maxN);
    return Schnellsuche(
        z.UL, 10000, maxN, [&](double u) { return ResiduumSpannung(z, R, u); },
        [&] { return WurzelSpannung(z, R); }, [&] { return BerechneSpannungStufen(z, R, stat, maxN); }, stat);
}

} // namespace solar
