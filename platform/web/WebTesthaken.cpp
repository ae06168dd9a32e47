// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests' hooks, linked only into the test page (platform_add_program(... TEST_HOOKS)), so the
// published page exports nothing a test alone needs. testhaken.js hands them to the tests.
#include "TAnwendung.h"
#include "TPanel.h"
#include "WebBackend.h"
#include "WebPeers.h"

#include <emscripten/emscripten.h>

#include <stdexcept>

using platform::web::WebPeer;

extern "C" {

// An error in a handler, as no user action of the window can cause one.
EMSCRIPTEN_KEEPALIVE void solar_testfehler() {
    TAnwendung::Ausfuehren([] { throw std::runtime_error("Testfehler"); });
}

// Labels without glyphs, so that the rest of the diagram can be compared with the desktop exactly.
EMSCRIPTEN_KEEPALIVE void solar_ohne_schrift(int ja) {
    platform::web::SchriftWeglassen(ja != 0);
    for (WebPeer* p : WebPeer::Alle())
        if (auto* panel = dynamic_cast<TPanel*>(&p->Control()))
            panel->Invalidate();
}

} // extern "C"
