// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls the calculator refuses: status 2, no output, and a message that holds the given text. The built
// program and the entry point in the test's process are both run on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aufrufe {

struct FalscherAufruf {
    std::vector<std::string> argumente;
    std::string meldungEnthaelt;
    // A call with figure options: run where figures are built, the in-process test offering them.
    bool bild = false;
};

inline const std::vector<FalscherAufruf> FalscheAufrufe = {
    // Nothing to compute, or two sources of rows that exclude each other.
    {{}, "--table"},
    {{"--level", "1"}, "--table"},
    {{"--table", "--load", "1"}, "--table"},
    {{"--table", "--loads-from", "lasten"}, "--loads-from"},
    {{"--table", "--loads", "a"}, "--table und --loads"},
    {{"--table", "--sweep", "1-2"}, "--sweep"},
    // Standard input read twice.
    {{"--loads-from", "-", "--loads", "-"}, "nur einmal"},
    {{"--loads", "-", "--load", "1", "--loads-from", "-"}, "Standardeingabe lässt sich nur einmal lesen"},
    // A value missing: at the end, or followed by an option.
    {{"--loads-from"}, "--loads-from"},
    {{"--load"}, "--load"},
    {{"--table", "--level"}, "--level"},
    {{"--load", "--csv"}, "--load braucht einen Wert"},
    {{"--table", "--level", "--csv"}, "--level braucht einen Wert"},
    {{"--loads", "--table"}, "--loads braucht einen Wert"},
    {{"--sweep", "--csv"}, "--sweep braucht einen Wert"},
    {{"--table", "--decimal-separator"}, "--decimal-separator braucht einen Wert"},
    // Levels.
    {{"--level", "2,8", "--table"}, "\"8\""},
    {{"--level", "all,1", "--table"}, "\"all\""},
    {{"--level", "2,2", "--table"}, "doppelt"},
    {{"--level", "7", "--table"}, "\"7\""},
    {{"--level", "0", "--table"}, "\"0\""},
    {{"--level", "01", "--table"}, "\"01\""},
    {{"--level", "", "--table"}, "\"\""},
    // Sweeps.
    {{"--sweep", "0-3"}, "\"0-3\""},
    {{"--sweep", "1-31"}, "\"1-31\""},
    {{"--sweep", "5"}, "\"5\""},
    {{"--sweep", "05-7"}, "\"05-7\""},
    {{"--sweep", "1-2-3"}, "\"1-2-3\""},
    // An option given twice.
    {{"--level", "1", "--level", "2", "--table"}, "doppelt"},
    {{"--table", "--table"}, "doppelt"},
    {{"--sweep", "1-2", "--sweep", "2-3"}, "doppelt"},
    // Unknown arguments, and a value for an option that takes none.
    {{"--table", "--frobnicate"}, "--frobnicate"},
    {{"--table", "extra"}, "extra"},
    {{"--table", "--csv=1"}, "--csv"},
    // Decimal separators.
    {{"--table", "--decimal-separator", ""}, "Dezimaltrennzeichen"},
    {{"--table", "--decimal-separator", "5"}, "Dezimaltrennzeichen"},
    {{"--table", "--decimal-separator", ";"}, "Dezimaltrennzeichen"},
    {{"--table", "--decimal-separator", "e"}, "Dezimaltrennzeichen"},
    {{"--table", "--decimal-separator", "comma"}, "Dezimaltrennzeichen"},
    {{"--table", "--decimal-separator", ",,"}, "Dezimaltrennzeichen"},
    // A figure file whose extension is another kind's, or any other.
    {{"--sweep", "1-2", "--png", "out.pdf"},
     "--png erwartet einen Dateinamen auf .png (oder ohne Endung), nicht \"out.pdf\"",
     true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--svg", "x.png"},
     "--svg erwartet einen Dateinamen auf .svg",
     true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--pdf", "x.svg"},
     "--pdf erwartet einen Dateinamen auf .pdf",
     true},
    {{"--sweep", "1-2", "--png", "bilder/stufe.1.jpeg"}, "\"bilder/stufe.1.jpeg\"", true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--svg", "x.svgz"}, "\"x.svgz\"", true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--pdf", "x.pdf.png"}, "\"x.pdf.png\"", true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--svg", "x."}, "\"x.\"", true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--svg", ""}, "--svg braucht einen Dateinamen", true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--pdf="}, "--pdf braucht einen Dateinamen", true},
    // Standard output takes one file, and then no rows.
    {{"--sweep", "1-2", "--figure", "kennlinie", "--png", "-", "--svg", "-"},
     "die Standardausgabe nimmt nur ein Bild auf",
     true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--csv", "--pdf", "-"},
     "--csv und --pdf - schließen einander aus",
     true},
    // Vectors, the fitted range and the load lines are the characteristic's; the figure options need a file.
    {{"--sweep", "1-2", "--svg", "x.svg"}, "--svg gilt nur mit --figure kennlinie", true},
    {{"--sweep", "1-2", "--png", "a.png", "--figure", "fenster", "--pdf", "x.pdf"},
     "--pdf gilt nur mit --figure kennlinie",
     true},
    {{"--sweep", "1-2", "--png", "a.png", "--range", "auto"},
     "--range gilt nur mit --figure kennlinie",
     true},
    {{"--sweep", "1-2", "--png", "a.png", "--figure", "kennlinie", "--range", "fest"},
     "--range erwartet fenster oder auto, nicht \"fest\"",
     true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--range", "auto"},
     "--figure gilt nur mit --png, --svg oder --pdf",
     true},
    {{"--sweep", "1-2", "--svg", "x.svg", "--scale", "2", "--figure", "kennlinie"},
     "--scale gilt nur mit --png",
     true},
    {{"--table", "--figure", "kennlinie", "--pdf", "x.pdf"},
     "--pdf zeichnet --sweep und die Lasten, nicht --table",
     true},
    {{"--level", "1,2", "--load", "1", "--figure", "kennlinie", "--svg", "x.svg"},
     "--svg zeichnet eine Beleuchtungsstärke, nicht mehrere",
     true},
    {{"--sweep", "1-2", "--figure", "kennlinie", "--svg", "a.svg", "--svg", "b.svg"},
     "--svg ist doppelt angegeben",
     true},
};

// What a run of one of them must have given.
inline void PruefeAbgewiesen(const FalscherAufruf& f, int status, const std::string& aus,
                             const std::string& fehler) {
    EXPECT_EQ(status, 2) << f.meldungEnthaelt;
    EXPECT_EQ(aus, "");
    EXPECT_NE(fehler.find(f.meldungEnthaelt), std::string::npos) << fehler;
}

} // namespace aufrufe
