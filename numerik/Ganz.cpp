// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ganz.h"

#include <utility>

namespace numerik {

using breit::U128;

void Ganz::Wachse(std::size_t n) {
    // Doubling keeps a value that grows limb by limb from copying itself on every step.
    const std::size_t kapazitaet = std::max(n, 2 * kapazitaet_);
    // Allocated and filled before the old block goes, so the limbs in use survive and a throwing
    // new leaves the object as it was.
    std::uint64_t* neu = new std::uint64_t[kapazitaet];
    std::memcpy(neu, daten_, laenge_ * sizeof(std::uint64_t));
    Freigeben();
    daten_ = neu;
    kapazitaet_ = kapazitaet;
}

Ganz Ganz::Aus128(U128 betrag) {
    Ganz g;
    g.daten_[0] = breit::Tief(betrag);
    g.daten_[1] = breit::Hoch(betrag);
    g.laenge_ = 2;
    g.Kuerzen();
    return g;
}

Ganz Ganz::Zweihoch(std::int64_t n) {
    Ganz g;
    const std::size_t q = static_cast<std::size_t>(n / 64);
    g.Platz(q + 1);
    // Fresh limbs hold no defined value, so the lower ones are cleared: n = 70 gives limb 0 = 0
    // and limb 1 = 2^6.
    std::fill_n(g.daten_, q, std::uint64_t{0});
    g.daten_[q] = std::uint64_t{1} << (n % 64);
    g.laenge_ = q + 1;
    return g;
}

bool Ganz::BitsUnter(std::int64_t n) const {
    const std::size_t q = static_cast<std::size_t>(n / 64);
    for (std::size_t i = 0; i < q && i < laenge_; ++i)
        if (daten_[i] != 0)
            return true;
    const int r = static_cast<int>(n % 64);
    return r != 0 && (Glied(q) & ((std::uint64_t{1} << r) - 1)) != 0;
}

Ganz Ganz::UntereBits(std::int64_t n) const {
    Ganz g;
    const std::size_t q = static_cast<std::size_t>(n / 64);
    // One limb past the whole ones, for the partial limb q; a value of at most q limbs is copied
    // unchanged. For n = 64 the mask below is 0 and clears limb 1.
    const std::size_t m = std::min(q + 1, laenge_);
    g.Platz(m);
    std::memcpy(g.daten_, daten_, m * sizeof(std::uint64_t));
    g.laenge_ = m;
    if (q < m)
        g.daten_[q] &= (std::uint64_t{1} << (n % 64)) - 1;
    g.negativ_ = negativ_;
    g.Kuerzen();
    return g;
}

Ganz Ganz::operator-() const {
    Ganz g = *this;
    if (!g.IstNull())
        g.negativ_ = !g.negativ_;
    return g;
}

Ganz Ganz::Betrag() const {
    Ganz g = *this;
    g.negativ_ = false;
    return g;
}

// Equal signs add the magnitudes; unequal ones take the smaller from the larger, as MinusBetrag
// demands, and the larger gives the sign. 5 - 7 arrives with bNegativ true, starts from 7, marks
// it negative and subtracts 5: -2.
Ganz Ganz::Summe(const Ganz& a, const Ganz& b, bool bNegativ) {
    Ganz s;
    if (a.negativ_ == bNegativ) {
        const bool aLaenger = a.laenge_ >= b.laenge_;
        s = aLaenger ? a : b;
        s.PlusBetrag(aLaenger ? b : a);
        // s may be a copy of b with its own sign, which operator- wants reversed.
        s.negativ_ = bNegativ;
    } else if (VergleicheBetrag(a, b) >= 0) {
        s = a;
        s.MinusBetrag(b);
    } else {
        s = b;
        s.negativ_ = bNegativ;
        s.MinusBetrag(a);
    }
    return s;
}

Ganz operator+(const Ganz& a, const Ganz& b) {
    return Ganz::Summe(a, b, b.negativ_);
}

Ganz operator-(const Ganz& a, const Ganz& b) {
    return Ganz::Summe(a, b, !b.IstNull() && !b.negativ_);
}

Ganz operator*(const Ganz& a, const Ganz& b) {
    Ganz p;
    if (a.IstNull() || b.IstNull())
        return p;
    const std::size_t n = a.laenge_ + b.laenge_;
    p.Platz(n);
    std::fill_n(p.daten_, n, std::uint64_t{0});
    for (std::size_t i = 0; i < a.laenge_; ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < b.laenge_; ++j) {
            // Cannot overflow: (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1.
            const U128 t = breit::Mal(a.daten_[i], b.daten_[j]) + p.daten_[i + j] + uebertrag;
            p.daten_[i + j] = breit::Tief(t);
            uebertrag = breit::Hoch(t);
        }
        p.daten_[i + b.laenge_] = uebertrag;
    }
    p.laenge_ = n;
    p.negativ_ = a.negativ_ != b.negativ_;
    p.Kuerzen();
    return p;
}

Ganz operator<<(const Ganz& a, std::int64_t n) {
    Ganz s;
    if (a.IstNull())
        return s;
    const std::size_t q = static_cast<std::size_t>(n / 64);
    // One limb more for the bits shifted out of the top; Kuerzen drops it if it stays zero. n must
    // not be negative.
    s.Platz(a.laenge_ + q + 1);
    glied::Links(s.daten_, a.daten_, a.laenge_, q, static_cast<int>(n % 64));
    s.laenge_ = a.laenge_ + q + 1;
    s.negativ_ = a.negativ_;
    s.Kuerzen();
    return s;
}

