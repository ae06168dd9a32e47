// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculator tests share about its output.

#include <sstream>
#include <string>
#include <vector>

namespace ausgabe {

inline constexpr const char* CsvKopf =
    "level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp;fallback;input";

// The output's lines, without their ends.
inline std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream s(text);
    for (std::string z; std::getline(s, z);)
        zeilen.push_back(z);
    return zeilen;
}

} // namespace ausgabe
