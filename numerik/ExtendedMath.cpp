// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions of the extended type, correctly rounded. Each first approximates its result
// to about 120 bits in 128- and 192-bit fixed point with a proven error bound (Ziv's strategy, Ziv 1991);
// only if that interval still straddles a rounding boundary does the multi-limb path in Mehrlimb.cpp decide.
// The error bounds below count units of the last place of the quantity named, "dev" meaning
// true value minus computed value.

#include "Extended.h"
#include "ExtendedTafeln.h"
#include "Mehrlimb.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace numerik {

using breit::U128;
using tafeln::Drei;

// ---------------------------------------------------------------------------------------------------
// Tables, compiled in: the generated values of ExtendedTafeln.cpp's definitions

namespace tafeln {

#include "Tafelwerte.inc"

const ExpTafel& ExpTafeln() {
    return ExpWerte;
}

const Expm1Tafel& Expm1Tafeln() {
    return Expm1Werte;
}

const LogTafel& LogTafeln() {
    return LogWerte;
}

const AtanTafel& AtanTafeln() {
    return AtanWerte;
}

const SinCosTafel& SinCosTafeln() {
    return SinCosWerte;
}

const ZweiDurchPiTafel& ZweiDurchPiKlein() {
    static constexpr ZweiDurchPiTafel t{ZweiDurchPiKleinBits, ZweiDurchPiKleinWerte};
    return t;
}

// Only arguments beyond 2^829 need it: computed when the first comes, not 2 KiB more in the program.
const ZweiDurchPiTafel& ZweiDurchPiGross() {
    static const std::vector<std::uint64_t> g = BerechneZweiDurchPi(ZweiDurchPiGrossBits);
    static const ZweiDurchPiTafel t{ZweiDurchPiGrossBits, g};
    return t;
}

} // namespace tafeln

using tafeln::AtanTafel;
using tafeln::AtanTafeln;
using tafeln::Expm1Tafeln;
using tafeln::ExpTafel;
using tafeln::ExpTafeln;
using tafeln::LogTafel;
using tafeln::LogTafeln;
using tafeln::SinCosTafel;
using tafeln::SinCosTafeln;
using tafeln::ZweiDurchPiGross;
using tafeln::ZweiDurchPiKlein;
using tafeln::ZweiDurchPiKleinBits;
using tafeln::ZweiDurchPiTafel;

