// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnwendung.h"

#include "Backend.h"

#include <cstdio>
#include <exception>

namespace TAnwendung {

namespace {

std::string& TitelSpeicher() {
    static std::string titel;
    return titel;
}

// Without a backend there is no box; the error still must not pass unseen.
void StandardAnzeige(const std::string& caption, const std::string& text) {
    if (platform::Integration* backend = platform::Current())
        backend->ShowError(caption, text);
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

Fehleranzeige& AnzeigeSpeicher() {
    static Fehleranzeige anzeige = StandardAnzeige;
    return anzeige;
}

void ZeigeFehler(const std::string& meldung) {
    AnzeigeSpeicher()(Title(), Fehlertext(meldung));
}

} // namespace

void SetTitle(const std::string& title) {
    TitelSpeicher() = title;
}

std::string Title() {
    return TitelSpeicher();
}

// The last byte decides: an ASCII character is its own byte, and every other character ends in a
// UTF-8 continuation byte, which sorts above "." just as the character itself does.
std::string Fehlertext(const std::string& meldung) {
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        return meldung + '.';
    return meldung;
}

void Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ZeigeFehler(e.what());
    } catch (...) {
        ZeigeFehler("Unbekannter Fehler");
    }
}

void SetFehleranzeige(Fehleranzeige anzeige) {
    AnzeigeSpeicher() = anzeige ? std::move(anzeige) : Fehleranzeige(StandardAnzeige);
}

std::string Dezimaltrenner() {
    const platform::Integration* backend = platform::Current();
    return backend ? backend->DecimalSeparator() : ".";
}

} // namespace TAnwendung
