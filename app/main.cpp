// SPDX-License-Identifier: GPL-3.0-or-later
#include "Start.h"
#include "Unit_Main.h"

int main(int argc, char** argv) {
    platform::Programm programm;
    programm.titel = SOLAR_TITEL;
    programm.version = SOLAR_VERSION;
    // The lambda defers construction: main builds no form itself, it only hands Starte the means
    // to.
    programm.hauptfenster = [] { return std::make_unique<TForm_Main>(); };
    return platform::Starte(argc, argv, programm);
}
