// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the two circuit pictures and the application icon. With a directory (default: the current one)
// it writes them as XPM files there, and the icon also as SVG. With --symbole it writes the icon into an
// icon theme tree instead: the SVG as scalable/apps/NAME.svg, a PNG of each SIZE as SIZExSIZE/apps/NAME.png.

#include "Pixelschrift.h"
#include "Png.h"
#include "Rasterbild.h"
#include "Vektorbild.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int weiss = 0;
constexpr int schwarz = 1;

Rasterbild LeererSchaltplan() {
    return Rasterbild(200, 150, {{' ', "#FFFFFF"}, {'#', "#000000"}}, weiss);
}

// Everything but the source, its wire between y 41 and 113 and its labels.
void ZeichneStromkreis(Rasterbild& bild) {
    const Pixelschrift& schrift = Pixelschrift::Gross();

    // Loop: the left wire belongs to the source; the top wire is broken by the ammeter.
    bild.Linie(30, 28, 65, 28, schwarz);
    bild.Linie(91, 28, 119, 28, schwarz);
    bild.Linie(119, 28, 119, 59, schwarz);
    bild.Linie(118, 95, 118, 131, schwarz);
    bild.Linie(30, 131, 118, 131, schwarz);

    // Ammeter
    bild.Kreis(78, 28, 13, schwarz);
    schrift.Schreibe(bild, 75, 31, "A", schwarz);

    // Variable load resistor; the arrow head is the usual right angle at the tip.
    bild.Rechteck(110, 59, 126, 95, schwarz);
    bild.Linie(99, 85, 136, 64, schwarz);
    bild.Linie(131, 64, 136, 64, schwarz);
    bild.Linie(136, 64, 136, 69, schwarz);
    schrift.Schreibe(bild, 130, 99, "Last", schwarz);

    // Voltmeter in parallel with the load
    for (int y : {43, 114}) {
        bild.Flaeche(118, y - 2, 119, y + 1, schwarz);
        bild.Flaeche(117, y - 1, 120, y, schwarz);
    }
    bild.Linie(119, 43, 164, 43, schwarz);
    bild.Linie(164, 43, 164, 61, schwarz);
    bild.Linie(119, 114, 165, 114, schwarz);
    bild.Linie(165, 114, 165, 89, schwarz);
    bild.Kreis(164, 75, 14, schwarz);
    schrift.Schreibe(bild, 161, 80, "V", schwarz);

    // Voltage across the load: outer curve with its head, inner stroke along the meter's rim.
    bild.Bogen(175, 53, 195, 76, 177, 99, schwarz);
    bild.Linie(177, 99, 178, 93, schwarz);
    bild.Linie(177, 99, 183, 97, schwarz);
    bild.Kreisbogen(164, 75, 14, 172, 64, 178, 86, schwarz);
    schrift.Schreibe(bild, 189, 80, "U", schwarz);

    // Current flows back towards the source.
    bild.Linie(55, 127, 87, 127, schwarz);
    bild.Linie(55, 127, 58, 124, schwarz);
    bild.Linie(55, 127, 58, 130, schwarz);
    schrift.Schreibe(bild, 74, 122, "I", schwarz);
}

Rasterbild SchaltplanSolarzelle() {
    Rasterbild bild = LeererSchaltplan();
    ZeichneStromkreis(bild);
    const Pixelschrift& schrift = Pixelschrift::Gross();

    bild.Linie(30, 28, 30, 52, schwarz);
    bild.Linie(30, 102, 30, 131, schwarz);
    bild.Rechteck(20, 52, 40, 102, schwarz);
    bild.Linie(20, 52, 30, 59, schwarz);
    bild.Linie(40, 52, 30, 59, schwarz);

    // Poles
    bild.Linie(18, 44, 24, 44, schwarz);
    bild.Linie(21, 41, 21, 47, schwarz);
    bild.Linie(19, 113, 21, 113, schwarz);

    schrift.Schreibe(bild, 47, 73, "Solar-", schwarz);
    schrift.Schreibe(bild, 48, 88, "zelle", schwarz);
    return bild;
}

Rasterbild SchaltplanGenerator() {
    Rasterbild bild = LeererSchaltplan();
    ZeichneStromkreis(bild);

    bild.Linie(30, 28, 30, 59, schwarz);
    bild.Linie(30, 101, 30, 131, schwarz);
    bild.Rechteck(22, 59, 38, 101, schwarz);
    // Hatch lines rise to the right, 8 pixels apart along every row.
    for (int y = 60; y <= 100; ++y)
        for (int x = 23; x <= 37; ++x)
            if ((x + y) % 8 == 0)
                bild.Punkt(x, y, schwarz);
    Pixelschrift::Klein().Schreibe(bild, 43, 88, "Generator", schwarz);

    // Generator voltage, pointing down
    bild.Linie(13, 57, 13, 103, schwarz);
    bild.Linie(13, 103, 10, 100, schwarz);
    bild.Linie(13, 103, 16, 100, schwarz);
    Pixelschrift::Gross().Schreibe(bild, 3, 81, "U", schwarz);
    return bild;
}

