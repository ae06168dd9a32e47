// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backend.h"

namespace platform {

namespace {
// Not owned: Install merely stores the pointer, so the caller must keep the integration alive.
Integration* installiert = nullptr;
} // namespace

Integration* Current() {
    return installiert;
}

void Install(Integration* integration) {
    installiert = integration;
}

} // namespace platform
