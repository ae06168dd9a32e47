// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfe.h"

#include "Zahlanzeige.h"
#include "Zelle.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The window's fonts and colours: text as the fields, headings as the help's tabs (navy, serif, bold).
constexpr const char* Grundschrift = "font-family: 'Liberation Sans', Arimo, Arial, sans-serif; "
                                     "font-size: 12px; font-weight: normal; color: #000000";
// Seitenbau has a method of the same name that hides this string, so code inside the class must
// write ::Ueberschrift to reach it.
constexpr const char* Ueberschrift = "font-family: 'Liberation Serif', Tinos, 'Times New Roman', serif; "
                                     "font-size: 15px; font-weight: bold; color: #000080; "
                                     "margin-top: 6px; margin-bottom: 3px";
constexpr const char* Absatz = "margin-top: 0px; margin-bottom: 4px";
constexpr const char* Liste = "margin-top: 0px; margin-bottom: 4px; margin-left: 14px; padding-left: 0px";
constexpr const char* Zelle = "padding: 1px 4px; border: 1px solid #808080";

// Works byte by byte, so UTF-8 characters pass through whole. Single quotes stay as they are: the
// result fits element content and double-quoted attributes, not single-quoted ones.
std::string Maskiert(std::string_view t) {
    std::string aus;
    for (char c : t) {
        if (c == '&')
            aus += "&amp;";
        else if (c == '<')
            aus += "&lt;";
        else if (c == '>')
            aus += "&gt;";
        else if (c == '"')
            aus += "&quot;";
        else
            aus += c;
    }
    return aus;
}

// The same words twice: html is escaped and tagged, text carries no markup. Zeile has to extend
// both at each step or they drift apart.
struct Inline {
    std::string html;
    std::string text;
};

// Bold, sub- and superscripts and {Version} within one line or paragraph.
Inline Zeile(std::string_view t, std::string_view version, int nummer) {
    Inline aus;
    bool fett = false;
    for (std::size_t i = 0; i < t.size();) {
        if (t.substr(i, 2) == "**") {
            aus.html += fett ? "</b>" : "<b>";
            fett = !fett;
            i += 2;
            continue;
        }
        // Has to come before the check for '{' further down, which throws on every brace that
        // reaches it.
        if (t.substr(i, 9) == "{Version}") {
            aus.html += Maskiert(version);
            aus.text += version;
            i += 9;
            continue;
        }
        const char c = t[i];
        // The mark counts only right after a letter or digit and with something behind it: "U_L"
        // gives U<sub>L</sub> and the text "UL", while the underscore in "a _b" stays a character.
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which is
        // undefined.
        if ((c == '_' || c == '^') && i > 0 && i + 1 < t.size() &&
            std::isalnum(static_cast<unsigned char>(t[i - 1]))) {
            std::size_t ende = i + 1;
            std::string_view stueck;
            if (t[ende] == '{') {
                const std::size_t zu = t.find('}', ende);
                if (zu == std::string_view::npos)
                    throw std::runtime_error("Hilfe, Zeile " + std::to_string(nummer) + ": } fehlt");
                // The piece goes out escaped but is not parsed again, so ** or ~ within the braces
                // appears literally.
                stueck = t.substr(ende + 1, zu - ende - 1);
                ende = zu + 1;
            } else {
                while (ende < t.size() && std::isalnum(static_cast<unsigned char>(t[ende])))
                    ++ende;
                stueck = t.substr(i + 1, ende - i - 1);
            }
            // With an empty piece the mark is printed as a plain character. For "U_{}" the next
            // round then meets the '{' and throws.
            if (!stueck.empty()) {
                const char* tag = c == '_' ? "sub" : "sup";
                aus.html += std::string("<") + tag + ">" + Maskiert(stueck) + "</" + tag + ">";
                aus.text += stueck;
                i = ende;
                continue;
            }
        }
        if (c == '~') {
            aus.html += "&nbsp;";
            aus.text += ' ';
            ++i;
            continue;
        }
        if (c == '{')
            throw std::runtime_error("Hilfe, Zeile " + std::to_string(nummer) + ": unbekannter Platzhalter");
        aus.html += Maskiert(t.substr(i, 1));
        aus.text += c;
        ++i;
    }
    // Bold must close within the text passed in. For a paragraph or list item that is all its
    // joined lines, so there it may span several lines of the source.
    if (fett)
        throw std::runtime_error("Hilfe, Zeile " + std::to_string(nummer) + ": ** nicht geschlossen");
    return aus;
}

