// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a toolkit provides beneath the window code: one small interface per thing the window needs,
// implemented once per backend folder beside the core (platform/qt/, platform/web/, and any new one).
// The core's controls own their peers and call them; a peer calls back into its control through the
// control's entry points for user input. Everything of a panel's pixels except the glyphs of text comes
// from the core.
//
// A new backend platform/<name>/ provides (docs/DESIGN.md, "Adding a backend", says more):
//   - a peer class for each interface below, and a TextRenderer;
//   - an Integration making them, installed with platform::Install by a function of its own;
//   - platform::Starte from Start.h: toolkit set-up, TAnwendung::SetTitle with the program's title,
//     main window, event loop;
//   - in its CMakeLists.txt a library platform_<name> linking platform_core, the functions
//     platform_add_pictures(target files...), platform_add_drawn_pictures(target base files...) (where
//     the help pages are pictures) and platform_add_program(target TITLE title [ICON svg]
//     [SHORT_TITLE name] [PAGE_STYLE css] [TEST_HOOKS]), and the global property PLATFORM_PAGES_AS_TEXT,
//     ON where it shows the help pages as text of its own rather than as the program's pictures.
//
// What every peer keeps to:
//   - it holds the user's new value (position, chosen item, text) before it calls the control's entry
//     point (User...), since the core reads the value back from it there;
//   - it never calls an entry point for a change the program made through the peer;
//   - rules of what the user sees (the radio items' places, the track bar's page step, the fonts that
//     stand in for the layout's, the pause before an announcement) come from the core, not from the
//     backend: platform::AnsagePause, Schriftersaetze() (TFont.h), the places and steps the controls
//     hand over.

#include "Farben.h"
#include "Geometrie.h"
#include "TBild.h"
#include "TFont.h"

#include <memory>
#include <string>
#include <vector>

class TBitBtn;
class TForm;
class TGroupBox;
class TLabeledEdit;
class TPanel;
class TRadioGroup;
class TStaticText;
class TTabControl;
class TTrackBar;

enum TBitBtnKind { bkCustom, bkClose, bkRetry, bkHelp };

// Bits of the window frame's buttons besides close.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TBorderStyle { bsSizeable, bsSingle };

namespace platform {

// How long the user must pause, in milliseconds, before an announcement is said (ControlPeer::Announce).
inline constexpr int AnsagePause = 400;

// Common to every windowed control.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // In the parent's client coordinates.
    virtual void SetBounds(const TRect& r) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Family, height, style and the colour of the control's text.
    virtual void SetFont(const TFont& font) = 0;
    // The background of an edit field or a window.
    virtual void SetColor(TColor color) = 0;
    // The tooltip.
    virtual void SetHint(const std::string& hint) = 0;
    virtual void SetFocus() = 0;
    // What a screen reader calls the control, and what it says of it at more length. Backends
    // without such readers may ignore both.
    virtual void SetAccessibleName(const std::string&) {}
    virtual void SetAccessibleDescription(const std::string&) {}
    // Says the text politely, once the user pauses: a quick run of announcements is read as its last.
    // The description set right after it is the announcement's; a peer may hold it back until then.
    virtual void Announce(const std::string&) {}
};

// Starts hidden: the core shows the window once it is built (TForm::Show).
class FormPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetIcon(const std::string& pictureName) = 0;
    // The client area that the controls lie in, inside a border of the window's colour.
    virtual void SetClientSize(TSize client, int borderWidth) = 0;
    virtual void SetBorder(TBorderStyle style, unsigned icons) = 0;
    // Placed in the middle of the screen when first shown.
    virtual void SetCentered(bool centered) = 0;
    virtual void SetTabOrder(const std::vector<ControlPeer*>& order) = 0;
    virtual void Close() = 0;
};

// Shows a panel's pixel image; the core decides every pixel of it.
class PanelPeer : public ControlPeer {
public:
    // The area is to be shown again soon, from the image as it will be then.
    virtual void ShowSoon(const TRect& area) = 0;
    // The area is to be shown now.
    virtual void ShowNow(const TRegion& area) = 0;
    // Whether the panel is on the screen: it and all its parents shown.
    virtual bool Showing() const = 0;
};

