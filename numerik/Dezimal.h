// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact conversions between doubles and decimal digits, on integers of a few thousand bits: the same
// digits on every processor and with every C library.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Ganz.h"
#include "Gleitkomma.h"

namespace numerik::dezimal {

// The largest values built: 801 digits times 2^1076, or 10^1131 shifted by 56 bits (under 3 820 bits
// either way), so no conversion ever allocates.
static_assert(Ganz::InlineGlieder * 64 >= 3820 + 64);

// floor(a / b) for a quotient below 2^63; a is left holding the remainder. b must not be zero.
inline std::uint64_t Teile(Ganz& a, const Ganz& b) {
    if (a.Bitlaenge() - b.Bitlaenge() > 62)
        std::abort();
    return TeileMitRest(a, b).Glied(0);
}

// How the remainder r of a division by b compares with b / 2: -1 below, 0 exactly half, 1 above.
inline int VergleicheMitHalbem(Ganz r, const Ganz& b) {
    r.LinksSchieben(1);
    return VergleicheBetrag(r, b);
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
        Ganz rest(b.m);
        Ganz nenner(1);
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
    Ganz r(b.m), s(1), plus(1), minus(1);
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
        Ganz hoch = r;
        hoch.PlusBetrag(plus);
        const int v = VergleicheBetrag(hoch, s);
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
        const int unten = VergleicheBetrag(r, minus);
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
        Ganz ganz(b.e >= 0 ? b.m : b.m >> -b.e); // x is an integer here: the bits shifted out are 0
        ganz.LinksSchieben(b.e);
        std::string ziffern;
        while (!ganz.IstNull()) {
            std::uint64_t block = ganz.DurchKlein(1'000'000'000);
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

} // namespace numerik::dezimal
