// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One peer per control, each known to the page by a number. Input from the page reaches the peer
// through that number, so an element that outlives its peer reports nothing.

#include "Backend.h"
#include "Seite.h"

#include <cstdint>
#include <vector>

// Links the program's controls to their elements on the page. Input comes in through
// solar_ereignis, which finds the peer with Zu and calls its virtual Eingang; calls from the
// program go out through the setters of the peer interface that WebControl takes as its template
// argument. Painted controls add a second path: ShowSoon asks for an area, and the page later
// calls solar_zeichne, which has Zeichne paint it.
class TWinControl;
class TPanel;

namespace platform::web {

// Has no template parameter, so the page's exported functions can handle peers of every kind
// through one pointer type and use dynamic_cast where they need a panel.
class WebPeer {
public:
    WebPeer(TWinControl& control, Art art, const ControlPeer* parent);
    virtual ~WebPeer();
    // A copy would carry the same FNummer, and one number would then stand for two peers.
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;

    int Nummer() const { return FNummer; }
    TWinControl& Control() const { return FControl; }
    // solar_ereignis casts the page's plain number to Eingabe and passes a, b and c on unchanged,
    // so an override has to judge by art what it was given.
    virtual void Eingang(Eingabe art, int a, int b, int c);

    // The peer of that number, or null.
    static WebPeer* Zu(int nummer);
    // The vector is the caller's own, but its pointers hold only while the peers live, so don't
    // keep it across calls that may destroy a control.
    static std::vector<WebPeer*> Alle();

private:
    // A reference, so it can't be null or changed later, and the control has to live as long as
    // Control() may be called.
    TWinControl& FControl;
    int FNummer;
};

// ControlPeer and WebPeer are separate bases that meet only in WebControl, so a ControlPeer
// pointer offers no Nummer() of its own.
int NummerVon(const ControlPeer* peer);

// The setters common to all controls are written once here, whatever interface the control's peer
// has to fulfil.
template <class Schnittstelle> class WebControl : public Schnittstelle, public WebPeer {
public:
    void SetBounds(const TRect& r) override;
    void SetVisible(bool visible) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetHint(const std::string& hint) override;
    void SetFocus() override;
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;
    // The page has one polite live region; whoever announces, it says the text.
    void Announce(const std::string& text) override;

protected:
    WebControl(TWinControl& control, Art art, const ControlPeer* parent) : WebPeer(control, art, parent) {}
};

class WebForm : public WebControl<FormPeer> {
public:
    explicit WebForm(TForm& form);
    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const std::string& pictureName) override;
    void SetClientSize(TSize client, int borderWidth) override;
    // Does nothing; of the border, only the width handed to SetClientSize reaches this peer.
    void SetBorder(TBorderStyle, unsigned) override {}
    // The page centres the window in any case.
    void SetCentered(bool) override {}
    void SetTabOrder(const std::vector<ControlPeer*>& order) override;
    void Close() override;
    void Eingang(Eingabe art, int a, int b, int c) override;
};

// Its instances for PanelPeer and TabControlPeer are unrelated types, so solar_zeichne tries one
// cast and then the other. An instance for a further interface would need its own cast there, or
// its Zeichne would not be reached from the page.
template <class Schnittstelle> class WebPanelArt : public WebControl<Schnittstelle> {
public:
    void ShowSoon(const TRect& area) override;
    void ShowNow(const TRegion& area) override;
    bool Showing() const override;
    void Eingang(Eingabe art, int a, int b, int c) override;
    // Paints what ShowSoon asked for.
    void Zeichne();

protected:
    WebPanelArt(TPanel& panel, Art art, const ControlPeer* parent);
    TPanel& FPanel;

private:
    void Zeige(const TRect& area);

    TRegion FBald;
    std::vector<std::uint8_t> FRgba;
};

class WebPanel : public WebPanelArt<PanelPeer> {
public:
    // The parent comes as a reference and goes on as a pointer, because WebForm, which names no
    // parent, shares the base constructor.
    WebPanel(TPanel& panel, const ControlPeer& parent) : WebPanelArt<PanelPeer>(panel, Art::Panel, &parent) {}
};

class WebTabControl : public WebPanelArt<TabControlPeer> {
public:
    WebTabControl(TTabControl& control, const ControlPeer& parent);
    void SetTabs(const std::vector<std::string>& tabs) override;
    int TabIndex() const override;
    void SetTabIndex(int index) override;
    // The face colour the page's style gives tab pages.
    TColor FaceColor() const override { return 0xEFEFEF; }
    // The page shows them as HTML over the canvas.
    bool SetPageMarkup(const TRect& area, const std::vector<std::string>& markup) override;
    void Eingang(Eingabe art, int a, int b, int c) override;
};

class WebTrackBar : public WebControl<TrackBarPeer> {
public:
    WebTrackBar(TTrackBar& control, const ControlPeer& parent);
    void SetRange(int min, int max) override;
    void SetPageSize(int size) override;
    int Position() const override;
    void SetPosition(int position) override;
    void SetValueText(const std::string& text) override;
    void Eingang(Eingabe art, int a, int b, int c) override;
};

class WebRadioGroup : public WebControl<RadioGroupPeer> {
public:
    WebRadioGroup(TRadioGroup& control, const ControlPeer& parent);
    void SetCaption(const std::string& caption) override;
    // Overridden because the caption's height depends on the font; until the first call
    // FTitelhoehe stays at 13.
    void SetFont(const TFont& font) override;
    int CaptionHeight() const override;
    void SetItems(const std::vector<std::string>& items) override;
    void SetItemBounds(const std::vector<TRect>& bounds) override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    void SetItemAccessibleNames(const std::vector<std::string>& names) override;
    void Eingang(Eingabe art, int a, int b, int c) override;

private:
    int FTitelhoehe = 13; // the page's line height before any font is set
};

// Label and edit field share one peer and so one number; the label's font and bounds are set apart
// from those inherited from WebControl.
class WebLabeledEdit : public WebControl<LabeledEditPeer> {
public:
    WebLabeledEdit(TLabeledEdit& control, const ControlPeer& parent);
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SetLabelCaption(const std::string& caption) override;
    void SetLabelFont(const TFont& font) override;
    void SetLabelBounds(const TRect& r) override;
    int LabelWidth() const override;
    void Eingang(Eingabe art, int a, int b, int c) override;
};

class WebBitBtn : public WebControl<BitBtnPeer> {
public:
    WebBitBtn(TBitBtn& control, const ControlPeer& parent);
    void SetCaption(const std::string& caption) override;
    void SetKind(TBitBtnKind kind) override;
    void SetPressed(bool pressed) override;
    void Eingang(Eingabe art, int a, int b, int c) override;
};

// Has no Eingang of its own, so input for it ends in WebPeer::Eingang; the same holds for
// WebStaticText.
class WebGroupBox : public WebControl<GroupBoxPeer> {
public:
    WebGroupBox(TGroupBox& control, const ControlPeer& parent);
    void SetCaption(const std::string& caption) override;
};

class WebStaticText : public WebControl<StaticTextPeer> {
public:
    WebStaticText(TStaticText& control, const ControlPeer& parent);
    void SetCaption(const std::string& caption) override;
    int NaturalWidth() const override;
};

} // namespace platform::web
