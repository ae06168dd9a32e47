// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculator tests share about its output.

#include <cstddef>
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

// The typed texts of the CSV rows, their last column: after the 13th ";", since no field before it
// holds one.
inline std::vector<std::string> Eingabefelder(const std::string& csv) {
    std::vector<std::string> felder;
    const std::vector<std::string> zeilen = Zeilen(csv);
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        std::size_t stelle = 0;
        for (int i = 0; i < 13 && stelle != std::string::npos; ++i)
            stelle = zeilen[z].find(';', stelle) + 1;
        felder.push_back(stelle == 0 ? "(fewer than 14 fields)" : zeilen[z].substr(stelle));
    }
    return felder;
}

} // namespace ausgabe
