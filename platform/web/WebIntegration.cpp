// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"
#include "Seite.h"
#include "TBitBtn.h"
#include "TGroupBox.h"
#include "TLabeledEdit.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "WebBackend.h"
#include "WebPeers.h"
#include "Xpm.h"

#include <algorithm>
#include <cstdlib>

namespace platform::web {

// Supplies the core with what it needs from a browser: peers for its controls, text measuring and
// drawing, pictures, the error dialog and the decimal separator. Installiere hands the core a
// single integration object, and SchriftWeglassen changes a switch in that same object. Fonts
// cross to the page as CSS shorthand made by CssSchrift, with style and weight before size and
// families, as CSS demands; a bold font without an entry from ErsatzFuer gives bold 13px "Name",
// sans-serif. WebText measures and paints with that same string, so measured widths fit the drawn
// glyphs.
std::string CssSchrift(const TFont& font) {
    std::string familie;
    if (const TSchriftersatz* e = ErsatzFuer(font.Name())) {
        for (const std::string& f : e->Familien)
            familie += "\"" + f + "\", ";
        familie += e->Gattung;
    } else {
        familie = "\"" + font.Name() + "\", sans-serif";
    }
    std::string css;
    if (font.Italic())
        css += "italic ";
    if (font.Bold())
        css += "bold ";
    return css + std::to_string(Schriftpixel(font)) + "px " + familie;
}

// Zero and negative heights both give 13, so the CSS string has a positive size in every case.
int Schriftpixel(const TFont& font) {
    return font.Height() > 0 ? font.Height() : 13;
}

namespace {

// Glyphs come from the browser's canvas text; the core's image receives them blended in the font's colour.
class WebText : public TextRenderer {
public:
    // The page also fills in the heights above and below the baseline, so the array must be passed
    // although only the width counts here.
    int Width(const TFont& font, const std::string& text) const override {
        int ou[2] = {0, 0};
        return solar_text_mass(CssSchrift(font).c_str(), text.c_str(), ou);
    }
    // An empty text is enough, because only the two heights are used: ou[0] above the baseline
    // plus ou[1] below it.
    int Height(const TFont& font) const override {
        int ou[2] = {0, 0};
        solar_text_mass(CssSchrift(font).c_str(), "", ou);
        return ou[0] + ou[1];
    }
    // The page paints the text into a coverage mask, which is then blended into the image pixel by
    // pixel. The point (x, y) is the top left of the line; the baseline lies ou[0] rows below y.
    // Images that are null or have an alpha channel are left untouched.
    void Draw(TBild& image, const TRegion& clip, int x, int y, const TFont& font,
              const std::string& text) const override {
        if (OhneSchrift || image.IsNull() || image.HasAlpha() || text.empty())
            return;
        const std::string css = CssSchrift(font);
        int ou[2] = {0, 0};
        const int breite = solar_text_mass(css.c_str(), text.c_str(), ou);
        const int hoehe = ou[0] + ou[1];
        // Room for glyphs that reach past their advance, as italic ones do.
        const int rand = 2;
        // Half the height is added on top of both margins: a text 40 wide and 15 high gets a mask
        // of 40 + 7 + 4 = 51 columns.
        const int b = breite + hoehe / 2 + 2 * rand;
        if (b <= 0 || hoehe <= 0)
            return;
        std::vector<std::uint8_t> maske(static_cast<std::size_t>(b) * static_cast<std::size_t>(hoehe));
        solar_text_maske(css.c_str(), text.c_str(), maske.data(), b, hoehe, rand, ou[0]);
        const bool scharf = font.Quality() == fqNonAntialiased;
        const TColor farbe = font.Color();
        for (int j = 0; j < hoehe; ++j) {
            const int py = y + j;
            if (py < 0 || py >= image.Height())
                continue;
            for (int i = 0; i < b; ++i) {
                // The mask begins rand columns left of the text, so this shift puts the text's
                // origin back at x.
                const int px = x - rand + i;
                unsigned a = maske[static_cast<std::size_t>(j) * b + i];
                // Without antialiasing each pixel is either full or absent: coverage 128 becomes
                // 255, 127 becomes 0.
                if (scharf)
                    a = a >= 128 ? 255 : 0;
                if (a == 0 || px < 0 || px >= image.Width() || !clip.Contains(px, py))
                    continue;
                // The coverage takes the place of the colour's top byte, so that Mische weighs the
                // font's colour by it against the pixel already there.
                image.SetPixel(px, py, Mische((a << 24) | (farbe & 0xFFFFFFu), image.Pixel(px, py)));
            }
        }
    }

