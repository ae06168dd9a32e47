// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formularbau.h"

#include "TBitBtn.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Art = TLayoutWert::Art;

// Turns a parsed window description into components on a form. The first section goes through the
// form's own entry handler; each later section becomes a component that is created under its named
// parent, named, handed to the form and then given its entries. Entries are wrapped in an Eintrag,
// which checks the number and kind of values and turns misfits into errors. A component's entries
// are tried against key tables from its own class down to the common properties. Control names for
// tab order and focus are collected and resolved after the last section.
template <class T> struct Namenswert {
    const char* name;
    T wert;
};

// A colour missing from this table is reported as unknown even if it has a constant, so a new
// named colour needs a row here.
constexpr Namenswert<TColor> Farbnamen[] = {
    {"clBlack", clBlack}, {"clWhite", clWhite},     {"clNavy", clNavy}, {"clMaroon", clMaroon},
    {"clOlive", clOlive}, {"clRed", clRed},         {"clGray", clGray}, {"clMoneyGreen", clMoneyGreen},
    {"clCream", clCream}, {"clBtnFace", clBtnFace},
};
constexpr Namenswert<TBitBtnKind> Knopfarten[] = {
    {"bkCustom", bkCustom}, {"bkClose", bkClose}, {"bkRetry", bkRetry}, {"bkHelp", bkHelp}};
constexpr Namenswert<TBorderStyle> Rahmenarten[] = {{"bsSizeable", bsSizeable}, {"bsSingle", bsSingle}};
constexpr Namenswert<TBorderIcon> Rahmenknoepfe[] = {
    {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}};
constexpr Namenswert<bool> Kanten[] = {{"bvRaised", true}, {"bvNone", false}};
constexpr Namenswert<bool> Lagen[] = {{"poScreenCenter", true}, {"poDesigned", false}};
constexpr Namenswert<bool> Wahrheitswerte[] = {{"true", true}, {"false", false}};

// One entry with typed access to its values; every misfit is an error naming the line.
class Eintrag {
public:
    // Keeps references to both arguments, so the entry and the plan must outlive this object; it
    // is built just for the time one entry is applied.
    Eintrag(const TLayoutEintrag& e, const TBauplan& plan) : FE(e), FPlan(plan) {}

    const std::string& Schluessel() const { return FE.schluessel; }
    std::size_t Anzahl() const { return FE.werte.size(); }
    // Being noreturn, it lets the checks below go on to their normal return without an else
    // branch, and lets Nachschlagen end without a value.
    [[noreturn]] void Fehler(const std::string& meldung) const {
        throw TLayoutFehler(FE.zeile, FE.schluessel + ": " + meldung);
    }
    void Genau(std::size_t n, const char* was) const {
        if (FE.werte.size() != n)
            Fehler(std::string("takes ") + was);
    }

    int Zahl(std::size_t i) const { return Von(i, Art::Zahl, "an integer").zahl; }
    std::string Text(std::size_t i) const { return Ersetzt(Von(i, Art::Text, "a string").text); }
    const std::string& Name(std::size_t i) const { return Von(i, Art::Name, "a name").text; }
    TColor Farbe(std::size_t i) const {
        // A colour comes either as a literal, already held in farbe, or as a bare name to look up.
        // A quoted string fails even when it spells a known name.
        const TLayoutWert& w = Wert(i);
        if (w.art == Art::Farbe)
            return w.farbe;
        if (w.art != Art::Name)
            Fehler("value " + std::to_string(i + 1) + " must be a colour");
        return Nachschlagen(Farbnamen, w.text, "colour");
    }
    template <class T, std::size_t N>
    T Aus(const Namenswert<T> (&tabelle)[N], std::size_t i, const char* was) const {
        return Nachschlagen(tabelle, Name(i), was);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (std::size_t i = 0; i < Anzahl(); ++i)
            t.push_back(Text(i));
        return t;
    }

private:
    const TLayoutWert& Wert(std::size_t i) const {
        // Indices count from 0 but messages from 1: reading index 1 of an entry with one value
        // reports value 2 as missing.
        if (i >= FE.werte.size())
            Fehler("value " + std::to_string(i + 1) + " is missing");
        return FE.werte[i];
    }
    const TLayoutWert& Von(std::size_t i, Art art, const char* was) const {
        const TLayoutWert& w = Wert(i);
        if (w.art != art)
            Fehler("value " + std::to_string(i + 1) + " must be " + was);
        return w;
    }
    template <class T, std::size_t N>
    T Nachschlagen(const Namenswert<T> (&tabelle)[N], const std::string& name, const char* was) const {
        for (const auto& n : tabelle)
            if (name == n.name)
                return n.wert;
        Fehler(std::string("unknown ") + was + " " + name);
    }
    // Copies the text between the placeholders and puts in the variables' values. With X = 1.2,
    // "v${X}!" gives a = 1, e = 4 and the name X; out becomes "v1.2", pos moves to 5 and the rest
    // "!" follows, which makes "v1.2!".
    std::string Ersetzt(const std::string& s) const {
        std::string out;
        std::size_t pos = 0;
        for (;;) {
            const std::size_t a = s.find("${", pos);
            if (a == std::string::npos)
                break;
            const std::size_t e = s.find('}', a);
            if (e == std::string::npos)
                Fehler("${ without its closing }");
            const std::string name = s.substr(a + 2, e - a - 2);
            const auto it = FPlan.variablen.find(name);
            if (it == FPlan.variablen.end())
                Fehler("unknown variable ${" + name + "}");
            out += s.substr(pos, a - pos) + it->second;
            // The search goes on behind the } in s, not in the inserted value, so a ${ inside a
            // variable's value stays as it is and cannot cause endless replacement.
            pos = e + 1;
        }
        return out + s.substr(pos);
    }

