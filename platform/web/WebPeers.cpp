// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebPeers.h"

#include "Glyphen.h"
#include "Seite.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "WebBackend.h"

#include <cstdlib>
#include <map>

namespace platform::web {

namespace {

// Ties the core's controls to HTML elements by number. A peer's constructor enters it in this map
// and has the page make an element under its number; the destructor takes back both. The core's
// calls go out through the solar_ functions with that number, while input for a number is looked
// up with Zu and handled by the peer's Eingang, which calls the control. Texts, positions and
// choices are held by the page and asked for when needed. Panels copy their image's pixels over
// instead. The map does not own the peers.
std::map<int, WebPeer*>& Verzeichnis() {
    static std::map<int, WebPeer*> v;
    return v;
}

// Numbers begin at 1 and are not given out again after a peer is gone. That leaves 0 free to mean
// no peer, and a late report for an old number cannot reach a newer control.
int NaechsteNummer() {
    static int n = 0;
    return ++n;
}

// Each text is ended by a line break, the last one too: A and B become "A\nB\n". An empty list
// thus differs from a list with one empty text. The texts themselves must not contain line breaks,
// which would count as further entries.
std::string Zeilen(const std::vector<std::string>& texte) {
    std::string s;
    for (const std::string& t : texte)
        s += t + '\n';
    return s;
}

} // namespace

// The peer is entered before the page learns its number, so a lookup can find it from then on. The
// parent's element must exist already, since its number goes along; a window has no parent and
// sends 0.
WebPeer::WebPeer(TWinControl& control, Art art, const ControlPeer* parent)
    : FControl(control), FNummer(NaechsteNummer()) {
    Verzeichnis()[FNummer] = this;
    solar_neu(FNummer, NummerVon(parent), static_cast<int>(art));
}

// The entry goes first, so that anything reported while the page removes the element finds no peer
// instead of one half destroyed.
WebPeer::~WebPeer() {
    Verzeichnis().erase(FNummer);
    solar_weg(FNummer);
}

// Input that a kind of peer does not handle itself ends here without effect.
void WebPeer::Eingang(Eingabe, int, int, int) {}

// Gives null for a number that was never used or whose peer is gone; callers have to check.
WebPeer* WebPeer::Zu(int nummer) {
    const auto it = Verzeichnis().find(nummer);
    return it == Verzeichnis().end() ? nullptr : it->second;
}

// A copy in order of creation, so making or destroying peers during a loop over it does not upset
// the loop. It does not keep them alive, though: a pointer to a peer destroyed meanwhile is no
// longer valid.
std::vector<WebPeer*> WebPeer::Alle() {
    std::vector<WebPeer*> alle;
    for (const auto& [nummer, peer] : Verzeichnis())
        alle.push_back(peer);
    return alle;
}

// Null and peers of another backend both give 0, the number no element has.
int NummerVon(const ControlPeer* peer) {
    const auto* w = dynamic_cast<const WebPeer*>(peer);
    return w ? w->Nummer() : 0;
}

// ---- common to all controls

template <class S> void WebControl<S>::SetBounds(const TRect& r) {
    solar_grenzen(Nummer(), r.Left(), r.Top(), r.Width(), r.Height());
}

template <class S> void WebControl<S>::SetVisible(bool visible) {
    solar_sichtbar(Nummer(), visible ? 1 : 0);
}

template <class S> void WebControl<S>::SetFont(const TFont& font) {
    solar_schrift(Nummer(), CssSchrift(font).c_str(), font.Color());
}

template <class S> void WebControl<S>::SetColor(TColor color) {
    solar_farbe(Nummer(), color);
}

template <class S> void WebControl<S>::SetHint(const std::string& hint) {
    solar_hinweis(Nummer(), hint.c_str());
}

template <class S> void WebControl<S>::SetFocus() {
    solar_fokus(Nummer());
}

// The 0 selects the name; the description goes through the same page function with 1.
template <class S> void WebControl<S>::SetAccessibleName(const std::string& name) {
    solar_aria(Nummer(), 0, name.c_str());
}

template <class S> void WebControl<S>::SetAccessibleDescription(const std::string& description) {
    solar_aria(Nummer(), 1, description.c_str());
}

// No number goes along, so the announcement is not tied to this control's element.
template <class S> void WebControl<S>::Announce(const std::string& text) {
    solar_ansage(text.c_str());
}

// ---- the window

WebForm::WebForm(TForm& form) : WebControl<FormPeer>(form, Art::Form, nullptr) {}

// Names go to the elements of all registered peers, not just those inside this window, and again
// at each showing. Components without a name are passed over. Hiding sends no names.
void WebForm::SetVisible(bool visible) {
    if (visible)
        // Named only now: the window description names its components after making them.
        for (WebPeer* p : Alle())
            if (!p->Control().Name().empty())
                solar_name(p->Nummer(), p->Control().Name().c_str());
    WebControl<FormPeer>::SetVisible(visible);
}

void WebForm::SetCaption(const std::string& caption) {
    solar_beschriftung(Nummer(), caption.c_str());
}

// With no integration installed, or no such picture, the image is null. Then no pixels are read,
// but the page is still called, with that image's width and height.
void WebForm::SetIcon(const std::string& pictureName) {
    const TBild bild = Current() ? Current()->Picture(pictureName) : TBild();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bild.Width()) * bild.Height() * 4);
    if (!bild.IsNull())
        AlsRgba(bild.Bits(), rgba.data(), rgba.size() / 4);
    solar_symbol(rgba.data(), bild.Width(), bild.Height());
}