namespace {

constexpr std::uint64_t Halb = std::uint64_t{1} << 63;
constexpr U128 Eins = 1;

// floor(a b / 2^128) less something in [0, 3): the low products' carries are left out.
inline U128 MalHoch(U128 a, U128 b) {
    const std::uint64_t ah = breit::Hoch(a);
    const std::uint64_t al = breit::Tief(a);
    const std::uint64_t bh = breit::Hoch(b);
    const std::uint64_t bl = breit::Tief(b);
    return breit::Mal(ah, bh) + breit::Hoch(breit::Mal(ah, bl)) + breit::Hoch(breit::Mal(al, bh));
}

inline Drei Plus(Drei a, Drei b) {
    Drei s;
    U128 t = static_cast<U128>(a.g[0]) + b.g[0];
    s.g[0] = breit::Tief(t);
    t = static_cast<U128>(a.g[1]) + b.g[1] + breit::Hoch(t);
    s.g[1] = breit::Tief(t);
    s.g[2] = a.g[2] + b.g[2] + breit::Hoch(t);
    return s;
}

inline Drei Negiert(Drei a) {
    return Plus({{~a.g[0], ~a.g[1], ~a.g[2]}}, {{1, 0, 0}});
}

inline Drei Minus(Drei a, Drei b) {
    return Plus(a, Negiert(b));
}

inline bool Negativ(Drei a) {
    return (a.g[2] >> 63) != 0;
}

inline bool Kleiner(Drei a, Drei b) {
    for (int i = 2; i >= 0; --i)
        if (a.g[i] != b.g[i])
            return a.g[i] < b.g[i];
    return false;
}

inline Drei Mal(U128 a, std::uint64_t b) {
    const U128 lo = breit::Mal(breit::Tief(a), b);
    const U128 hi = breit::Mal(breit::Hoch(a), b) + breit::Hoch(lo);
    return {{breit::Tief(lo), breit::Tief(hi), breit::Hoch(hi)}};
}

inline Drei Mal(Drei a, std::uint64_t b) {
    const U128 t0 = breit::Mal(a.g[0], b);
    const U128 t1 = breit::Mal(a.g[1], b) + breit::Hoch(t0);
    return {{breit::Tief(t0), breit::Tief(t1), a.g[2] * b + breit::Hoch(t1)}};
}

// (a >> s) modulo 2^128, 0 <= s < 128.
inline U128 Rechts(Drei a, int s) {
    std::uint64_t g0 = a.g[0];
    std::uint64_t g1 = a.g[1];
    std::uint64_t g2 = a.g[2];
    if (s >= 64) {
        g0 = g1;
        g1 = g2;
        g2 = 0;
        s -= 64;
    }
    if (s == 0)
        return breit::Aus(g1, g0);
    return breit::Aus((g1 >> s) | (g2 << (64 - s)), (g0 >> s) | (g1 << (64 - s)));
}

// (x << s) modulo 2^192, 0 <= s < 192.
inline Drei Links(U128 x, int s) {
    std::uint64_t g[3] = {breit::Tief(x), breit::Hoch(x), 0};
    Drei d;
    const int q = s / 64;
    const int r = s % 64;
    for (int i = 0; i + q < 3; ++i) {
        d.g[i + q] |= g[i] << r;
        if (r != 0 && i + q + 1 < 3)
            d.g[i + q + 1] |= g[i] >> (64 - r);
    }
    return d;
}

inline int Bitlaenge(Drei a) {
    for (int i = 2; i >= 0; --i)
        if (a.g[i] != 0)
            return 64 * i + static_cast<int>(std::bit_width(a.g[i]));
    return 0;
}

// The value (-1)^negativ * v * 2^e with v somewhere in [m - unten, m + oben]: its rounding, if the same
// for the whole interval (rounding is monotonic, so both ends decide).
std::optional<Extended> Entscheide(bool negativ, std::int64_t e, U128 m, std::uint64_t unten,
                                   std::uint64_t oben) {
    const int s = breit::FuehrendeNullen(m);
    if (s > 24)
        return std::nullopt;
    m <<= s;
    unten <<= s;
    oben <<= s;
    e -= s;
    const U128 lo = m - unten;
    const U128 hi = m + oben;
    if (hi < m || lo > m)
        return std::nullopt;
    const std::int64_t feld = e + 127 + Extended::Bias;
    if ((lo >> 127) != 0 && feld >= 1 && feld < Extended::MaxExponentFeld) {
        // A normal result: the upper halves agree and the lower halves lie on one side of the halfway
        // point.
        const std::uint64_t q = breit::Hoch(lo);
        const std::uint64_t tl = breit::Tief(lo);
        const std::uint64_t th = breit::Tief(hi);
        if (q == breit::Hoch(hi) && tl != Halb && th != Halb && (tl > Halb) == (th > Halb)) {
            const std::uint16_t vz = negativ ? 0x8000 : 0;
            if (tl < Halb)
                return Extended::AusBits(static_cast<std::uint16_t>(vz | feld), q);
            if (q != ~std::uint64_t{0})
                return Extended::AusBits(static_cast<std::uint16_t>(vz | feld), q + 1);
            if (feld + 1 >= Extended::MaxExponentFeld)
                return Extended::Unendlich(negativ);
            return Extended::AusBits(static_cast<std::uint16_t>(vz | (feld + 1)), Halb);
        }
    }
    const Extended a = Extended::Runden(negativ, e, lo);
    const Extended b = Extended::Runden(negativ, e, hi);
    if (!GleicheBits(a, b))
        return std::nullopt;
    return a;
}

// ---------------------------------------------------------------------------------------------------
// Shared pieces

// y 2^-128 with 0 <= 2^128/d - y < 40, for d = D 2^-127 in [1, 2): Newton's step from a 64-bit guess.
U128 Kehrwert(U128 d) {
    std::uint64_t rest = 0;
    // floor((2^127 - 1) / dh) - 2 lies below 2^64/d and within 3.01 of it, so e = 1 - d y0 2^-64 is
    // in (0, 2^-61.4) and y0 (1 + e) = (1 - e^2) / d.
    const std::uint64_t y0 = breit::Teile(Halb - 1, ~std::uint64_t{0}, breit::Hoch(d), rest) - 2;
    const Drei e = Minus({{0, 0, Halb}}, Mal(d, y0)); // e 2^191, below 2^129.6
    const U128 e189 = Rechts(e, 2);
    return (static_cast<U128>(y0) << 64) + Rechts(Mal(e189, y0), 125);
}

// Horner for u < 1 in 128-bit fixed point: c[n] + u (c[n-1] + ...) with alternate signs or all plus.
// For c[k] > u c[k+1] (always here) every partial sum stays positive.
template <int Von, int Bis> inline U128 Horner(U128 u, const U128* c, bool wechselnd) {
    U128 h = c[Bis];
    for (int k = Bis - 1; k >= Von; --k)
        h = wechselnd ? c[k] - MalHoch(u, h) : c[k] + MalHoch(u, h);
    return MalHoch(u, h);
}

struct Ergebnis {
    bool negativ;
    std::int64_t e;
    U128 m;
    std::uint64_t unten;
    std::uint64_t oben;
};

std::optional<Extended> Entscheide(const Ergebnis& r) {
    return Entscheide(r.negativ, r.e, r.m, r.unten, r.oben);
}

// ---------------------------------------------------------------------------------------------------
// Exp and Expm1

// exp(x) in [y - 1, y + 9] 2^(k - 127), y's top bit set; for 2^-65 <= |x| < 2^14. False in the rare
// case that y would reach 2^128.
bool ExpSchnell(const Zerlegung& z, std::int64_t& k, U128& y) {
    const ExpTafel& t = ExpTafeln();
    // n = floor(x 2^14 / ln2) from a guess at most one off, r = x - n ln2 / 2^14 in [0, ln2 2^-14)
    // times 2^204, modulo 2^192 (ln2's truncation moves the true r by less than |n| 2^-204 < 2^-175).
    const int schieben = 112 - static_cast<int>(z.e);
    const std::int64_t g =
        schieben >= 128 ? 0 : static_cast<std::int64_t>(breit::Mal(z.m, t.log2e) >> schieben);
    std::int64_t n = z.negativ ? -g - 1 : g;
    Drei x = Links(z.m, static_cast<int>(z.e) + 141);
    if (z.negativ)
        x = Negiert(x);
    const Drei nl = Mal(t.ln2, static_cast<std::uint64_t>(n < 0 ? -n : n));
    Drei r = n < 0 ? Plus(x, nl) : Minus(x, nl);
    while (Negativ(r)) {
        --n;
        r = Plus(r, t.ln2);
    }
    while (!Kleiner(r, t.ln2)) {
        ++n;
        r = Minus(r, t.ln2);
    }
    // rho = r 2^14 in [0, ln2) times 2^128, dev in (-1, 1).
    const U128 rho = Rechts(r, 62);
    // p = (exp(r) - 1) 2^14 = rho (1 + q), q = sum_(k=2..7) a_k rho^(k-1): the Horner sums are off by
    // at most 4 per step, times rho < 0.7 each step after, so q by less than 11.1 and p by less than
    // 11.7 (and -1.01); the terms left out (r^8/8! and on) add below 1450 units of p (2^-131.5).
    const U128 q = Horner<2, 7>(rho, t.a, false);
    const U128 p = rho + MalHoch(rho, q);
    // T = t1 (1 + d2): dev in [0, 7.02) units of 2^-127; y = T + T p 2^-14, dev in [-0.001, 8.21].
    const std::int64_t j = n & ((1 << 14) - 1);
    const U128 t1 = t.t1[j >> 7];
    const U128 tt = t1 + MalHoch(t1, t.d2[j & 127]);
    y = tt + (MalHoch(tt, p) >> 14);
    k = n >> 14;
    return y >= tt;
}

} // namespace

