// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signed integers of any length in 64-bit limbs: the exact decimal conversions (Dezimal.h) and the
// correctly rounded functions (Mehrlimb.h) share them. Small values live in the object itself, so the
// conversions never allocate; only the series at high precision reach the heap. Plain schoolbook
// arithmetic: the same results on every processor, and the sizes that matter are too small for
// anything cleverer to pay off.

#include "Breit128.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace numerik {

// The limb routines beneath Ganz, on raw little-endian limbs. Where s may be a, they work in place.
namespace glied {

inline int Vergleiche(const std::uint64_t* a, std::size_t na, const std::uint64_t* b, std::size_t nb) {
    if (na != nb)
        return na < nb ? -1 : 1;
    for (std::size_t i = na; i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// s = a + b for na >= nb, na limbs; returns the carry out.
inline std::uint64_t Addiere(std::uint64_t* s, const std::uint64_t* a, std::size_t na, const std::uint64_t* b,
                             std::size_t nb) {
    std::uint64_t uebertrag = 0;
    std::size_t i = 0;
    for (; i < nb; ++i) {
        const breit::U128 t = static_cast<breit::U128>(a[i]) + b[i] + uebertrag;
        s[i] = breit::Tief(t);
        uebertrag = breit::Hoch(t);
    }
    for (; i < na; ++i) {
        s[i] = a[i] + uebertrag;
        uebertrag = s[i] < uebertrag ? 1 : 0;
    }
    return uebertrag;
}

// s = a - b for a >= b (so na >= nb), na limbs.
inline void Subtrahiere(std::uint64_t* s, const std::uint64_t* a, std::size_t na, const std::uint64_t* b,
                        std::size_t nb) {
    std::uint64_t borgen = 0;
    for (std::size_t i = 0; i < na; ++i) {
        const std::uint64_t bi = i < nb ? b[i] : 0;
        const std::uint64_t ai = a[i];
        s[i] = ai - bi - borgen;
        borgen = (ai < bi || (ai == bi && borgen != 0)) ? 1 : 0;
    }
}

// a -= b * f * 2^(64 w + r) for r < 64, na limbs, the result known to be non-negative.
inline void SubtrahiereVielfaches(std::uint64_t* a, std::size_t na, const std::uint64_t* b, std::size_t nb,
                                  std::uint64_t f, std::size_t w, int r) {
    std::uint64_t produktUebertrag = 0;
    std::uint64_t geschoben = 0; // the bits the shift carries into the next limb
    std::uint64_t borgen = 0;
    std::size_t j = w;
    for (std::size_t i = 0; i <= nb + 1 && j < na; ++i, ++j) {
        std::uint64_t m = 0;
        if (i < nb) {
            const breit::U128 t = breit::Mal(b[i], f) + produktUebertrag;
            m = breit::Tief(t);
            produktUebertrag = breit::Hoch(t);
        } else if (i == nb) {
            m = produktUebertrag;
        }
        const std::uint64_t s = r == 0 ? m : (m << r) | geschoben;
        geschoben = r == 0 ? 0 : m >> (64 - r);
        const std::uint64_t aj = a[j];
        a[j] = aj - s - borgen;
        borgen = (aj < s || (aj == s && borgen != 0)) ? 1 : 0;
    }
    for (; borgen != 0 && j < na; ++j)
        borgen = a[j]-- == 0 ? 1 : 0;
}

// s = a * f + summand, n limbs; returns the limb carried out.
inline std::uint64_t MalPlus(std::uint64_t* s, const std::uint64_t* a, std::size_t n, std::uint64_t f,
                             std::uint64_t summand) {
    std::uint64_t uebertrag = summand;
    for (std::size_t i = 0; i < n; ++i) {
        const breit::U128 t = breit::Mal(a[i], f) + uebertrag;
        s[i] = breit::Tief(t);
        uebertrag = breit::Hoch(t);
    }
    return uebertrag;
}

// q = floor(a / d) for 0 < d < 2^32, n limbs; returns the remainder. In 32-bit halves: each step
// divides a 64-bit number, which the processor does directly, where a 128-bit dividend would call into
// the compiler's library.
inline std::uint64_t TeileKlein(std::uint64_t* q, const std::uint64_t* a, std::size_t n, std::uint64_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = n; i-- > 0;) {
        const std::uint64_t ai = a[i];
        const std::uint64_t oben = (rest << 32) | (ai >> 32);
        const std::uint64_t q1 = oben / d;
        rest = oben % d;
        const std::uint64_t unten = (rest << 32) | (ai & 0xFFFFFFFFu);
        const std::uint64_t q0 = unten / d;
        rest = unten % d;
        q[i] = (q1 << 32) | q0;
    }
    return rest;
}

// s = a * 2^(64 q + r) for r < 64: n + q + 1 limbs, the top one possibly zero. From the top down, so s
// may be a.
inline void Links(std::uint64_t* s, const std::uint64_t* a, std::size_t n, std::size_t q, int r) {
    if (r == 0) {
        s[n + q] = 0;
        for (std::size_t i = n; i-- > 0;)
            s[i + q] = a[i];
    } else {
        std::uint64_t oben = 0;
        for (std::size_t i = n; i-- > 0;) {
            s[i + q + 1] = oben | (a[i] >> (64 - r));
            oben = a[i] << r;
        }
        s[q] = oben;
    }
    std::fill_n(s, q, std::uint64_t{0});
}

// s = floor(a / 2^(64 q + r)) for r < 64 and q < n: n - q limbs. From the bottom up, so s may be a.
inline void Rechts(std::uint64_t* s, const std::uint64_t* a, std::size_t n, std::size_t q, int r) {
    for (std::size_t i = 0; i + q < n; ++i) {
        s[i] = a[i + q] >> r;
        if (r != 0 && i + q + 1 < n)
            s[i] |= a[i + q + 1] << (64 - r);
    }
}

} // namespace glied

// The magnitude in limbs, least significant first, no zero limb on top; zero is never negative.
class Ganz {
public:
    // 4096 bits: the decimal conversions stay below 3 820 bits, plus the limb a shift adds on the way.
    static constexpr std::size_t InlineGlieder = 64;

