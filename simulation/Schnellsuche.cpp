// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schnellsuche.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace solar {

namespace {

constexpr std::uint64_t Mantissenbits = (std::uint64_t{1} << 52) - 1;

// 2^e for normal results, built from the bits (ldexp is far slower and this is the inner loop).
double Zweierpotenz(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

int Exponent(double x) {
    return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52) - 1023;
}

// x / ulp(x) for a positive normal x: the significand with its leading bit.
std::int64_t Signifikand(double x) {
    return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(x) & Mantissenbits) | (Mantissenbits + 1));
}

} // namespace

Kandidatenfolge::Kandidatenfolge(double h, std::int32_t N) : h_(h), N_(N) {
    if (!(h > 0x1p-900 && h < 0x1p900) || N < 0)
        return;
    Anhaengen(0, 0.0);
}

void Kandidatenfolge::Weiter() {
    if (x_ == 0.0) {
        x_ = Schritt(x_, h_);
        Anhaengen(++k_, x_);
        return;
    }
    const int E = Exponent(x_); // x in [2^E, 2^(E+1))
    const double oben = Zweierpotenz(E + 1);
    if (h_ >= oben - x_) {
        // The sum reaches the next binade, where both grids are coarser.
        x_ = Schritt(x_, h_);
        Anhaengen(++k_, x_);
        return;
    }
    // The first step inside the binade settles the parity of x/u.
    x_ = Schritt(x_, h_);
    Anhaengen(++k_, x_);
    if (k_ == N_ || x_ == oben || h_ >= oben - x_)
        return;
    const double ulp = Zweierpotenz(E - 52);
    const double proUlp = Zweierpotenz(52 - E);
    const std::int64_t m = Signifikand(x_);
    const auto c = static_cast<std::int64_t>((Schritt(x_, h_) - x_) * proUlp);
    // Step i from x stays on this binade's grid while m + i*c + h/u < 2^53.
    const std::int64_t frei =
        (std::int64_t{1} << 53) - m - static_cast<std::int64_t>(std::floor(h_ * proUlp)) - 1;
    std::int64_t schritte = N_ - k_;
    if (c > 0 && frei / c + 1 < schritte)
        schritte = frei / c + 1;
    abschnitte_[static_cast<std::size_t>(anzahl_ - 1)] = {k_, static_cast<std::int32_t>(schritte + 1), m, c,
                                                          ulp};
    k_ += static_cast<std::int32_t>(schritte);
    x_ = static_cast<double>(m + schritte * c) * ulp;
}

void Kandidatenfolge::Anhaengen(std::int32_t k, double x) {
    if (anzahl_ == MaxAbschnitte) {
        anzahl_ = 0; // not reached for valid h and N; the caller then sweeps literally
        return;
    }
    Abschnitt a{k, 1, 0, 0, 1.0};
    if (x != 0.0) {
        a.m0 = Signifikand(x);
        a.ulp = Zweierpotenz(Exponent(x) - 52);
    }
    abschnitte_[static_cast<std::size_t>(anzahl_++)] = a;
}

double Kandidatenfolge::operator[](std::int32_t k) {
    while (k_ < k && anzahl_ > 0)
        Weiter();
    if (anzahl_ == 0)
        return 0.0;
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
    return static_cast<double>(a.m0 + static_cast<std::int64_t>(k - a.k0) * a.c) * a.ulp;
}

std::int32_t Kandidatenfolge::ErsterUeber(Extended x) {
    if (!(x >= Extended(0.0)))
        return 0;
    while (k_ < N_ && x_ <= x && anzahl_ > 0)
        Weiter();
    if (anzahl_ == 0)
        return 0;
    // The last piece that starts at or below x.
    int lo = 0;
    int hi = anzahl_;
    while (hi - lo > 1) {
        const int mitte = lo + (hi - lo) / 2;
        const Abschnitt& a = abschnitte_[static_cast<std::size_t>(mitte)];
        if (Extended(a.m0) * a.ulp <= x)
            lo = mitte;
        else
            hi = mitte;
    }
    const Abschnitt& a = abschnitte_[static_cast<std::size_t>(lo)];
    const Extended schritte =
        a.c > 0 ? (x / a.ulp - Extended(a.m0)) / Extended(a.c) : Extended(static_cast<std::int64_t>(a.laenge));
    if (schritte >= Extended(a.laenge - 1))
        return a.k0 + a.laenge;
    return a.k0 + static_cast<std::int32_t>(GanzzahlTeil(schritte)) + 1;
}