Extended Exp(Extended x) {
    if (!x.IstEndlich())
        return x.IstNaN() || !x.Negativ() ? x : Extended();
    // |x| < 2^-65: exp(x) lies strictly between the halfway points 1 - 2^-65 and 1 + 2^-64.
    if (x.ExponentFeld() < Extended::Bias - 65)
        return Extended::Eins();
    const Zerlegung z = Zerlege(x);
    // Beyond 11357 exp overflows, below -11400 it lies under half the smallest subnormal.
    if (z.e > 13 || (z.e == 13 && z.m > (z.negativ ? std::uint64_t{11400} : 11357) << 50))
        return z.negativ ? Extended() : Extended::Unendlich();
    std::int64_t k = 0;
    U128 y = 0;
    if (ExpSchnell(z, k, y))
        if (const auto r = Entscheide(false, k - 127, y, 1, 9))
            return *r;
    return mehrlimb::Exp(x);
}

namespace {

std::optional<Extended> Expm1Schnell(const Zerlegung& z) {
    if (z.e <= -6) {
        // |x| < 2^-5: expm1(x) = x (1 + S), S = sum_(k=1..15) x^k / (k+1)!, in xi = |x| 2^5 (exact).
        // The Horner sums are off by less than 4 per step, so S by less than 63 (either sign for
        // negative x); the terms left out are below 2^-128.3 of the result.
        const U128 xi = static_cast<U128>(z.m) << (z.e + 70);
        const U128 xn = static_cast<U128>(z.m) << 64;
        const U128 s = Horner<1, 15>(xi, Expm1Tafeln().a, z.negativ);
        if (!z.negativ) // x (1 + S) halved, so that it fits: dev in [0, 35]
            return Entscheide(false, z.e - 126, (xn >> 1) + (MalHoch(xn, s) >> 1), 1, 35);
        return Entscheide(true, z.e - 127, xn - MalHoch(xn, s), 67, 67);
    }
    std::int64_t k = 0;
    U128 y = 0;
    if (!ExpSchnell(z, k, y))
        return std::nullopt;
    if (!z.negativ) {
        // exp(x) - 1 with exp(x) >= 1 + 2^-5: the 1 is exact at k <= 127, below one unit beyond.
        if (k <= 127)
            return Entscheide(false, k - 127, y - (Eins << (127 - k)), 1, 9);
        return Entscheide(false, k - 127, y, 2, 9);
    }
    // 1 - exp(x) in units of 2^-128 with exp(x) truncated: dev in [-10, 1].
    const U128 ed = y >> (-k - 1);
    return Entscheide(true, -128, U128{0} - ed, 10, 1);
}

} // namespace

