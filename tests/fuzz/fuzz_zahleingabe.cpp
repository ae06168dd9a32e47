// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: reading a typed load, and the number display.
//
// The first byte chooses the decimal separator, the rest is the typed text. Whatever LeseZahl makes of
// it must agree, in acceptance and bit for bit in value, with a plain reference reading; an accepted
// value is finite. Accepted values, and the input's bytes taken as doubles, then go through the display:
// its texts must read back as the numbers they stand for.

#include "Extended.h"
#include "Runden.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <locale.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A comma, a point, and the Arabic decimal separator (two bytes in UTF-8).
constexpr std::string_view Trenner[] = {",", ".", "\xD9\xAB"};

[[noreturn]] void Befund(const char* was, std::string_view text, double x) {
    std::fprintf(stderr, "\n%s\n  text (%zu bytes): \"", was, text.size());
    for (unsigned char c : text)
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    std::fprintf(stderr, "\"\n  value: %a (%.17g)\n", x, x);
    std::abort();
}

bool IstBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The grammar checked by hand, the number converted by strtod in the "C" locale.
std::optional<double> Referenz(std::string_view text, std::string_view trenner) {
    while (!text.empty() && IstBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IstBlank(text.back()))
        text.remove_suffix(1);

    std::string c; // the same number in C syntax
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        c += text[i++];
    int ziffern = 0;
    bool trennerGesehen = false;
    for (;;) {
        if (i < text.size() && IstZiffer(text[i])) {
            c += text[i++];
            ++ziffern;
        } else if (!trennerGesehen && text.substr(i, trenner.size()) == trenner) {
            c += '.';
            i += trenner.size();
            trennerGesehen = true;
        } else {
            break;
        }
    }
    if (ziffern == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            c += text[i++];
        if (i == text.size() || !IstZiffer(text[i]))
            return std::nullopt;
        while (i < text.size() && IstZiffer(text[i]))
            c += text[i++];
    }
    if (i != text.size())
        return std::nullopt;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* ende = nullptr;
    const double x = strtod_l(c.c_str(), &ende, cLocale);
    if (ende != c.c_str() + c.size())
        Befund("reference reading stopped early", c, x);
    if (std::isinf(x))
        return std::nullopt;
    return x;
}

// A shown value with k decimals reads back as itself while it has at most 15 digits.
void PruefeGerundet(double x, int k, std::string_view trenner) {
    const double gerundet = numerik::Runde(x, k);
    const std::string text = text::ZahlText(x, k, trenner);
    if (std::isnan(x) != std::isnan(gerundet))
        Befund("Runde changed NaN-ness", text, x);
    const double grenze = k == 2 ? 1e13 : 1e12;
    if (!(std::fabs(gerundet) < grenze))
        return;
    const std::optional<double> zurueck = text::LeseZahl(text, trenner);
    if (!zurueck)
        Befund("shown value does not read back", text, x);
    // The display writes -0 as "0", so zeros compare by value.
    if (*zurueck != gerundet)
        Befund("shown value reads back as another number", text, x);
    if (std::fabs(gerundet - x) > 0.5 * std::pow(10.0, -k) * (1 + 1e-12) + std::fabs(x) * 1e-15)
        Befund("rounded value too far from the value", text, x);
}

// Fifteen significant digits: the text reads back to within half a unit of its last digit, and
// writing the read-back value again gives the same text.
void PruefeFormat(double x, std::string_view trenner) {
    const std::string text = text::AllgemeinesFormat(x, trenner);
    if (std::isnan(x)) {
        if (text != "NAN")
            Befund("NaN not shown as NAN", text, x);
        return;
    }
    if (std::isinf(x)) {
        if (text != (x < 0 ? "-INF" : "INF"))
            Befund("infinity not shown as INF", text, x);
        return;
    }
    if (x == 0) {
        if (text != "0")
            Befund("zero not shown as 0", text, x);
        return;
    }
    // Significant digits: from the first one that is not 0 up to the exponent.
    std::size_t stellen = 0;
    bool signifikant = false;
    for (char c : text.substr(0, text.find('E'))) {
        signifikant = signifikant || (c >= '1' && c <= '9');
        stellen += signifikant && IstZiffer(c) ? 1 : 0;
    }
    if (stellen == 0 || stellen > 15)
        Befund("not 1 to 15 significant digits", text, x);

    const std::optional<double> zurueck = text::LeseZahl(text, trenner);
    if (!zurueck) {
        // Only the last few doubles below the largest round up to a 15-digit number beyond the range.
        if (std::fabs(x) < 1.797693134862e308)
            Befund("formatted number does not read back", text, x);
        return;
    }
    const numerik::Extended abstand = numerik::Abs(numerik::Extended(*zurueck) - numerik::Extended(x));
    // Half a unit of the 15th digit, and the reading's own rounding to double.
    const numerik::Extended erlaubt =
        (numerik::Extended(5.0e-15) + std::numeric_limits<double>::epsilon()) * std::fabs(x) +
        std::numeric_limits<double>::denorm_min();
    if (abstand > erlaubt)
        Befund("formatted number reads back too far off", text, x);
    if (text::AllgemeinesFormat(*zurueck, trenner) != text)
        Befund("formatting the read-back value gives another text", text, x);
}

void PruefeAnzeige(double x, std::string_view trenner) {
    PruefeFormat(x, trenner);
    PruefeGerundet(x, 2, trenner);
    PruefeGerundet(x, 3, trenner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0)
        return 0;
    const std::string_view trenner = Trenner[daten[0] % std::size(Trenner)];
    const std::string_view text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);

    const std::optional<double> gelesen = text::LeseZahl(text, trenner);
    const std::optional<double> erwartet = Referenz(text, trenner);
    if (gelesen.has_value() != erwartet.has_value())
        Befund(gelesen ? "accepted, the reference refuses" : "refused, the reference accepts", text,
               gelesen.value_or(erwartet.value_or(0)));
    if (gelesen) {
        if (!std::isfinite(*gelesen))
            Befund("accepted a value that is not finite", text, *gelesen);
        if (std::bit_cast<std::uint64_t>(*gelesen) != std::bit_cast<std::uint64_t>(*erwartet))
            Befund("value differs from the reference", text, *gelesen);
        PruefeAnzeige(*gelesen, trenner);
    }

    // The bytes themselves as doubles reach every corner: subnormals, NaNs, infinities, the extremes.
    for (std::size_t i = 0; i + sizeof(double) <= groesse && i < 4 * sizeof(double); i += sizeof(double)) {
        double x;
        std::memcpy(&x, daten + i, sizeof x);
        PruefeAnzeige(x, trenner);
    }
    return 0;
}