    // The inline limbs are written before they are read; zeroing 512 bytes for every value would cost
    // more than most of the arithmetic on it.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    Ganz() noexcept {}
    explicit Ganz(std::uint64_t betrag, bool negativ = false) noexcept {
        if (betrag != 0) {
            inline_[0] = betrag;
            laenge_ = 1;
            negativ_ = negativ;
        }
    }
    Ganz(const Ganz& g) { Kopiere(g); }
    Ganz(Ganz&& g) noexcept { Uebernimm(g); }
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)
    Ganz& operator=(const Ganz& g) {
        if (this != &g)
            Kopiere(g);
        return *this;
    }
    Ganz& operator=(Ganz&& g) noexcept {
        if (this != &g) {
            Freigeben();
            Uebernimm(g);
        }
        return *this;
    }
    ~Ganz() { Freigeben(); }

    static Ganz Aus128(breit::U128 betrag);
    static Ganz Zweihoch(std::int64_t n); // n >= 0

    bool Negativ() const { return negativ_; }
    bool IstNull() const { return laenge_ == 0; }
    bool AufDemHeap() const { return daten_ != inline_; }
    std::int64_t Bitlaenge() const { // of the magnitude; 0 for zero
        return laenge_ == 0 ? 0
                            : 64 * static_cast<std::int64_t>(laenge_ - 1) +
                                  static_cast<std::int64_t>(std::bit_width(daten_[laenge_ - 1]));
    }
    std::uint64_t Glied(std::size_t i) const { return i < laenge_ ? daten_[i] : 0; }
    std::size_t Glieder() const { return laenge_; }
    // Bits [von, von + 128) of the magnitude.
    breit::U128 Bits128(std::int64_t von) const {
        const std::size_t q = static_cast<std::size_t>(von / 64);
        const int r = static_cast<int>(von % 64);
        const std::uint64_t g0 = Glied(q);
        const std::uint64_t g1 = Glied(q + 1);
        if (r == 0)
            return breit::Aus(g1, g0);
        const std::uint64_t g2 = Glied(q + 2);
        return breit::Aus((g1 >> r) | (g2 << (64 - r)), (g0 >> r) | (g1 << (64 - r)));
    }
    // Whether any bit of the magnitude below bit n is set.
    bool BitsUnter(std::int64_t n) const;
    // The magnitude modulo 2^n, with the sign kept.
    Ganz UntereBits(std::int64_t n) const;

