// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion calculator: operating points of the track bar or of a typed load, as text or CSV.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace solar {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFehler = 2;

// Runs the calculator on the arguments (without the program name). standardTrenner is the decimal
// separator used unless --decimal-separator gives another. Returns the exit status.
int FuehreRechnerAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                     std::string_view standardTrenner);

} // namespace solar
