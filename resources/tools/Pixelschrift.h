// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rasterbild.h"

#include <map>
#include <string>
#include <vector>

// A bitmap font drawn by hand for the labels of the circuit pictures. Glyphs stand on a common
// base line and are set one blank column apart; none of the labels needs a descender.
class Pixelschrift {
public:
    // Rows from top to bottom, '#' for ink; the last row lies on the base line.
    using Zeichen = std::vector<std::string>;

    explicit Pixelschrift(std::map<char, Zeichen> zeichen);

    // The labels with capitals 10 pixels high (A, V, U, I and the words of the solar cell and the load).
    static const Pixelschrift& Gross();
    // The smaller face of the word "Generator".
    static const Pixelschrift& Klein();

    // Draws text with its first column at x and its last row on baseline y; returns the width.
    int Schreibe(Rasterbild& bild, int x, int grundlinie, const std::string& text, int farbe) const;
    int Breite(const std::string& text) const;

private:
    const Zeichen& Glyphe(char c) const;

    std::map<char, Zeichen> zeichen_;
};
