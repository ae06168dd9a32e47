// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A locale name or language tag, with the separator expected for it.
struct SprachFall {
    const char* tag;
    const char* trenner;
};

class SpracheZuTrenner : public testing::TestWithParam<SprachFall> {};

TEST_P(SpracheZuTrenner, KommaOderPunkt) {
    // The tag is added to the message because a failing parameterised test is otherwise named only
    // by its index.
    EXPECT_EQ(text::DezimaltrennerFuerSprache(GetParam().tag), GetParam().trenner) << GetParam().tag;
}

// The country outweighs the language: "de" and "de_DE" give a comma, "de_CH" a point. Encoding and
// modifier, as in "de_AT.ISO-8859-1" or "de_DE@euro", change nothing, and a script between
// language and country is passed over, so "de-Latn-CH" still counts as Switzerland. What is not
// recognised as a language falls back to the point.
INSTANTIATE_TEST_SUITE_P(
    Dezimaltrenner, SpracheZuTrenner,
    testing::Values(
        // POSIX locale names.
        SprachFall{"de_DE.UTF-8", ","}, SprachFall{"de_DE", ","}, SprachFall{"de_AT.ISO-8859-1", ","},
        SprachFall{"de_DE@euro", ","}, SprachFall{"de", ","}, SprachFall{"fr_FR.UTF-8", ","},
        SprachFall{"ru_RU.KOI8-R", ","}, SprachFall{"nb_NO.UTF-8", ","}, SprachFall{"pt_BR.UTF-8", ","},
        SprachFall{"en_US.UTF-8", "."}, SprachFall{"en_GB", "."}, SprachFall{"ja_JP.UTF-8", "."},
        SprachFall{"zh_CN.UTF-8", "."}, SprachFall{"C", "."}, SprachFall{"C.UTF-8", "."},
        SprachFall{"POSIX", "."}, SprachFall{"", "."},
        // Countries where a comma language writes a point.
        SprachFall{"de_CH.UTF-8", "."}, SprachFall{"de_LI", "."}, SprachFall{"it_CH", "."},
        SprachFall{"it_IT", ","}, SprachFall{"fr_CH", ","}, SprachFall{"es_MX.UTF-8", "."},
        SprachFall{"es_ES.UTF-8", ","}, SprachFall{"es_AR", ","},
        // Browser language tags, in any case.
        SprachFall{"de-AT", ","}, SprachFall{"DE-de", ","}, SprachFall{"de-CH", "."}, SprachFall{"fr", ","},
        SprachFall{"en", "."}, SprachFall{"en-US", "."}, SprachFall{"es-419", "."},
        SprachFall{"sr-Latn-RS", ","}, SprachFall{"de-Latn-CH", "."}, SprachFall{"zh-Hans-CN", "."},
        // Not a language: a file name, a lone letter, digits, a too long code.
        SprachFall{"/usr/lib/locale/de", "."}, SprachFall{"d", "."}, SprachFall{"12", "."},
        SprachFall{"deutsch", "."}));

// LC_ALL comes before LC_NUMERIC, and that before LANG; the first one with a non-empty value
// decides alone. With LC_ALL=C the result is a point even though both others name German.
TEST(Dezimaltrenner, UmgebungInDerReihenfolgeVonPosix) {
    struct Fall {
        // The variables that are set in this case; a name absent from the map counts as unset.
        std::map<std::string, std::string> umgebung;
        const char* trenner;
    };
    const Fall faelle[] = {
        {{}, "."},
        {{{"LANG", "de_DE.UTF-8"}}, ","},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "."},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
        {{{"LC_ALL", "C"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_NUMERIC", "C"}}, ","},
        // Empty values count as unset.
        {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "fr_FR.UTF-8"}}, ","},
        // Other categories and LANGUAGE say nothing about numbers.
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANGUAGE", "de"}, {"LC_MONETARY", "de_DE.UTF-8"}}, "."},
    };
    for (const Fall& f : faelle) {
        // The lookup is passed in as a function, so the test needs no change to the real process
        // environment, which would leak into other tests. Like getenv, it returns a null pointer
        // for an unset name, which differs from an empty text. The returned pointer belongs to the
        // map in f and stays valid throughout the call.
        const std::string ergebnis = text::DezimaltrennerDerUmgebung([&](const char* name) -> const char* {
            const auto it = f.umgebung.find(name);
            return it == f.umgebung.end() ? nullptr : it->second.c_str();
        });
        // Lists the variables as name=value for the failure message; for the case with no
        // variables it stays empty.
        std::string beschreibung;
        for (const auto& [name, wert] : f.umgebung)
            beschreibung += name + "=" + wert + " ";
        EXPECT_EQ(ergebnis, f.trenner) << beschreibung;
    }
}

} // namespace
