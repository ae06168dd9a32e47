// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the program's pictures, which are XPM files (C source with one string per line), into the
// core's pixel image, so a backend that cannot read XPM itself shows the same pixels as one that can.

#include "TBild.h"

#include <string_view>

// Colours are "#RGB", "#RRGGBB" or "#RRRRGGGGBBBB" and "None". An image with a transparent colour is
// ARGB32, with transparent pixels 0x00000000; otherwise RGB32. Null for a text that is not such a
// picture.
TBild LiesXpm(std::string_view text);