    const TLayoutEintrag& FE;
    const TBauplan& FPlan;
};

bool Wahr(const Eintrag& e) {
    e.Genau(1, "true or false");
    return e.Aus(Wahrheitswerte, 0, "truth value");
}

// Family and height are given; bold and italic only where named, the colour stays.
TFont Schrift(const Eintrag& e, TFont f) {
    if (e.Anzahl() < 2)
        e.Fehler("takes a family, a height and bold or italic");
    f.SetName(e.Text(0));
    const int hoehe = e.Zahl(1);
    if (hoehe <= 0)
        e.Fehler("the height must be positive");
    f.SetHeight(hoehe);
    // f starts as the control's current font, so old styles are cleared first; an entry without
    // bold makes a bold font plain again.
    f.SetBold(false);
    f.SetItalic(false);
    for (std::size_t i = 2; i < e.Anzahl(); ++i) {
        const std::string& stil = e.Name(i);
        if (stil == "bold")
            f.SetBold(true);
        else if (stil == "italic")
            f.SetItalic(true);
        else
            e.Fehler("unknown style " + stil + "; bold and italic are known");
    }
    return f;
}

TColor Farbe(const Eintrag& e) {
    e.Genau(1, "one colour");
    return e.Farbe(0);
}

// Changes just the colour of the copy, the counterpart to Schrift, which leaves the colour alone;
// so Font and FontColor can come in either order.
TFont MitFarbe(TFont f, const Eintrag& e) {
    f.SetColor(Farbe(e));
    return f;
}

std::string EinText(const Eintrag& e) {
    e.Genau(1, "one string");
    return e.Text(0);
}

int EineZahl(const Eintrag& e) {
    e.Genau(1, "one integer");
    return e.Zahl(0);
}

TRect Rechteck(const Eintrag& e) {
    e.Genau(4, "left, top, width, height");
    return {e.Zahl(0), e.Zahl(1), e.Zahl(2), e.Zahl(3)};
}

// A table row holds a plain function pointer, so a lambda used there must not capture anything.
template <class T> using Setzer = void (*)(T&, const Eintrag&);

// Applies the entry if c is a T and the table knows its key.
template <class T>
bool Setze(TComponent& c, const Eintrag& e,
           std::initializer_list<std::pair<const char*, Setzer<T>>> tabelle) {
    // A false result means either that c is no T or that the key is not in the table; the callers
    // chain such calls with || and go on to the next table. A setter that rejects the value throws
    // and so ends the chain.
    auto* t = dynamic_cast<T*>(&c);
    if (!t)
        return false;
    for (const auto& [schluessel, setze] : tabelle)
        if (e.Schluessel() == schluessel) {
            setze(*t, e);
            return true;
        }
    return false;
}

