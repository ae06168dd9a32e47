// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's rows: an operating point each, written as a CSV row at once or gathered into its
// level's aligned table.

#include "Arbeitspunkt.h"
#include "Feldtexte.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace solar {

// One output row.
struct Zeile {
    int stufe = 0;                     // index of the illumination level
    int position = 0;                  // track bar position; 0 for a typed load
    std::string getippt;               // the typed text
    std::optional<Arbeitspunkt> punkt; // absent for an unreadable text
    text::Feldtexte texte;
    bool mpp = false;
};

inline constexpr const char* CsvKopf =
    "level;position;regime;R;U;I;P;R_text;U_text;I_text;P_text;mpp;fallback;input\n";

void SchreibeCsvZeile(std::ostream& aus, const Zeile& z, std::string_view trenner);

// One level's table. The columns are as wide as their widest cell, so nothing can be written before the
// level's last row; the rows wait as bare cells in blocks, a few dozen bytes each, not as row objects.
class Tabelle {
public:
    void Neu(const Zeile& z);
    void Schreibe(std::ostream& aus, int stufe, std::string_view trenner) const;

private:
    static constexpr std::size_t Spalten = 8;
    static constexpr std::size_t Blockgroesse = std::size_t{1} << 20;

    static std::string_view Kopf(std::size_t spalte);
    static void SchreibeZeile(std::ostream& aus, const std::array<std::string_view, Spalten>& zellen,
                              const std::array<std::size_t, Spalten>& breiten, std::size_t spalten);

    std::vector<std::string> bloecke_;
    std::array<std::size_t, Spalten> breiten_{};
    bool rueckfall_ = false;
};

} // namespace solar
