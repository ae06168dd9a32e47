// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <set>

// Turns the text of a window description into a TLayout in one forward pass. LeseLayout cuts the
// text into lines and gives each to a Zeilenleser, whose position only moves forward as it takes
// names, marks and values. A section header starts a new object, and the entries below it go to
// the object added last, so the order of lines matters. The first mistake throws a TLayoutFehler
// with its line number, so a caller gets either a complete layout or none.
TLayoutFehler::TLayoutFehler(int zeile, const std::string& meldung)
    : std::runtime_error("line " + std::to_string(zeile) + ": " + meldung), FZeile(zeile) {}

namespace {

// ASCII only, whatever the locale. Bytes of multi-byte UTF-8 characters are neither letters nor
// digits here, so an umlaut can stand in a string or a comment but not in a name.
bool IstBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

int Hexwert(char c) {
    if (IstZiffer(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads one line from left to right.
class Zeilenleser {
public:
    // The reader keeps a view, not a copy, so the text must outlive it.
    Zeilenleser(std::string_view zeile, int nummer) : FText(zeile), FNummer(nummer) {}

    [[noreturn]] void Fehler(const std::string& meldung) const { throw TLayoutFehler(FNummer, meldung); }

    void Leerraum() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t'))
            ++FPos;
    }
    // Skips blanks before it looks, so trailing spaces and tabs count as the end of the line.
    bool Ende() {
        Leerraum();
        return FPos >= FText.size();
    }
    // On a mismatch only blanks are passed over, so the caller can go on to try another character
    // at the same place.
    bool Nimm(char c) {
        Leerraum();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }
    void Erwarte(char c, const char* wo) {
        if (!Nimm(c))
            Fehler(std::string("expected '") + c + "' " + wo);
    }

    // A name; with erlaubePunkte also names joined by dots.
    std::string Name(const char* was, bool erlaubePunkte = false) {
        Leerraum();
        const std::size_t anfang = FPos;
        // Each round takes one part of the name and insists on a letter or underscore first. With
        // dots allowed, "Font.Size" takes two rounds, while "Font." and "Font.1" fail at the start
        // of the second. No blanks are skipped between the parts.
        for (;;) {
            if (FPos >= FText.size() || !IstBuchstabe(FText[FPos]))
                Fehler(std::string("expected ") + was);
            while (FPos < FText.size() && (IstBuchstabe(FText[FPos]) || IstZiffer(FText[FPos])))
                ++FPos;
            if (!erlaubePunkte || FPos >= FText.size() || FText[FPos] != '.')
                break;
            ++FPos;
        }
        return std::string(FText.substr(anfang, FPos - anfang));
    }

    // The first character alone decides the kind and is not consumed here; Text and Farbe step
    // over their own opening mark.
    TLayoutWert Wert() {
        Leerraum();
        if (FPos >= FText.size())
            Fehler("expected a value");
        const char c = FText[FPos];
        TLayoutWert w;
        if (c == '"') {
            w.art = TLayoutWert::Art::Text;
            w.text = Text();
        } else if (c == '#') {
            w.art = TLayoutWert::Art::Farbe;
            w.farbe = Farbe();
        } else if (c == '-' || IstZiffer(c)) {
            w.art = TLayoutWert::Art::Zahl;
            w.zahl = Zahl();
        } else if (IstBuchstabe(c)) {
            w.art = TLayoutWert::Art::Name;
            w.text = Name("a name");
        } else {
            Fehler(std::string("unexpected '") + c + "' where a value belongs");
        }
        return w;
    }

private:
    std::string Text() {
        ++FPos;
        std::string s;
        for (;;) {
            if (FPos >= FText.size())
                Fehler("string without its closing quote");
            const char c = FText[FPos++];
            if (c == '"')
                break;
            if (c == '\\') {
                // The length is tested first because a backslash may be the last character of the
                // line.
                if (FPos >= FText.size() || (FText[FPos] != '"' && FText[FPos] != '\\'))
                    Fehler("unknown escape in a string; only \\\" and \\\\ are known");
                s += FText[FPos++];
                continue;
            }
            s += c;
        }
        // Checked on the finished string, since the loop copies single bytes and a character may
        // span several.
        if (!text::IstUtf8(s))
            Fehler("string is not valid UTF-8");
        return s;
    }

    TColor Farbe() {
        ++FPos;
        TColor f = 0;
        for (int i = 0; i < 6; ++i) {
            // The end of the line counts as a bad digit, so "#12" gets the same message as
            // "#12345G".
            const int h = FPos < FText.size() ? Hexwert(FText[FPos]) : -1;
            if (h < 0)
                Fehler("a colour is # and six hex digits");
            // Each digit pushes the earlier ones up by four bits: "#1F5FBF" goes 0x1, 0x1F, 0x1F5
            // and ends as 0x1F5FBF, red in the top byte.
            f = (f << 4) | static_cast<TColor>(h);
            ++FPos;
        }
        // Without this a seventh digit would be left over and reported as stray text instead of as
        // a bad colour.
        if (FPos < FText.size() && (IstBuchstabe(FText[FPos]) || IstZiffer(FText[FPos])))
            Fehler("a colour is # and six hex digits");
        return f;
    }

    int Zahl() {
        const std::size_t anfang = FPos;
        if (FText[FPos] == '-')
            ++FPos;
        while (FPos < FText.size() && IstZiffer(FText[FPos]))
            ++FPos;
        const std::string_view ziffern = FText.substr(anfang, FPos - anfang);
        // Catches "12.5" and "12px" here, naming the first character that does not fit: "not an
        // integer: 12.".
        if (FPos < FText.size() && (IstBuchstabe(FText[FPos]) || FText[FPos] == '.'))
            Fehler("not an integer: " + std::string(ziffern) + FText[FPos]);
        int wert = 0;
        const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
        // 2147483648 ends here with a 32-bit int. A lone "-" has no digits, which from_chars
        // reports as an invalid argument, so it falls to the next test.
        if (fehler == std::errc::result_out_of_range)
            Fehler("integer out of range: " + std::string(ziffern));
        if (fehler != std::errc() || ende != ziffern.data() + ziffern.size())
            Fehler("not an integer: " + std::string(ziffern));
        return wert;
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FNummer;
};

} // namespace

TLayout LeseLayout(std::string_view text) {
    TLayout layout;
    // Names must be unique in the whole text, property names only within their section; hence the
    // second set is emptied at each header.
    std::set<std::string> namen;
    std::set<std::string> schluessel;
    int nummer = 0;
    std::size_t pos = 0;
    // The next line without its line end, or false at the end of the text.
    auto naechste = [&](std::string_view& zeile) {
        if (pos >= text.size())
            return false;
        ++nummer;
        std::size_t ende = text.find('\n', pos);
        if (ende == std::string_view::npos)
            ende = text.size();
        zeile = text.substr(pos, ende - pos);
        // Steps over the line feed. After a last line without one, pos lies one past the size,
        // which the test at the top takes as the end; a final line feed gives no extra empty line.
        pos = ende + 1;
        // Must come before the control character test, or each line ending in CR LF would be
        // rejected. A carriage return elsewhere in the line still is.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters.
        for (char c : zeile)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                throw TLayoutFehler(nummer, "control character in the text");
        return true;
    };

    std::string_view zeile;
    while (naechste(zeile)) {
        Zeilenleser leser(zeile, nummer);
        if (leser.Ende() || leser.Nimm('#'))
            continue;

        if (leser.Nimm('[')) {
            TLayoutObjekt o;
            o.zeile = nummer;
            o.name = leser.Name("the component's name");
            leser.Erwarte(':', "after the component's name");
            o.klasse = leser.Name("the component's class");
            if (!leser.Nimm(']')) {
                if (leser.Name("'in' or ']'") != "in")
                    leser.Fehler("expected 'in' or ']' after the class");
                o.eltern = leser.Name("the parent's name");
                leser.Erwarte(']', "after the parent's name");
            }
            if (!leser.Ende())
                leser.Fehler("text after the section header");
            if (!namen.insert(o.name).second)
                leser.Fehler("a second component named " + o.name);
            if (layout.objekte.empty() && !o.eltern.empty())
                leser.Fehler("the first section is the window and has no parent");
            if (!layout.objekte.empty() && o.eltern.empty())
                leser.Fehler(o.name + " names no parent; only the window stands alone");
            // The name is already in namen at this point, so the next test would accept a
            // component that names itself as its parent.
            if (o.eltern == o.name)
                leser.Fehler(o.name + " cannot be its own parent");
            if (!o.eltern.empty() && !namen.contains(o.eltern))
                leser.Fehler("parent " + o.eltern + " is not described above " + o.name);
            schluessel.clear();
            layout.objekte.push_back(std::move(o));
            continue;
        }

        if (layout.objekte.empty())
            leser.Fehler("entry before the first section");
        TLayoutEintrag e;
        e.zeile = nummer;
        e.schluessel = leser.Name("a property name", true);
        leser.Erwarte('=', "after the property name");
        // A comma at the end of a line carries the list on into the next line.
        Zeilenleser fortsetzung = leser;
        // Works on a copy of the reader, so that leser stays on the entry's first line and a
        // repeated property is reported there, even when its list ran over several lines.
        for (;;) {
            e.werte.push_back(fortsetzung.Wert());
            if (!fortsetzung.Nimm(','))
                break;
            // The next line is read as values straight away: a blank line or a comment inside a
            // continued list is an error.
            if (fortsetzung.Ende()) {
                // At the end of the text naechste leaves nummer alone, so the error names the last
                // line that exists.
                if (!naechste(zeile))
                    throw TLayoutFehler(nummer, "the list goes on after the last line");
                fortsetzung = Zeilenleser(zeile, nummer);
            }
        }
        if (!fortsetzung.Ende())
            fortsetzung.Fehler("text after the value; values are separated by commas");
        if (!schluessel.insert(e.schluessel).second)
            leser.Fehler("property " + e.schluessel + " given twice");
        layout.objekte.back().eintraege.push_back(std::move(e));
    }
    // An empty text never raises nummer above 0, but line numbers start at 1.
    if (layout.objekte.empty())
        throw TLayoutFehler(std::max(nummer, 1), "no section: the description is empty");
    return layout;
}
