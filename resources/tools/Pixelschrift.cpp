// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixelschrift.h"

#include <stdexcept>

// Turns text into coloured points of a Rasterbild, with glyphs kept as rows of characters in a
// map. Schreibe and Breite both fetch their glyphs through Glyphe and advance by the glyph's width
// plus one column, so a label can be measured first and then placed. Gross and Klein hand out two
// ready fonts that callers share. A character without a glyph ends either operation with an
// exception.
Pixelschrift::Pixelschrift(std::map<char, Zeichen> zeichen) : zeichen_(std::move(zeichen)) {}

const Pixelschrift::Zeichen& Pixelschrift::Glyphe(char c) const {
    const auto it = zeichen_.find(c);
    // Schreibe draws as it goes, so glyphs before an unknown character are already in the picture
    // when this throws. Calling Breite first finds such a character without drawing.
    if (it == zeichen_.end())
        throw std::invalid_argument(std::string("no glyph for '") + c + "'");
    return it->second;
}

int Pixelschrift::Breite(const std::string& text) const {
    int breite = 0;
    for (char c : text)
        breite += static_cast<int>(Glyphe(c).front().size()) + 1;
    // The loop adds a blank column after the last glyph too, which is taken off here: "AV" in
    // Gross gives 10 + 10 - 1 = 19.
    return text.empty() ? 0 : breite - 1;
}

int Pixelschrift::Schreibe(Rasterbild& bild, int x, int grundlinie, const std::string& text,
                           int farbe) const {
    int links = x;
    for (char c : text) {
        const Zeichen& glyphe = Glyphe(c);
        const int hoehe = static_cast<int>(glyphe.size());
        // Glyphs of different heights are aligned at the bottom. With ten rows and grundlinie 50,
        // row 0 lands on y 41 and row 9 on y 50.
        for (int zeile = 0; zeile < hoehe; ++zeile)
            for (std::size_t spalte = 0; spalte < glyphe[static_cast<std::size_t>(zeile)].size(); ++spalte)
                if (glyphe[static_cast<std::size_t>(zeile)][spalte] == '#')
                    bild.Punkt(links + static_cast<int>(spalte), grundlinie - hoehe + 1 + zeile, farbe);
        // The advance is taken from the first row, so a glyph needs at least one row, and its rows
        // should be equally wide.
        links += static_cast<int>(glyphe.front().size()) + 1;
    }
    return links - x - 1;
}

const Pixelschrift& Pixelschrift::Gross() {
    // Built once, on the first call; later calls return the same object.
    static const Pixelschrift schrift({
        {'A',
         {"....#....", "....#....", "...#.#...", "...#.#...", "..#...#..", "..#...#..", ".#.....#.",
          ".#######.", "#.......#", "#.......#"}},
        {'V',
         {"#.......#", "#.......#", ".#.....#.", ".#.....#.", "..#...#..", "..#...#..", "...#.#...",
          "...#.#...", "....#....", "....#...."}},
        {'U',
         {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
          ".#####."}},
        // With serifs, so that it cannot be taken for a small l.
        {'I',
         {"#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
          "...#...", "...#...", "#######"}},
        {'L',
         {"#.....", "#.....", "#.....", "#.....", "#.....", "#.....", "#.....", "#.....", "#.....",
          "######"}},
        {'S',
         {".#####.", "#.....#", "#......", "#......", ".#####.", "......#", "......#", "......#", "#.....#",
          ".#####."}},
        {'a', {".####.", ".....#", ".....#", ".#####", "#....#", "#....#", ".#####"}},
        {'e', {".####.", "#....#", "#....#", "######", "#.....", "#.....", ".#####"}},
        {'l', {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
        {'o', {".####.", "#....#", "#....#", "#....#", "#....#", "#....#", ".####."}},
        {'r', {"#.##", "##..", "#...", "#...", "#...", "#...", "#..."}},
        {'s', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", ".#.", ".#.", ".##"}},
        {'z', {"#######", ".....#.", "....#..", "...#...", "..#....", ".#.....", "#######"}},
        // The hyphen sits in the middle of the small letters.
        {'-', {"###", "...", "...", "..."}},
    });
    return schrift;
}

const Pixelschrift& Pixelschrift::Klein() {
    // Holds just the letters of its one word; another character, even a space, throws in Glyphe.
    static const Pixelschrift schrift({
        {'G', {".####.", "#....#", "#.....", "#.....", "#..###", "#....#", "#....#", "#...##", ".###.#"}},
        {'a', {"###.", "...#", ".###", "#..#", "#..#", ".###"}},
        {'e', {".###.", "#...#", "#####", "#....", "#...#", ".###."}},
        {'n', {"#.##.", "##..#", "#...#", "#...#", "#...#", "#...#"}},
        {'o', {".##.", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {'r', {"#.#", "##.", "#..", "#..", "#..", "#.."}},
        {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", ".#.", "..#"}},
    });
    return schrift;
}