Extended Expm1(Extended x) {
    if (!x.IstEndlich())
        return x.IstNaN() || !x.Negativ() ? x : -Extended::Eins();
    // |x| < 2^-65: expm1(x) = x (1 + d), |d| < 2^-66, less than half an ulp even beside a power of two.
    if (x.ExponentFeld() < Extended::Bias - 65)
        return x;
    const Zerlegung z = Zerlege(x);
    if (!z.negativ && (z.e > 13 || (z.e == 13 && z.m > std::uint64_t{11357} << 50)))
        return Extended::Unendlich();
    // x <= -46: exp(x) < 2^-66, so -1 + exp(x) rounds to -1.
    if (z.negativ && (z.e > 5 || (z.e == 5 && z.m >= std::uint64_t{46} << 58)))
        return -Extended::Eins();
    if (const auto r = Expm1Schnell(z))
        return *r;
    return mehrlimb::Expm1(x);
}

namespace {

// ---------------------------------------------------------------------------------------------------
// Log and Log1p

// log1p(z) for 0 < |z| < 2^-14 given exact as |z| = zn 2^e (zn's top bit set) and w = |z| 2^142.
// log1p(z) = z (1 - H) with H = w (b2 - w (b3 - ... b9)) for z > 0, and z (1 + H') with all signs plus
// for z < 0. The Horner sums are off by less than 4 per step, H by less than 32.1 and H' by less than
// 35 (from above only); the terms left out are below 2^-129.3 of the result.
std::optional<Extended> Log1pKlein(bool negativ, std::int64_t e, U128 zn, U128 w) {
    const LogTafel& t = LogTafeln();
    const U128 h = Horner<2, 9>(w, t.b, !negativ);
    if (!negativ)
        return Entscheide(false, e, zn - MalHoch(zn, h), 36, 36);
    return Entscheide(true, e + 1, (zn >> 1) + (MalHoch(zn, h) >> 1), 2, 22);
}

// log y for y = mm 2^(e - 127), mm's top bit set and y outside (1 - 2^-14, 1 + 2^-14), so |log y| is
// at least 2^-14. zuKlein: mm is below the true significand by less than one unit.
std::optional<Extended> LogSchnell(U128 mm, std::int64_t e, bool zuKlein) {
    const LogTafel& t = LogTafeln();
    // y1 = m c1 in [1, 1 + 2^-7 + 2^-62): z1 = y1 - 1 times 2^190.
    const int i1 = static_cast<int>(breit::Hoch(mm) >> 56) & 127;
    const Drei z1 = Minus(Mal(mm, t.c1[i1]), {{0, 0, std::uint64_t{1} << 62}});
    // y1 c2 = 1 + z2 with 0 <= z2 < 2^-14: z2 = z1 c2 - (1 - c2), times 2^197 from z1 2^134 (exact when
    // mm's lower half is zero, as for Log).
    const int i2 = static_cast<int>(z1.g[2] >> 48);
    const std::uint64_t c2 = t.c2[i2];
    Drei z2 = Minus(Mal(Rechts(z1, 56), c2), Links(Halb - c2, 134));
    if (Negativ(z2)) // only from z1's truncation, within its bound
        z2 = Drei{};
    const U128 w = Rechts(z2, 55); // z2 2^142, dev in [0, 1)
    // G = log1p(z2) 2^142 = w (1 - H): with the sums off as in Log1pKlein and w's own dev, G is off by
    // less than 37 units.
    const U128 h = Horner<2, 9>(w, t.b, true);
    const U128 g = w - MalHoch(w, h);
    // e ln2 + l1 + l2 + G at 2^-176, each term's dev: |e|, 2, 2, 40 * 2^34; 2^42 more for z1's
    // truncation with a full 128-bit mm, 2^49 for mm itself if too small.
    const std::uint64_t betragE = static_cast<std::uint64_t>(e < 0 ? -e : e);
    Drei el = Mal(t.ln2, betragE);
    if (e < 0)
        el = Negiert(el);
    const Drei s = Plus(Plus(el, t.l1[i1]), Plus(t.l2[i2], Links(g, 34)));
    std::uint64_t fehler = betragE + 4 + (std::uint64_t{40} << 34);
    if (breit::Tief(mm) != 0)
        fehler += std::uint64_t{1} << 42;
    if (zuKlein)
        fehler += std::uint64_t{1} << 49;
    const bool negativ = Negativ(s);
    const Drei b = negativ ? Negiert(s) : s;
    const int n = Bitlaenge(b); // at least 162, as |log y| >= 2^-14
    const int sch = n - 128;
    return Entscheide(negativ, sch - 176, Rechts(b, sch), (fehler >> sch) + 2, (fehler >> sch) + 2);
}

} // namespace