    // Stops Draw only; Width and Height go on measuring, so sizes derived from text stay the same.
    bool OhneSchrift = false;
};

class WebIntegration : public Integration {
public:
    std::unique_ptr<FormPeer> CreateForm(TForm& form) override { return std::make_unique<WebForm>(form); }
    std::unique_ptr<PanelPeer> CreatePanel(TPanel& panel, ControlPeer& parent) override {
        return std::make_unique<WebPanel>(panel, parent);
    }
    std::unique_ptr<TabControlPeer> CreateTabControl(TTabControl& control, ControlPeer& parent) override {
        return std::make_unique<WebTabControl>(control, parent);
    }
    std::unique_ptr<TrackBarPeer> CreateTrackBar(TTrackBar& control, ControlPeer& parent) override {
        return std::make_unique<WebTrackBar>(control, parent);
    }
    std::unique_ptr<RadioGroupPeer> CreateRadioGroup(TRadioGroup& control, ControlPeer& parent) override {
        return std::make_unique<WebRadioGroup>(control, parent);
    }
    std::unique_ptr<LabeledEditPeer> CreateLabeledEdit(TLabeledEdit& control, ControlPeer& parent) override {
        return std::make_unique<WebLabeledEdit>(control, parent);
    }
    std::unique_ptr<BitBtnPeer> CreateBitBtn(TBitBtn& control, ControlPeer& parent) override {
        return std::make_unique<WebBitBtn>(control, parent);
    }
    std::unique_ptr<GroupBoxPeer> CreateGroupBox(TGroupBox& control, ControlPeer& parent) override {
        return std::make_unique<WebGroupBox>(control, parent);
    }
    std::unique_ptr<StaticTextPeer> CreateStaticText(TStaticText& control, ControlPeer& parent) override {
        return std::make_unique<WebStaticText>(control, parent);
    }

    const TextRenderer& Text() const override { return FText; }

    // The page's dialog is modal to the user; the handler that failed has ended already.
    void ShowError(const std::string& caption, const std::string& text) override {
        solar_fehler(caption.c_str(), text.c_str());
    }

    TBild Picture(const std::string& name) const override {
        const auto& dateien = Bilddateien();
        // The name must match exactly; an unknown one gives a null picture, which callers have to
        // check for.
        const auto it =
            std::find_if(dateien.begin(), dateien.end(), [&](const Bilddatei& d) { return name == d.name; });
        return it == dateien.end() ? TBild() : LiesXpm(it->text);
    }

    // The browser's language, by the rule the desktop applies to the locale's name.
    std::string DecimalSeparator() const override {
        // The page's string is handed over on the heap: it is copied first and then freed here.
        // Null counts as an empty language name.
        char* t = solar_sprache();
        const std::string sprache = t ? t : "";
        std::free(t);
        return text::DezimaltrennerFuerSprache(sprache);
    }

    WebText FText;
};

// Made at the first call, so the switch for glyphs can be set before or after Installiere.
WebIntegration& Die() {
    static WebIntegration integration;
    return integration;
}

} // namespace

void Installiere() {
    Install(&Die());
}

void SchriftWeglassen(bool ja) {
    Die().FText.OhneSchrift = ja;
}

} // namespace platform::web
