// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"
#include "Kanal.h"
#include "Rechner.h"
#ifdef SOLAR_MIT_BILD
#include "Rechnerbild.h"
#endif

#include <algorithm>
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
// Asked of node, which knows where its standard streams lead.
EM_JS(int, IstNodeTerminal, (int fd), {
    if (typeof process !== 'object')
        return 0;
    try {
        return require('tty').isatty(fd) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace {

bool IstTerminal(int fd) {
    return IstNodeTerminal(fd) != 0;
}

std::string TrennerDerUmgebung() {
    static std::map<std::string, std::string> werte;
    return text::DezimaltrennerDerUmgebung([](const char* name) -> const char* {
        char puffer[256];
        if (Umgebungswert(name, puffer, sizeof puffer) < 0)
            return nullptr;
        return (werte[name] = puffer).c_str();
    });
}

} // namespace
#else
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace {

bool IstTerminal(int fd) {
    return ::isatty(fd) != 0;
}

std::string TrennerDerUmgebung() {
    return text::DezimaltrennerDerUmgebung();
}

#ifdef SOLAR_BILDPROGRAMM
// The figure program beside this one (in the build folder) or where the package puts it, found from this
// program's own place, never from the environment or the arguments.
std::string Bildprogramm() {
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler)
        return {};
    const std::filesystem::path ordner = selbst.parent_path();
    for (const std::filesystem::path& kandidat :
         {ordner / SOLAR_BILDPROGRAMM, ordner / SOLAR_BILDPROGRAMM_ORDNER / SOLAR_BILDPROGRAMM}) {
        if (::access(kandidat.c_str(), X_OK) == 0)
            return kandidat.lexically_normal().string();
    }
    return {};
}
#endif

} // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
#if defined(SOLAR_MIT_BILD)
    const solar::Bildmaler maler = solar::MaleBild;
#elif defined(SOLAR_BILDPROGRAMM)
    // Qt and the window's code take most of a start; they are in the figure program alone. A call that
    // asks for a figure becomes that program, with the same arguments, before anything is read or
    // written, so the rows and the figure come from one process as before.
    const std::string bildprogramm = Bildprogramm();
    if (!bildprogramm.empty() && std::any_of(argumente.begin(), argumente.end(), [](const std::string& a) {
            return solar::IstBildoption(a.substr(0, a.find('=')));
        })) {
        ::execv(bildprogramm.c_str(), argv);
        std::cerr << "solarzelle-cli: das Bildprogramm lässt sich nicht starten: " << std::strerror(errno)
                  << '\n';
        return solar::ExitFehler;
    }
    // Here only the help and the checks of the arguments ask whether figures can be made; a figure itself
    // is always drawn by the figure program.
    solar::Bildmaler maler;
    if (!bildprogramm.empty())
        maler = [](const solar::Bildauftrag&) {
            return std::string("das Bild wird im Bildprogramm gezeichnet");
        };
#else
    const solar::Bildmaler maler;
#endif
    // Standard input and output on their file descriptors, so that a failed read or write names its reason.
    solar::Lesekanal einKanal(0);
    solar::Schreibkanal ausKanal(1);
    std::istream ein(&einKanal);
    std::ostream aus(&ausKanal);
    solar::Laufumgebung umgebung;
    umgebung.eingabeIstTerminal = IstTerminal(0);
    umgebung.ausgabeIstTerminal = IstTerminal(1);
    umgebung.fehlerIstTerminal = IstTerminal(2);
    return solar::FuehreRechnerAus(argumente, ein, aus, std::cerr, TrennerDerUmgebung(), maler, umgebung);
}
