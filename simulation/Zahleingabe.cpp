#include "Zahleingabe.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace solar {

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
    std::string normal = "0." + ziffern + "e" + std::to_string(stellen);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
    if (ende != normal.data() + normal.size())
        return std::nullopt;
    if (fehler == std::errc::result_out_of_range) {
        if (stellen > 0)
            return std::nullopt;
        return null;
    }
    if (fehler != std::errc() || std::isinf(wert))
        return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace solar
