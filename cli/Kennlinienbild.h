// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet figure: a level's characteristic on the window's coordinate system, drawn at a whole-number
// scale with lines as wide as the scale, with the operating points of the order's loads marked.

#include "Rechner.h"
#include "TBild.h"

namespace solar {

// The figure at auftrag.massstab times the size of the window's diagram panel: the axes, grid and labels
// of the window's diagram; the characteristic of level auftrag.stufe as a curve; a mark at the operating
// point of each position of auftrag.schieber and each load of auftrag.lasten; with auftrag.lastgeraden,
// each point's load line. Needs an installed backend for the glyphs of the labels.
TBild KennlinienBild(const Bildauftrag& auftrag);

} // namespace solar
