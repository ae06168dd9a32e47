// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's figures: the window's code on Qt's offscreen platform, no display needed.

#include "Rechner.h"

#include <string>

namespace solar {

// Draws the figure and writes its files, the PNG, SVG and PDF the order names, each whole or not at all;
// a file "-" goes to auftrag.aus. Starts Qt on its offscreen platform unless an application object
// already exists. Returns an error message, empty on success.
std::string MaleBild(const Bildauftrag& auftrag);

} // namespace solar