Vektorbild Programmsymbol() {
    // Colours from the classic 16-colour palette; the background stays transparent. Kept as geometry so
    // that the same drawing gives the 32-pixel XPM, the SVG and the theme's PNGs of every size.
    enum { durchsichtig, tiefschwarz, marineblau, blau, hellblau, gelb, oliv, grau, silber };
    Vektorbild bild(32,
                    {{' ', "None"},
                     {'k', "#000000"},
                     {'n', "#000080"},
                     {'b', "#0000FF"},
                     {'c', "#00FFFF"},
                     {'y', "#FFFF00"},
                     {'o', "#808000"},
                     {'g', "#808080"},
                     {'s', "#C0C0C0"}},
                    durchsichtig);

    // Sun behind the upper left corner of the panel
    bild.Kreis(9, 9, 5, gelb, oliv);
    bild.Linie(9, 0, 9, 2, oliv);
    bild.Linie(0, 9, 2, 9, oliv);
    bild.Linie(16, 9, 18, 9, oliv);
    bild.Linie(2, 2, 4, 4, oliv);
    bild.Linie(16, 2, 14, 4, oliv);
    bild.Linie(2, 16, 4, 14, oliv);

    // Panel of 4 x 3 cells
    bild.Flaeche(6, 12, 30, 27, blau);
    for (int x = 12; x <= 24; x += 6)
        bild.Linie(x, 13, x, 26, marineblau);
    for (int y = 17; y <= 22; y += 5)
        bild.Linie(7, y, 29, y, marineblau);
    for (int x = 7; x <= 25; x += 6)
        for (int y = 13; y <= 23; y += 5) {
            bild.Flaeche(x, y, x + 1, y, hellblau);
            bild.Flaeche(x, y + 1, x, y + 1, hellblau);
        }
    bild.Rechteck(6, 12, 30, 27, tiefschwarz);

    // Stand
    bild.Flaeche(17, 28, 19, 30, grau);
    bild.Linie(12, 31, 24, 31, silber);
    return bild;
}

bool Schreibe(const std::filesystem::path& datei, const std::string& text) {
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
    aus.close();
    if (!aus) {
        std::cerr << "cannot write " << datei.string() << '\n';
        return false;
    }
    return true;
}

constexpr const char* titel = "Kennlinien einer Solarzelle";

bool SchreibeSymbole(const std::filesystem::path& ziel, const std::string& name,
                     const std::vector<int>& groessen) {
    const Vektorbild symbol = Programmsymbol();
    bool gut = true;
    auto ablegen = [&](const std::filesystem::path& ordner, const std::string& datei,
                       const std::string& text) {
        std::error_code fehler;
        std::filesystem::create_directories(ziel / ordner, fehler);
        gut = Schreibe(ziel / ordner / datei, text) && gut;
    };
    ablegen("scalable/apps", name + ".svg", symbol.AlsSvg(titel));
    for (int groesse : groessen) {
        const std::string masse = std::to_string(groesse) + "x" + std::to_string(groesse);
        ablegen(masse + "/apps", name + ".png", png::Datei(groesse, groesse, symbol.AlsRgba(groesse)));
    }
    return gut;
}

// A size from 1 to 1024 pixels, or nothing.
std::optional<int> Groesse(std::string_view text) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < 1 || wert > 1024)
        return std::nullopt;
    return wert;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    if (argumente.size() >= 3 && argumente[0] == "--symbole") {
        std::vector<int> groessen;
        for (std::size_t i = 3; i < argumente.size(); ++i) {
            const std::optional<int> groesse = Groesse(argumente[i]);
            if (!groesse) {
                std::cerr << "zeichne_bilder: bad icon size \"" << argumente[i] << "\"\n";
                return 2;
            }
            groessen.push_back(*groesse);
        }
        return SchreibeSymbole(argumente[1], std::string(argumente[2]), groessen) ? 0 : 1;
    }
    if (argumente.size() > 1 || (argumente.size() == 1 && argumente[0].starts_with("-"))) {
        std::cerr << "usage: zeichne_bilder [output directory]\n"
                     "       zeichne_bilder --symbole THEME_DIRECTORY ICON_NAME [SIZE...]\n";
        return 2;
    }
    const std::filesystem::path ziel = argumente.empty() ? std::filesystem::path(".") : argumente[0];
    bool gut =
        Schreibe(ziel / "schaltplan_solarzelle.xpm", SchaltplanSolarzelle().AlsXpm("schaltplan_solarzelle"));
    gut = Schreibe(ziel / "schaltplan_generator.xpm", SchaltplanGenerator().AlsXpm("schaltplan_generator")) &&
          gut;
    const Vektorbild symbol = Programmsymbol();
    gut = Schreibe(ziel / "solarzelle.xpm", symbol.AlsRaster().AlsXpm("solarzelle")) && gut;
    gut = Schreibe(ziel / "solarzelle.svg", symbol.AlsSvg(titel)) && gut;
    return gut ? 0 : 1;
}
