// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stepped search without the steps: the same candidates, the same accepted one and the same
// statistics as Stufensuche.h, each pass decided by a few residuals near the root.

#include "Stufensuche.h"

#include <array>
#include <cstdint>

namespace solar {

// The candidates 0, x1, ..., xN of one pass, x(k+1) = Schritt(x(k), h), without doing k additions.
//
// While x stays in one binade [2^E, 2^(E+1)) and x + h stays below 2^(E+1), a step adds a multiple
// of the double ulp u that depends only on h and on the parity of x/u (ties to even after the first
// rounding to 64 bits). After one such step x/u is even, or the parity does not matter, so from then
// on the increment is constant. Steps that reach the next binade are taken one by one. The sequence
// thus falls into at most two pieces per binade, found with a few literal steps each.
class Kandidatenfolge {
public:
    Kandidatenfolge(double h, std::int32_t N);

    // False unless 2^-900 < h < 2^900 and N >= 0; such a folge has no candidates.
    bool Gueltig() const { return anzahl_ > 0; }

    // Candidate k, 0 <= k <= N. The pieces are found only as far as a question needs them.
    double operator[](std::int32_t k);

    // The first k whose candidate lies above x; N + 1 if there is none.
    std::int32_t ErsterUeber(numerik::Extended x);

private:
    // Candidates k0 .. k0+laenge-1 are (m0 + i*c) * ulp, computed exactly since m0 + i*c <= 2^53.
    struct Abschnitt {
        std::int32_t k0;
        std::int32_t laenge;
        std::int64_t m0;
        std::int64_t c;
        double ulp;
    };

    // From h to N*h with N < 2^31 the candidates cross at most 32 binades: two pieces each, plus 0.
    static constexpr int MaxAbschnitte = 2 * 34 + 2;

    void Weiter(); // the next piece
    // The last piece found so far for which gilt holds, by bisection: gilt holds for the first piece
    // and, once false, for none after it.
    template <class Bedingung> const Abschnitt& LetzterAbschnitt(Bedingung gilt) const;
    void Anhaengen(std::int32_t k, double x);

    double h_;
    std::int32_t N_;
    double x_ = 0.0;     // the last candidate found
    std::int32_t k_ = 0; // and its index
    std::array<Abschnitt, MaxAbschnitte> abschnitte_{};
    int anzahl_ = 0;
};

// Same results, bits and statistics as BerechneStromStufen / BerechneSpannungStufen, except that
// EchteAuswertungen counts the residual evaluations made here, those for the first guess included and
// the fallback root's own not.
double BerechneStromSchnell(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                            std::int32_t maxN = GroessteDurchlauflaenge);
double BerechneSpannungSchnell(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                               std::int32_t maxN = GroessteDurchlauflaenge);

} // namespace solar