Extended Log(Extended x) {
    if (x.IstNaN())
        return x;
    if (x.IstNull())
        return -Extended::Unendlich();
    if (x.Negativ())
        return Extended::NaN();
    if (x.IstUnendlich())
        return x;
    const Zerlegung z = Zerlege(x);
    if (z.e == 0 && z.m == Halb)
        return Extended(); // log 1 = +0
    std::optional<Extended> r;
    if (z.e == 0 && z.m < Halb + (std::uint64_t{1} << 49)) {
        // 1 < x < 1 + 2^-14: z = x - 1 exact
        const std::uint64_t d = z.m - Halb;
        const int lz = std::countl_zero(d);
        r = Log1pKlein(false, -127 - lz, static_cast<U128>(d << lz) << 64, static_cast<U128>(d) << 79);
    } else if (z.e == -1 && z.m > ~std::uint64_t{0} - (std::uint64_t{1} << 50) + 1) {
        // 1 - 2^-14 < x < 1
        const std::uint64_t d = 0 - z.m; // 2^64 - m
        const int lz = std::countl_zero(d);
        r = Log1pKlein(true, -128 - lz, static_cast<U128>(d << lz) << 64, static_cast<U128>(d) << 78);
    } else {
        r = LogSchnell(static_cast<U128>(z.m) << 64, z.e, false);
    }
    return r ? *r : mehrlimb::Log(x);
}