void WebForm::SetClientSize(TSize client, int borderWidth) {
    solar_form_groesse(Nummer(), client.Width, client.Height, borderWidth);
}

// The list's order is the tab order. The numbers lie in a local vector, so the page has to read
// them during the call.
void WebForm::SetTabOrder(const std::vector<ControlPeer*>& order) {
    std::vector<int> nummern;
    for (ControlPeer* p : order)
        nummern.push_back(NummerVon(p));
    solar_tabfolge(nummern.data(), static_cast<int>(nummern.size()));
}

// Only tells the page; the core's UserClosed is called from Eingang, when Geschlossen is reported.
void WebForm::Close() {
    solar_form_schliessen(Nummer());
}

// The cast holds because the constructor accepts nothing but a TForm as the control.
void WebForm::Eingang(Eingabe art, int, int, int) {
    if (art == Eingabe::Geschlossen)
        static_cast<TForm&>(Control()).UserClosed();
    else if (art == Eingabe::Escape)
        static_cast<TForm&>(Control()).UserEscape();
}

// ---- panels

template <class S>
WebPanelArt<S>::WebPanelArt(TPanel& panel, Art art, const ControlPeer* parent)
    : WebControl<S>(panel, art, parent), FPanel(panel) {}

template <class S> bool WebPanelArt<S>::Showing() const {
    return solar_zeigt(this->Nummer()) != 0;
}

// Only collects the area and notifies the page; the pixels are copied when Zeichne runs. Several
// calls before that cost one copy.
template <class S> void WebPanelArt<S>::ShowSoon(const TRect& area) {
    FBald += area;
    solar_panel_bald(this->Nummer());
}

// Leaves the areas collected in FBald alone, so a Zeichne still to come shows those as well.
template <class S> void WebPanelArt<S>::ShowNow(const TRegion& area) {
    Zeige(area.BoundingRect());
}

// Shows one rectangle around everything collected: areas of 10 by 10 at (0, 0) and at (50, 50)
// become one of 60 by 60. FBald is emptied before Zeige, so that an area added while the image is
// fetched is kept for the next time.
template <class S> void WebPanelArt<S>::Zeichne() {
    const TRect r = FBald.BoundingRect();
    FBald = TRegion();
    Zeige(r);
}

template <class S> void WebPanelArt<S>::Zeige(const TRect& area) {
    const TBild& bild = FPanel.ImageToShow();
    // Clipping keeps the row copies below inside the image's memory, whatever area was asked for.
    const TRect r = area.Intersected(bild.Rect());
    if (r.IsEmpty())
        return;
    // The buffer spans the whole image and is kept between calls, but only the rows and columns of
    // r are refreshed. The page may therefore take nothing from outside the rectangle it is given.
    FRgba.resize(static_cast<std::size_t>(bild.Width()) * bild.Height() * 4);
    // Bottom is the last row inside the rectangle, hence the <=.
    for (int y = r.Top(); y <= r.Bottom(); ++y) {
        // Pixels keep their place from image to buffer, at four bytes each: in an image 200 wide,
        // row 3 from column 10 starts at pixel 610 and at byte 2440.
        const std::size_t anfang = static_cast<std::size_t>(y) * bild.Width() + r.Left();
        AlsRgba(bild.Bits() + anfang, FRgba.data() + 4 * anfang, static_cast<std::size_t>(r.Width()));
    }
    solar_panel_bild(this->Nummer(), FRgba.data(), bild.Width(), bild.Height(), r.Left(), r.Top(), r.Width(),
                     r.Height());
}

namespace {

// The page sends the core's own numbers (Maus.h, written into seite.js by the build).
TMouseButton Knopf(int b) {
    // Any number other than the right or middle button's counts as the left button, so the core
    // never gets a value outside its enum.
    return b == mbRight || b == mbMiddle ? static_cast<TMouseButton>(b) : mbLeft;
}

} // namespace

