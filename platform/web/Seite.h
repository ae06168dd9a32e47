// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page side's functions (seite.js), as C++ sees them, and the numbers both sides share.

#include <cstdint>

extern "C" {
void solar_neu(int id, int eltern, int art);
void solar_weg(int id);
void solar_name(int id, const char* name);
void solar_grenzen(int id, int x, int y, int b, int h);
void solar_sichtbar(int id, int ja);
int solar_zeigt(int id);
void solar_schrift(int id, const char* css, unsigned farbe);
void solar_farbe(int id, unsigned farbe);
void solar_hinweis(int id, const char* text);
void solar_fokus(int id);
void solar_beschriftung(int id, const char* text);
void solar_symbol(const std::uint8_t* rgba, int b, int h);
void solar_form_groesse(int id, int b, int h, int rand);
void solar_tabfolge(const int* ids, int n);
void solar_form_schliessen(int id);
void solar_panel_bald(int id);
void solar_panel_bild(int id, const std::uint8_t* rgba, int breite, int hoehe, int x, int y, int b, int h);
void solar_aria(int id, int wer, const char* text);
void solar_ansage(const char* text);
void solar_wertetext(int id, const char* text);
void solar_radio_namen(int id, const char* texte);
void solar_tabs(int id, const char* texte);
void solar_tab_waehle(int id, int index);
int solar_tab_lies(int id);
void solar_tab_seiten(int id, int x, int y, int b, int h, const char* texte);
void solar_schieber(int id, int min, int max);
void solar_schieber_setze(int id, int wert);
void solar_schieber_seite(int id, int schritt);
int solar_schieber_lies(int id);
void solar_radios(int id, const char* texte);
// n places as x, y, width, height, one after the other.
void solar_radio_plaetze(int id, const int* xybh, int n);
void solar_radio_waehle(int id, int index);
int solar_radio_lies(int id);
void solar_edit_setze(int id, const char* text);
char* solar_edit_lies(int id);
void solar_edit_nurlesen(int id, int ja);
void solar_label_text(int id, const char* text);
void solar_label_schrift(int id, const char* css, unsigned farbe);
void solar_label_grenzen(int id, int x, int y, int b, int h);
int solar_breite(int id, int beschriftung);
void solar_glyphe(int id, const std::uint8_t* rgba, int b, int h);
void solar_gedrueckt(int id, int ja);
int solar_text_mass(const char* css, const char* text, int* oberUnter);
void solar_text_maske(const char* css, const char* text, std::uint8_t* aus, int b, int h, int links,
                      int grundlinie);
void solar_fehler(const char* titel, const char* text);
char* solar_sprache();
void solar_seite_bereit();
}

namespace platform::web {

// The kinds of element the page makes. The build writes both enums into seite.js as Seite.FORM,
// Seite.MAUS_AB, …, so the page cannot number them otherwise.
enum class Art {
    Form = 0,
    Panel = 1,
    Tabs = 2,
    Schieber = 3,
    Radio = 4,
    Edit = 5,
    Knopf = 6,
    Gruppe = 7,
    Text = 8
};

// The kinds of input the page reports.
enum class Eingabe {
    Aenderung = 1,
    Klick = 2,
    Doppelklick = 3,
    MausAb = 4,
    MausAuf = 5,
    MausZug = 6,
    Geschlossen = 7,
    Eingabetaste = 8,
    Escape = 9
};

// RGBA bytes, as the page's images take them, of 0xAARRGGBB pixels.
inline void AlsRgba(const std::uint32_t* argb, std::uint8_t* rgba, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = argb[i];
        rgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(p);
        rgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
    }
}

} // namespace platform::web
