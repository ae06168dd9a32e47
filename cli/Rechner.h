// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion calculator: operating points of the track bar or of typed loads, as a table or as CSV,
// and, where a figure maker is built in, the diagram panel as a picture.

#include <chrono>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solar {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFehler = 2;

// The window's diagram panel, or a worksheet's characteristic with its operating points marked.
enum class Bildart { Fenster, Kennlinie };

// The characteristic's axes: the window's, or fitted to the level.
enum class Bildbereich { Fenster, Auto };

// What a figure shows: for the window, what it is to be shown doing before its diagram panel is taken as
// a picture; for the characteristic, the level and the loads whose points it marks.
struct Bildauftrag {
    Bildart art = Bildart::Fenster;
    int stufe = 0;                               // index of the illumination level, 0 to 5
    std::optional<std::pair<int, int>> schieber; // track bar from, to (positions 1 to 30), one step at a time
    std::vector<std::string> lasten;             // readable typed loads, in order, written with `trenner`
    std::string trenner;                         // decimal separator of the texts in `lasten`
    int massstab = 1;         // the window's panel: whole-number enlargement; the characteristic: line width
    bool lastgeraden = false; // the characteristic: a load line through each marked point
    Bildbereich bereich = Bildbereich::Fenster; // the characteristic's axes
    // Where the PNG, the SVG and the PDF go; empty: not asked for; "-": to `aus`.
    std::string datei;
    std::string svg;
    std::string pdf;
    std::ostream* aus = nullptr; // the calculator's standard output
};

// The positions of a sweep from one to the other, one step at a time, both ends included.
std::vector<int> Schieberweg(std::pair<int, int> von_bis);

// Whether an option name (without "=value") belongs to the figures.
bool IstBildoption(std::string_view name);

// Makes the picture and writes it; returns an error message, empty on success.
using Bildmaler = std::function<std::string(const Bildauftrag&)>;

// What a run knows of where it runs: which standard streams are terminals, and its clock (empty: the
// steady clock). main asks the system; a test sets them.
struct Laufumgebung {
    bool eingabeIstTerminal = false;
    bool ausgabeIstTerminal = false;
    bool fehlerIstTerminal = false;
    std::function<std::chrono::steady_clock::time_point()> uhr;
};

// Runs the calculator on the arguments (without the program name). standardTrenner is the decimal
// separator used unless --decimal-separator gives another; "--loads -" reads `ein`. Without a maler the
// figure options are not offered. `aus` is flushed before the figure is drawn; a figure for standard output
// ("-") goes to `aus` instead of the rows, which are made but not written. Where `aus` cannot be written,
// or `ein` not read, the message names the reason if the stream's buffer is a Kanal. On a terminal a long
// run shows its progress on `fehler`, and "--loads -" says how typing ends. Returns the exit status;
// running out of memory is reported and gives ExitFehler.
int FuehreRechnerAus(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
                     std::ostream& fehler, std::string_view standardTrenner, const Bildmaler& maler = {},
                     const Laufumgebung& umgebung = {});

} // namespace solar
