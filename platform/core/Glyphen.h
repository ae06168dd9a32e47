// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glyphs of the standard button kinds, drawn here so that every backend shows the same ones:
// close an open door, retry two circling arrows, help a question mark. Every pixel is either fully
// opaque or fully transparent, so the glyphs stay crisp at both sizes.

#include "Backend.h"
#include "TBild.h"

// ARGB32, 16 × 16 pixels at scale 1 and 32 × 32 at scale 2; a null image for bkCustom and for
// scales other than 1 and 2.
TBild Glyph(TBitBtnKind kind, int scale);