Extended Log1p(Extended x) {
    if (x.IstNaN())
        return x;
    if (x.IstUnendlich())
        return x.Negativ() ? Extended::NaN() : x;
    // |x| < 2^-65: log1p(x) = x (1 + d), |d| < 2^-66, less than half an ulp even beside a power of two.
    if (x.ExponentFeld() < Extended::Bias - 65)
        return x;
    const Zerlegung z = Zerlege(x);
    if (z.negativ && z.e >= 0) // x <= -1
        return z.e == 0 && z.m == Halb ? -Extended::Unendlich() : Extended::NaN();
    std::optional<Extended> r;
    if (z.e <= -15) {
        r = Log1pKlein(z.negativ, z.e - 127, static_cast<U128>(z.m) << 64,
                       static_cast<U128>(z.m) << (z.e + 79));
    } else {
        // y = 1 + x exactly in 128 bits (x's last bit is no finer than 2^-78), but for x >= 2^127,
        // where only the 1 is lost.
        U128 summe = 0;
        std::int64_t ende = 0; // y = summe 2^ende
        bool zuKlein = false;
        if (z.negativ) {
            summe = (Eins << (63 - z.e)) - z.m;
            ende = z.e - 63;
        } else if (z.e <= 63) {
            summe = (Eins << (63 - z.e)) + z.m;
            ende = z.e - 63;
        } else if (z.e <= 126) {
            summe = (static_cast<U128>(z.m) << (z.e - 63)) + 1;
        } else {
            summe = static_cast<U128>(z.m) << 64;
            ende = z.e - 127;
            zuKlein = true;
        }
        const int lz = breit::FuehrendeNullen(summe);
        r = LogSchnell(summe << lz, ende - lz + 127, zuKlein);
    }
    return r ? *r : mehrlimb::Log1p(x);
}

namespace {

// ---------------------------------------------------------------------------------------------------
// Atan

// atan(v) / v = 1 - S with S = u (c1 - u (c2 - ... c8)), u = v^2 2^13 < 0.51: the sums are off by less
// than 8.2, S by less than 8 (plus 2^-13 of u's own dev); the terms left out are below 2^-130 of atan v.
U128 AtanS(U128 u) {
    return Horner<1, 8>(u, AtanTafeln().c, true);
}

std::optional<Extended> AtanSchnell(const Zerlegung& z) {
    const AtanTafel& t = AtanTafeln();
    const U128 an = static_cast<U128>(z.m) << 64;
    if (z.e <= -8) {
        // |x| < 2^-7: u = x^2 2^13 to within 1
        const U128 u = breit::Mal(z.m, z.m) >> (-(2 * z.e + 15));
        return Entscheide(z.negativ, z.e - 127, an - MalHoch(an, AtanS(u)), 12, 12);
    }
    if (z.e >= 7) {
        // |x| >= 128: pi/2 - atan(v), v = 1/|x| = y 2^(-128-e) with y's relative dev below 2^-122.7.
        const U128 y = Kehrwert(an);
        const U128 u = MalHoch(y, y) >> (2 * z.e - 13);
        const U128 av = y - MalHoch(y, AtanS(u)); // dev below 50 units, < 1 after the shift
        return Entscheide(z.negativ, -127, t.pihalbe - (av >> (z.e + 1)), 4, 4);
    }
    // atan v = atan(i/64) + atan(d), d = (v - c) / (1 + v c), |d| <= 1/128 (plus 2^-60).
    // Up to 1, v = |x|; beyond, v = 1/|x| and d = (1 - |x| c) / (|x| + c). All times 2^(69 - e), exact.
    const bool gross = z.e > 0 || (z.e == 0 && z.m != Halb);
    std::uint64_t i = 0;
    U128 p = 0; // the two terms of the numerator
    U128 q = 0;
    U128 nenner = 0;
    if (!gross) {
        i = static_cast<std::uint64_t>((static_cast<U128>(z.m) + (Eins << (56 - z.e))) >> (57 - z.e));
        p = static_cast<U128>(z.m) << 6;
        q = static_cast<U128>(i) << (63 - z.e);
        nenner = (Eins << (69 - z.e)) + breit::Mal(z.m, i);
    } else {
        std::uint64_t rest = 0;
        const std::uint64_t viertel = breit::Teile(std::uint64_t{1} << (6 - z.e), 0, z.m, rest); // 128/|x|
        i = (viertel + 1) >> 1;
        p = Eins << (69 - z.e);
        q = breit::Mal(z.m, i);
        nenner = (static_cast<U128>(z.m) << 6) + (static_cast<U128>(i) << (63 - z.e));
    }
    const bool dNegativ = p < q;
    const U128 zaehler = dNegativ ? q - p : p - q;
    const int s = breit::FuehrendeNullen(nenner);
    // |d| 2^133 = zaehler' y / 2^122; dev below 12 units from y and the product
    const U128 dd = MalHoch((zaehler << s) << 6, Kehrwert(nenner << s));
    const U128 u = MalHoch(dd << 1, dd << 1) << 1;                     // d^2 2^13, dev below 6
    const U128 ad = dd - MalHoch(dd, AtanS(u));                        // atan|d| 2^133, dev below 18
    const U128 a = dNegativ ? t.a[i] - (ad >> 5) : t.a[i] + (ad >> 5); // dev below 4 units of 2^-128
    if (!gross)
        return Entscheide(z.negativ, -128, a, 5, 5);
    return Entscheide(z.negativ, -127, t.pihalbe - (a >> 1), 5, 5);
}

} // namespace

