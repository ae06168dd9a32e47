/*
 * Turns a double into display text: ZahlText rounds to k decimals with Runde, then
 * AllgemeinesFormat writes at most 15 significant digits, plainly or with an exponent. The caller
 * supplies the decimal separator, and no state is kept between calls.
 */
#include "Zahlanzeige.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace solar {

// Ties are judged after scaling: 0.125 with k = 2 becomes 12.5, then 12, and returns 0.12.
double Runde(double x, int k) {
    const long double faktor = std::pow(10.0L, static_cast<long double>(k));
    // nearbyint honours the default rounding mode, which is to nearest with ties to even.
    const long double ganz = std::nearbyint(static_cast<long double>(x) * faktor);
    return static_cast<double>(ganz / faktor);
}

std::string AllgemeinesFormat(double x, std::string_view dezimaltrenner) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    // Negative zero lands here too, so -0.001 rounded to two decimals shows no minus sign.
    if (x == 0)
        return "0";

    // 15 significant digits, rounded from the exact binary value; the exponent is the one after rounding,
    // so 999999999999999.9 becomes 1E15.
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(x));
    std::string ziffern;
    const char* p = puffer;
    // Keeping digits only drops the decimal point, whichever character the C locale uses; p stops
    // on the 'e', just before the exponent.
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ziffern += *p;
    const int exponent = std::atoi(p + 1);
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();

    std::string text = x < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        text += ziffern[0];
        if (ziffern.size() > 1) {
            text += dezimaltrenner;
            text.append(ziffern, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
        return text;
    }
    if (exponent < 0) {
        text += '0';
        text += dezimaltrenner;
        // Exponent -3 with digits 12 adds two zeros after the separator: 0.0012.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += ziffern;
        return text;
    }
    const std::size_t ganzstellen = static_cast<std::size_t>(exponent) + 1;
    if (ziffern.size() <= ganzstellen) {
        text += ziffern;
        // Restores zeros stripped above: 1200 has digits 12 and four integer places.
        text.append(ganzstellen - ziffern.size(), '0');
        return text;
    }
    text.append(ziffern, 0, ganzstellen);
    text += dezimaltrenner;
    text.append(ziffern, ganzstellen);
    return text;
}

std::string ZahlText(double x, int k, std::string_view dezimaltrenner) {
    return AllgemeinesFormat(Runde(x, k), dezimaltrenner);
}

} // namespace solar
