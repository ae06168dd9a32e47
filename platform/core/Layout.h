// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a window description: one section per component, in the order they are made,
//
//     # a comment line
//     [Form_Main: TForm]
//     Caption = "Kennlinien einer Solarzelle"
//     [Panel_Graph: TPanel in Form_Main]
//     Bounds = 190, 130, 451, 441
//     Color = clMoneyGreen
//
// The first section is the window itself and names no parent; every later one names an earlier
// section as its parent. An entry's value is a comma-separated list of integers, "strings" (UTF-8,
// with \" and \\ as the only escapes), names, and colours #RRGGBB; a comma at the end of a line
// carries the list on into the next. Comments take whole lines. What the entries mean is the
// builder's business; the reader checks only the form.

#include "Farben.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TLayoutWert {
    enum class Art { Zahl, Text, Name, Farbe };
    Art art = Art::Zahl;
    int zahl = 0;
    std::string text; // of Text and Name
    TColor farbe = 0;
};

struct TLayoutEintrag {
    std::string schluessel;
    std::vector<TLayoutWert> werte;
    int zeile = 0;
};

struct TLayoutObjekt {
    std::string name;
    std::string klasse;
    std::string eltern; // empty for the window
    int zeile = 0;
    std::vector<TLayoutEintrag> eintraege;
};

struct TLayout {
    std::vector<TLayoutObjekt> objekte;
};

// What is wrong and in which line (1 for the first).
class TLayoutFehler : public std::runtime_error {
public:
    TLayoutFehler(int zeile, const std::string& meldung);
    int Zeile() const { return FZeile; }

private:
    int FZeile;
};

TLayout LeseLayout(std::string_view text);
