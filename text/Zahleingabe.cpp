// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahleingabe.h"

#include "Dezimal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace text {

namespace {

bool IstLeer(char c) {
    return c == ' ' || c == '\t';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// More digits than a double can ever need to round correctly; beyond them one sticky digit suffices.
constexpr std::size_t MaxZiffern = 800;

// Beyond these decimal exponents of the leading digit a double is certainly infinite or zero.
constexpr std::int64_t ExponentUeberlauf = 310;
constexpr std::int64_t ExponentUnterlauf = -330;
constexpr std::int64_t ExponentKappe = 1'000'000'000'000;

// Powers of ten a double holds exactly.
constexpr double ExakteZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// NaechsterDouble beyond the fast path: value = zaehler / nenner exactly, divided once with the scale
// taken from the bit lengths (much as Clinger's AlgorithmM, without its search for the scale). Not
// inlined, so that the short texts do not pay for this frame.
[[gnu::noinline]] std::optional<double> NaechsterDoubleExakt(std::string_view ziffern, std::int64_t e10) {
    numerik::Ganz zaehler;
    for (std::size_t i = 0; i < ziffern.size(); i += 9) {
        const std::size_t n = std::min<std::size_t>(9, ziffern.size() - i);
        std::uint32_t block = 0;
        for (std::size_t j = i; j < i + n; ++j)
            block = block * 10 + static_cast<std::uint32_t>(ziffern[j] - '0');
        std::uint32_t faktor = 1;
        for (std::size_t j = 0; j < n; ++j)
            faktor *= 10;
        zaehler.MalPlus(faktor, block);
    }
    numerik::Ganz nenner(1);
    if (e10 >= 0)
        zaehler.MalZehnHoch(static_cast<int>(e10));
    else
        nenner.MalZehnHoch(static_cast<int>(-e10));

    // 2^(L-1) < value < 2^(L+1); scaled by 2^-k the quotient has 55 or 56 bits, so at least two lie
    // below the 53 kept. Near the subnormals k stays at -1076, two bits below the smallest one.
    const int L = static_cast<int>(zaehler.Bitlaenge() - nenner.Bitlaenge());
    const int k = std::max(L - 55, -1076);
    if (k >= 0)
        nenner.LinksSchieben(k);
    else
        zaehler.LinksSchieben(-k);
    const std::uint64_t q = numerik::dezimal::Teile(zaehler, nenner);
    const bool restNichtNull = !zaehler.IstNull();

    const int s = std::max(static_cast<int>(std::bit_width(q)) - 53, -1074 - k);
    std::uint64_t m = q >> s;
    const bool rundeBit = ((q >> (s - 1)) & 1u) != 0;
    const bool klebeBit = (q & ((std::uint64_t{1} << (s - 1)) - 1)) != 0 || restNichtNull;
    int e = k + s;
    if (numerik::RundetAuf(m, rundeBit, klebeBit)) {
        ++m;
        if (m == std::uint64_t{1} << 53) {
            m >>= 1;
            ++e;
        }
    }
    if (e >= 972)
        return std::nullopt;
    // m < 2^52 only at e = -1074, where the exponent field is 0; m = 2^52 there carries into it.
    return numerik::dezimal::AusBits((static_cast<std::uint64_t>(e + 1074) << 52) + m);
}

// The double nearest to ziffern * 10^e10 (ties to even), or nothing if that is beyond the largest
// double. ziffern are at most 801 significant digits without leading zeros, and the value lies
// between 10^-331 and 10^310.
std::optional<double> NaechsterDouble(std::string_view ziffern, std::int64_t e10) {
    while (ziffern.size() > 1 && ziffern.back() == '0') {
        ziffern.remove_suffix(1);
        ++e10;
    }
    // Both factors exact and one correctly rounded operation: the common short texts end here (Clinger's
    // fast path, Clinger 1990).
    if (ziffern.size() <= 15 && e10 >= -22 && e10 <= 22) {
        std::uint64_t d = 0;
        for (char c : ziffern)
            d = d * 10 + static_cast<std::uint64_t>(c - '0');
        const double m = static_cast<double>(d);
        return e10 < 0 ? m / ExakteZehner[-e10] : m * ExakteZehner[e10];
    }
    return NaechsterDoubleExakt(ziffern, e10);
}

} // namespace

std::optional<double> LeseZahl(std::string_view text, std::string_view dezimaltrenner) {
    while (!text.empty() && IstLeer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IstLeer(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }

    // Mantissa: the significant digits without leading zeros, and how many of them stand before the
    // separator (negative when zeros follow the separator before the first significant digit).
    std::string ziffern;
    bool verworfenNichtNull = false;
    std::int64_t vorKomma = 0;
    bool trennerGesehen = false;
    bool zifferGesehen = false;
    while (i < text.size()) {
        const char c = text[i];
        if (IstZiffer(c)) {
            zifferGesehen = true;
            if (ziffern.empty() && c == '0') {
                if (trennerGesehen)
                    --vorKomma;
            } else {
                if (ziffern.size() < MaxZiffern)
                    ziffern += c;
                else if (c != '0')
                    verworfenNichtNull = true;
                if (!trennerGesehen)
                    ++vorKomma;
            }
            ++i;
        } else if (!trennerGesehen && !dezimaltrenner.empty() && text.substr(i).starts_with(dezimaltrenner)) {
            trennerGesehen = true;
            i += dezimaltrenner.size();
        } else {
            break;
        }
    }
    if (!zifferGesehen)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegativ = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegativ = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !IstZiffer(text[i]))
            return std::nullopt;
        for (; i < text.size() && IstZiffer(text[i]); ++i)
            if (exponent < ExponentKappe)
                exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegativ)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    const double null = negativ ? -0.0 : 0.0;
    if (ziffern.empty())
        return null;
    // The value is 0.ziffern * 10^stellen; vorKomma is bounded by the text's length, exponent by its cap.
    const std::int64_t stellen = vorKomma + exponent;
    if (stellen > ExponentUeberlauf)
        return std::nullopt;
    if (stellen < ExponentUnterlauf)
        return null;

    if (verworfenNichtNull)
        ziffern += '1';
    const std::optional<double> wert =
        NaechsterDouble(ziffern, stellen - static_cast<std::int64_t>(ziffern.size()));
    if (!wert)
        return std::nullopt;
    if (*wert == 0)
        return null;
    return negativ ? -*wert : *wert;
}

} // namespace text
