// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a window from its description (Layout.h): the first section sets up the form, every other
// section makes one component, owned by the form, in the order of the sections, and applies its
// entries from top to bottom. Tab order and the control with the focus are set at the end.
//
// Entries of every windowed control: Bounds = left, top, width, height; Visible = true|false;
// Font = "family", height in pixels[, bold][, italic]; FontColor = colour; Color = colour;
// Hint = "tooltip". Of graphic controls: Bounds, Visible. Colours are #RRGGBB or a cl name.
// Strings may hold ${NAME}, replaced from the plan's variables.

#include "Layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class TForm;
class TGraphicControl;
class TPanel;

struct TBauplan {
    // Graphic control classes beyond the platform's TLabel and TImage.
    std::map<std::string, std::function<std::unique_ptr<TGraphicControl>(TPanel* parent)>> grafikklassen;
    std::map<std::string, std::string> variablen;
};

// An error is a TLayoutFehler naming the line; the form then holds what was made before it.
void BaueFormular(TForm& form, const TLayout& layout, const TBauplan& plan = {});
