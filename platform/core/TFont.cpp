// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFont.h"

const std::vector<TSchriftersatz>& Schriftersaetze() {
    static const std::vector<TSchriftersatz> liste = {
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "Arial", "Helvetica", "DejaVu Sans"}, "sans-serif"},
        {"Times New Roman",
         {"Liberation Serif", "Tinos", "Times New Roman", "Times", "DejaVu Serif"},
         "serif"},
    };
    return liste;
}

const TSchriftersatz* ErsatzFuer(const std::string& name) {
    // An empty name takes the first entry, so the default family must stay in front.
    const std::string& gesucht = name.empty() ? Schriftersaetze().front().Name : name;
    for (const TSchriftersatz& e : Schriftersaetze())
        if (e.Name == gesucht)
            return &e;
    return nullptr;
}
