// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram panel of the main window after the actions of a figure, made by the window's own code.

#include "Rechner.h"
#include "TBild.h"

#include <functional>
#include <string>

namespace solar {

// Makes the main window, shows it, plays the actions on it as the user would (the level, then the
// track bar moved to `schieber.first` and from there one position at a time, then each typed load
// double-clicked in the R field) and returns the diagram panel's image. The typed loads are handed to the
// window in its own decimal separator. warte serves the toolkit's pending events; it runs after every
// action, as the event loop does. Needs an installed backend for the glyphs of the panel's labels.
TBild FensterBild(const Bildauftrag& auftrag, const std::function<void()>& warte);

// The window's pixels on screen make 96 to the inch.
inline constexpr int BildschirmDpi = 96;

// The image as a PNG file, every pixel enlarged to vergroesserung x vergroesserung pixels, marked with
// the resolution it prints at.
std::string PngDatei(const TBild& bild, int vergroesserung, int dpi);

} // namespace solar
