// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the desktop window shows after fixed sequences of user actions, for the browser tests to
// compare with the page (tests/web): the field texts of the start, of the level "1" table by keyboard,
// of every level's sweep and of typed loads (felder.json), and the diagram panel's image after one
// sequence, with and without the glyphs of the labels (panel.rgba, panel-ohne-schrift.rgba, bild.json).
//
//   browservergleich DIR
//
// The window runs in German, as the browser tests' page does. Each part starts with a new window, as
// each browser test starts with a new page.
#include "QtBackend.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace qt = platform::qt;
using platform::qt::Widget;

namespace {

// The typed loads both editions must answer alike: ordinary ones, both spellings, an unreadable text,
// negative loads, zero and the tiniest loads.
const char* const GetippteLasten[] = {"2,5",         "0,42",   "0.42",     "abc",    "",
                                      "-3",          "-0,5",   "0",        "1e-5",   "1E-30",
                                      "0,000000001", "1e-300", "4,9e-324", "1e-400", "1e300"};

std::string Json(const std::string& s) {
    std::string aus = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\')
            aus += '\\';
        aus += c;
    }
    return aus + '"';
}

std::string Felder(const TForm_Main& f) {
    const std::pair<const char*, TLabeledEdit*> felder[] = {
        {"UL", f.LabeledEdit_UL}, {"Ik", f.LabeledEdit_Ik}, {"MPP", f.LabeledEdit_MPP},
        {"U", f.LabeledEdit_U},   {"I", f.LabeledEdit_I},   {"P", f.LabeledEdit_P},
        {"R", f.LabeledEdit_R}};
    std::string s = "{";
    for (const auto& [name, feld] : felder)
        s += std::string(s.size() > 1 ? ", " : "") + Json(name) + ": " +
             Json(Widget(feld)->text().toStdString());
    return s + "}";
}

bool Pruefe(bool ok, const char* was) {
    if (!ok)
        std::cerr << "browservergleich: " << was << '\n';
    return ok;
}

void Warte(TForm_Main& f) {
    QApplication::processEvents();
    f.Panel_Graph->Update();
}

void Taste(TForm_Main& f, Qt::Key taste, int mal = 1) {
    for (int i = 0; i < mal; ++i)
        QTest::keyClick(Widget(f.TrackBar_Last), taste);
    Warte(f);
}

bool Stufe(TForm_Main& f, int stufe) {
    qt::Item(f.RadioGroup_Beleuchtung, stufe - 1)->click();
    Warte(f);
    return Pruefe(f.RadioGroup_Beleuchtung->ItemIndex() == stufe - 1, "a level could not be chosen");
}

void Tippe(TForm_Main& f, const char* text) {
    Widget(f.LabeledEdit_R)->setText(QString::fromUtf8(text));
    QTest::mouseDClick(Widget(f.LabeledEdit_R), Qt::LeftButton);
    Warte(f);
}

// The panel after: a sweep to 1 Ohm on level "1", level "3", a typed load, the circuit picture shown
// and hidden again by a click on it, "Diagramm Neu" by its access key, another typed load and two
// steps of the track bar.
bool Bildfolge(TForm_Main& f) {
    const TBild leer = f.Panel_Graph->Image();
    Taste(f, Qt::Key_Left, 12);
    bool ok = Pruefe(f.LabeledEdit_R->Text() == "1", "the sweep did not end at 1 Ohm");
    ok = Stufe(f, 3) && ok;
    Tippe(f, "2,5");
    QTest::mouseClick(Widget(f.BitBtn_Schaltplan), Qt::LeftButton);
    Warte(f);
    ok = Pruefe(f.Image_Plan->Visible(), "the circuit picture did not show") && ok;
    QTest::mouseClick(Widget(f.Panel_Graph), Qt::LeftButton, {},
                      qt::AlsQRect(f.Image_Plan->BoundsRect()).center());
    Warte(f);
    ok = Pruefe(!f.Image_Plan->Visible(), "a click on the circuit picture did not hide it") && ok;
    // An access key presses its button after a short animation.
    QTest::keyClick(Widget(&f), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(300);
    Warte(f);
    ok = Pruefe(f.Panel_Graph->Image() == leer, "\"Diagramm Neu\" by its access key left a drawing") && ok;
    Tippe(f, "0,6");
    Taste(f, Qt::Key_Left, 2);
    return ok;
}

bool SchreibeBild(const TBild& bild, const std::string& datei) {
    std::ofstream aus(datei, std::ios::binary);
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x) {
            const std::uint32_t p = bild.Pixel(x, y);
            const char rgba[4] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p),
                                  static_cast<char>(0xFF)};
            aus.write(rgba, 4);
        }
    return Pruefe(static_cast<bool>(aus), "an image could not be written");
}