// The meaning of c depends on the kind of input: the button for a press or release, the shift
// state for a move. In all three, a and b are the position.
template <class S> void WebPanelArt<S>::Eingang(Eingabe art, int a, int b, int c) {
    switch (art) {
    case Eingabe::MausAb:
        FPanel.MouseDown({a, b}, Knopf(c));
        break;
    case Eingabe::MausAuf:
        FPanel.MouseUp({a, b}, Knopf(c));
        break;
    case Eingabe::MausZug:
        FPanel.MouseMove({a, b}, static_cast<TShiftState>(c));
        break;
    default:
        break;
    }
}

// The template's members are defined only in this source, so other sources can link just the
// versions made here. A panel kind with another peer interface needs its own line.
template class WebPanelArt<PanelPeer>;
template class WebPanelArt<TabControlPeer>;

WebTabControl::WebTabControl(TTabControl& control, const ControlPeer& parent)
    : WebPanelArt<TabControlPeer>(control, Art::Tabs, &parent) {}

void WebTabControl::SetTabs(const std::vector<std::string>& tabs) {
    solar_tabs(Nummer(), Zeilen(tabs).c_str());
}

int WebTabControl::TabIndex() const {
    return solar_tab_lies(Nummer());
}

void WebTabControl::SetTabIndex(int index) {
    solar_tab_waehle(Nummer(), index);
}

bool WebTabControl::SetPageMarkup(const TRect& area, const std::vector<std::string>& markup) {
    // The record separator never occurs in a page's HTML, unlike a line break.
    std::string s;
    // The last page is ended too, so there are as many separators as pages and an empty page keeps
    // its place.
    for (const std::string& t : markup)
        s += t + '\x1e';
    solar_tab_seiten(Nummer(), area.Left(), area.Top(), area.Width(), area.Height(), s.c_str());
    return true;
}

// A tab control is also a painted panel: all but a change of tab must go on to the base, or its
// mouse input would be lost.
void WebTabControl::Eingang(Eingabe art, int a, int b, int c) {
    if (art == Eingabe::Aenderung)
        static_cast<TTabControl&>(Control()).UserChange();
    else
        WebPanelArt<TabControlPeer>::Eingang(art, a, b, c);
}

// ---- track bar, radio group, edits, buttons, group boxes, static texts

WebTrackBar::WebTrackBar(TTrackBar& control, const ControlPeer& parent)
    : WebControl<TrackBarPeer>(control, Art::Schieber, &parent) {}

void WebTrackBar::SetRange(int min, int max) {
    solar_schieber(Nummer(), min, max);
}

void WebTrackBar::SetPageSize(int size) {
    solar_schieber_seite(Nummer(), size);
}

int WebTrackBar::Position() const {
    return solar_schieber_lies(Nummer());
}

void WebTrackBar::SetPosition(int position) {
    solar_schieber_setze(Nummer(), position);
}

void WebTrackBar::SetValueText(const std::string& text) {
    solar_wertetext(Nummer(), text.c_str());
}

// The report's numbers are ignored and UserChange gets no value; the new position is to be had
// from Position, which asks the page.
void WebTrackBar::Eingang(Eingabe art, int, int, int) {
    if (art == Eingabe::Aenderung)
        static_cast<TTrackBar&>(Control()).UserChange();
}

WebRadioGroup::WebRadioGroup(TRadioGroup& control, const ControlPeer& parent)
    : WebControl<RadioGroupPeer>(control, Art::Radio, &parent) {}

void WebRadioGroup::SetCaption(const std::string& caption) {
    solar_beschriftung(Nummer(), caption.c_str());
}

// The whole-number formula gives (78 + 4) / 5 = 16 for 13 pixels, where 1.2 times is 15.6, and
// exactly 12 for 10 pixels. The base must still be called, since it sends the font to the page.
void WebRadioGroup::SetFont(const TFont& font) {
    WebControl<RadioGroupPeer>::SetFont(font);
    // The caption's line: 1.2 times the font's pixel size, rounded up, as the page sets it.
    FTitelhoehe = (Schriftpixel(font) * 6 + 4) / 5;
}

// Answers from the last SetFont without asking the page, so a font changed in any other way would
// leave it out of date.
int WebRadioGroup::CaptionHeight() const {
    return FTitelhoehe;
}

void WebRadioGroup::SetItems(const std::vector<std::string>& items) {
    solar_radios(Nummer(), Zeilen(items).c_str());
}

// The rectangles are laid out flat, four numbers each, but the count passed is that of rectangles:
// two items give eight numbers and n = 2.
void WebRadioGroup::SetItemBounds(const std::vector<TRect>& bounds) {
    std::vector<int> xybh;
    xybh.reserve(bounds.size() * 4);
    for (const TRect& r : bounds)
        xybh.insert(xybh.end(), {r.Left(), r.Top(), r.Width(), r.Height()});
    solar_radio_plaetze(Nummer(), xybh.data(), static_cast<int>(bounds.size()));
}

