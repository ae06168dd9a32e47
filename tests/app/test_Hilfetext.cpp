// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfe.h"
#include "Zelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One row of the format table. The test passes quelle to the parser, then checks the two results
// with different strictness, as noted at the fields.
struct Fall {
    const char* quelle;
    // Searched for as a substring of the page's html, so a row may begin at the ">" that closes an
    // opening tag and leave the style attributes out.
    const char* html;
    // Compared with the page's whole text, so stray blanks or line breaks fail the row.
    const char* text;
};

// Each markup of the format and what it becomes inside the page's <div>.
const Fall Faelle[] = {
    {"=== A\nein Absatz\nin zwei Zeilen",
     "<p style=\"margin-top: 0px; margin-bottom: 4px\">ein Absatz in zwei Zeilen</p>",
     "ein Absatz in zwei Zeilen"},
    {"=== A\n## Titel", ">Titel</h2>", "Titel"},
    {"=== A\nU_L und I_0", ">U<sub>L</sub> und I<sub>0</sub></p>", "UL und I0"},
    {"=== A\nP_{Mpp max} und m^2", ">P<sub>Mpp max</sub> und m<sup>2</sup></p>", "PMpp max und m2"},
    {"=== A\nkein _Index", ">kein _Index</p>", "kein _Index"},
    {"=== A\n**fett** und <&>", "><b>fett</b> und &lt;&amp;&gt;</p>", "fett und <&>"},
    {"=== A\n- eins\nweiter\n- zwei", "><li>eins weiter</li><li>zwei</li></ul>", "– eins weiter\n– zwei"},
    {"=== A\n| a | b |\n| 1 | 2 |", ">a</th><th", "a, b\n1, 2"},
    {"=== A\nVersion {Version}", ">Version 9.8.7</p>", "Version 9.8.7"},
    {"=== A\n0,5~A", ">0,5&nbsp;A</p>", "0,5 A"},
    {"// Notiz\n=== A\n// auch\nText", ">Text</p>", "Text"},
    {"=== A\r\nZeile\r\n", ">Zeile</p>", "Zeile"},
};

TEST(Hilfetext, JedesZeichenDesFormats) {
    for (const Fall& f : Faelle) {
        const std::vector<Hilfeseite> seiten = LeseHilfe(f.quelle, "9.8.7");
        // Fatal on purpose: the lines below index seiten[0], which needs a page to be there.
        ASSERT_EQ(seiten.size(), 1u) << f.quelle;
        EXPECT_EQ(seiten[0].titel, "A");
        EXPECT_NE(seiten[0].html.find(f.html), std::string::npos) << f.quelle << "\n" << seiten[0].html;
        EXPECT_EQ(seiten[0].text, f.text) << f.quelle;
    }
}

TEST(Hilfetext, FehlerNennenIhreZeile) {
    // Each source is paired with the words its error message must contain. Lines count from 1 and
    // empty ones count too: in the third source the open ** stands after a blank line, hence
    // "Zeile 3".
    const std::pair<const char*, const char*> faelle[] = {
        {"vorher\n=== A", "Zeile 1"},
        {"=== A\nein {Platzhalter}", "Zeile 2"},
        {"=== A\n\n**offen", "Zeile 3"},
        {"=== A\nx_{offen", "Zeile 2"},
    };
    for (const auto& [quelle, zeile] : faelle) {
        try {
            // Has to throw; a normal return runs into ADD_FAILURE, while the loop still goes on to
            // the remaining sources.
            LeseHilfe(quelle, "1");
            ADD_FAILURE() << quelle << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(zeile), std::string::npos) << quelle << ": " << e.what();
        }
    }
}

TEST(Hilfetext, SeitenInDerReihenfolgeDerQuelle) {
    // B has no body and must still come out as a page of its own, with empty text, between A and
    // C.
    const std::vector<Hilfeseite> seiten = LeseHilfe("=== A\neins\n=== B\n=== C\ndrei", "1");
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[0].text, "eins");
    EXPECT_EQ(seiten[1].titel, "B");
    EXPECT_EQ(seiten[1].text, "");
    EXPECT_EQ(seiten[2].text, "drei");
}

// Splits at comma plus blank, so a decimal comma stays inside its part: "Ik in A, 0,5" gives "Ik
// in A" and "0,5". A line without the separator comes back as a single part.
std::vector<std::string> Teile(const std::string& zeile) {
    std::vector<std::string> aus;
    std::size_t start = 0;
    for (std::size_t k; (k = zeile.find(", ", start)) != std::string::npos; start = k + 2)
        aus.push_back(zeile.substr(start, k - start));
    aus.push_back(zeile.substr(start));
    return aus;
}

// The level table of the page "Generatortyp", read back from its words, against the simulation's levels.
TEST(Hilfetext, StufentabelleSindDieWerteDesProgramms) {
    const std::vector<Hilfeseite> seiten = LeseHilfe(Hilfequelle(), "1");
    const auto seite = std::find_if(seiten.begin(), seiten.end(),
                                    [](const Hilfeseite& s) { return s.titel == "Generatortyp"; });
    ASSERT_NE(seite, seiten.end());
    std::istringstream zeilen(seite->text);
    std::vector<std::vector<std::string>> tabelle;
    // Collecting starts at the line beginning with "Stufe, " and takes the next three lines
    // whatever they hold. A further "Stufe, " line would still be added, and the size check below
    // would then fail.
    for (std::string z; std::getline(zeilen, z);)
        if (z.rfind("Stufe, ", 0) == 0 || (!tabelle.empty() && tabelle.size() < 4))
            tabelle.push_back(Teile(z));
    ASSERT_EQ(tabelle.size(), 4u) << seite->text;
    const char* kopf[] = {"Stufe", "UL in V", "Ik in A", "PMPP in W"};
    for (std::size_t r = 0; r < 4; ++r) {
        // One label column plus one column per level; this keeps the index i + 1 below in range.
        ASSERT_EQ(tabelle[r].size(), solar::Beleuchtungsstufen.size() + 1) << r;
        EXPECT_EQ(tabelle[r][0], kopf[r]);
    }
    // std::stod would stop at a decimal comma in the C locale and read "0,5" as 0, so the comma
    // becomes a point first.
    auto zahl = [](std::string t) {
        EXPECT_EQ(t.find('.'), std::string::npos) << t << ": a decimal comma, as the fields show";
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    // Level i stands in column i + 1, behind the label, and is numbered i + 1 in the header row.
    // The values are compared exactly, so a figure rounded in the help page fails.
    for (std::size_t i = 0; i < solar::Beleuchtungsstufen.size(); ++i) {
        const solar::Beleuchtungsstufe& s = solar::Beleuchtungsstufen[i];
        EXPECT_EQ(tabelle[0][i + 1], std::to_string(i + 1));
        EXPECT_EQ(zahl(tabelle[1][i + 1]), s.UL) << i;
        EXPECT_EQ(zahl(tabelle[2][i + 1]), s.Ik) << i;
        EXPECT_EQ(zahl(tabelle[3][i + 1]), s.PMpp) << i;
    }
}

} // namespace