namespace {

// Where the residual reaches -tol, by Newton's method in extended precision. Both residuals are convex
// and increasing, so iterates that start at or right of the root descend onto it. Only a guess for
// the passes, which check their candidates themselves.
template <class Ziel> Extended Bandanfang(Extended x, Ziel ziel, std::uint64_t& auswertungen) {
    for (int i = 0; i < 100; ++i) {
        const auto [f, df] = ziel(x);
        ++auswertungen;
        const Extended weiter = x - f / df;
        if (!weiter.IstEndlich())
            return Extended::NaN();
        // A start left of the root by rounding moves right once; after that a step that does not
        // descend means the root is reached.
        if (i > 0 && !(weiter < x))
            return x;
        x = weiter;
    }
    return x;
}

// The stepped search's passes. Within a pass the residual grows with the candidate (its exact rise
// between neighbouring candidates exceeds its evaluation error by many orders of magnitude), so the
// band |r| < tol is hit, if at all, by the first candidate whose residual is not at or below -tol.
// That candidate is looked for next to the guess, then by galloping and bisection.
template <class Residuum, class Ziel, class Wurzel, class Stufen>
double Schnellsuche(double bereich, std::int32_t N, std::int32_t maxN, Residuum residuum, Extended start,
                    Ziel ziel, Wurzel wurzel, Stufen stufen, SuchStatistik* stat) {
    SuchStatistik s;
    std::uint64_t echte = 0;
    const Extended anfang = Bandanfang(start, ziel, echte);
    for (s.Durchlaeufe = 1;; ++s.Durchlaeufe) {
        const double h = (Extended(bereich) / Extended(N)).ZuDouble();
        Kandidatenfolge folge(h, N);
        if (!folge.Gueltig())
            return stufen();
        const bool letzter = N > maxN / 10;
        const std::int32_t erster = s.Durchlaeufe == 1 ? 0 : 1;

        // lo: known below the band (or before the pass); hi: known not below it (or after the pass).
        std::int32_t lo = erster - 1;
        std::int32_t hi = N + 1;
        double rHi = 0.0;
        const auto pruefe = [&](std::int32_t k) {
            const double r = residuum(folge[k]);
            ++echte;
            if (Extended(r) <= -Toleranz) {
                lo = k;
            } else {
                hi = k;
                rHi = r;
            }
        };
        const std::int32_t tipp = anfang.IstNaN() ? erster : folge.ErsterUeber(anfang);
        if (tipp > lo && tipp < hi)
            pruefe(tipp);
        const bool abwaerts = hi <= tipp;
        for (std::int64_t weite = 1; hi - lo > 1; weite *= 2) {
            const std::int64_t k = abwaerts ? hi - weite : lo + weite;
            if (k <= lo || k >= hi)
                break;
            pruefe(static_cast<std::int32_t>(k));
            if (abwaerts ? lo == k : hi == k)
                break;
        }
        while (hi - lo > 1)
            pruefe(lo + (hi - lo) / 2);
        if (!folge.Gueltig())
            return stufen();

        if (hi <= N && Abs(Extended(rHi)) < Toleranz) {
            s.Auswertungen += static_cast<std::uint64_t>(hi - erster + 1);
            double x;
            if (hi == N && !letzter) {
                // The last candidate is tested after the refinement: the new pass's first step is returned.
                ++s.Durchlaeufe;
                s.Akzeptiert = 0.0;
                s.Index = 0;
                x = (Extended(bereich) / Extended(N * 10)).ZuDouble();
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
        s.Auswertungen += static_cast<std::uint64_t>(N - erster + 1);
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
    // A negative load reverses the ordering the search relies on; the callers never pass one.
    if (std::signbit(R) && !std::isnan(R))
        return BerechneStromStufen(z, R, stat, maxN);
    const Extended Ik = z.Ik;
    const Extended I0 = z.I0;
    const Extended RL = R;
    // Right of the root: where the load alone, or the diode alone, would bring the residual to -tol.
    const Extended start = Min(Ik - I0 * Expm1(Toleranz / UT), (UT * Log1p(Ik / I0) - Toleranz) / RL);
    return Schnellsuche(
        z.Ik, 100000, maxN, [&](double b) { return ResiduumStrom(z, R, b); }, start,
        [&](Extended b) {
            return std::pair{RL * b - UT * Log((Ik - b) / I0 + Extended::Eins()) + Toleranz,
                             RL + UT / (Ik - b + I0)};
        },
        [&] { return WurzelStrom(z, R); }, [&] { return BerechneStromStufen(z, R, stat, maxN); }, stat);
}

double BerechneSpannungSchnell(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    if (std::signbit(R) && !std::isnan(R))
        return BerechneSpannungStufen(z, R, stat, maxN);
    const Extended Ik = z.Ik;
    const Extended I0 = z.I0;
    const Extended RL = R;
    const Extended start = Min(RL * (Ik - Toleranz), UT * Log1p((Ik - Toleranz) / I0));
    return Schnellsuche(
        z.UL, 10000, maxN, [&](double u) { return ResiduumSpannung(z, R, u); }, start,
        [&](Extended u) {
            const Extended e = Exp(u / UT);
            return std::pair{u / RL - (Ik - I0 * (e - Extended::Eins())) + Toleranz,
                             Extended::Eins() / RL + I0 / UT * e};
        },
        [&] { return WurzelSpannung(z, R); }, [&] { return BerechneSpannungStufen(z, R, stat, maxN); }, stat);
}

} // namespace solar
