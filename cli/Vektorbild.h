// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet figure for print: the same drawing as the PNG's on Qt's SVG and PDF painters, its lines
// vectors and its texts text, at the window's size on a 96 dpi screen.

#include "Rechner.h"

#include <string>

namespace solar {

// The figure's files; need the toolkit's application.
std::string SvgDatei(const Bildauftrag& auftrag);
std::string PdfDatei(const Bildauftrag& auftrag);

} // namespace solar
