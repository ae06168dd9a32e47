// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's options in one table: the arguments are read from it, --help is written from it, and
// from it the calculator knows which calls the figure program takes over.

#include "Kanal.h"
#include "Lasttabelle.h"
#include "Rechner.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solar {

inline constexpr int Stellungen = static_cast<int>(RLastTabelle.size());

// What an option sets.
enum class Ziel {
    Stufen,
    Tabelle,
    Schieber,
    Last,
    Liste,
    Csv,
    Trenner,
    Png,
    Svg,
    Pdf,
    Art,
    Bereich,
    Lastgeraden,
    Massstab,
    Hilfe,
    Version
};

struct Option {
    std::string_view name;
    std::string_view wert; // what --help calls its value; empty: the option takes none
    bool nurBild;          // offered only where figures are built in
    Ziel ziel;
    // Its text in --help, lines separated by "\n"; empty: named beside the option before.
    std::string_view hilfe;
};

// Every option, in the order of --help.
std::span<const Option> Optionstabelle();

struct Optionen {
    std::vector<int> stufen{0}; // indices 0 to 5, in the order given
    bool tabelle = false;
    std::optional<std::pair<int, int>> schieber;
    std::vector<Lastquelle> lasten; // in the order given
    bool csv = false;
    std::string trenner;
    std::optional<std::string> png;
    std::optional<std::string> svg;
    std::optional<std::string> pdf;
    Bildart art = Bildart::Fenster;
    Bildbereich bereich = Bildbereich::Fenster;
    bool lastgeraden = false;
    int massstab = 1;
    bool hilfe = false;
    bool version = false;

    // Whether a figure is asked for, and whether one goes to standard output ("-").
    bool Bild() const { return png || svg || pdf; }
    bool BildInDieAusgabe() const { return png == "-" || svg == "-" || pdf == "-"; }
};

// Reads the arguments. --help and --version win over every mistake; otherwise at the first mistake
// nothing is returned and `meldung` says what it is.
std::optional<Optionen> LeseArgumente(const std::vector<std::string>& argumente, std::string& meldung,
                                      std::string_view standardTrenner, bool mitBild);

// The text of --help; the figure options only mitBild.
void SchreibeHilfe(std::ostream& aus, bool mitBild);

} // namespace solar
