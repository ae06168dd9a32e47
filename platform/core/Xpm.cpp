// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xpm.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The quoted strings of the array, in order; comments skipped.
std::optional<std::vector<std::string>> Zeichenketten(std::string_view text) {
    std::vector<std::string> aus;
    // Text before the first brace is the C declaration and plays no part; without a brace there is
    // no array to read.
    std::size_t i = text.find('{');
    if (i == std::string_view::npos)
        return std::nullopt;
    while (++i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t ende = text.find("*/", i + 2);
            if (ende == std::string_view::npos)
                return std::nullopt;
            // Leaves i on the closing slash, because the loop's own ++i then steps past it.
            i = ende + 1;
        } else if (c == '"') {
            std::string s;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                s += text[i];
            }
            if (i >= text.size())
                return std::nullopt;
            aus.push_back(std::move(s));
        } else if (c == '}') {
            return aus;
        }
    }
    // No closing brace: a text cut short is refused as a whole, not returned with the strings
    // found so far.
    return std::nullopt;
}

std::vector<std::string> Woerter(const std::string& s) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        const std::size_t anfang = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        if (i > anfang)
            w.push_back(s.substr(anfang, i - anfang));
    }
    return w;
}

// At most six digits, so the largest value, 999999, cannot overflow the int. Signs are refused
// like other non-digits, so a negative number gives nullopt too.
std::optional<int> Zahl(const std::string& s) {
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<unsigned> Hexziffer(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// 0xAARRGGBB; a channel of more than two digits keeps its top byte, of one digit is repeated.
std::optional<std::uint32_t> Farbe(const std::string& s) {
    if (s == "None" || s == "none")
        return 0u;
    if (s.size() < 4 || s[0] != '#' || (s.size() - 1) % 3 != 0 || s.size() - 1 > 12)
        return std::nullopt;
    const std::size_t stellen = (s.size() - 1) / 3;
    std::uint32_t argb = 0xFF000000u;
    for (std::size_t k = 0; k < 3; ++k) {
        unsigned wert = 0;
        for (std::size_t j = 0; j < stellen; ++j) {
            const auto d = Hexziffer(s[1 + k * stellen + j]);
            if (!d)
                return std::nullopt;
            wert = wert * 16 + *d;
        }
        // For "#F80" the digits 15, 8 and 0 become 255, 136 and 0, so the result is 0xFFFF8800.
        // With four digits, 0xABCD is shifted right by 8 and leaves 0xAB.
        const unsigned byte = stellen == 1 ? wert * 17 : wert >> (4 * (stellen - 2));
        argb |= static_cast<std::uint32_t>(byte) << (16 - 8 * k);
    }
    return argb;
}

// A pixel's characters (at most four) as one number.
std::uint32_t Schluessel(const std::string& z, std::size_t anfang, std::size_t cpp) {
    std::uint32_t k = 0;
    // The cast to unsigned char keeps a character above 127 from spreading its sign over the
    // higher bytes. "ab" gives 0x6162. The caller has to make sure that z reaches to anfang + cpp.
    for (std::size_t i = 0; i < cpp; ++i)
        k = (k << 8) | static_cast<unsigned char>(z[anfang + i]);
    return k;
}

} // namespace

TBild LiesXpm(std::string_view text) {
    const auto zeilen = Zeichenketten(text);
    if (!zeilen || zeilen->empty())
        return {};
    const std::vector<std::string> kopf = Woerter((*zeilen)[0]);
    if (kopf.size() < 4)
        return {};
    const auto breite = Zahl(kopf[0]), hoehe = Zahl(kopf[1]), farben = Zahl(kopf[2]), zeichen = Zahl(kopf[3]);
    // The count of strings covers the header, the colours and the rows, which keeps the indexing
    // in both loops below in range. Strings after the last row are ignored.
    if (!breite || !hoehe || !farben || !zeichen || *breite <= 0 || *hoehe <= 0 || *zeichen <= 0 ||
        *zeichen > 4 ||
        zeilen->size() < 1 + static_cast<std::size_t>(*farben) + static_cast<std::size_t>(*hoehe))
        return {};
    const auto cpp = static_cast<std::size_t>(*zeichen);

    std::map<std::uint32_t, std::uint32_t> tafel;
    bool durchsichtig = false;
    for (int i = 0; i < *farben; ++i) {
        const std::string& z = (*zeilen)[1 + static_cast<std::size_t>(i)];
        if (z.size() < cpp)
            return {};
        // The key is cut off by its length before the split at blanks, since a blank can itself be
        // a key character.
        const std::vector<std::string> rest = Woerter(z.substr(cpp));
        // The colour for colour screens; grey or mono ones only where it is missing.
        std::optional<std::uint32_t> farbe;
        for (const char* schluessel : {"c", "g", "g4", "m"}) {
            // Key and value alternate, hence steps of two. A value that Farbe cannot read leaves
            // farbe empty, and the next kind of screen is tried.
            for (std::size_t k = 0; k + 1 < rest.size() && !farbe; k += 2)
                if (rest[k] == schluessel)
                    farbe = Farbe(rest[k + 1]);
            if (farbe)
                break;
        }
        if (!farbe)
            return {};
        durchsichtig = durchsichtig || (*farbe >> 24) == 0;
        // A key defined twice keeps its later colour.
        tafel[Schluessel(z, 0, cpp)] = *farbe;
    }

    TBild bild(*breite, *hoehe, durchsichtig ? TPixelformat::Argb32 : TPixelformat::Rgb32);
    // Runs of one colour are the rule: the last colour found is tried first.
    auto letzte = tafel.end();
    for (int y = 0; y < *hoehe; ++y) {
        const std::string& z = (*zeilen)[1 + static_cast<std::size_t>(*farben) + static_cast<std::size_t>(y)];
        if (z.size() < cpp * static_cast<std::size_t>(*breite))
            return {};
        for (int x = 0; x < *breite; ++x) {
            const std::uint32_t k = Schluessel(z, static_cast<std::size_t>(x) * cpp, cpp);
            // The test for end() comes first, because end() must not be dereferenced.
            if (letzte == tafel.end() || letzte->first != k)
                letzte = tafel.find(k);
            if (letzte == tafel.end())
                return {};
            bild.SetPixel(x, y, letzte->second);
        }
    }
    return bild;
}
