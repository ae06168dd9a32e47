// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechner.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The user's decimal separator, as the window would use it.
    std::string trenner = ".";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* lc = std::localeconv();
        if (lc != nullptr && lc->decimal_point != nullptr && *lc->decimal_point != '\0')
            trenner = lc->decimal_point;
    }
    // Everything from here on formats by hand; keep the C library out of the user's locale again.
    std::setlocale(LC_NUMERIC, "C");

    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = solar::FuehreRechnerAus(argumente, std::cout, std::cerr, trenner);
    std::cout.flush();
    return std::cout ? status : 2;
}