// -5 >> 1 is -2, not -3, and -1 >> 1 is a plain zero, its sign cleared by Kuerzen.
Ganz operator>>(const Ganz& a, std::int64_t n) {
    Ganz s;
    const std::size_t q = static_cast<std::size_t>(n / 64);
    if (q >= a.laenge_)
        return s;
    s.Platz(a.laenge_ - q);
    glied::Rechts(s.daten_, a.daten_, a.laenge_, q, static_cast<int>(n % 64));
    s.laenge_ = a.laenge_ - q;
    s.negativ_ = a.negativ_;
    s.Kuerzen();
    return s;
}

Ganz MalKlein(const Ganz& a, std::uint64_t f) {
    Ganz p;
    p.Platz(a.laenge_ + 1);
    // The carry fills the extra limb, so no product is cut off; f = 0 ends as zero through
    // Kuerzen.
    p.daten_[a.laenge_] = glied::MalPlus(p.daten_, a.daten_, a.laenge_, f, 0);
    p.laenge_ = a.laenge_ + 1;
    p.negativ_ = a.negativ_;
    p.Kuerzen();
    return p;
}

Ganz TeileKlein(const Ganz& a, std::uint64_t d) {
    Ganz q;
    q.Platz(a.laenge_);
    glied::TeileKlein(q.daten_, a.daten_, a.laenge_, d);
    q.laenge_ = a.laenge_;
    q.negativ_ = a.negativ_;
    q.Kuerzen();
    return q;
}

// a is reduced while b is still being read, so the two must be distinct objects.
Ganz TeileMitRest(Ganz& a, const Ganz& b) {
    // Schoolbook long division in digits of up to 63 bits, each estimated from the leading bits as in
    // Knuth's Algorithm D (TAOCP vol. 2, 4.3.1), but never too large: the divisor's top 64 bits are
    // rounded up, so a digit is only ever short by a few and a further round makes up for it. No
    // normalisation and no add-back step; one 128-bit division per round.
    Ganz q;
    if (VergleicheBetrag(a, b) < 0)
        return q;
    const bool negativ = a.negativ_ != b.negativ_; // before a may become zero
    const std::int64_t nb = b.Bitlaenge();
    const std::int64_t k = std::max<std::int64_t>(nb - 64, 0);
    const std::uint64_t oben = breit::Tief(b.Bits128(k));
    // In 128 bits because oben + 1 may reach 2^64.
    const U128 teiler = k > 0 && b.BitsUnter(k) ? U128{oben} + 1 : U128{oben};
    // The digit at bit p = floor(a / (b 2^p)) < 2^63, short by at most 3.
    const auto ziffer = [&](std::int64_t p) { return static_cast<std::uint64_t>(a.Bits128(k + p) / teiler); };
    // The leading digits, for long quotients only; the digits overlap, hence the carries.
    std::size_t nq = 0;
    // This p leaves at most 126 bits of a above bit k + p, so Bits128 catches them all. A round
    // leaves less than 4 b 2^p, which shortens a by at least 60 bits; once p <= 0 the rest of the
    // quotient is below 2^63.
    for (std::int64_t p; (p = a.Bitlaenge() - nb - 62) > 0;) {
        if (nq == 0) {
            // The quotient is below 2^(p + 63), and one limb is spare: p = 137 gives 200 bits, so
            // 4 + 1 = 5 limbs.
            nq = static_cast<std::size_t>((p + 63 + 63) / 64) + 1;
            q.Platz(nq);
            std::fill_n(q.daten_, nq, std::uint64_t{0});
        }
        const std::uint64_t z = ziffer(p);
        const std::size_t w = static_cast<std::size_t>(p / 64);
        const int r = static_cast<int>(p % 64);
        glied::SubtrahiereVielfaches(a.daten_, a.laenge_, b.daten_, b.laenge_, z, w, r);
        a.Kuerzen();
        const U128 summand = U128{z} << r;
        const std::uint64_t teil[2] = {breit::Tief(summand), breit::Hoch(summand)};
        glied::Addiere(q.daten_ + w, q.daten_ + w, nq - w, teil, std::min<std::size_t>(2, nq - w));
    }
    // The last digit, in as many rounds as it is short.
    std::uint64_t letzte = 0;
    while (VergleicheBetrag(a, b) >= 0) {
        // The rounded-up divisor can yield 0 here: for a = b with bits set below k it is oben /
        // (oben + 1). Taking at least 1 keeps the loop moving.
        const std::uint64_t z = std::max<std::uint64_t>(ziffer(0), 1); // a >= b: at least 1
        glied::SubtrahiereVielfaches(a.daten_, a.laenge_, b.daten_, b.laenge_, z, 0, 0);
        a.Kuerzen();
        letzte += z;
    }
    if (nq == 0) {
        q.daten_[0] = letzte;
        q.laenge_ = 1;
    } else {
        glied::Addiere(q.daten_, q.daten_, nq, &letzte, 1);
        q.laenge_ = nq;
    }
    q.negativ_ = negativ;
    q.Kuerzen();
    return q;
}

Ganz Teile(const Ganz& a, const Ganz& b) {
    // The division consumes its dividend, so it works on a copy.
    Ganz rest = a;
    return TeileMitRest(rest, b);
}

bool operator<(const Ganz& a, const Ganz& b) {
    if (a.negativ_ != b.negativ_)
        return a.negativ_;
    const int v = VergleicheBetrag(a, b);
    // Below zero the larger magnitude is the smaller number: -5 < -3.
    return a.negativ_ ? v > 0 : v < 0;
}

bool operator==(const Ganz& a, const Ganz& b) {
    // Enough because Kuerzen leaves one form per value: no zero limb on top, no negative zero.
    return a.negativ_ == b.negativ_ && VergleicheBetrag(a, b) == 0;
}

} // namespace numerik