// Common to everything derived from TWinControl; the form uses it too, after its own keys.
// Eigenschaft tries it after the class tables, so a class can treat a common key in its own way.
bool Fensterelement(TComponent& c, const Eintrag& e) {
    return Setze<TWinControl>(
        c, e,
        {{"Bounds",
          [](TWinControl& w, const Eintrag& e) {
              const TRect r = Rechteck(e);
              w.SetBounds(r.Left(), r.Top(), r.Width(), r.Height());
          }},
         {"Visible", [](TWinControl& w, const Eintrag& e) { w.SetVisible(Wahr(e)); }},
         {"Font", [](TWinControl& w, const Eintrag& e) { w.SetFont(Schrift(e, w.Font())); }},
         {"FontColor", [](TWinControl& w, const Eintrag& e) { w.SetFont(MitFarbe(w.Font(), e)); }},
         {"Color", [](TWinControl& w, const Eintrag& e) { w.SetColor(Farbe(e)); }},
         {"Hint", [](TWinControl& w, const Eintrag& e) { w.SetHint(EinText(e)); }},
         {"AccessibleName", [](TWinControl& w, const Eintrag& e) { w.SetAccessibleName(EinText(e)); }},
         {"AccessibleDescription",
          [](TWinControl& w, const Eintrag& e) { w.SetAccessibleDescription(EinText(e)); }}});
}

bool Grafikelement(TComponent& c, const Eintrag& e) {
    return Setze<TGraphicControl>(
        c, e,
        {{"Bounds",
          [](TGraphicControl& g, const Eintrag& e) {
              const TRect r = Rechteck(e);
              g.SetBounds(r.Left(), r.Top(), r.Width(), r.Height());
          }},
         {"Visible", [](TGraphicControl& g, const Eintrag& e) { g.SetVisible(Wahr(e)); }},
         {"AccessibleDescription",
          [](TGraphicControl& g, const Eintrag& e) { g.SetAccessibleDescription(EinText(e)); }}});
}

void SetzeBild(TImage& i, const Eintrag& e) {
    const std::string name = EinText(e);
    const platform::Integration* backend = platform::Current();
    // Without a backend there is nothing to load from, and the image gets an empty picture without
    // an error. With one, a null picture means the name gave nothing, and that stops the build.
    const TBild bild = backend ? backend->Picture(name) : TBild();
    if (backend && bild.IsNull())
        e.Fehler("no picture " + name);
    i.SetPicture(bild);
}

// The || chain stops at the first table that takes the entry, with the shared tables at the end. A
// setter for one half of a pair passes the other half back unchanged: Columns = 2 calls SetItems
// with the current items, and Max = 10 calls SetRange with the current Min. False means that no
// table knows the key for this component, which BaueFormular turns into an error.
bool Eigenschaft(TComponent& c, const Eintrag& e) {
    return Setze<TTabControl>(
               c, e,
               {{"Tabs", [](TTabControl& t, const Eintrag& e) { t.SetTabs(e.Texte()); }},
                {"TabIndex", [](TTabControl& t, const Eintrag& e) { t.SetTabIndex(EineZahl(e)); }}}) ||
           Setze<TPanel>(c, e,
                         {{"BevelOuter",
                           [](TPanel& p, const Eintrag& e) {
                               e.Genau(1, "bvRaised or bvNone");
                               p.SetBevelRaised(e.Aus(Kanten, 0, "bevel"));
                           }}}) ||
           Setze<TRadioGroup>(
               c, e,
               {{"Caption", [](TRadioGroup& r, const Eintrag& e) { r.SetCaption(EinText(e)); }},
                {"Columns", [](TRadioGroup& r, const Eintrag& e) { r.SetItems(r.Items(), EineZahl(e)); }},
                {"Items", [](TRadioGroup& r, const Eintrag& e) { r.SetItems(e.Texte(), r.Columns()); }},
                {"ItemIndex", [](TRadioGroup& r, const Eintrag& e) { r.SetItemIndex(EineZahl(e)); }}}) ||
           Setze<TLabeledEdit>(
               c, e,
               {{"Text", [](TLabeledEdit& l, const Eintrag& e) { l.SetText(EinText(e)); }},
                {"ReadOnly", [](TLabeledEdit& l, const Eintrag& e) { l.SetReadOnly(Wahr(e)); }},
                {"EditLabel.Caption",
                 [](TLabeledEdit& l, const Eintrag& e) { l.SetLabelCaption(EinText(e)); }},
                {"EditLabel.Font",
                 [](TLabeledEdit& l, const Eintrag& e) { l.SetLabelFont(Schrift(e, l.LabelFont())); }},
                {"EditLabel.FontColor",
                 [](TLabeledEdit& l, const Eintrag& e) { l.SetLabelFont(MitFarbe(l.LabelFont(), e)); }}}) ||
           Setze<TBitBtn>(c, e,
                          {{"Caption", [](TBitBtn& b, const Eintrag& e) { b.SetCaption(EinText(e)); }},
                           {"Kind",
                            [](TBitBtn& b, const Eintrag& e) {
                                e.Genau(1, "one kind");
                                b.SetKind(e.Aus(Knopfarten, 0, "kind"));
                            }}}) ||
           Setze<TGroupBox>(
               c, e, {{"Caption", [](TGroupBox& g, const Eintrag& e) { g.SetCaption(EinText(e)); }}}) ||
           Setze<TStaticText>(
               c, e, {{"Caption", [](TStaticText& s, const Eintrag& e) { s.SetCaption(EinText(e)); }}}) ||
           Setze<TTrackBar>(
               c, e,
               {{"Min", [](TTrackBar& t, const Eintrag& e) { t.SetRange(EineZahl(e), t.Max()); }},
                {"Max", [](TTrackBar& t, const Eintrag& e) { t.SetRange(t.Min(), EineZahl(e)); }},
                {"PageSize", [](TTrackBar& t, const Eintrag& e) { t.SetPageSize(EineZahl(e)); }},
                {"Position", [](TTrackBar& t, const Eintrag& e) { t.SetPosition(EineZahl(e)); }}}) ||
           Setze<TLabel>(c, e,
                         {{"Caption", [](TLabel& l, const Eintrag& e) { l.SetCaption(EinText(e)); }},
                          {"Font", [](TLabel& l, const Eintrag& e) { l.SetFont(Schrift(e, l.Font())); }},
                          {"FontColor", [](TLabel& l, const Eintrag& e) { l.SetFontColor(Farbe(e)); }},
                          {"Color", [](TLabel& l, const Eintrag& e) { l.SetColor(Farbe(e)); }},
                          {"Transparent", [](TLabel& l, const Eintrag& e) { l.SetTransparent(Wahr(e)); }}}) ||
           Setze<TImage>(c, e,
                         {{"Picture", SetzeBild},
                          {"Stretch", [](TImage& i, const Eintrag& e) { i.SetStretch(Wahr(e)); }}}) ||
           Fensterelement(c, e) || Grafikelement(c, e);
}

