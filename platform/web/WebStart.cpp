// SPDX-License-Identifier: GPL-3.0-or-later
// The page runs the program: main makes the window and returns; from then on the page's events drive it.
#include "Seite.h"
#include "Start.h"
#include "TAnwendung.h"
#include "TPanel.h"
#include "WebBackend.h"
#include "WebPeers.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace platform {

namespace {

Programm& DasProgramm() {
    static Programm p;
    return p;
}

std::unique_ptr<TForm>& Hauptfenster() {
    static std::unique_ptr<TForm> f;
    return f;
}

void Oeffne() {
    TAnwendung::Ausfuehren([] {
        Hauptfenster() = DasProgramm().hauptfenster();
        Hauptfenster()->Show();
    });
}

template <class Art> bool Zeichne(web::WebPeer* p) {
    auto* panel = dynamic_cast<web::WebPanelArt<Art>*>(p);
    if (panel)
        panel->Zeichne();
    return panel != nullptr;
}

} // namespace

int Starte(int, char**, const Programm& programm) {
    web::Installiere();
    TAnwendung::SetTitle(programm.titel);
    DasProgramm() = programm;
    solar_seite_bereit();
    Oeffne();
    return 0;
}

} // namespace platform

using platform::web::WebPeer;

extern "C" {

EMSCRIPTEN_KEEPALIVE void solar_ereignis(int id, int art, int a, int b, int c) {
    if (WebPeer* p = WebPeer::Zu(id))
        p->Eingang(static_cast<platform::web::Eingabe>(art), a, b, c);
}

// The page shows the panel n times as densely as its pixels: it is drawn that much larger.
EMSCRIPTEN_KEEPALIVE void solar_massstab(int id, int n) {
    if (WebPeer* p = WebPeer::Zu(id))
        if (auto* panel = dynamic_cast<TPanel*>(&p->Control()))
            panel->SetScale(n);
}

EMSCRIPTEN_KEEPALIVE void solar_zeichne(int id) {
    WebPeer* p = WebPeer::Zu(id);
    if (p && !platform::Zeichne<platform::PanelPeer>(p))
        platform::Zeichne<platform::TabControlPeer>(p);
}

// After "Beenden": the window and its elements go; the page offers a new start.
EMSCRIPTEN_KEEPALIVE void solar_beende() {
    platform::Hauptfenster().reset();
}

EMSCRIPTEN_KEEPALIVE void solar_neustart() {
    if (!platform::Hauptfenster())
        platform::Oeffne();
}

} // extern "C"
