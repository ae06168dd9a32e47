// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loads of the track bar's 30 positions: position p is index p - 1.

#include <array>

namespace solar {

// 0 is the short circuit and 820 stands for the open circuit; 2 to 17 are the E24 values 0.22 to 0.91.
inline constexpr std::array<double, 30> RLastTabelle{
    0,    0.22, 0.24, 0.27, 0.3, 0.33, 0.36, 0.39, 0.43, 0.47, 0.51, 0.56, 0.62, 0.68, 0.75,
    0.82, 0.91, 1,    1.5,  3.3, 6.8,  7.5,  10,   12,   15,   30,   47,   100,  330,  820,
};

} // namespace solar