// The line must start with '|', since the first character is dropped unseen. The cells are views
// into the line, trimmed of spaces: "| a || b |" gives "a", "" and "b".
std::vector<std::string_view> Zellen(std::string_view zeile) {
    std::vector<std::string_view> aus;
    zeile.remove_prefix(1);
    while (!zeile.empty()) {
        const std::size_t ende = zeile.find('|');
        std::string_view z = zeile.substr(0, ende);
        while (!z.empty() && z.front() == ' ')
            z.remove_prefix(1);
        while (!z.empty() && z.back() == ' ')
            z.remove_suffix(1);
        // What follows the last bar is a cell only if it isn't blank, so the closing bar is
        // optional.
        if (ende == std::string_view::npos) {
            if (!z.empty())
                aus.push_back(z);
            break;
        }
        aus.push_back(z);
        zeile.remove_prefix(ende + 1);
    }
    return aus;
}

// The six levels as the window's fields show their figures: one row per quantity, a column per level.
std::vector<std::string> Stufentabelle() {
    // Written in the source's own table syntax, so that Tabellenzeile turns U_L into a subscript
    // like any other row's. The first row grows to "| Stufe | 1 | 2 |" and so on, and becomes the
    // header.
    std::vector<std::string> zeilen = {"| Stufe |", "| U_L in V |", "| I_k in A |", "| P_MPP in W |"};
    for (std::size_t i = 0; i < solar::Beleuchtungsstufen.size(); ++i) {
        const solar::Beleuchtungsstufe& s = solar::Beleuchtungsstufen[i];
        zeilen[0] += " " + std::to_string(i + 1) + " |";
        zeilen[1] += " " + text::ZahlText(s.UL, 2, ",") + " |";
        zeilen[2] += " " + text::ZahlText(s.Ik, 2, ",") + " |";
        zeilen[3] += " " + text::ZahlText(s.PMpp, 2, ",") + " |";
    }
    return zeilen;
}

// Builds one page from its lines. At most one block is open at a time, named by FArt; a line that
// doesn't fit it closes it first, which keeps html and text in source order. Paragraphs and items
// gather raw in FLaufend and go through Zeile only on closing. The version is held as a view, so
// its characters must outlive the builder.
class Seitenbau {
public:
    Seitenbau(std::string titel, std::string_view version) : FVersion(version) {
        FSeite.titel = std::move(titel);
    }

    void Leerzeile() { Schliesse(); }

    void Ueberschrift(std::string_view t, int nummer) {
        Schliesse();
        const Inline z = Zeile(t, FVersion, nummer);
        FSeite.html += std::string("<h2 style=\"") + ::Ueberschrift + "\">" + z.html + "</h2>";
        Text(z.text);
    }

    void Punkt(std::string_view t, int nummer) {
        if (FArt != Art::Liste) {
            Schliesse();
            FArt = Art::Liste;
        } else {
            SchliessePunkt();
        }
        FLaufend = std::string(t);
        // The item is parsed only when it closes, so an error in it names the line it began on,
        // even if a continuation line caused it.
        FNummer = nummer;
    }

    void Tabellenzeile(std::string_view t, int nummer) {
        if (FArt != Art::Tabelle) {
            Schliesse();
            FArt = Art::Tabelle;
            FTabelle = "<table cellspacing=\"0\" cellpadding=\"1\" border=\"1\" style=\"border-collapse: "
                       "collapse; margin-bottom: 4px\">";
            FKopf = true;
        }
        FTabelle += "<tr>";
        std::string text;
        for (std::string_view zelle : Zellen(t)) {
            const Inline z = Zeile(zelle, FVersion, nummer);
            const char* tag = FKopf ? "th" : "td";
            FTabelle += std::string("<") + tag + " style=\"" + ::Zelle + (FKopf ? "; text-align: left" : "") +
                        "\">" + z.html + "</" + tag + ">";
            // Read aloud as one line per row, such as "Stufe, 1, 2".
            text += (text.empty() ? "" : ", ") + z.text;
        }
        FTabelle += "</tr>";
        FKopf = false;
        Text(text);
    }

    // A paragraph's line, or the continuation of a list item.
    void Fliesstext(std::string_view t, int nummer) {
        // Only a table ends here. An open item or paragraph takes the line as its continuation,
        // joined by a space.
        if (FArt == Art::Tabelle)
            Schliesse();
        if (FArt == Art::Nichts) {
            FArt = Art::Absatz;
            FNummer = nummer;
        }
        if (!FLaufend.empty())
            FLaufend += ' ';
        FLaufend += t;
    }

