// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours of the window's layout and drawing, as 0xRRGGBB.

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clOlive = 0x808000;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clCream = 0xFFFBF0;
// The usual face colour of panels and buttons.
inline constexpr TColor clBtnFace = 0xF0F0F0;