Extended Atan(Extended x) {
    if (x.IstNaN())
        return x;
    // |x| < 2^-32: atan(x) = x (1 - d) with d < x^2/3 < 2^-65.5, below half an ulp even under a power of
    // two. |x| >= 2^66: pi/2 - atan(x) < 2^-66 leaves pi/2's rounding (0.27 ulp from a halfway point).
    if (x.ExponentFeld() < Extended::Bias - 32)
        return x;
    if (x.ExponentFeld() >= Extended::Bias + 66) {
        const Extended p = Extended::AusBits(Extended::Bias, Pi.Signifikand());
        return x.Negativ() ? -p : p;
    }
    if (const auto r = AtanSchnell(Zerlege(x)))
        return *r;
    return mehrlimb::Atan(x);
}

namespace {

// ---------------------------------------------------------------------------------------------------
// Sin and Cos

// |x| = k pi/2 + r: r's sign, and |r| = rn 2^(e - 127) with rn's top bit set and dev below fehler.
struct Rest {
    int k;
    bool negativ;
    std::int64_t e;
    U128 rn;
    std::uint64_t fehler;
};

// 192 bits of the limbs a (least significant first) from bit von on.
Drei Fenster(const std::uint64_t* a, int n, int von) {
    const auto glied = [&](int i) { return i >= 0 && i < n ? a[i] : 0; };
    const int q = von / 64;
    const int r = von % 64;
    Drei d;
    for (int i = 0; i < 3; ++i)
        d.g[i] = r == 0 ? glied(q + i) : (glied(q + i) >> r) | (glied(q + i + 1) << (64 - r));
    return d;
}

bool Reduziere(const Zerlegung& z, Rest& rest) {
    if (z.e <= -2 || (z.e == -1 && z.m <= 0xC90FDAA22168C234)) { // |x| < pi/4
        rest = {0, false, z.e, static_cast<U128>(z.m) << 64, 0};
        return true;
    }
    // Payne and Hanek (1983): 2/pi |x| modulo 4 from the bits of 2/pi that matter, times 2^190. The binary
    // point of m * T lies at bit s; limbs of T from j0 on leave an error below one unit, T's own below a
    // quarter (s >= 258): dev in [0, 2.25).
    const ZweiDurchPiTafel& t = z.e <= ZweiDurchPiKleinBits - 195 ? ZweiDurchPiKlein() : ZweiDurchPiGross();
    const std::int64_t s = t.b + 63 - z.e;
    const std::int64_t j0 = s >= 254 + 64 ? (s - 254) / 64 : 0;
    const std::int64_t j1 = std::min<std::int64_t>((s + 2 + 63) / 64, static_cast<std::int64_t>(t.g.size()));
    std::uint64_t p[8] = {};
    std::uint64_t uebertrag = 0;
    int n = 0;
    for (std::int64_t j = j0; j < j1; ++j, ++n) {
        const U128 v = breit::Mal(z.m, t.g[static_cast<std::size_t>(j)]) + uebertrag;
        p[n] = breit::Tief(v);
        uebertrag = breit::Hoch(v);
    }
    p[n++] = uebertrag;
    const Drei w = Plus(Fenster(p, n, static_cast<int>(s - 190 - 64 * j0)), {{0, 0, std::uint64_t{1} << 61}});
    rest.k = static_cast<int>(w.g[2] >> 62);
    Drei f = w; // f - 2^189 in [-2^189, 2^189): the signed fraction of a quarter turn
    f.g[2] &= (std::uint64_t{1} << 62) - 1;
    f = Minus(f, {{0, 0, std::uint64_t{1} << 61}});
    rest.negativ = Negativ(f);
    if (rest.negativ)
        f = Negiert(f);
    const int bits = Bitlaenge(f);
    if (bits <= 128) // |r| < 2^-62: too close to a multiple of pi/2 for 192 bits
        return false;
    // fn off by less than 2.13, r = fn pi/2 off by less than 6 before normalizing, 12 after.
    const U128 fn = Rechts(f, bits - 128);
    U128 rn = MalHoch(fn, SinCosTafeln().pihalbe);
    std::int64_t e = bits - 190;
    if ((rn >> 127) == 0) {
        rn <<= 1;
        --e;
    }
    rest.e = e;
    rest.rn = rn;
    rest.fehler = 12;
    return true;
}

// sin|r| (sinus) or cos|r| for |r| <= pi/4.
Ergebnis SinCosRest(const Rest& r, bool sinus) {
    const SinCosTafel& t = SinCosTafeln();
    if (r.e <= -8) {
        // |r| < 2^-7: sin r = r (1 - S), cos r = 1 - C with u = r^2 2^13; the sums are off by less
        // than 8 and S or C by less than 10; the terms left out are below 2^-134.
        const int sch = -(2 * static_cast<int>(r.e) + 15);
        const U128 u = sch >= 128 ? 0 : MalHoch(r.rn, r.rn) >> sch;
        if (sinus) {
            const U128 s = Horner<1, 6>(u, t.sk, true);
            return {false, r.e - 127, r.rn - MalHoch(r.rn, s), r.fehler + 14, r.fehler + 14};
        }
        const U128 c = Horner<1, 6>(u, t.ck, true);
        return {false, -128, U128{0} - c, 12, 12}; // c > 0 as |r| >= 2^-62
    }
    // |r| = j/64 + s with |s| <= 1/128; sin and cos of j/64 from the table, of s by the series.
    // dev of rf below 1 + fehler units of 2^-128.
    const U128 rf = r.rn >> (-1 - r.e);
    const std::uint64_t j = static_cast<std::uint64_t>((rf + (Eins << 121)) >> 122);
    const U128 mitte = static_cast<U128>(j) << 122;
    const bool sNegativ = rf < mitte;
    const U128 sf = (sNegativ ? mitte - rf : rf - mitte) << 6; // |s| 2^134
    const U128 u = MalHoch(sf, sf) << 1;                       // s^2 2^13, dev below 6
    const U128 c = Horner<1, 6>(u, t.ck, true);
    const U128 sins = sf - MalHoch(sf, Horner<1, 6>(u, t.sk, true)); // sin|s| 2^134
    // sin(a + s) = sin a (1 - C) + cos a sin s, cos(a + s) = cos a (1 - C) - sin a sin s: the tables
    // 2, the products 3 each, C 10, sin s after the shift 2.3 plus rf's dev.
    const U128 erst = sinus ? t.s[j] : t.c[j];
    const U128 zweit = MalHoch(sinus ? t.c[j] : t.s[j], sins) >> 6;
    const U128 basis = erst - MalHoch(erst, c);
    const bool plus = sinus != sNegativ;
    return {false, -128, plus ? basis + zweit : basis - zweit, r.fehler + 26, r.fehler + 26};
}

} // namespace

