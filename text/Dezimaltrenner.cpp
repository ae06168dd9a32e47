// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace text {

namespace {

// Languages whose numbers take a decimal comma in their main country (Unicode CLDR).
constexpr std::array<std::string_view, 60> KommaSprachen = {
    "af", "ast", "az", "be", "bg", "br",  "bs", "ca", "cs", "da",  "de", "dsb", "el", "eo", "es",
    "et", "eu",  "fi", "fo", "fr", "fur", "fy", "gl", "hr", "hsb", "hu", "hy",  "id", "is", "it",
    "ka", "kk",  "kl", "ky", "lb", "lt",  "lv", "mk", "nb", "nl",  "nn", "no",  "oc", "pl", "pt",
    "rm", "ro",  "ru", "se", "sk", "sl",  "sq", "sr", "sv", "tk",  "tr", "uk",  "uz", "vi", "wa"};

struct Ausnahme {
    std::string_view sprache;
    std::string_view region;
};

// Countries where such a language writes a decimal point (Unicode CLDR): Switzerland and
// Liechtenstein in German and Italian, Spanish in the United States, Mexico, Central America and the
// Caribbean (419: Latin America as a whole).
constexpr std::array<Ausnahme, 14> PunktRegionen = {{{"de", "CH"},
                                                     {"de", "LI"},
                                                     {"it", "CH"},
                                                     {"es", "419"},
                                                     {"es", "US"},
                                                     {"es", "MX"},
                                                     {"es", "GT"},
                                                     {"es", "HN"},
                                                     {"es", "NI"},
                                                     {"es", "PA"},
                                                     {"es", "PE"},
                                                     {"es", "PR"},
                                                     {"es", "SV"},
                                                     {"es", "DO"}}};

bool IstBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

char Klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Gross(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string DezimaltrennerFuerSprache(std::string_view tag) {
    std::size_t i = 0;
    std::string sprache;
    while (i < tag.size() && IstBuchstabe(tag[i]))
        sprache += Klein(tag[i++]);
    // "C", "POSIX" and anything that does not start with a language code.
    if (sprache.size() < 2 || sprache.size() > 3 ||
        std::find(KommaSprachen.begin(), KommaSprachen.end(), sprache) == KommaSprachen.end())
        return ".";

    // The region follows "_" or "-", after a script of four letters if there is one.
    std::string region;
    while (i < tag.size() && (tag[i] == '_' || tag[i] == '-')) {
        std::size_t ende = ++i;
        while (ende < tag.size() && (IstBuchstabe(tag[ende]) || IstZiffer(tag[ende])))
            ++ende;
        const std::string_view teil = tag.substr(i, ende - i);
        i = ende;
        const bool zweiBuchstaben = teil.size() == 2 && IstBuchstabe(teil[0]) && IstBuchstabe(teil[1]);
        const bool dreiZiffern =
            teil.size() == 3 && std::all_of(teil.begin(), teil.end(), [](char c) { return IstZiffer(c); });
        if (zweiBuchstaben || dreiZiffern) {
            for (char c : teil)
                region += Gross(c);
            break;
        }
        if (teil.size() != 4)
            break;
    }
    for (const Ausnahme& a : PunktRegionen)
        if (a.sprache == sprache && a.region == region)
            return ".";
    return ",";
}

std::string DezimaltrennerDerUmgebung(const Umgebungsleser& lies) {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* wert = lies(name);
        if (wert != nullptr && *wert != '\0')
            return DezimaltrennerFuerSprache(wert);
    }
    return ".";
}

std::string DezimaltrennerDerUmgebung() {
    return DezimaltrennerDerUmgebung([](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace text