    // In place, on the magnitude; the sign stays unless the value becomes zero.
    void MalPlus(std::uint64_t f, std::uint64_t summand = 0) { // f != 0
        const std::uint64_t uebertrag = glied::MalPlus(daten_, daten_, laenge_, f, summand);
        if (uebertrag != 0)
            Anhaengen(uebertrag);
    }
    void MalZehnHoch(int n) {
        constexpr std::uint64_t Zehner[] = {1,
                                            10,
                                            100,
                                            1'000,
                                            10'000,
                                            100'000,
                                            1'000'000,
                                            10'000'000,
                                            100'000'000,
                                            1'000'000'000,
                                            10'000'000'000,
                                            100'000'000'000,
                                            1'000'000'000'000,
                                            10'000'000'000'000,
                                            100'000'000'000'000,
                                            1'000'000'000'000'000,
                                            10'000'000'000'000'000,
                                            100'000'000'000'000'000,
                                            1'000'000'000'000'000'000,
                                            10'000'000'000'000'000'000u};
        for (; n >= 19; n -= 19)
            MalPlus(Zehner[19]);
        if (n > 0)
            MalPlus(Zehner[n]);
    }
    // 0 < d < 2^32; returns the remainder.
    std::uint64_t DurchKlein(std::uint64_t d) {
        const std::uint64_t rest = glied::TeileKlein(daten_, daten_, laenge_, d);
        Kuerzen();
        return rest;
    }
    void LinksSchieben(std::int64_t n) { // n <= 0 leaves the value
        if (laenge_ == 0 || n <= 0)
            return;
        const std::size_t q = static_cast<std::size_t>(n / 64);
        Platz(laenge_ + q + 1);
        glied::Links(daten_, daten_, laenge_, q, static_cast<int>(n % 64));
        laenge_ += q + 1;
        Kuerzen();
    }
    void RechtsSchieben(std::int64_t n) { // toward zero
        const std::size_t q = static_cast<std::size_t>(n / 64);
        if (q >= laenge_) {
            laenge_ = 0;
        } else {
            glied::Rechts(daten_, daten_, laenge_, q, static_cast<int>(n % 64));
            laenge_ -= q;
        }
        Kuerzen();
    }
    void PlusBetrag(const Ganz& b) {
        const std::size_t n = std::max(laenge_, b.laenge_);
        Platz(n + 1);
        std::fill(daten_ + laenge_, daten_ + n, std::uint64_t{0});
        daten_[n] = glied::Addiere(daten_, daten_, n, b.daten_, b.laenge_);
        laenge_ = n + 1;
        Kuerzen();
    }
    void MinusBetrag(const Ganz& b) { // |b| <= |*this|
        glied::Subtrahiere(daten_, daten_, laenge_, b.daten_, b.laenge_);
        Kuerzen();
    }

    Ganz operator-() const;
    Ganz Betrag() const;

    friend Ganz operator+(const Ganz& a, const Ganz& b);
    friend Ganz operator-(const Ganz& a, const Ganz& b);
    friend Ganz operator*(const Ganz& a, const Ganz& b);
    friend Ganz operator<<(const Ganz& a, std::int64_t n);
    // The magnitude shifted, so toward zero.
    friend Ganz operator>>(const Ganz& a, std::int64_t n);
    friend Ganz MalKlein(const Ganz& a, std::uint64_t f);
    // Toward zero; d != 0 and below 2^32.
    friend Ganz TeileKlein(const Ganz& a, std::uint64_t d);
    // Toward zero; b != 0.
    friend Ganz Teile(const Ganz& a, const Ganz& b);
    // The quotient of the magnitudes, a left holding the remainder (with its sign); b != 0.
    friend Ganz TeileMitRest(Ganz& a, const Ganz& b);
    friend int VergleicheBetrag(const Ganz& a, const Ganz& b) {
        return glied::Vergleiche(a.daten_, a.laenge_, b.daten_, b.laenge_);
    }
    friend bool operator<(const Ganz& a, const Ganz& b);
    friend bool operator==(const Ganz& a, const Ganz& b);

private:
    // a + b with b's sign taken as bNegativ: operator- without a negated copy.
    static Ganz Summe(const Ganz& a, const Ganz& b, bool bNegativ);
    void Kuerzen() {
        while (laenge_ > 0 && daten_[laenge_ - 1] == 0)
            --laenge_;
        if (laenge_ == 0)
            negativ_ = false;
    }
    void Anhaengen(std::uint64_t g) {
        Platz(laenge_ + 1);
        daten_[laenge_++] = g;
    }
    // Room for n limbs, the ones in use kept.
    void Platz(std::size_t n) {
        if (n > kapazitaet_)
            Wachse(n);
    }
    void Wachse(std::size_t n);
    void Kopiere(const Ganz& g) {
        Platz(g.laenge_);
        std::memcpy(daten_, g.daten_, g.laenge_ * sizeof(std::uint64_t));
        laenge_ = g.laenge_;
        negativ_ = g.negativ_;
    }
    // Into an object without heap storage; g is left zero.
    void Uebernimm(Ganz& g) noexcept {
        if (g.AufDemHeap()) {
            daten_ = g.daten_;
            kapazitaet_ = g.kapazitaet_;
            g.daten_ = g.inline_;
            g.kapazitaet_ = InlineGlieder;
        } else {
            std::memcpy(inline_, g.inline_, g.laenge_ * sizeof(std::uint64_t));
        }
        laenge_ = g.laenge_;
        negativ_ = g.negativ_;
        g.laenge_ = 0;
        g.negativ_ = false;
    }
    void Freigeben() noexcept {
        if (AufDemHeap()) {
            delete[] daten_;
            daten_ = inline_;
            kapazitaet_ = InlineGlieder;
        }
    }

    std::uint64_t* daten_ = inline_;
    std::size_t laenge_ = 0;
    std::size_t kapazitaet_ = InlineGlieder;
    bool negativ_ = false;
    // Only the limbs in use are ever read or copied, so this stays uninitialised.
    std::uint64_t inline_[InlineGlieder];
};

} // namespace numerik
