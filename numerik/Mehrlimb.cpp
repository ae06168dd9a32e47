// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mehrlimb.h"

#include <functional>
#include <mutex>
#include <optional>

namespace numerik::mehrlimb {

using breit::U128;

// ---------------------------------------------------------------------------------------------------
// Constants

namespace {

// Each internal computation runs this many bits finer than asked, so that the error bounds of the
// series (a few units per term, counted in 64 bits) shrink below one unit of the result.
constexpr std::int64_t Schutz = 64;

// The shift adds less than 1, and the error bound shrinks to fehler / 2^Schutz, rounded up: 2 in all,
// since every bound here is below 2^64.
Naeherung Vergroebert(const Ganz& wert, std::uint64_t fehler) {
    const U128 grob = (U128{fehler} + (U128{1} << Schutz) - 1) >> Schutz;
    return {wert >> Schutz, 1 + breit::Tief(grob)};
}

struct Speicher {
    std::mutex mutex;
    std::int64_t w = -1;
    Ganz wert; // error at most 2 at w
};

Naeherung AusSpeicher(Speicher& s, std::int64_t w, const std::function<Naeherung(std::int64_t)>& berechne) {
    const std::lock_guard<std::mutex> sperre(s.mutex);
    if (s.w < w) {
        // Some room, so that a slowly growing demand does not recompute every time.
        const std::int64_t neu = w + w / 8 + 64;
        s.wert = berechne(neu).wert;
        s.w = neu;
    }
    return {s.wert >> (s.w - w), 2};
}

// atan(1/n) * 2^w * 2^Schutz, and the error bound there.
Ganz AtanKehrwert(std::uint64_t n, std::int64_t wi, std::uint64_t& fehler) {
    // Every division is off by less than one, the power carried along by less than 1.05: each term
    // by less than 2.05, and the terms not summed add less than 1.1.
    Ganz p = TeileKlein(Ganz::Zweihoch(wi), n);
    Ganz summe;
    std::uint64_t k = 0;
    while (!p.IstNull()) {
        const Ganz t = TeileKlein(p, 2 * k + 1);
        summe = (k % 2 == 0) ? summe + t : summe - t;
        p = TeileKlein(p, n * n);
        ++k;
    }
    fehler = 3 * k + 2;
    return summe;
}

} // namespace

Naeherung Ln2(std::int64_t w) {
    static Speicher speicher;
    return AusSpeicher(speicher, w, [](std::int64_t wv) {
        // ln 2 = 2 atanh(1/3) = sum 2 / ((2k + 1) 3^(2k + 1)). The power is off by less than 1.125,
        // each term by less than 2.125, the rest beyond the last term is below 1.3.
        const std::int64_t wi = wv + Schutz;
        Ganz p = TeileKlein(Ganz::Zweihoch(wi + 1), 3);
        Ganz summe;
        std::uint64_t k = 0;
        while (!p.IstNull()) {
            summe = summe + TeileKlein(p, 2 * k + 1);
            p = TeileKlein(p, 9);
            ++k;
        }
        return Vergroebert(summe, 3 * k + 2);
    });
}

Naeherung Pi(std::int64_t w) {
    static Speicher speicher;
    return AusSpeicher(speicher, w, [](std::int64_t wv) {
        // Machin: pi = 16 atan(1/5) - 4 atan(1/239).
        const std::int64_t wi = wv + Schutz;
        std::uint64_t f5 = 0;
        std::uint64_t f239 = 0;
        const Ganz a5 = AtanKehrwert(5, wi, f5);
        const Ganz a239 = AtanKehrwert(239, wi, f239);
        return Vergroebert(MalKlein(a5, 16) - MalKlein(a239, 4), 16 * f5 + 4 * f239);
    });
}

Naeherung ZweiDurchPi(std::int64_t w) {
    static Speicher speicher;
    return AusSpeicher(speicher, w, [](std::int64_t wv) {
        // 2^(2w + 67) / (pi 2^(w + 66)): pi's error of 2 changes the quotient by less than 2^-64.
        const Naeherung p = Pi(wv + 66);
        return Naeherung{Teile(Ganz::Zweihoch(2 * wv + 67), p.wert), 2};
    });
}

// ---------------------------------------------------------------------------------------------------
// Series

Naeherung ExpKern(const Ganz& x, std::int64_t w) {
    // term_i = term_(i-1) * x / i, each truncated twice: with |x| <= 1 the error of term i stays below
    // err(i-1)/i + 2 <= 4; once a term is zero, the true ones left sum to less than 8.
    const std::int64_t wi = w + Schutz;
    const Ganz xi = x << Schutz;
    Ganz summe = Ganz::Zweihoch(wi);
    Ganz term = summe;
    std::uint64_t n = 0;
    for (std::uint64_t i = 1;; ++i) {
        term = TeileKlein((term * xi) >> wi, i);
        if (term.IstNull())
            break;
        summe = summe + term;
        ++n;
    }
    return Vergroebert(summe, 4 * n + 8);
}

Naeherung LogKern(const Ganz& m, std::int64_t w) {
    // log m = 2 atanh(z), z = (m - 1) / (m + 1), |z| <= 1/3. z is off by less than 1, z^2 by less than
    // 1.7, the odd powers by less than 1.8, each term by less than 1.6, the rest by less than 1.
    const std::int64_t wi = w + Schutz;
    const Ganz mi = m << Schutz;
    const Ganz eins = Ganz::Zweihoch(wi);
    const Ganz z = Teile((mi - eins) << wi, mi + eins);
    const Ganz z2 = (z * z) >> wi;
    Ganz p = z;
    Ganz summe = z;
    std::uint64_t n = 0;
    for (std::uint64_t k = 1;; ++k) {
        p = (p * z2) >> wi;
        if (p.IstNull())
            break;
        summe = summe + TeileKlein(p, 2 * k + 1);
        ++n;
    }
    return Vergroebert(summe << 1, 4 * n + 8);
}

Naeherung AtanKern(const Ganz& v, std::int64_t w) {
    // Euler's series: atan v = t * sum_n (2n)!! / (2n + 1)!! y^n with t = v / (1 + v^2) and
    // y = v^2 / (1 + v^2) <= 1/2. t and y are off by less than 2, each term by less than 6, the terms
    // not summed add less than 12.
    const std::int64_t wi = w + Schutz;
    const Ganz vi = v.Betrag() << Schutz;
    const Ganz v2 = (vi * vi) >> wi;
    const Ganz q = Ganz::Zweihoch(wi) + v2;
    const Ganz t = Teile(vi << wi, q);
    const Ganz y = Teile(v2 << wi, q);
    Ganz term = t;
    Ganz summe = t;
    std::uint64_t n = 0;
    for (std::uint64_t k = 1;; ++k) {
        term = TeileKlein(MalKlein((term * y) >> wi, 2 * k), 2 * k + 1);
        if (term.IstNull())
            break;
        summe = summe + term;
        ++n;
    }
    const Naeherung a = Vergroebert(summe, 8 * n + 16);
    return v.Negativ() ? Naeherung{-a.wert, a.fehler} : a;
}

void SinCosKern(const Ganz& r, std::int64_t w, Naeherung& sinus, Naeherung& kosinus) {
    // Each term is the one before times r^2 / (j (j + 1)): with r^2 off by less than 1.1 and j >= 1
    // its error stays below 4, and once a term is zero the rest is below 8.
    const std::int64_t wi = w + Schutz;
    const Ganz ri = r << Schutz;
    const Ganz r2 = (ri * ri) >> wi;
    Ganz s = ri;
    Ganz summe = ri;
    std::uint64_t n = 0;
    for (std::uint64_t k = 1;; ++k) {
        s = TeileKlein((s * r2) >> wi, (2 * k) * (2 * k + 1));
        if (s.IstNull())
            break;
        summe = (k % 2 == 1) ? summe - s : summe + s;
        ++n;
    }
    sinus = Vergroebert(summe, 4 * n + 8);
    Ganz c = Ganz::Zweihoch(wi);
    summe = c;
    n = 0;
    for (std::uint64_t k = 1;; ++k) {
        c = TeileKlein((c * r2) >> wi, (2 * k - 1) * (2 * k));
        if (c.IstNull())
            break;
        summe = (k % 2 == 1) ? summe - c : summe + c;
        ++n;
    }
    kosinus = Vergroebert(summe, 4 * n + 8);
}

// ---------------------------------------------------------------------------------------------------
// The functions, correctly rounded

namespace {

// The extended value nearest to v * 2^e, v exact and nonzero.
Extended RundeGanz(const Ganz& v, std::int64_t e) {
    const std::int64_t n = v.Bitlaenge();
    if (n <= 128)
        return Extended::Runden(v.Negativ(), e, v.Bits128(0), false);
    return Extended::Runden(v.Negativ(), e + n - 128, v.Bits128(n - 128), v.BitsUnter(n - 128));
}

// Rounding is monotonic: if both ends of the error interval round alike, so does every value between.
std::optional<Extended> Entscheide(const Naeherung& a, std::int64_t e) {
    const Ganz f(a.fehler);
    const Ganz unten = a.wert - f;
    const Ganz oben = a.wert + f;
    if (unten.IstNull() || oben.IstNull() || unten.Negativ() != oben.Negativ())
        return std::nullopt;
    const Extended u = RundeGanz(unten, e);
    const Extended o = RundeGanz(oben, e);
    if (!GleicheBits(u, o))
        return std::nullopt;
    return u;
}

// Ziv's loop (Ziv 1991): the approximation at w bits, then at twice as many, until the rounding is
// decided. The results are transcendental (never a tie or a representable value), so it ends.
Extended Ziv(const std::function<Naeherung(std::int64_t w, std::int64_t& exponent)>& naeherung) {
    for (std::int64_t w = 160;; w *= 2) {
        std::int64_t exponent = 0;
        const Naeherung a = naeherung(w, exponent);
        if (const auto r = Entscheide(a, exponent))
            return *r;
        if (w > (std::int64_t{1} << 22)) // out of reach for any extended argument; a last resort only
            return RundeGanz(a.wert, exponent);
    }
}

Ganz AlsGanz(const Zerlegung& z, std::int64_t w) {
    // x * 2^w, exact: callers keep e - 63 + w >= 0
    return Ganz(z.m, z.negativ) << (z.e - 63 + w);
}

std::int64_t AlsInt(const Ganz& g) {
    const auto b = static_cast<std::int64_t>(g.Glied(0));
    return g.Negativ() ? -b : b;
}

// exp(x) = 2^k * s * 2^-w.
Naeherung ExpReduziert(const Zerlegung& z, std::int64_t w, std::int64_t& k) {
    // r = x - k ln 2 in [0, ln 2) at 16 extra bits: |k| < 2^15 times ln 2's error of 2 stays below one
    // unit of w.
    const Ganz x = AlsGanz(z, w + 16);
    const Ganz l = Ln2(w + 16).wert;
    Ganz kg = Teile(x, l);
    Ganz r = x - kg * l;
    while (r.Negativ()) {
        kg = kg - Ganz(1);
        r = r + l;
    }
    while (!(r < l)) {
        kg = kg + Ganz(1);
        r = r - l;
    }
    k = AlsInt(kg);
    Naeherung s = ExpKern(r >> 16, w);
    s.fehler += std::uint64_t{2} * 2; // r off by less than 2, exp' < 2 there
    return s;
}

// e ln 2 + log m, m times 2^w in [1/2, 2], with m's own error given.
Naeherung LogZusammen(std::int64_t e, const Ganz& m, std::uint64_t fehlerM, std::int64_t w) {
    Naeherung s = LogKern(m, w);
    const std::uint64_t betragE = static_cast<std::uint64_t>(e < 0 ? -e : e);
    const Ganz el = MalKlein(Ln2(w + 16).wert, betragE);
    s.wert = s.wert + ((e < 0 ? -el : el) >> 16);
    s.fehler += 2 * fehlerM + 1 + ((2 * betragE) >> 16) + 1;
    return s;
}

} // namespace

Extended Exp(Extended x) {
    const Zerlegung z = Zerlege(x);
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        std::int64_t k = 0;
        Naeherung s = ExpReduziert(z, w, k);
        exponent = k - w;
        return s;
    });
}

