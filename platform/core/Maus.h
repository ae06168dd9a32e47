// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mouse buttons and the keys held with a mouse event.

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
