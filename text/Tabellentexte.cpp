// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabellentexte.h"

#include "Dezimal.h"
#include "Utf8.h"

#include <algorithm>

namespace text {

namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// A sign, digits with at most one decimal mark ("," or ".") and an optional exponent: what spreadsheets
// take as a number, whichever decimal mark they use.
bool IstZahl(std::string_view text) {
    std::size_t i = 0;
    const auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < text.size() && IstZiffer(text[i]))
            ++i;
        return i - anfang;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantisse = ziffern();
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        ++i;
        mantisse += ziffern();
    }
    if (mantisse == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (ziffern() == 0)
            return false;
    }
    return i == text.size();
}

// What a spreadsheet would run as a formula: "=", "@", a tab or a CR first (some programs drop the last
// two and look at what follows), or "+" or "-" first unless the whole text is a number: "-2,5" is one,
// "-2+3" a formula.
bool WaereFormel(std::string_view text) {
    if (text.empty())
        return false;
    switch (text[0]) {
    case '=':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '+':
    case '-':
        return !IstZahl(text);
    default:
        return false;
    }
}

// What a terminal or an editor acts on instead of showing it: C0 and C1 controls, DEL, and the marks
// and overrides that turn the order of what follows (an overridden "txt.exe" reads "exe.txt").
bool IstSteuerzeichen(char32_t z) {
    return z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x061C || z == 0x200E || z == 0x200F ||
           (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069);
}

} // namespace

std::string KuerzesteZahl(double x, std::string_view trenner) {
    std::string text = numerik::dezimal::KuerzesterText(x);
    if (const std::size_t punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, trenner);
    return text;
}

std::size_t Spaltenbreite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CsvFeld(std::string_view roh) {
    std::string text = Lesbar(roh);
    if (WaereFormel(roh))
        text.insert(0, 1, '\'');
    if (text.find_first_of(";\"") == std::string::npos)
        return text;
    std::string aus = "\"";
    for (char c : text) {
        if (c == '"')
            aus += '"';
        aus += c;
    }
    return aus + '"';
}

std::string Lesbar(std::string_view text) {
    const std::string gueltig = GueltigesUtf8(text);
    std::string aus;
    aus.reserve(gueltig.size());
    for (std::size_t i = 0; i < gueltig.size();) {
        const std::size_t n = Utf8Folge(gueltig, i);
        const std::string_view folge = std::string_view(gueltig).substr(i, n);
        i += n;
        const char32_t z = Utf8Wert(folge);
        if (!IstSteuerzeichen(z)) {
            if (z == '\\')
                aus += '\\';
            aus.append(folge);
            continue;
        }
        constexpr std::string_view hex = "0123456789abcdef";
        const int stellen = z <= 0xFF ? 2 : 4;
        aus += z <= 0xFF ? "\\x" : "\\u";
        for (int s = stellen - 1; s >= 0; --s)
            aus += hex[(z >> (4 * s)) & 0xF];
    }
    return aus;
}

} // namespace text
