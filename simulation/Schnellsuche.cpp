// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schnellsuche.h"

#include "Gleitkomma.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace solar {

using numerik::Extended;

namespace {

// 2^e for normal results, built from the bits (ldexp is far slower and this is the inner loop).
double Zweierpotenz(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// For a positive normal x.
int Exponent(double x) {
    return numerik::ZerlegeDouble(x).feld - 1023;
}

// x / ulp(x) for a positive normal x: the significand with its leading bit.
std::int64_t Signifikand(double x) {
    return static_cast<std::int64_t>(numerik::ZerlegeDouble(x).m);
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
        anzahl_ = 0; // not reached for valid h and N; the caller then runs the stepped search
        return;
    }
    Abschnitt a{k, 1, 0, 0, 1.0};
    if (x != 0.0) {
        a.m0 = Signifikand(x);
        a.ulp = Zweierpotenz(Exponent(x) - 52);
    }
    abschnitte_[static_cast<std::size_t>(anzahl_++)] = a;
}

template <class Bedingung>
const Kandidatenfolge::Abschnitt& Kandidatenfolge::LetzterAbschnitt(Bedingung gilt) const {
    int lo = 0;
    int hi = anzahl_;
    while (hi - lo > 1) {
        const int mitte = lo + (hi - lo) / 2;
        if (gilt(abschnitte_[static_cast<std::size_t>(mitte)]))
            lo = mitte;
        else
            hi = mitte;
    }
    return abschnitte_[static_cast<std::size_t>(lo)];
}

double Kandidatenfolge::operator[](std::int32_t k) {
    while (k_ < k && anzahl_ > 0)
        Weiter();
    if (anzahl_ == 0)
        return 0.0;
    const Abschnitt& a = LetzterAbschnitt([k](const Abschnitt& b) { return b.k0 <= k; });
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
    const Abschnitt& a = LetzterAbschnitt([x](const Abschnitt& b) { return Extended(b.m0) * b.ulp <= x; });
    const Extended schritte = a.c > 0 ? (x / a.ulp - Extended(a.m0)) / Extended(a.c)
                                      : Extended(static_cast<std::int64_t>(a.laenge));
    if (schritte >= Extended(a.laenge - 1))
        return a.k0 + a.laenge;
    return a.k0 + static_cast<std::int32_t>(GanzzahlTeil(schritte)) + 1;
}

namespace {

// What the fast search needs to know about one of the two searches.
struct Suchart {
    double Zellzustand::*bereich; // the passes sweep [0, bereich]
    std::int32_t ersteLaenge;     // candidates of the first pass, growing tenfold
    // The residual as the stepped search evaluates it; it grows with the candidate.
    double (*residuum)(const Zellzustand& z, double R, double x);
    // A start right of the root for Newton's method on the target below.
    Extended (*start)(const Zellzustand& z, Extended R);
    // The residual plus the tolerance in extended precision, and its derivative.
    std::pair<Extended, Extended> (*ziel)(const Zellzustand& z, Extended R, Extended x);
    // The exact root, when even the longest pass misses the band.
    double (*wurzel)(const Zellzustand& z, double R);
    // The stepped search itself, for the loads whose candidates this form cannot follow.
    double (*stufen)(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN);
};

constexpr Suchart Stromsuche{
    &Zellzustand::Ik,
    100000,
    ResiduumStrom,
    // Right of the root: where the load alone, or the diode alone, would bring the residual to -tol.
    [](const Zellzustand& z, Extended R) {
        const Extended Ik = z.Ik;
        const Extended I0 = z.I0;
        return Min(Ik - I0 * Expm1(Toleranz / UT), (UT * Log1p(Ik / I0) - Toleranz) / R);
    },
    [](const Zellzustand& z, Extended R, Extended b) {
        const Extended Ik = z.Ik;
        const Extended I0 = z.I0;
        return std::pair{R * b - UT * Log((Ik - b) / I0 + Extended::Eins()) + Toleranz,
                         R + UT / (Ik - b + I0)};
    },
    WurzelStrom,
    BerechneStromStufen,
};

constexpr Suchart Spannungssuche{
    &Zellzustand::UL,
    10000,
    ResiduumSpannung,
    [](const Zellzustand& z, Extended R) {
        const Extended Ik = z.Ik;
        const Extended I0 = z.I0;
        return Min(R * (Ik - Toleranz), UT * Log1p((Ik - Toleranz) / I0));
    },
    [](const Zellzustand& z, Extended R, Extended u) {
        const Extended Ik = z.Ik;
        const Extended I0 = z.I0;
        const Extended e = Exp(u / UT);
        return std::pair{u / R - (Ik - I0 * (e - Extended::Eins())) + Toleranz,
                         Extended::Eins() / R + I0 / UT * e};
    },
    WurzelSpannung,
    BerechneSpannungStufen,
};

// Where the residual reaches -tol, by Newton's method in extended precision. Both residuals are convex
// and increasing, so iterates that start at or right of the root descend onto it. Only a guess for
// the passes, which check their candidates themselves.
Extended Bandanfang(const Suchart& art, const Zellzustand& z, Extended R, std::uint64_t& auswertungen) {
    Extended x = art.start(z, R);
    for (int i = 0; i < 100; ++i) {
        const auto [f, df] = art.ziel(z, R, x);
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

// One pass of the stepped search, candidates erster..N of step h. Within a pass the residual grows
// with the candidate (its exact rise between neighbouring candidates exceeds its evaluation error by
// many orders of magnitude), so the band |r| < tol is hit, if at all, by the first candidate whose
// residual is not at or below -tol. That candidate is looked for next to the guess, then by galloping
// and bisection between two bounds: lo is known below the band (or before the pass), hi known not
// below it (or after the pass).
class Durchlauf {
public:
    Durchlauf(const Suchart& art, const Zellzustand& z, double R, double h, std::int32_t N,
              std::int32_t erster)
        : art_(art), z_(z), R_(R), folge_(h, N), N_(N), erster_(erster), lo_(erster - 1), hi_(N + 1) {}

    // False when the candidates cannot be followed; the stepped search must then run.
    bool Gueltig() const { return folge_.Gueltig(); }

    // Narrows lo and hi down to neighbours, starting at the first candidate above the guess.
    void Suche(Extended anfang) {
        const std::int32_t tipp = anfang.IstNaN() ? erster_ : folge_.ErsterUeber(anfang);
        if (tipp > lo_ && tipp < hi_)
            Pruefe(tipp);
        const bool abwaerts = hi_ <= tipp;
        for (std::int64_t weite = 1; hi_ - lo_ > 1; weite *= 2) {
            const std::int64_t k = abwaerts ? hi_ - weite : lo_ + weite;
            if (k <= lo_ || k >= hi_)
                break;
            Pruefe(static_cast<std::int32_t>(k));
            if (abwaerts ? lo_ == k : hi_ == k)
                break;
        }
        while (hi_ - lo_ > 1)
            Pruefe(lo_ + (hi_ - lo_) / 2);
    }

    // After Suche: whether a candidate of this pass lies in the band, and which.
    bool Getroffen() const { return hi_ <= N_ && Abs(Extended(rHi_)) < Toleranz; }
    std::int32_t Treffer() const { return hi_; }
    double Kandidat(std::int32_t k) { return folge_[k]; }
    std::uint64_t Auswertungen() const { return auswertungen_; }

private:
    // Tests candidate k: at or below -tol it lies below the band, else it is the new upper bound.
    void Pruefe(std::int32_t k) {
        const double r = art_.residuum(z_, R_, folge_[k]);
        ++auswertungen_;
        if (Extended(r) <= -Toleranz) {
            lo_ = k;
        } else {
            hi_ = k;
            rHi_ = r;
        }
    }

    const Suchart& art_;
    const Zellzustand& z_;
    double R_;
    Kandidatenfolge folge_;
    std::int32_t N_;
    std::int32_t erster_;
    std::int32_t lo_;
    std::int32_t hi_;
    double rHi_ = 0.0;
    std::uint64_t auswertungen_ = 0;
};

// The stepped search's passes, each decided by a Durchlauf; the same results and statistics.
double Schnellsuche(const Suchart& art, const Zellzustand& z, double R, SuchStatistik* stat,
                    std::int32_t maxN) {
    // A negative load reverses the ordering the search relies on; the callers never pass one.
    if (std::signbit(R) && !std::isnan(R))
        return art.stufen(z, R, stat, maxN);
    SuchStatistik s;
    std::uint64_t echte = 0;
    const Extended anfang = Bandanfang(art, z, R, echte);
    const auto fertig = [&](double x) {
        s.EchteAuswertungen = echte;
        if (stat)
            *stat = s;
        return x;
    };
    const double bereich = z.*art.bereich;
    std::int32_t N = art.ersteLaenge;
    for (s.Durchlaeufe = 1;; ++s.Durchlaeufe) {
        const double h = (Extended(bereich) / Extended(N)).ZuDouble();
        const std::int32_t erster = s.Durchlaeufe == 1 ? 0 : 1;
        Durchlauf d(art, z, R, h, N, erster);
        if (!d.Gueltig())
            return art.stufen(z, R, stat, maxN);
        d.Suche(anfang);
        if (!d.Gueltig())
            return art.stufen(z, R, stat, maxN);
        echte += d.Auswertungen();
        const bool letzter = N > maxN / 10;

        if (d.Getroffen()) {
            const std::int32_t k = d.Treffer();
            s.Auswertungen += static_cast<std::uint64_t>(k - erster + 1);
            if (k == N && !letzter) {
                // The last candidate is tested after the refinement: the new pass's first step is returned.
                ++s.Durchlaeufe;
                s.Akzeptiert = 0.0;
                s.Index = 0;
                return fertig((Extended(bereich) / Extended(N * 10)).ZuDouble());
            }
            s.Akzeptiert = d.Kandidat(k);
            s.Index = k;
            return fertig(Schritt(s.Akzeptiert, h));
        }
        s.Auswertungen += static_cast<std::uint64_t>(N - erster + 1);
        if (letzter) {
            s.Rueckfall = true;
            return fertig(art.wurzel(z, R));
        }
        N *= 10;
    }
}

} // namespace

double BerechneStromSchnell(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return Schnellsuche(Stromsuche, z, R, stat, maxN);
}

double BerechneSpannungSchnell(const Zellzustand& z, double R, SuchStatistik* stat, std::int32_t maxN) {
    return Schnellsuche(Spannungssuche, z, R, stat, maxN);
}

} // namespace solar
