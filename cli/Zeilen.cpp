// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeilen.h"

#include "Tabellentexte.h"
#include "Zahlanzeige.h"
#include "Zelle.h"

#include <algorithm>

namespace solar {

using text::AllgemeinesFormat;
using text::CsvFeld;
using text::KuerzesteZahl;
using text::Lesbar;
using text::Spaltenbreite;

namespace {

// The regime's name in the CSV, for spreadsheets, and in the table, for the reader.
struct Bereichsname {
    const char* csv;
    const char* text;
};

// A row without a computed point stands for a text that gave no number, so this is tested before
// the regime is read from the point.
Bereichsname NameDesBereichs(const Zeile& z) {
    if (!z.punkt)
        return {"unreadable", "unlesbar"};
    switch (z.punkt->Bereich) {
    case Lastbereich::Stromsuche:
        return {"current", "Stromsuche"};
    case Lastbereich::Spannungssuche:
        return {"voltage", "Spannungssuche"};
    case Lastbereich::Leerlauf:
        return {"open", "Leerlauf"};
    case Lastbereich::Kurzschluss:
        return {"short", "Kurzschluss"};
    case Lastbereich::Negativ:
        break;
    }
    // Negativ leaves the switch by break and ends here, which gives the function a result on every
    // path.
    return {"negative", "negativ"};
}

// True only where there is a point with a regime other than negative. A true result therefore also
// makes it valid to dereference z.punkt, and both callers rely on that.
bool HatSuche(const Zeile& z) {
    return z.punkt && z.punkt->Bereich != Lastbereich::Negativ;
}

} // namespace

// Every row has 14 fields, that is 13 semicolons, whatever is known of it. Each branch that leaves
// values out still writes their separators, or the later columns would shift to the left.
void SchreibeCsvZeile(std::ostream& aus, const Zeile& z, std::string_view trenner) {
    // Levels count from 0 inside and from 1 in the output: stufe 0 is written as 1.
    aus << z.stufe + 1 << ';';
    if (z.position > 0)
        aus << z.position;
    aus << ';' << NameDesBereichs(z).csv << ';';
    if (z.punkt) {
        const Arbeitspunkt& a = *z.punkt;
        aus << KuerzesteZahl(a.R, trenner) << ';';
        // A negative load has no operating point: only the load itself is a number.
        if (HatSuche(z))
            aus << KuerzesteZahl(a.U, trenner) << ';' << KuerzesteZahl(a.I, trenner) << ';'
                << KuerzesteZahl(a.P, trenner) << ';';
        else
            aus << ";;;";
    } else {
        aus << ";;;;";
    }
    aus << CsvFeld(z.texte.R) << ';' << CsvFeld(z.texte.U) << ';' << CsvFeld(z.texte.I) << ';'
        << CsvFeld(z.texte.P) << ';';
    // Position 0 marks a typed load. Its MPP field stays empty rather than 0, since the mark is
    // given for track bar positions only.
    if (z.position > 0)
        aus << (z.mpp ? '1' : '0');
    aus << ';';
    if (HatSuche(z))
        aus << (z.punkt->Rueckfall ? '1' : '0');
    aus << ';';
    if (z.position == 0)
        aus << CsvFeld(z.getippt);
    aus << '\n';
}

// Widens the columns to fit the row and stores its cells as text, so the row itself need not
// outlive the call. The level is not stored; Schreibe gets it from its caller.
void Tabelle::Neu(const Zeile& z) {
    const bool rueckfall = HatSuche(z) && z.punkt->Rueckfall;
    // At a short circuit the R field keeps the typed text, blanks and tabs included.
    const std::string R = Lesbar(z.texte.R);
    // Held in a named string, like R above, because the cells are only views and must stay valid
    // until they are appended below.
    const std::string position = z.position > 0 ? std::to_string(z.position) : "";
    const std::string_view bereich = NameDesBereichs(z).text;
    const std::string_view mpp = z.mpp ? "MPP" : "";
    const std::string_view hinweis = rueckfall ? "exakte Nullstelle" : "";
    std::array<std::string_view, Spalten> zellen{position,  bereich,   R,   z.texte.U,
                                                 z.texte.I, z.texte.P, mpp, hinweis};
    // The window's fields stand U, I, P, R from top to bottom; so a negative load's sentence reads in
    // order.
    if (z.punkt && z.punkt->Bereich == Lastbereich::Negativ)
        zellen = {position, bereich, z.texte.U, z.texte.I, z.texte.P, R, mpp, hinweis};
    rueckfall_ = rueckfall_ || rueckfall;
    // Counts bytes, with one more per cell for its NUL, while breiten_ holds display widths; the
    // two differ for text outside ASCII.
    std::size_t laenge = 0;
    for (std::size_t s = 0; s < Spalten; ++s) {
        breiten_[s] = std::max(breiten_[s], Spaltenbreite(zellen[s]));
        laenge += zellen[s].size() + 1;
    }
    // A row is never split between blocks, and Schreibe relies on this. A row longer than
    // Blockgroesse gets a block of its own size, and the reserve keeps a block from being
    // reallocated as it fills.
    if (bloecke_.empty() || bloecke_.back().size() + laenge > Blockgroesse) {
        bloecke_.emplace_back();
        bloecke_.back().reserve(std::max(Blockgroesse, laenge));
    }
    // Cells end with NUL, which Lesbar never leaves in a text.
    for (const std::string_view zelle : zellen)
        bloecke_.back().append(zelle).push_back('\0');
}

void Tabelle::Schreibe(std::ostream& aus, int stufe, std::string_view trenner) const {
    const Zellzustand zelle = ZustandDerStufe(stufe);
    aus << "Beleuchtungsstärke " << stufe + 1 << ": UL " << AllgemeinesFormat(zelle.UL, trenner) << " V, Ik "
        << AllgemeinesFormat(zelle.Ik, trenner) << " A, MPP " << AllgemeinesFormat(zelle.PMpp, trenner)
        << " W\n";
    // The note column only where a row has a note.
    const std::size_t spalten = rueckfall_ ? Spalten : Spalten - 1;
    // A copy, since the method is const; widening it by the headings also keeps the padding in
    // SchreibeZeile from going below zero.
    std::array<std::size_t, Spalten> breiten = breiten_;
    for (std::size_t s = 0; s < Spalten; ++s)
        breiten[s] = std::max(breiten[s], Spaltenbreite(Kopf(s)));
    std::array<std::string_view, Spalten> zellen{};
    for (std::size_t s = 0; s < Spalten; ++s)
        zellen[s] = Kopf(s);
    SchreibeZeile(aus, zellen, breiten, spalten);
    for (const std::string& block : bloecke_) {
        for (std::size_t i = 0; i < block.size();) {
            // Reads all the stored cells even when the note column is not printed; stopping
            // earlier would take the unread note for the next row's position.
            for (std::size_t s = 0; s < Spalten; ++s) {
                // For a block starting "7", NUL, "Leerlauf", NUL, the first cell is bytes 0 to 1
                // exclusive and the next search starts at 2.
                const std::size_t ende = block.find('\0', i);
                zellen[s] = std::string_view(block).substr(i, ende - i);
                i = ende + 1;
            }
            SchreibeZeile(aus, zellen, breiten, spalten);
        }
    }
    if (rueckfall_)
        aus << "exakte Nullstelle: für diese Last käme die Stufensuche des Fensters nicht zu Ende; "
               "der Wert ist die exakte Nullstelle, der sie zustrebt.\n";
}

std::string_view Tabelle::Kopf(std::size_t spalte) {
    constexpr std::array<std::string_view, Spalten> kopf{"Position", "Bereich", "R/Ohm", "U/V",
                                                         "I/A",      "P/W",     "MPP",   "Hinweis"};
    return kopf[spalte];
}

// Each width must be at least that of its cell, because the padding is an unsigned difference.
// Position 7 in a column 8 wide gets seven blanks before it.
void Tabelle::SchreibeZeile(std::ostream& aus, const std::array<std::string_view, Spalten>& zellen,
                            const std::array<std::size_t, Spalten>& breiten, std::size_t spalten) {
    std::string text;
    for (std::size_t s = 0; s < spalten; ++s) {
        // The position is right-aligned, every other column left-aligned.
        const std::string fuellung(breiten[s] - Spaltenbreite(zellen[s]), ' ');
        if (s == 0)
            text.append(fuellung).append(zellen[s]);
        else
            text.append(zellen[s]).append(fuellung);
        text += "  ";
    }
    // Drops the column gap and the padding of empty last cells. If the line were all blanks, npos
    // + 1 would wrap to 0 and the whole text would be erased.
    text.erase(text.find_last_not_of(' ') + 1);
    aus << text << '\n';
}

} // namespace solar
