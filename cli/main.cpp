// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"
#include "Kanal.h"
#include "Rechner.h"
#ifdef SOLAR_MIT_BILD
#include "Rechnerbild.h"
#endif

#include <iostream>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <map>

// Under node the user's environment is in process.env; the C library only has emscripten's defaults.
// clang-format off
EM_JS(int, Umgebungswert, (const char* name, char* puffer, int groesse), {
    if (typeof process !== 'object' || !process.env)
        return -1;
    const wert = process.env[UTF8ToString(name)];
    if (wert === undefined)
        return -1;
    stringToUTF8(wert, puffer, groesse);
    return lengthBytesUTF8(wert);
});
// clang-format on

namespace {

std::string TrennerDerUmgebung() {
    static std::map<std::string, std::string> werte;
    return solar::DezimaltrennerDerUmgebung([](const char* name) -> const char* {
        char puffer[256];
        if (Umgebungswert(name, puffer, sizeof puffer) < 0)
            return nullptr;
        return (werte[name] = puffer).c_str();
    });
}

} // namespace
#else
namespace {

std::string TrennerDerUmgebung() {
    return solar::DezimaltrennerDerUmgebung();
}

} // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
#ifdef SOLAR_MIT_BILD
    const solar::Bildmaler maler = solar::MaleBild;
#else
    const solar::Bildmaler maler;
#endif
    // Standard input and output on their file descriptors, so that a failed read or write names its reason.
    solar::Lesekanal einKanal(0);
    solar::Schreibkanal ausKanal(1);
    std::istream ein(&einKanal);
    std::ostream aus(&ausKanal);
    return solar::FuehreRechnerAus(argumente, ein, aus, std::cerr, TrennerDerUmgebung(), maler);
}
