// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact conversions between doubles and decimal digits, on unsigned integers of a few thousand bits.
// Plain schoolbook arithmetic on 32-bit limbs: the same digits on every processor and with every C
// library, and the sizes involved are too small for anything cleverer to pay off.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Gleitkomma.h"

namespace solar::dezimal {

class Zahl {
public:
    // The largest values built: 801 digits times 2^1076, or 10^1131 shifted by 56 bits (under 3 820
    // bits either way).
    static constexpr std::size_t Kapazitaet = 128;

    Zahl() = default;
    explicit Zahl(std::uint64_t v) {
        while (v != 0) {
            glied_[laenge_++] = static_cast<std::uint32_t>(v);
            v >>= 32;
        }
    }

    bool IstNull() const { return laenge_ == 0; }

    int Bitlaenge() const {
        if (laenge_ == 0)
            return 0;
        return static_cast<int>(32 * (laenge_ - 1)) + static_cast<int>(std::bit_width(glied_[laenge_ - 1]));
    }

    // *this = *this * f + summand
    void MalPlus(std::uint32_t f, std::uint32_t summand = 0) {
        std::uint64_t uebertrag = summand;
        for (std::size_t i = 0; i < laenge_; ++i) {
            const std::uint64_t p = static_cast<std::uint64_t>(glied_[i]) * f + uebertrag;
            glied_[i] = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        if (uebertrag != 0)
            Anhaengen(static_cast<std::uint32_t>(uebertrag));
    }

    void MalZehnHoch(int n) {
        constexpr std::uint32_t Zehner[] = {1,       10,        100,        1'000,       10'000,
                                            100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
        for (; n >= 9; n -= 9)
            MalPlus(Zehner[9]);
        if (n > 0)
            MalPlus(Zehner[n]);
    }

    void LinksSchieben(int bits) {
        if (laenge_ == 0 || bits <= 0)
            return;
        const std::size_t glieder = static_cast<std::size_t>(bits) / 32;
        const int rest = bits % 32;
        if (laenge_ + glieder + 1 > Kapazitaet)
            std::abort(); // beyond every size the conversions reach
        if (rest != 0) {
            glied_[laenge_] = 0;
            for (std::size_t i = laenge_; i-- > 0;) {
                glied_[i + 1] |= glied_[i] >> (32 - rest);
                glied_[i] <<= rest;
            }
            ++laenge_;
        }
        if (glieder != 0) {
            for (std::size_t i = laenge_; i-- > 0;)
                glied_[i + glieder] = glied_[i];
            std::fill_n(glied_.begin(), glieder, 0u);
            laenge_ += glieder;
        }
        Kuerzen();
    }

    void RechtsUmEins() {
        for (std::size_t i = 0; i < laenge_; ++i)
            glied_[i] = (glied_[i] >> 1) | (i + 1 < laenge_ ? glied_[i + 1] << 31 : 0u);
        Kuerzen();
    }

    void Plus(const Zahl& b) {
        std::uint64_t uebertrag = 0;
        const std::size_t n = std::max(laenge_, b.laenge_);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t s = static_cast<std::uint64_t>(i < laenge_ ? glied_[i] : 0u) +
                                    (i < b.laenge_ ? b.glied_[i] : 0u) + uebertrag;
            glied_[i] = static_cast<std::uint32_t>(s);
            uebertrag = s >> 32;
        }
        laenge_ = n;
        if (uebertrag != 0)
            Anhaengen(static_cast<std::uint32_t>(uebertrag));
    }

    // *this = floor(*this / d); returns the remainder.
    std::uint32_t DurchKlein(std::uint32_t d) {
        std::uint64_t rest = 0;
        for (std::size_t i = laenge_; i-- > 0;) {
            const std::uint64_t teil = (rest << 32) | glied_[i];
            glied_[i] = static_cast<std::uint32_t>(teil / d);
            rest = teil % d;
        }
        Kuerzen();
        return static_cast<std::uint32_t>(rest);
    }

    // Requires *this >= b.
    void Minus(const Zahl& b) {
        std::uint32_t borgen = 0;
        for (std::size_t i = 0; i < laenge_; ++i) {
            const std::uint64_t abzug = static_cast<std::uint64_t>(i < b.laenge_ ? b.glied_[i] : 0u) + borgen;
            borgen = glied_[i] < abzug ? 1u : 0u;
            glied_[i] = static_cast<std::uint32_t>(glied_[i] - abzug);
        }
        Kuerzen();
    }

    friend int Vergleiche(const Zahl& a, const Zahl& b) {
        if (a.laenge_ != b.laenge_)
            return a.laenge_ < b.laenge_ ? -1 : 1;
        for (std::size_t i = a.laenge_; i-- > 0;)
            if (a.glied_[i] != b.glied_[i])
                return a.glied_[i] < b.glied_[i] ? -1 : 1;
        return 0;
    }

private:
    void Anhaengen(std::uint32_t g) {
        if (laenge_ >= Kapazitaet)
            std::abort();
        glied_[laenge_++] = g;
    }
    void Kuerzen() {
        while (laenge_ > 0 && glied_[laenge_ - 1] == 0)
            --laenge_;
    }

    std::array<std::uint32_t, Kapazitaet> glied_{};
    std::size_t laenge_ = 0;
};

// floor(a / b) for a quotient below 2^63; a is left holding the remainder. b must not be zero.
inline std::uint64_t Teile(Zahl& a, const Zahl& b) {
    const int s = a.Bitlaenge() - b.Bitlaenge();
    if (s < 0)
        return 0;
    if (s > 62)
        std::abort();
    Zahl teiler = b;
    teiler.LinksSchieben(s);
    std::uint64_t q = 0;
    for (int i = s; i >= 0; --i) {
        q <<= 1;
        if (Vergleiche(a, teiler) >= 0) {
            a.Minus(teiler);
            q |= 1;
        }
        if (i > 0)
            teiler.RechtsUmEins();
    }
    return q;
}

// How the remainder r of a division by b compares with b / 2: -1 below, 0 exactly half, 1 above.
inline int VergleicheMitHalbem(Zahl r, const Zahl& b) {
    r.LinksSchieben(1);
    return Vergleiche(r, b);
}

inline double AusBits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// A lower bound of floor(log10 x) for x = m * 2^e > 0, at most one below it.
inline int ZehnerexponentHoechstens(DoubleZerlegung x) {
    const int b = x.e + static_cast<int>(std::bit_width(x.m)) - 1; // 2^b <= x < 2^(b+1)
    return static_cast<int>(std::floor(b * 0.30102999566398120));
}

// x > 0 finite, rounded to n significant digits (1 <= n <= 17) from its exact value, ties to even:
// x ~ ziffern * 10^(exponent - n + 1) with 10^(n-1) <= ziffern < 10^n. All n digits come from one exact
// quotient, not digit by digit as below.
struct Gerundet {
    std::uint64_t ziffern;
    int exponent; // of the first digit
};
inline Gerundet RundeAufStellen(double x, int n) {
    const DoubleZerlegung b = ZerlegeDouble(x);
    std::uint64_t untergrenze = 1;
    for (int i = 1; i < n; ++i)
        untergrenze *= 10;
    const std::uint64_t obergrenze = 10 * untergrenze;
    int exponent = ZehnerexponentHoechstens(b);
    for (;;) {
        // q = floor(x / 10^t), the rest kept as rest / nenner.
        const int t = exponent - n + 1;
        Zahl rest(b.m);
        Zahl nenner(1);
        if (b.e >= 0)
            rest.LinksSchieben(b.e);
        else
            nenner.LinksSchieben(-b.e);
        if (t >= 0)
            nenner.MalZehnHoch(t);
        else
            rest.MalZehnHoch(-t);
        std::uint64_t q = Teile(rest, nenner);
        if (q >= obergrenze) {
            ++exponent;
            continue;
        }
        const int halb = VergleicheMitHalbem(rest, nenner);
        if (RundetAuf(q, halb >= 0, halb > 0)) {
            ++q;
            if (q == obergrenze) {
                q = untergrenze;
                ++exponent;
            }
        }
        return {q, exponent};
    }
}

// The fewest significant digits that read back as x > 0 (finite) under rounding to nearest with ties
// to even; of several such, the one nearest to x, ties to the even digit. x ~ 0.ziffern * 10^k.
// Steele and White's free-format digit generation (Dragon4, 1990) on exact integers.
struct Kuerzeste {
    std::string ziffern;
    int k;
};
inline Kuerzeste KuerzesteZiffern(double x) {
    const DoubleZerlegung b = ZerlegeDouble(x);
    // The doubles next to x lie half a step away on either side; below a power of two the step down is
    // half as large. A boundary itself reads back as x when x's significand is even.
    const bool enger = b.m == (std::uint64_t{1} << 52) && b.e > -1074;
    const bool grenzeGehoertDazu = b.m % 2 == 0;
    // x = r/s, upper boundary (r + plus)/s, lower (r - minus)/s.
    Zahl r(b.m), s(1), plus(1), minus(1);
    const int extra = enger ? 2 : 1;
    r.LinksSchieben(extra);
    if (b.e >= 0) {
        r.LinksSchieben(b.e);
        s.LinksSchieben(extra);
        plus.LinksSchieben(b.e + extra - 1);
        minus.LinksSchieben(b.e);
    } else {
        s.LinksSchieben(extra - b.e);
        plus.LinksSchieben(extra - 1);
    }
    int k = ZehnerexponentHoechstens(b);
    if (k >= 0) {
        s.MalZehnHoch(k);
    } else {
        r.MalZehnHoch(-k);
        plus.MalZehnHoch(-k);
        minus.MalZehnHoch(-k);
    }
    const auto obenDrin = [&] {
        Zahl hoch = r;
        hoch.Plus(plus);
        const int v = Vergleiche(hoch, s);
        return grenzeGehoertDazu ? v >= 0 : v > 0;
    };
    // k is too small while the upper boundary reaches 10^k.
    while (obenDrin()) {
        s.MalPlus(10);
        ++k;
    }

    Kuerzeste ergebnis{"", k};
    for (;;) {
        r.MalPlus(10);
        plus.MalPlus(10);
        minus.MalPlus(10);
        const std::uint64_t d = Teile(r, s);
        const int unten = Vergleiche(r, minus);
        const bool untenDrin = grenzeGehoertDazu ? unten <= 0 : unten < 0;
        const bool obenAuch = obenDrin();
        if (!untenDrin && !obenAuch) {
            ergebnis.ziffern += static_cast<char>('0' + d);
            continue;
        }
        bool aufrunden = obenAuch;
        if (untenDrin && obenAuch) {
            const int halb = VergleicheMitHalbem(r, s);
            aufrunden = RundetAuf(d, halb >= 0, halb > 0);
        }
        ergebnis.ziffern += static_cast<char>('0' + d);
        if (aufrunden) {
            std::size_t i = ergebnis.ziffern.size();
            while (i > 0 && ergebnis.ziffern[i - 1] == '9')
                ergebnis.ziffern[--i] = '0';
            if (i == 0) {
                ergebnis.ziffern.insert(ergebnis.ziffern.begin(), '1');
                ++ergebnis.k;
            } else {
                ++ergebnis.ziffern[i - 1];
            }
        }
        while (ergebnis.ziffern.size() > 1 && ergebnis.ziffern.back() == '0')
            ergebnis.ziffern.pop_back();
        return ergebnis;
    }
}

// x as std::to_chars writes it without a format: the shortest digits, plain or with an exponent of at
// least two digits, whichever is shorter (plain on a tie). Here since not every C++ library has it.
inline std::string KuerzesterText(double x) {
    const bool negativ = std::signbit(x);
    if (std::isnan(x))
        return negativ ? "-nan" : "nan";
    std::string text = negativ ? "-" : "";
    if (std::isinf(x))
        return text + "inf";
    if (x == 0)
        return text + "0";
    const Kuerzeste z = KuerzesteZiffern(std::fabs(x));
    const int n = static_cast<int>(z.ziffern.size());
    const int erste = z.k - 1; // the exponent of the first digit
    const int letzte = z.k - n;
    // Plain while it is no longer than the exponent form (n + 5 characters, 5 for a single digit): an
    // integer takes n + letzte, a number below 1 takes 2 - letzte.
    const bool schlicht = n == 1 ? letzte >= -3 && letzte <= 4 : letzte >= -(n + 3) && letzte <= 5;
    if (!schlicht) {
        text += z.ziffern[0];
        if (n > 1) {
            text += '.';
            text.append(z.ziffern, 1);
        }
        text += erste < 0 ? "e-" : "e+";
        const int betrag = erste < 0 ? -erste : erste;
        if (betrag < 10)
            text += '0';
        return text + std::to_string(betrag);
    }
    if (letzte > 0) {
        // As long as the shortest digits with zeros, and nearer: the integer x itself. Beyond 2^53 the two
        // differ (2^63 is 9223372036854775808, not 9223372036854776000).
        const DoubleZerlegung b = ZerlegeDouble(x);
        Zahl ganz(b.e >= 0 ? b.m : b.m >> -b.e); // x is an integer here: the bits shifted out are 0
        ganz.LinksSchieben(b.e);
        std::string ziffern;
        while (!ganz.IstNull()) {
            std::uint32_t block = ganz.DurchKlein(1'000'000'000);
            for (int i = 0; i < 9 && (block != 0 || !ganz.IstNull()); ++i, block /= 10)
                ziffern.insert(ziffern.begin(), static_cast<char>('0' + block % 10));
        }
        text += ziffern;
    } else if (letzte == 0) {
        text += z.ziffern;
    } else if (erste >= 0) {
        text.append(z.ziffern, 0, static_cast<std::size_t>(erste) + 1);
        text += '.';
        text.append(z.ziffern, static_cast<std::size_t>(erste) + 1);
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-erste - 1), '0');
        text += z.ziffern;
    }
    return text;
}

} // namespace solar::dezimal