// What the form's section sets only once everything is made.
struct Zuletzt {
    std::vector<std::pair<std::string, int>> tabreihe;
    std::string aktiv;
    int aktivZeile = 0;
};

// roh is needed beside e for the line number, which Eintrag does not hand out; it is stored with
// the deferred names so that a later error can still point at its entry.
void Formulareintrag(TForm& form, const TLayoutEintrag& roh, const Eintrag& e, Zuletzt& zuletzt) {
    const std::string& k = e.Schluessel();
    if (k == "Caption") {
        form.SetCaption(EinText(e));
    } else if (k == "Icon") {
        form.SetIcon(EinText(e));
    } else if (k == "ClientSize") {
        e.Genau(2, "width, height");
        // Size and border width are set by one call, so each of the two keys passes along the
        // form's current value of the other.
        form.SetClientSize({e.Zahl(0), e.Zahl(1)}, form.BorderWidth());
    } else if (k == "BorderWidth") {
        form.SetClientSize(form.ClientSize(), EineZahl(e));
    } else if (k == "BorderStyle") {
        e.Genau(1, "one border style");
        form.SetBorder(e.Aus(Rahmenarten, 0, "border style"), form.BorderIcons());
    } else if (k == "BorderIcons") {
        unsigned knoepfe = 0;
        for (std::size_t i = 0; i < e.Anzahl(); ++i)
            knoepfe |= e.Aus(Rahmenknoepfe, i, "border icon");
        form.SetBorder(form.BorderStyle(), knoepfe);
    } else if (k == "Position") {
        e.Genau(1, "poScreenCenter or poDesigned");
        form.SetCentered(e.Aus(Lagen, 0, "position"));
    } else if (k == "TabOrder") {
        // The named controls are made by later sections, so just their names are noted. A second
        // TabOrder entry appends to the list, while a second ActiveControl replaces the first.
        for (std::size_t i = 0; i < e.Anzahl(); ++i)
            zuletzt.tabreihe.emplace_back(e.Name(i), roh.zeile);
    } else if (k == "ActiveControl") {
        e.Genau(1, "one control's name");
        zuletzt.aktiv = e.Name(0);
        zuletzt.aktivZeile = roh.zeile;
    } else if (!Fensterelement(form, e)) {
        e.Fehler("TForm has no such property");
    }
}

TWinControl* Fenster(TForm& form, const std::string& name, int zeile) {
    if (name == form.Name())
        return &form;
    // dynamic_cast yields null for null, so an unknown name and a component without a window end
    // in the same error.
    auto* c = dynamic_cast<TWinControl*>(form.FindComponent(name));
    if (!c)
        throw TLayoutFehler(zeile, name + " is no windowed control");
    return c;
}

