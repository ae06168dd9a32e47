// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahlanzeige.h"

#include <cmath>

#include "Dezimal.h"
#include "Runden.h"

namespace text {

std::string AllgemeinesFormat(double x, std::string_view dezimaltrenner) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // 15 significant digits, rounded from the exact binary value by hand rather than by printf, whose
    // rounding is the C library's; the exponent is the one after rounding, so 999999999999999.9 gives 1E15.
    const numerik::dezimal::Gerundet g = numerik::dezimal::RundeAufStellen(std::fabs(x), 15);
    std::string ziffern = std::to_string(g.ziffern);
    const int exponent = g.exponent;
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
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += ziffern;
        return text;
    }
    const std::size_t ganzstellen = static_cast<std::size_t>(exponent) + 1;
    if (ziffern.size() <= ganzstellen) {
        text += ziffern;
        text.append(ganzstellen - ziffern.size(), '0');
        return text;
    }
    text.append(ziffern, 0, ganzstellen);
    text += dezimaltrenner;
    text.append(ziffern, ganzstellen);
    return text;
}

std::string ZahlText(double x, int k, std::string_view dezimaltrenner) {
    return AllgemeinesFormat(numerik::Runde(x, k), dezimaltrenner);
}

} // namespace text