Extended Expm1(Extended x) {
    const Zerlegung z = Zerlege(x);
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        exponent = -w;
        if (z.e < 0) { // |x| < 1: the series without its first term
            Naeherung s = ExpKern(AlsGanz(z, w), w);
            s.wert = s.wert - Ganz::Zweihoch(w);
            return s;
        }
        std::int64_t k = 0;
        Naeherung s = ExpReduziert(z, w, k);
        if (k < 0) {
            s.wert = (s.wert >> -k) - Ganz::Zweihoch(w);
            s.fehler += 1;
        } else {
            exponent = k - w;
            if (k <= w)
                s.wert = s.wert - Ganz::Zweihoch(w - k);
            else
                s.fehler += 1; // the 1 lies below the last unit
        }
        return s;
    });
}

Extended Log(Extended x) {
    const Zerlegung z = Zerlege(x);
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        exponent = -w;
        // m in [3/4, 3/2): log m converges fast and never cancels against e ln 2
        const bool halb = z.m >= (std::uint64_t{3} << 62);
        const Ganz m = Ganz(z.m) << (w - (halb ? 64 : 63));
        return LogZusammen(z.e + (halb ? 1 : 0), m, 0, w);
    });
}

Extended Log1p(Extended x) {
    const Zerlegung z = Zerlege(x);
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        exponent = -w;
        const Ganz y = Ganz::Zweihoch(w) + AlsGanz(z, w); // exact, positive
        const std::int64_t n = y.Bitlaenge();
        const bool halb = y.Bits128(n - 2) >= 3; // top two bits: y / 2^(n-1) >= 3/2
        const std::int64_t e = n - 1 - w + (halb ? 1 : 0);
        const Ganz m = e >= 0 ? y >> e : y << -e;
        return LogZusammen(e, m, e > 0 ? 1 : 0, w);
    });
}