    // Call once per page: each call wraps the html in a further <div>.
    Hilfeseite Fertig() {
        Schliesse();
        FSeite.html = std::string("<div style=\"") + Grundschrift + "\">" + FSeite.html + "</div>";
        return FSeite;
    }

private:
    enum class Art { Nichts, Absatz, Liste, Tabelle };

    void Text(const std::string& t) {
        if (!FSeite.text.empty())
            FSeite.text += '\n';
        FSeite.text += t;
    }

    void SchliessePunkt() {
        const Inline z = Zeile(FLaufend, FVersion, FNummer);
        FListe += "<li>" + z.html + "</li>";
        Text("– " + z.text);
        FLaufend.clear();
    }

    void Schliesse() {
        switch (FArt) {
        case Art::Nichts:
            return;
        case Art::Absatz: {
            const Inline z = Zeile(FLaufend, FVersion, FNummer);
            FSeite.html += std::string("<p style=\"") + Absatz + "\">" + z.html + "</p>";
            Text(z.text);
            break;
        }
        case Art::Liste:
            // The last item is still waiting in FLaufend and must join FListe before the list is
            // written out.
            SchliessePunkt();
            FSeite.html += std::string("<ul style=\"") + Liste + "\">" + FListe + "</ul>";
            FListe.clear();
            break;
        case Art::Tabelle:
            FSeite.html += FTabelle + "</table>";
            FTabelle.clear();
            break;
        }
        FLaufend.clear();
        FArt = Art::Nichts;
    }

    std::string_view FVersion;
    Hilfeseite FSeite;
    Art FArt = Art::Nichts;
    std::string FLaufend;
    std::string FListe;
    std::string FTabelle;
    bool FKopf = false;
    int FNummer = 0;
};

} // namespace

std::vector<Hilfeseite> LeseHilfe(std::string_view quelle, std::string_view version) {
    std::vector<Hilfeseite> seiten;
    std::optional<Seitenbau> bau;
    int nummer = 0;
    auto zeile = [&](std::string_view z) {
        if (z.substr(0, 4) == "=== ") {
            if (bau)
                seiten.push_back(bau->Fertig());
            // Replaces the previous builder, so its page has to be in the result by now.
            bau.emplace(std::string(z.substr(4)), version);
            return;
        }
        if (!bau) {
            if (!z.empty())
                throw std::runtime_error("Hilfe, Zeile " + std::to_string(nummer) +
                                         ": Text vor der ersten Seite");
            return;
        }
        if (z.empty())
            bau->Leerzeile();
        else if (z.substr(0, 3) == "## ")
            bau->Ueberschrift(z.substr(3), nummer);
        else if (z.substr(0, 2) == "- ")
            bau->Punkt(z.substr(2), nummer);
        else if (z.front() == '|')
            bau->Tabellenzeile(z, nummer);
        else if (z == "{Stufen}") {
            // Closing before and after keeps this table apart from rows next to it; otherwise its
            // first row wouldn't be a header, or later rows would join it.
            bau->Leerzeile();
            for (const std::string& t : Stufentabelle())
                bau->Tabellenzeile(t, nummer);
            bau->Leerzeile();
        } else
            bau->Fliesstext(z, nummer);
    };
    while (!quelle.empty()) {
        // Counts skipped comment lines too, so that messages match the source's own numbering.
        ++nummer;
        const std::size_t ende = quelle.find('\n');
        std::string_view z = quelle.substr(0, ende);
        quelle.remove_prefix(ende == std::string_view::npos ? quelle.size() : ende + 1);
        if (!z.empty() && z.back() == '\r')
            z.remove_suffix(1);
        // Skipped before the builder sees it: unlike a blank line, a comment doesn't end the block
        // around it.
        if (z.substr(0, 2) == "//")
            continue;
        zeile(z);
    }
    if (bau)
        seiten.push_back(bau->Fertig());
    return seiten;
}

// The text is escaped but not parsed, so ** and _ show as typed. The later font-size overrides the
// 12px from Grundschrift.
std::string HilfeBildunterschrift(std::string_view text) {
    return std::string("<div style=\"") + Grundschrift +
           "; position: absolute; left: 4px; right: 4px; bottom: 2px; font-size: 11px\">" + Maskiert(text) +
           "</div>";
}
