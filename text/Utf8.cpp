// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include <algorithm>

namespace text {

// Walks UTF-8 text one sequence at a time. Utf8Folge measures the sequence at i, which must lie
// inside s, and gives 0 where none is well-formed; the check, the repair and the prefix cut step
// through the text by that length. Utf8Wert then turns one measured sequence into its code point.
std::size_t Utf8Folge(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t laenge = 0;
    // The second byte's range rules out overlong forms (E0, F0), surrogates (ED) and values beyond
    // U+10FFFF (F4); every later byte is a plain continuation byte.
    unsigned char min2 = 0x80;
    unsigned char max2 = 0xBF;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        min2 = c == 0xE0 ? 0xA0 : 0x80;
        max2 = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        min2 = c == 0xF0 ? 0x90 : 0x80;
        max2 = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, C0 and C1 (overlong forms only) and F5 upwards cannot start a
        // sequence.
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text gives 0 without a
    // read past it.
    if (i + laenge > s.size() || b(i + 1) < min2 || b(i + 1) > max2)
        return 0;
    for (std::size_t k = 2; k < laenge; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF)
            return 0;
    return laenge;
}

bool IstUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Folge(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string GueltigesUtf8(std::string_view s) {
    std::string aus;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Folge(s, i);
        if (n == 0) {
            aus += "\xEF\xBF\xBD";
            // Skipping a single byte keeps what follows a broken lead byte: C3 41 becomes U+FFFD
            // and "A".
            ++i;
        } else {
            aus.append(s.substr(i, n));
            i += n;
        }
    }
    return aus;
}

// Checks nothing: folge must be one whole sequence with a nonzero length from Utf8Folge.
char32_t Utf8Wert(std::string_view folge) {
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(folge[k])); };
    switch (folge.size()) {
    case 1:
        return b(0);
    case 2:
        return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        // E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default:
        return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

std::string_view Utf8Anfang(std::string_view s, std::size_t zeichen) {
    std::size_t i = 0;
    for (; i < s.size() && zeichen > 0; --zeichen)
        i += std::max<std::size_t>(Utf8Folge(s, i), 1);
    return s.substr(0, i);
}

} // namespace text