std::unique_ptr<TComponent> Erzeuge(TForm& form, const TLayoutObjekt& o, const TBauplan& plan) {
    // The parent is searched among the components made so far, so its section must come before
    // those of its children.
    TComponent* eltern = o.eltern == form.Name() ? &form : form.FindComponent(o.eltern);
    auto* fenster = dynamic_cast<TWinControl*>(eltern);
    auto* panel = dynamic_cast<TPanel*>(eltern);
    auto grafisch = [&](auto erzeuge) -> std::unique_ptr<TComponent> {
        if (!panel)
            throw TLayoutFehler(o.zeile,
                                o.klasse + " " + o.name + " needs a panel as parent, not " + o.eltern);
        return erzeuge(panel);
    };
    // The plan's classes are asked first, so a plan that registers TLabel or TImage replaces the
    // platform's class.
    const auto g = plan.grafikklassen.find(o.klasse);
    if (g != plan.grafikklassen.end())
        return grafisch([&](TPanel* p) { return g->second(p); });
    if (o.klasse == "TLabel")
        return grafisch([](TPanel* p) { return std::make_unique<TLabel>(p); });
    if (o.klasse == "TImage")
        return grafisch([](TPanel* p) { return std::make_unique<TImage>(p); });

    // The lambdas return different pointer types, which std::function converts to one owning
    // TComponent pointer. A new windowed class needs a row here and, for keys of its own, a table
    // in Eigenschaft.
    const std::map<std::string, std::function<std::unique_ptr<TComponent>(TWinControl*)>> fensterklassen = {
        {"TPanel", [](TWinControl* p) { return std::make_unique<TPanel>(p); }},
        {"TTabControl", [](TWinControl* p) { return std::make_unique<TTabControl>(p); }},
        {"TGroupBox", [](TWinControl* p) { return std::make_unique<TGroupBox>(p); }},
        {"TRadioGroup", [](TWinControl* p) { return std::make_unique<TRadioGroup>(p); }},
        {"TLabeledEdit", [](TWinControl* p) { return std::make_unique<TLabeledEdit>(p); }},
        {"TBitBtn", [](TWinControl* p) { return std::make_unique<TBitBtn>(p); }},
        {"TStaticText", [](TWinControl* p) { return std::make_unique<TStaticText>(p); }},
        {"TTrackBar", [](TWinControl* p) { return std::make_unique<TTrackBar>(p); }},
    };
    const auto f = fensterklassen.find(o.klasse);
    if (f == fensterklassen.end())
        throw TLayoutFehler(o.zeile, "unknown class " + o.klasse);
    if (!fenster)
        throw TLayoutFehler(o.zeile, o.klasse + " " + o.name + " needs a windowed parent, not " + o.eltern);
    return f->second(fenster);
}

} // namespace

void BaueFormular(TForm& form, const TLayout& layout, const TBauplan& plan) {
    // Section 0 is the window, which exists already; the loop further down therefore starts at 1.
    const TLayoutObjekt& kopf = layout.objekte.front();
    if (kopf.klasse != "TForm")
        throw TLayoutFehler(kopf.zeile,
                            "the first section is the window, of class TForm, not " + kopf.klasse);
    // Must come before the other sections: their parent's name is compared with form.Name() to
    // find the form itself.
    form.SetName(kopf.name);
    Zuletzt zuletzt;
    for (const TLayoutEintrag& roh : kopf.eintraege)
        Formulareintrag(form, roh, Eintrag(roh, plan), zuletzt);

    for (std::size_t i = 1; i < layout.objekte.size(); ++i) {
        const TLayoutObjekt& o = layout.objekte[i];
        std::unique_ptr<TComponent> neu = Erzeuge(form, o, plan);
        TComponent& c = *neu;
        c.SetName(o.name);
        // The name is set and the form owns the component before its entries run, so an error in
        // an entry leaves the component with the form.
        form.Adopt(std::move(neu));
        for (const TLayoutEintrag& roh : o.eintraege) {
            const Eintrag e(roh, plan);
            if (!Eigenschaft(c, e))
                e.Fehler(o.klasse + " has no such property");
        }
    }

    // All sections have been made by now, so the names can be resolved; an unknown one throws
    // before the tab order is touched.
    std::vector<TWinControl*> reihe;
    for (const auto& [name, zeile] : zuletzt.tabreihe)
        reihe.push_back(Fenster(form, name, zeile));
    if (!reihe.empty())
        form.SetTabOrder(reihe);
    if (!zuletzt.aktiv.empty())
        Fenster(form, zuletzt.aktiv, zuletzt.aktivZeile)->SetFocus();
}