class TabControlPeer : public PanelPeer {
public:
    // These raise no change.
    virtual void SetTabs(const std::vector<std::string>& tabs) = 0;
    virtual int TabIndex() const = 0;
    virtual void SetTabIndex(int index) = 0;
    // The toolkit's face colour of tab pages.
    virtual TColor FaceColor() const = 0;
    // Each tab's page as HTML over the area, for a backend that shows pages as text; false where the
    // pages stay pictures of the core.
    virtual bool SetPageMarkup(const TRect& /*area*/, const std::vector<std::string>& /*markup*/) {
        return false;
    }
    // Each tab's page of text as HTML over the area, in a view of its own that screen readers read
    // line by line and that scrolls a longer page, for a backend that keeps the core's pictures
    // beneath; an empty entry is a picture page, which keeps its picture. The text leaves a strip of
    // bottomMargin pixels along the area's foot free, showing the page's face.
    virtual void SetPageTexts(const TRect& /*area*/, const std::vector<std::string>& /*html*/,
                              int /*bottomMargin*/) {}
};

// Calls TTrackBar::UserChange for every step the user takes: each arrow or page key (the arrows move by
// one, the page keys by PageSize, Home and End to the ends) even where the bar stands at an end already
// and its position stays, and each change of position by the mouse.
class TrackBarPeer : public ControlPeer {
public:
    virtual void SetRange(int min, int max) = 0;
    // The step of the page keys.
    virtual void SetPageSize(int size) = 0;
    virtual int Position() const = 0;
    // Raises no change.
    virtual void SetPosition(int position) = 0;
    // What a screen reader says for the position the bar stands at.
    virtual void SetValueText(const std::string&) {}
};

class RadioGroupPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The height of the caption's line as the toolkit draws it in the group's frame.
    virtual int CaptionHeight() const = 0;
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // Where each item, its button with its text, stands in the group; the core places them again
    // whenever the group's size, font or items change.
    virtual void SetItemBounds(const std::vector<TRect>& bounds) = 0;
    virtual int ItemIndex() const = 0;
    // Raises no click; -1 clears the choice.
    virtual void SetItemIndex(int index) = 0;
    // The screen reader's names of the items, one for each.
    virtual void SetItemAccessibleNames(const std::vector<std::string>&) {}
};

class LabeledEditPeer : public ControlPeer {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetLabelCaption(const std::string& caption) = 0;
    virtual void SetLabelFont(const TFont& font) = 0;
    virtual void SetLabelBounds(const TRect& r) = 0;
    // The width the label's caption needs in its font.
    virtual int LabelWidth() const = 0;
};

class BitBtnPeer : public ControlPeer {
public:
    // An ampersand marks the accelerator key.
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetKind(TBitBtnKind kind) = 0;
    // A button that switches something on and off tells screen readers whether it is on.
    virtual void SetPressed(bool) {}
};

class GroupBoxPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
};

class StaticTextPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The width the caption needs in the control's font.
    virtual int NaturalWidth() const = 0;
};

// Glyphs of graphic labels, written into a panel's image.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual int Width(const TFont& font, const std::string& text) const = 0;
    virtual int Height(const TFont& font) const = 0;
    // Text in the font's colour with its cell's top-left corner at (x, y) of the image, only inside clip.
    virtual void Draw(TBild& image, const TRegion& clip, int x, int y, const TFont& font,
                      const std::string& text) const = 0;
};

// The backend as a whole: makes the peers and provides what the window needs of the system.
class Integration {
public:
    virtual ~Integration() = default;

    virtual std::unique_ptr<FormPeer> CreateForm(TForm& form) = 0;
    virtual std::unique_ptr<PanelPeer> CreatePanel(TPanel& panel, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TabControlPeer> CreateTabControl(TTabControl& control, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TrackBarPeer> CreateTrackBar(TTrackBar& control, ControlPeer& parent) = 0;
    virtual std::unique_ptr<RadioGroupPeer> CreateRadioGroup(TRadioGroup& control, ControlPeer& parent) = 0;
    virtual std::unique_ptr<LabeledEditPeer> CreateLabeledEdit(TLabeledEdit& control,
                                                               ControlPeer& parent) = 0;
    virtual std::unique_ptr<BitBtnPeer> CreateBitBtn(TBitBtn& control, ControlPeer& parent) = 0;
    virtual std::unique_ptr<GroupBoxPeer> CreateGroupBox(TGroupBox& control, ControlPeer& parent) = 0;
    virtual std::unique_ptr<StaticTextPeer> CreateStaticText(TStaticText& control, ControlPeer& parent) = 0;

    virtual const TextRenderer& Text() const = 0;
    // A modal box with an error sign and an OK button.
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
    // A picture of the program's resources by file name; a null image if there is none.
    virtual TBild Picture(const std::string& name) const = 0;
    virtual std::string DecimalSeparator() const = 0;
};

// The installed backend, or null: then controls have no peers and text has no glyphs, which is how
// the core runs in its own tests.
Integration* Current();
void Install(Integration* integration);

} // namespace platform