// The toolkit's backend, except that labels get no glyphs.
class OhneSchrift : public platform::Integration, public platform::TextRenderer {
public:
    explicit OhneSchrift(platform::Integration& qt) : FQt(qt) {}
    std::unique_ptr<platform::FormPeer> CreateForm(TForm& f) override { return FQt.CreateForm(f); }
    std::unique_ptr<platform::PanelPeer> CreatePanel(TPanel& c, platform::ControlPeer& p) override {
        return FQt.CreatePanel(c, p);
    }
    std::unique_ptr<platform::TabControlPeer> CreateTabControl(TTabControl& c,
                                                               platform::ControlPeer& p) override {
        return FQt.CreateTabControl(c, p);
    }
    std::unique_ptr<platform::TrackBarPeer> CreateTrackBar(TTrackBar& c, platform::ControlPeer& p) override {
        return FQt.CreateTrackBar(c, p);
    }
    std::unique_ptr<platform::RadioGroupPeer> CreateRadioGroup(TRadioGroup& c,
                                                               platform::ControlPeer& p) override {
        return FQt.CreateRadioGroup(c, p);
    }
    std::unique_ptr<platform::LabeledEditPeer> CreateLabeledEdit(TLabeledEdit& c,
                                                                 platform::ControlPeer& p) override {
        return FQt.CreateLabeledEdit(c, p);
    }
    std::unique_ptr<platform::BitBtnPeer> CreateBitBtn(TBitBtn& c, platform::ControlPeer& p) override {
        return FQt.CreateBitBtn(c, p);
    }
    std::unique_ptr<platform::GroupBoxPeer> CreateGroupBox(TGroupBox& c, platform::ControlPeer& p) override {
        return FQt.CreateGroupBox(c, p);
    }
    std::unique_ptr<platform::StaticTextPeer> CreateStaticText(TStaticText& c,
                                                               platform::ControlPeer& p) override {
        return FQt.CreateStaticText(c, p);
    }
    const platform::TextRenderer& Text() const override { return *this; }
    void ShowError(const std::string& caption, const std::string& text) override {
        FQt.ShowError(caption, text);
    }
    TBild Picture(const std::string& name) const override { return FQt.Picture(name); }
    std::string DecimalSeparator() const override { return FQt.DecimalSeparator(); }

    int Width(const TFont& font, const std::string& text) const override {
        return FQt.Text().Width(font, text);
    }
    int Height(const TFont& font) const override { return FQt.Text().Height(font); }
    void Draw(TBild&, const TRegion&, int, int, const TFont&, const std::string&) const override {}

private:
    platform::Integration& FQt;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: browservergleich VERZEICHNIS\n";
        return 2;
    }
    // German as the desktop takes it from the environment, with or without a generated locale.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const std::string ziel = argv[1];
    std::error_code fehler;
    std::filesystem::create_directories(ziel, fehler);
    QApplication anwendung(argc, argv);
    qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    bool ok = true;

    std::ostringstream json;
    const auto neu = [] {
        auto f = std::make_unique<TForm_Main>();
        f->Show();
        // Access keys reach only the active window.
        Widget(f.get())->activateWindow();
        if (!QTest::qWaitForWindowActive(Widget(f.get())))
            std::cerr << "browservergleich: the window did not become active\n";
        Warte(*f);
        return f;
    };
    {
        auto f = neu();
        ok = Pruefe(TAnwendung::Dezimaltrenner() == ",", "the window does not run in German") && ok;
        json << "{\n\"start\": " << Felder(*f) << ",\n\"stufe1\": [";
        for (int position = 29; position >= 1; --position) {
            Taste(*f, Qt::Key_Left);
            ok =
                Pruefe(f->TrackBar_Last->Position() == position, "a key did not move the track bar by one") &&
                ok;
            json << (position < 29 ? ",\n  " : "\n  ") << "{\"position\": " << position
                 << ", \"felder\": " << Felder(*f) << "}";
        }
    }
    {
        auto f = neu();
        json << "],\n\"stufen\": [";
        for (int stufe = 1; stufe <= 6; ++stufe) {
            ok = Stufe(*f, stufe) && ok;
            Taste(*f, Qt::Key_End);
            json << (stufe > 1 ? ",\n  " : "\n  ") << "{\"stufe\": " << stufe << ", \"start\": " << Felder(*f)
                 << ", \"mpp\": [";
            for (int position = 29; position >= 1; --position) {
                Taste(*f, Qt::Key_Left);
                json << (position < 29 ? ", " : "") << Json(Widget(f->LabeledEdit_MPP)->text().toStdString());
            }
            json << "]}";
        }
    }
    {
        auto f = neu();
        json << "],\n\"getippt\": [";
        bool erste = true;
        for (const char* text : GetippteLasten) {
            Tippe(*f, text);
            json << (erste ? "\n  " : ",\n  ") << "{\"text\": " << Json(text)
                 << ", \"felder\": " << Felder(*f) << "}";
            erste = false;
        }
        json << "]\n}\n";
    }
    std::ofstream(ziel + "/felder.json") << json.str();

    std::ostringstream bildjson;
    {
        auto f = neu();
        ok = Bildfolge(*f) && ok;
        ok = SchreibeBild(f->Panel_Graph->Image(), ziel + "/panel.rgba") && ok;
        bildjson << "{\"breite\": " << f->Panel_Graph->Width() << ", \"hoehe\": " << f->Panel_Graph->Height()
                 << ", \"felder\": " << Felder(*f) << ", \"beschriftungen\": [";
        bool erste = true;
        for (const char* name : {"Label6", "Label7", "Label9", "Label10", "Label11", "Label15"}) {
            const TRect r = f->Component<TLabel>(name)->BoundsRect();
            bildjson << (erste ? "" : ", ") << "[" << r.Left() << ", " << r.Top() << ", " << r.Width() << ", "
                     << r.Height() << "]";
            erste = false;
        }
        bildjson << "]}\n";
    }
    std::ofstream(ziel + "/bild.json") << bildjson.str();
    {
        OhneSchrift ohne(*platform::Current());
        platform::Install(&ohne);
        auto f = neu();
        ok = Bildfolge(*f) && ok;
        ok = SchreibeBild(f->Panel_Graph->Image(), ziel + "/panel-ohne-schrift.rgba") && ok;
        f.reset();
        qt::Installiere();
    }
    return ok ? 0 : 1;
}