Extended Sin(Extended x) {
    if (!x.IstEndlich())
        return x.IstNaN() ? x : Extended::NaN();
    // |x| < 2^-32: sin(x) = x (1 - d) with d < x^2/6, below half an ulp.
    if (x.ExponentFeld() < Extended::Bias - 32)
        return x;
    const Zerlegung z = Zerlege(x);
    Rest r{};
    if (Reduziere(z, r)) {
        Ergebnis e = SinCosRest(r, r.k % 2 == 0);
        // sin|x| = sin r, cos r, -sin r, -cos r by quadrant; sin r carries r's sign.
        e.negativ = (r.k % 2 == 0 && r.negativ) != (r.k >= 2);
        if (z.negativ)
            e.negativ = !e.negativ;
        if (const auto s = Entscheide(e))
            return *s;
    }
    return mehrlimb::Sin(x);
}

Extended Cos(Extended x) {
    if (!x.IstEndlich())
        return x.IstNaN() ? x : Extended::NaN();
    // |x| < 2^-32: cos(x) = 1 - d with d < x^2/2 < 2^-65, less than half an ulp below 1.
    if (x.ExponentFeld() < Extended::Bias - 32)
        return Extended::Eins();
    const Zerlegung z = Zerlege(x);
    Rest r{};
    if (Reduziere(z, r)) {
        Ergebnis e = SinCosRest(r, r.k % 2 == 1);
        // cos|x| = cos r, -sin r, -cos r, sin r by quadrant.
        e.negativ = (r.k % 2 == 1 && r.negativ) != (r.k == 1 || r.k == 2);
        if (const auto c = Entscheide(e))
            return *c;
    }
    return mehrlimb::Cos(x);
}

} // namespace numerik