Extended Atan(Extended x) {
    const Zerlegung z = Zerlege(x);
    const bool groesserEins = z.e > 0 || (z.e == 0 && z.m != (std::uint64_t{1} << 63));
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        exponent = -w;
        Zerlegung a = z;
        a.negativ = false;
        Naeherung s;
        if (!groesserEins) {
            s = AtanKern(AlsGanz(a, w), w);
        } else {
            // pi/2 - atan(1/x); 1/x off by less than 1, pi/2 by less than 2
            s = AtanKern(Teile(Ganz::Zweihoch(2 * w), AlsGanz(a, w)), w);
            s.wert = (Pi(w + 1).wert >> 2) - s.wert;
            s.fehler += 1 + 2;
        }
        if (z.negativ)
            s.wert = -s.wert;
        return s;
    });
}

namespace {

// |x| = k pi/2 + r with |r| <= pi/4 (a little more at the edges), r times 2^w, error at most 5.
Ganz Reduziert(const Zerlegung& z, std::int64_t w, int& k, std::uint64_t& fehler) {
    Zerlegung a = z;
    a.negativ = false;
    if (a.e <= -2) { // |x| < 1/2
        k = 0;
        fehler = 0;
        return AlsGanz(a, w);
    }
    // x 2/pi = m 2^(e-63) * zwei / 2^B: bits of 2/pi 70 beyond w leave an error below 2 there. All the
    // leading bits of 2/pi, not Payne and Hanek's window of them as in ExtendedMath.cpp: slow, but plain.
    const std::int64_t b = a.e + w + 70;
    const Ganz zwei = ZweiDurchPi(b).wert;
    const Ganz q = MalKlein(zwei, a.m) >> (b - a.e + 63 - w);
    const Ganz viertel = q.UntereBits(w + 2); // x 2/pi modulo 4, times 2^w
    const Ganz kg = (viertel + Ganz::Zweihoch(w - 1)) >> w;
    k = static_cast<int>(kg.Glied(0) & 3);
    const Ganz f = viertel - (kg << w); // |f| <= 1/2, off by less than 2
    // r = f pi/2: 2 * pi/2 + (1/2) * 2 / 2 + 1 for the truncation
    fehler = 5;
    return (f * Pi(w).wert) >> (w + 1);
}

// sin or cos of the reduced argument r + k*pi/2: the quadrant picks the kernel's value and its sign.
Extended SinCos(Extended x, bool sinus) {
    const Zerlegung z = Zerlege(x);
    return Ziv([&](std::int64_t w, std::int64_t& exponent) {
        exponent = -w;
        int k = 0;
        std::uint64_t fehler = 0;
        const Ganz r = Reduziert(z, w, k, fehler);
        Naeherung s;
        Naeherung c;
        SinCosKern(r, w, s, c);
        Naeherung e = (k % 2 == 0) == sinus ? s : c;
        e.fehler += fehler;
        const bool minus = sinus ? (k >= 2) != z.negativ : k == 1 || k == 2;
        if (minus)
            e.wert = -e.wert;
        return e;
    });
}

} // namespace

Extended Sin(Extended x) {
    return SinCos(x, true);
}

Extended Cos(Extended x) {
    return SinCos(x, false);
}

} // namespace numerik::mehrlimb
