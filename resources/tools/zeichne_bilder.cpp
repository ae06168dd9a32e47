// Draws the two circuit pictures and the application icon and writes them as XPM files into the
// directory given as the only argument (default: the current directory).

#include "Pixelschrift.h"
#include "Rasterbild.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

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

Rasterbild Programmsymbol() {
    // Colours from the classic 16-colour palette; the background stays transparent.
    enum { durchsichtig, tiefschwarz, marineblau, blau, hellblau, gelb, oliv, grau, silber };
    Rasterbild bild(32, 32,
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
    bild.Kreisscheibe(9, 9, 4, gelb);
    bild.Kreis(9, 9, 5, oliv);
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
            bild.Punkt(x, y, hellblau);
            bild.Punkt(x + 1, y, hellblau);
            bild.Punkt(x, y + 1, hellblau);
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: zeichne_bilder [output directory]\n";
        return 2;
    }
    const std::filesystem::path ziel = argc == 2 ? argv[1] : ".";
    bool gut =
        Schreibe(ziel / "schaltplan_solarzelle.xpm", SchaltplanSolarzelle().AlsXpm("schaltplan_solarzelle"));
    gut = Schreibe(ziel / "schaltplan_generator.xpm", SchaltplanGenerator().AlsXpm("schaltplan_generator")) &&
          gut;
    gut = Schreibe(ziel / "solarzelle.xpm", Programmsymbol().AlsXpm("solarzelle")) && gut;
    return gut ? 0 : 1;
}
