// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feldtexte.h"

#include "Zahlanzeige.h"

namespace text {

namespace {

// The two paths differ only in the decimals of R and in what stands in the R field at short circuit.
Feldtexte Texte(const Punktwerte& p, int rDezimalen, std::string_view rKurzschluss,
                std::string_view dezimaltrenner) {
    if (!(p.R >= 0))
        return {"Möglich !", "Du Idiot !", "Keine", "Lösung"};
    Feldtexte t;
    if (p.Leerlauf)
        t.R = "unendlich";
    else if (p.R == 0)
        t.R = std::string(rKurzschluss);
    else
        t.R = ZahlText(p.R, rDezimalen, dezimaltrenner);
    t.U = ZahlText(p.U, 2, dezimaltrenner);
    t.I = ZahlText(p.I, 2, dezimaltrenner);
    t.P = ZahlText(p.P, 2, dezimaltrenner);
    return t;
}

} // namespace

Feldtexte TexteSchieber(const Punktwerte& p, std::string_view dezimaltrenner) {
    return Texte(p, 3, "0", dezimaltrenner);
}

Feldtexte TexteEingabe(const Punktwerte& p, std::string_view getippt, std::string_view dezimaltrenner) {
    return Texte(p, 2, getippt, dezimaltrenner);
}

} // namespace text
