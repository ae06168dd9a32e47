// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one call a program's main makes: the backend chosen at configure time sets up the toolkit,
// makes the main window, shows it and runs the event loop until the window closes.

#include "TForm.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct Programm {
    std::string titel; // of error boxes
    std::string version;
    std::function<std::unique_ptr<TForm>()> hauptfenster;
};

// Returns the exit code.
int Starte(int argc, char** argv, const Programm& programm);

} // namespace platform
