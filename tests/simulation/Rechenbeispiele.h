// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worked searches: what the stepped search counts and finds for a few loads. The stepped search's test
// checks the values, the fast search's test that it counts the same.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace solar::probe {

struct Rechenbeispiel {
    bool strom; // the current search, else the voltage search
    int stufe;  // 0..5 for "1".."6"
    double R;
    int durchlaeufe;
    std::uint64_t auswertungen;
    std::int32_t index;
    std::string akzeptiert; // decimals as worked out, compared at the digits written
    std::string geliefert;
};

inline void PrintTo(const Rechenbeispiel& b, std::ostream* os) {
    *os << (b.strom ? "current" : "voltage") << ", level " << b.stufe + 1 << ", R " << b.R;
}

// The first pass (index counted from candidate 0) or a later one (counted from its first step h).
inline const std::vector<Rechenbeispiel> Rechenbeispiele = {
    {true, 0, 1, 1, 56588, 56587, "0.735631", "0.735644"},
    {true, 2, 1, 1, 72009, 72008, "0.648072", "0.648081"},
    {true, 0, 330, 2, 101794, 1793, "0.0023309", "0.0023322"},
    {true, 0, 819.99, 2, 100723, 722, "0.0009386", "0.0009399"},
    {false, 0, 0.3, 1, 5062, 5061, "0.389697", "0.389774"},
    {false, 0, 0.001, 3, 111689, 1688, "0.00129976", "0.00130053"},
};

} // namespace solar::probe