int WebRadioGroup::ItemIndex() const {
    return solar_radio_lies(Nummer());
}

void WebRadioGroup::SetItemIndex(int index) {
    solar_radio_waehle(Nummer(), index);
}

void WebRadioGroup::SetItemAccessibleNames(const std::vector<std::string>& names) {
    solar_radio_namen(Nummer(), Zeilen(names).c_str());
}

void WebRadioGroup::Eingang(Eingabe art, int, int, int) {
    if (art == Eingabe::Klick)
        static_cast<TRadioGroup&>(Control()).UserClick();
}

WebLabeledEdit::WebLabeledEdit(TLabeledEdit& control, const ControlPeer& parent)
    : WebControl<LabeledEditPeer>(control, Art::Edit, &parent) {}

// The page returns a heap string that belongs to the caller: it is copied, then freed. Null reads
// as empty text.
std::string WebLabeledEdit::Text() const {
    char* t = solar_edit_lies(Nummer());
    std::string text = t ? t : "";
    std::free(t);
    return text;
}

void WebLabeledEdit::SetText(const std::string& text) {
    solar_edit_setze(Nummer(), text.c_str());
}

void WebLabeledEdit::SetReadOnly(bool readOnly) {
    solar_edit_nurlesen(Nummer(), readOnly ? 1 : 0);
}

void WebLabeledEdit::SetLabelCaption(const std::string& caption) {
    solar_label_text(Nummer(), caption.c_str());
}

void WebLabeledEdit::SetLabelFont(const TFont& font) {
    solar_label_schrift(Nummer(), CssSchrift(font).c_str(), font.Color());
}

void WebLabeledEdit::SetLabelBounds(const TRect& r) {
    solar_label_grenzen(Nummer(), r.Left(), r.Top(), r.Width(), r.Height());
}

// The 1 asks for the width of the label beside the field, not of the field itself.
int WebLabeledEdit::LabelWidth() const {
    return solar_breite(Nummer(), 1);
}

// Typing is not passed on to the control; the core gets the current text by calling Text.
void WebLabeledEdit::Eingang(Eingabe art, int, int, int) {
    if (art == Eingabe::Doppelklick)
        static_cast<TLabeledEdit&>(Control()).UserDblClick();
    else if (art == Eingabe::Eingabetaste)
        static_cast<TLabeledEdit&>(Control()).UserReturn();
}

WebBitBtn::WebBitBtn(TBitBtn& control, const ControlPeer& parent)
    : WebControl<BitBtnPeer>(control, Art::Knopf, &parent) {}

void WebBitBtn::SetCaption(const std::string& caption) {
    solar_beschriftung(Nummer(), caption.c_str());
}

// The size sent is that of the doubled drawing, so the page has to show it at half that size. A
// null glyph copies no pixels, but the page is still called.
void WebBitBtn::SetKind(TBitBtnKind kind) {
    // Drawn twice as large, so that dense screens show it as sharp as it is on the desktop.
    const TBild glyphe = Glyph(kind, 2);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(glyphe.Width()) * glyphe.Height() * 4);
    if (!glyphe.IsNull())
        AlsRgba(glyphe.Bits(), rgba.data(), rgba.size() / 4);
    solar_glyphe(Nummer(), rgba.data(), glyphe.Width(), glyphe.Height());
}

void WebBitBtn::SetPressed(bool pressed) {
    solar_gedrueckt(Nummer(), pressed ? 1 : 0);
}

void WebBitBtn::Eingang(Eingabe art, int, int, int) {
    if (art == Eingabe::Klick)
        static_cast<TBitBtn&>(Control()).UserClick();
}

WebGroupBox::WebGroupBox(TGroupBox& control, const ControlPeer& parent)
    : WebControl<GroupBoxPeer>(control, Art::Gruppe, &parent) {}

void WebGroupBox::SetCaption(const std::string& caption) {
    solar_beschriftung(Nummer(), caption.c_str());
}

WebStaticText::WebStaticText(TStaticText& control, const ControlPeer& parent)
    : WebControl<StaticTextPeer>(control, Art::Text, &parent) {}

// The same page function sets the captions of windows, radio groups, buttons and group boxes, so
// the page has to go by the kind given when the element was made.
void WebStaticText::SetCaption(const std::string& caption) {
    solar_beschriftung(Nummer(), caption.c_str());
}

// The 0 asks for the element's own text, unlike the 1 for an edit's label.
int WebStaticText::NaturalWidth() const {
    return solar_breite(Nummer(), 0);
}

} // namespace platform::web
