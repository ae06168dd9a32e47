#pragma once
// The stepped search without the steps: the same candidates, the same accepted one and the same
// statistics as Stufensuche.h, found by bisection over the candidate index instead of a sweep.

#include "Stufensuche.h"

#include <array>
#include <cstdint>

namespace solar {

// One step of a pass: the sum in extended precision, stored as a double.
inline double Schritt(double x, double h) {
    return static_cast<double>(static_cast<long double>(x) + static_cast<long double>(h));
}

// The candidates 0, x1, ..., xN of one pass, x(k+1) = Schritt(x(k), h), without doing k additions.
//
// While x stays in one binade [2^E, 2^(E+1)) and x + h does not reach 2^(E+1), the step adds a
// multiple of the double ulp u that depends only on h and on the parity of x/u (ties to even after
// the rounding to 64 bits). After one such step x/u is even, or the parity does not matter, so from
// there on the increment is constant. The sequence thus falls into few arithmetic runs (at most three
// per binade), which the constructor finds with a handful of literal steps.
class Kandidatenfolge {
public:
    Kandidatenfolge(double h, std::int32_t N);

    // False when h is not a positive normal double of moderate size; then the folge is empty.
    bool Gueltig() const { return anzahl_ > 0; }

    // Candidate k of the pass, 0 <= k <= N.
    double operator[](std::int32_t k) const;

private:
    // Candidates k0 .. k0+laenge-1 are (m0 + i*c) * 2^e.
    struct Abschnitt {
        std::int32_t k0;
        std::int32_t laenge;
        std::int64_t m0;
        std::int64_t c;
        int e;
    };

    // Binades from h to about N*h, with N below 2^31, number at most 34; three runs each, plus x0 = 0.
    static constexpr int MaxAbschnitte = 3 * 36 + 1;

    void Anhaengen(std::int32_t k, double x);

    std::array<Abschnitt, MaxAbschnitte> abschnitte_;
    int anzahl_ = 0;
};

// Same results, bits and statistics as BerechneStromStufen / BerechneSpannungStufen; EchteAuswertungen
// counts the residual evaluations made here.
double BerechneStromSchnell(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                            std::int32_t maxN = GroessteDurchlauflaenge);
double BerechneSpannungSchnell(const Zellzustand& z, double R, SuchStatistik* stat = nullptr,
                               std::int32_t maxN = GroessteDurchlauflaenge);

} // namespace solar
