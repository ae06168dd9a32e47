// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MPFR as the reference for the extended type: 64-bit precision, round to nearest, the x87 exponent
// range with subnormals. Every result is rounded once from the exact value, then compared bit for bit.

#include <mpfr.h>

#include <cstdint>

#include "Extended.h"

namespace numerik::orakel {

class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t bits = 64) { mpfr_init2(w_, bits); }
    ~Mpfr() { mpfr_clear(w_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr operator*() { return w_; }

private:
    mpfr_t w_;
};

// The extended range: smallest subnormal 2^-16445, largest finite just below 2^16384.
inline void ErweiterterBereich() {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
}

// Exact: x fits 64 bits.
inline void Setze(mpfr_ptr ziel, Extended x) {
    if (x.IstNaN()) {
        mpfr_set_nan(ziel);
        return;
    }
    const bool negativ = x.Negativ();
    if (x.IstUnendlich()) {
        mpfr_set_inf(ziel, negativ ? -1 : 1);
        return;
    }
    if (x.IstNull()) {
        mpfr_set_zero(ziel, negativ ? -1 : 1);
        return;
    }
    const int feld = x.ExponentFeld();
    const long e = (feld == 0 ? 1 : feld) - Extended::Bias - 63;
    mpfr_set_uj_2exp(ziel, x.Signifikand(), e, MPFR_RNDN);
    if (negativ)
        mpfr_neg(ziel, ziel, MPFR_RNDN);
}

// The value of quelle, which must already be a 64-bit, subnormalised result, as an extended value.
inline Extended Lies(mpfr_srcptr quelle) {
    if (mpfr_nan_p(quelle))
        return Extended::NaN();
    const bool negativ = mpfr_signbit(quelle) != 0;
    if (mpfr_inf_p(quelle))
        return Extended::Unendlich(negativ);
    if (mpfr_zero_p(quelle))
        return negativ ? -Extended(0.0) : Extended(0.0);
    Mpfr m(64);
    const mpfr_exp_t e = mpfr_get_exp(quelle); // quelle = 0.1xxx * 2^e
    mpfr_set(*m, quelle, MPFR_RNDN);
    mpfr_abs(*m, *m, MPFR_RNDN);
    mpfr_set_exp(*m, 64); // the 64-bit significand as an integer
    const std::uint64_t sig = mpfr_get_uj(*m, MPFR_RNDN);
    return Extended::Runden(negativ, e - 64, sig);
}

// Rounds the exact (or higher-precision) result r to the extended format once, with subnormals.
inline Extended Gerundet(mpfr_ptr r, int ternaer) {
    ternaer = mpfr_check_range(r, ternaer, MPFR_RNDN);
    mpfr_subnormalize(r, ternaer, MPFR_RNDN);
    return Lies(r);
}

inline bool Gleich(Extended a, Extended b) {
    return a.VorzeichenExponent() == b.VorzeichenExponent() && a.Signifikand() == b.Signifikand();
}

} // namespace numerik::orakel
