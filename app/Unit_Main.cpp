// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit_Main.h"

#include "Extended.h"
#include "Feldtexte.h"
#include "Fensterbeschreibung.h"
#include "Formularbau.h"
#include "Hilfe.h"
#include "Lasttabelle.h"
#include "MyKoordinatensystem.h"
#include "MyZeichenflaeche.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The track bar's load lines run this far from the origin, in world units: past the diagram's area.
constexpr double LaengeSchiebergerade = 2;

text::Punktwerte Feldwerte(const solar::Arbeitspunkt& a) {
    return {a.R, a.U, a.I, a.P, a.Bereich == solar::Lastbereich::Leerlauf};
}

} // namespace

TForm_Main::TForm_Main() {
    TBauplan plan;
    plan.grafikklassen["TMyZeichenflaeche"] = [](TPanel* p) {
        return std::make_unique<TMyZeichenflaeche>(p);
    };
    plan.grafikklassen["TMyKoordinatensystem"] = [](TPanel* p) {
        return std::make_unique<TMyKoordinatensystem>(p);
    };
    plan.variablen["VERSION"] = SOLAR_VERSION;
    BaueFormular(*this, LeseLayout(Fensterbeschreibung()), plan);
    FindeSteuerelemente();
    StelleDiagrammEin();
    FuelleHilfe();
    FormCreate(this);
    BindeEreignisse();
}

void TForm_Main::FindeSteuerelemente() {
    Panel_Graph = Component<TPanel>("Panel_Graph");
    Panel_Eingabe = Component<TPanel>("Panel_Eingabe");
    RadioGroup_Beleuchtung = Component<TRadioGroup>("RadioGroup_Beleuchtung");
    LabeledEdit_UL = Component<TLabeledEdit>("LabeledEdit_UL");
    LabeledEdit_Ik = Component<TLabeledEdit>("LabeledEdit_Ik");
    LabeledEdit_MPP = Component<TLabeledEdit>("LabeledEdit_MPP");
    BitBtn_Beenden = Component<TBitBtn>("BitBtn_Beenden");
    BitBtn_Neu = Component<TBitBtn>("BitBtn_Neu");
    BitBtn_Schaltplan = Component<TBitBtn>("BitBtn_Schaltplan");
    Image_Plan = Component<TImage>("Image_Plan");
    GroupBox_Daten = Component<TGroupBox>("GroupBox_Daten");
    Label1 = Component<TStaticText>("Label1");
    Label2 = Component<TStaticText>("Label2");
    Label3 = Component<TStaticText>("Label3");
    Label4 = Component<TStaticText>("Label4");
    Label5 = Component<TStaticText>("Label5");
    LabeledEdit_U = Component<TLabeledEdit>("LabeledEdit_U");
    LabeledEdit_I = Component<TLabeledEdit>("LabeledEdit_I");
    LabeledEdit_P = Component<TLabeledEdit>("LabeledEdit_P");
    LabeledEdit_R = Component<TLabeledEdit>("LabeledEdit_R");
    BitBtn_Hilfe = Component<TBitBtn>("BitBtn_Hilfe");
    TabControl_Hilfe = Component<TTabControl>("TabControl_Hilfe");
    Image_Hilfe_Daten = Component<TImage>("Image_Hilfe_Daten");
    Image_Hilfe_Programm = Component<TImage>("Image_Hilfe_Programm");
    Image_Hilfe_Diagramm = Component<TImage>("Image_Hilfe_Diagramm");
    Image_Hilfe_Schaltplan = Component<TImage>("Image_Hilfe_Schaltplan");
    Image_Hilfe_Generator = Component<TImage>("Image_Hilfe_Generator");
    TrackBar_Last = Component<TTrackBar>("TrackBar_Last");
    ZFlaeche = Component<TMyZeichenflaeche>("ZFlaeche");
    Label9 = Component<TLabel>("Label9");
    Label7 = Component<TLabel>("Label7");
    Label6 = Component<TLabel>("Label6");
    Label11 = Component<TLabel>("Label11");
    Label10 = Component<TLabel>("Label10");
    Koordinatensystem = Component<TMyKoordinatensystem>("Koordinatensystem");
    Label15 = Component<TLabel>("Label15");
}

// The diagram's world ranges and grid belong to the program, not to the window's look.
void TForm_Main::StelleDiagrammEin() {
    ZFlaeche->SetxMax(1.4);
    ZFlaeche->SetyMax(1.1);
    ZFlaeche->SetxMin(-0.2);
    ZFlaeche->SetyMin(-0.1);
    ZFlaeche->Brush().SetStyle(bsClear);

    Koordinatensystem->SetxMax(1.4);
    Koordinatensystem->SetyMax(1.1);
    Koordinatensystem->SetxMin(-0.2);
    Koordinatensystem->SetyMin(-0.1);
    Koordinatensystem->SetxGrid(true);
    Koordinatensystem->SetyGrid(true);
    Koordinatensystem->SetxGridScale(0.5);
    Koordinatensystem->SetyGridScale(0.2);

    // Both axes from the origin to the ends of the range, and the grid lines that the largest power
    // rectangle of any level reaches into: what the white figures of the erase step cut through.
    double IMax = 0;
    double UMax = 0;
    for (const solar::Beleuchtungsstufe& s : solar::Beleuchtungsstufen) {
        IMax = std::max(IMax, s.Ik);
        UMax = std::max(UMax, s.UL);
    }
    const double xMax = ZFlaeche->xMax();
    const double yMax = ZFlaeche->yMax();
    FLinienUnterDenLeistungen = {{0, 0, xMax, 0}, {0, 0, 0, yMax}};
    for (std::int64_t k = 1; Koordinatensystem->yGitterlinie(k) <= UMax; ++k) {
        const double U = Koordinatensystem->yGitterlinie(k);
        FLinienUnterDenLeistungen.push_back({0, U, xMax, U});
    }
    for (std::int64_t k = 1; Koordinatensystem->xGitterlinie(k) <= IMax; ++k) {
        const double I = Koordinatensystem->xGitterlinie(k);
        FLinienUnterDenLeistungen.push_back({I, 0, I, yMax});
    }
}

// The handlers are bound only after the layout's values are in place, so creating the window raises no event.
void TForm_Main::BindeEreignisse() {
    RadioGroup_Beleuchtung->OnClick = [this](void* s) { RadioGroup_BeleuchtungClick(s); };
    BitBtn_Beenden->OnClick = [this](void* s) { BitBtn_BeendenClick(s); };
    BitBtn_Neu->OnClick = [this](void* s) { BitBtn_NeuClick(s); };
    BitBtn_Schaltplan->OnClick = [this](void* s) { BitBtn_SchaltplanClick(s); };
    Image_Plan->OnClick = [this](void* s) { Image_PlanClick(s); };
    LabeledEdit_U->OnDblClick = [this](void* s) { LabeledEdit_UDblClick(s); };
    LabeledEdit_I->OnDblClick = [this](void* s) { LabeledEdit_IDblClick(s); };
    LabeledEdit_R->OnDblClick = [this](void* s) { LabeledEdit_RDblClick(s); };
    // Enter computes a typed load as the double-click does, for those who work by keyboard.
    LabeledEdit_R->OnReturn = [this](void* s) { LabeledEdit_RDblClick(s); };
    OnEscape = [this](void* s) { FormEscape(s); };
    BitBtn_Hilfe->OnClick = [this](void* s) { BitBtn_HilfeClick(s); };
    TrackBar_Last->OnChange = [this](void* s) { TrackBar_LastChange(s); };
    TabControl_Hilfe->OnChange = [this](void* s) { TabControl_HilfeChange(s); };
}

void TForm_Main::ZeigeZahl(TLabeledEdit* feld, double wert) {
    feld->SetText(text::AllgemeinesFormat(wert, TAnwendung::Dezimaltrenner()));
}

void TForm_Main::FormCreate(void*) {
    FZustand.Zelle = solar::ZustandDerStufe(0);
    FZustand.RAlt = TUnitMainZustand::NichtsGezeichnet;
    FZustand.UAlt = 0;
    FZustand.IAlt = 0;
    ZeigeZahl(LabeledEdit_UL, FZustand.Zelle.UL);
    ZeigeZahl(LabeledEdit_Ik, FZustand.Zelle.Ik);
    ZeigeZahl(LabeledEdit_MPP, 0);
    FZustand.RLast = solar::RLastTabelle;

    // Screen readers hear the track bar's load, not its position.
    const std::string sep = TAnwendung::Dezimaltrenner();
    std::vector<std::string> lasten;
    for (const double R : FZustand.RLast)
        lasten.push_back(R >= 820 ? std::string("unendlich") : text::ZahlText(R, 3, sep) + " Ohm");
    TrackBar_Last->SetPositionTexts(std::move(lasten));
    Panel_Graph->SetAccessibleDescription("Noch kein Arbeitspunkt");
    BitBtn_Schaltplan->SetPressed(false);
}

namespace {

// A field's text in words: a number with its unit, a word such as "unendlich" alone.
std::string InWorten(const char* zeichen, const std::string& feldtext, const char* einheit) {
    const std::size_t anfang = feldtext.find_first_not_of(' ');
    const std::string wert = anfang == std::string::npos
                                 ? std::string()
                                 : feldtext.substr(anfang, feldtext.find_last_not_of(' ') + 1 - anfang);
    std::string text = std::string(zeichen) + " " + wert;
    if (text::LeseZahl(wert, TAnwendung::Dezimaltrenner()))
        text += std::string(" ") + einheit;
    return text;
}

} // namespace

std::string TForm_Main::ArbeitspunktInWorten() const {
    return InWorten("R", LabeledEdit_R->Text(), "Ohm") + ": " + InWorten("U", LabeledEdit_U->Text(), "Volt") +
           ", " + InWorten("I", LabeledEdit_I->Text(), "Ampere") + ", " +
           InWorten("P", LabeledEdit_P->Text(), "Watt");
}

void TForm_Main::Sage(const std::string& text) {
    Panel_Graph->Announce(text);
}

void TForm_Main::Melde(const std::string& text) {
    Panel_Graph->Report(text);
}

void TForm_Main::BitBtn_BeendenClick(void*) {
    Close();
}

void TForm_Main::RadioGroup_BeleuchtungClick(void*) {
    solar::Zellzustand& z = FZustand.Zelle;
    const int index = RadioGroup_Beleuchtung->ItemIndex();
    const bool neuerPunkt = TrackBar_Last->Position() != 30;
    if (index >= 0 && index < static_cast<int>(solar::Beleuchtungsstufen.size())) {
        const solar::Beleuchtungsstufe& s = solar::Beleuchtungsstufen[static_cast<std::size_t>(index)];
        z.UL = s.UL;
        z.Ik = s.Ik;
        z.PMpp = s.PMpp;
    }
    FZustand.IAlt = 0;
    FZustand.UAlt = z.UL;
    z.I0 = solar::BerechneI0(z.UL, z.Ik);
    TrackBar_Last->SetPosition(30);
    ZeigeZahl(LabeledEdit_UL, z.UL);
    ZeigeZahl(LabeledEdit_Ik, z.Ik);
    ZeigeZahl(LabeledEdit_MPP, 0);

    // The new level, and the open-circuit point where the bar had to move for it.
    std::string text = InWorten("UL", LabeledEdit_UL->Text(), "Volt") + ", " +
                       InWorten("Ik", LabeledEdit_Ik->Text(), "Ampere");
    if (index >= 0 && index < static_cast<int>(RadioGroup_Beleuchtung->Items().size()))
        text = "Beleuchtungsstärke " + RadioGroup_Beleuchtung->Items()[static_cast<std::size_t>(index)] +
               ": " + text;
    if (neuerPunkt)
        text += ". " + ArbeitspunktInWorten();
    Sage(text);
}

void TForm_Main::TrackBar_LastChange(void*) {
    const int position = std::clamp(TrackBar_Last->Position(), 1, 30);
    const double R = FZustand.RLast[static_cast<std::size_t>(position - 1)];

    LoescheSchieberbild();

    const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(FZustand.Zelle, R);
    const text::Feldtexte texte = text::TexteSchieber(Feldwerte(ap), TAnwendung::Dezimaltrenner());
    if (ap.Bereich == solar::Lastbereich::Leerlauf)
        FZustand.NachLeerlauf = true;
    else if (ap.Bereich == solar::Lastbereich::Kurzschluss)
        FZustand.NachLeerlauf = false;
    LabeledEdit_R->SetText(texte.R);
    LabeledEdit_U->SetText(texte.U);
    LabeledEdit_I->SetText(texte.I);
    LabeledEdit_P->SetText(texte.P);

    if (FZustand.NachLeerlauf)
        ZeichneLeistungMaroon(ap.U, ap.I, ap.P, R);
    else
        ZeichneLeistungRot(ap.U, ap.I, ap.P, R);
    ZFlaeche->Pen().SetColor(clOlive);
    ZeichneLastgerade(R, LaengeSchiebergerade);

    FZustand.RAlt = R;
    FZustand.IAlt = ap.I;
    FZustand.UAlt = ap.U;

    const bool mpp = solar::IstMpp(ap, FZustand.Zelle);
    if (mpp)
        LabeledEdit_MPP->SetText(text::ZahlText(ap.P, 2, TAnwendung::Dezimaltrenner()));
    Sage(ArbeitspunktInWorten() + (mpp ? ", Maximale Leistung" : ""));
}

// Draws the track bar's last load line and power rectangle over in white, then the diagram's lines
// they cut through again, with the coordinate system's pen.
void TForm_Main::LoescheSchieberbild() {
    if (FZustand.RAlt == TUnitMainZustand::NichtsGezeichnet)
        return;
    ZFlaeche->Pen().SetColor(clWhite);
    ZFlaeche->Pen().SetWidth(1);
    ZeichneLastgerade(FZustand.RAlt, LaengeSchiebergerade);
    // The brush is solid white after every power rectangle (SchraffiereLeistung), so the old hatch is
    // wiped; after "Diagramm Neu" it is clear, the hatch is gone already and only the outline is drawn.
    ZeichneLeistung(FZustand.UAlt, FZustand.IAlt);
    ZFlaeche->SetPen(Koordinatensystem->Pen());
    for (const Strecke& s : FLinienUnterDenLeistungen)
        ZFlaeche->Linie(s.x1, s.y1, s.x2, s.y2);
}

void TForm_Main::ZeichneLastgerade(double R, double laenge) {
    using numerik::Extended;
    const double winkel =
        R == 820 ? 90.0 : (numerik::Atan(Extended(R)) * Extended(180) / numerik::Pi).ZuDouble();
    ZFlaeche->PolarLinie(0, 0, winkel, laenge);
}

void TForm_Main::ZeichneLeistung(double U, double I) {
    ZFlaeche->Rechteck(0, 0, I, U);
}

void TForm_Main::ZeichneLeistungMaroon(double U, double I, double, double) {
    ZeichneLeistungIn(clMaroon, U, I);
}

void TForm_Main::ZeichneLeistungRot(double U, double I, double, double) {
    ZeichneLeistungIn(clRed, U, I);
}

// The power rectangle hatched in the colour. Clearing the brush and then giving it white leaves it
// solid white: the brush the erase step wipes this rectangle with.
void TForm_Main::SchraffiereLeistung(TColor farbe, double U, double I) {
    ZFlaeche->Brush().SetStyle(bsFDiagonal);
    ZFlaeche->Brush().SetColor(farbe);
    ZeichneLeistung(U, I);
    ZFlaeche->Brush().SetStyle(bsClear);
    ZFlaeche->Brush().SetColor(clWhite);
}

void TForm_Main::ZeichneLeistungIn(TColor farbe, double U, double I) {
    SchraffiereLeistung(farbe, U, I);
    ZFlaeche->Pen().SetColor(farbe);
    ZFlaeche->Pen().SetWidth(1);
}

void TForm_Main::BitBtn_NeuClick(void*) {
    ZFlaeche->Brush().SetStyle(bsClear);
    ZFlaeche->StyleChanged(this);
    // The diagram shows no point any more, and says so.
    Sage("Diagramm geleert");
}

void TForm_Main::LabeledEdit_UDblClick(void*) {}

void TForm_Main::LabeledEdit_IDblClick(void*) {}

void TForm_Main::LabeledEdit_RDblClick(void*) {
    const std::string sep = TAnwendung::Dezimaltrenner();
    const std::string getippt = LabeledEdit_R->Text();
    auto zeige = [](TLabeledEdit* feld, const std::string& text) { feld->SetText(text); };
    try {
        const std::optional<double> R = text::LeseZahl(getippt, sep);
        if (!R) {
            zeige(LabeledEdit_R, text::FehlerText);
            Sage(std::string("R ") + text::FehlerText);
            return;
        }
        const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(FZustand.Zelle, *R);
        const text::Feldtexte t = text::TexteEingabe(Feldwerte(ap), getippt, sep);
        auto zeigeIPU = [&] {
            zeige(LabeledEdit_I, t.I);
            zeige(LabeledEdit_P, t.P);
            zeige(LabeledEdit_U, t.U);
        };
        switch (ap.Bereich) {
        case solar::Lastbereich::Stromsuche:
        case solar::Lastbereich::Spannungssuche:
            zeige(LabeledEdit_R, t.R);
            SchraffiereLeistung(clRed, ap.U, ap.I);
            ZeichneLastgerade(ap.R, (numerik::Extended(FZustand.Zelle.UL) + numerik::Extended(6)).ZuDouble());
            zeigeIPU();
            break;
        case solar::Lastbereich::Leerlauf:
            zeige(LabeledEdit_R, t.R);
            zeigeIPU();
            break;
        case solar::Lastbereich::Kurzschluss:
            zeigeIPU(); // the R field keeps the text as typed
            break;
        case solar::Lastbereich::Negativ:
            zeige(LabeledEdit_U, t.U);
            zeige(LabeledEdit_R, t.R);
            zeige(LabeledEdit_P, t.P);
            zeige(LabeledEdit_I, t.I);
            // Read as the fields stand, top to bottom.
            Sage(t.U + " " + t.I + " " + t.P + " " + t.R);
            return;
        }
        Sage(ArbeitspunktInWorten());
    } catch (...) {
        zeige(LabeledEdit_R, text::FehlerText);
        Sage(std::string("R ") + text::FehlerText);
    }
}

void TForm_Main::BitBtn_SchaltplanClick(void*) {
    if (Image_Plan->Visible())
        Image_Plan->Hide();
    else
        Image_Plan->Show();
    MeldeSchaltplan();
}

void TForm_Main::Image_PlanClick(void*) {
    Image_Plan->Hide();
    MeldeSchaltplan();
}

void TForm_Main::MeldeSchaltplan() {
    BitBtn_Schaltplan->SetPressed(Image_Plan->Visible());
    Melde(Image_Plan->Visible() ? "Schaltplan eingeblendet" : "Schaltplan ausgeblendet");
}

// The pages come from the help's source: as text where the backend shows HTML, else as the pictures
// drawn from it at build time, with a view of the text over them where the backend has one. A tab
// without a page of text keeps its picture, captioned by its description.
void TForm_Main::FuelleHilfe() {
    TImage* bilder[] = {Image_Hilfe_Generator, Image_Hilfe_Daten, Image_Hilfe_Schaltplan,
                        Image_Hilfe_Diagramm, Image_Hilfe_Programm};
    const std::vector<Hilfeseite> seiten = LeseHilfe(Hilfequelle(), SOLAR_VERSION);
    const std::vector<std::string>& reiter = TabControl_Hilfe->Tabs();
    std::vector<std::string> markup;
    std::vector<std::string> texte;
    std::vector<std::string> bildnamen;
    for (std::size_t i = 0; i < std::size(bilder) && i < reiter.size(); ++i) {
        const auto seite = std::find_if(seiten.begin(), seiten.end(),
                                        [&](const Hilfeseite& s) { return s.titel == reiter[i]; });
        if (seite == seiten.end()) {
            markup.push_back(HilfeBildunterschrift(bilder[i]->AccessibleDescription()));
            texte.emplace_back();
            bildnamen.emplace_back();
            continue;
        }
        bilder[i]->SetAccessibleDescription(seite->text);
        markup.push_back(seite->html);
        texte.push_back(seite->html);
        std::string name = "hilfe_" + seite->titel + ".png";
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        bildnamen.push_back(name);
    }
    // The track bar under the help keeps its focus frame, drawn above the help: the text keeps clear of
    // it, and of the row above, so that the frame stands against the page's face.
    const TRect seite = Image_Hilfe_Generator->BoundsRect();
    const int schieberImReiter = TrackBar_Last->BoundsRect().Top() - TabControl_Hilfe->BoundsRect().Top();
    const int frei = std::max(0, seite.Bottom() - schieberImReiter + 2);
    TabControl_Hilfe->SetPageTexts(seite, texte, frei);
    if (TabControl_Hilfe->SetPageMarkup(Image_Hilfe_Generator->BoundsRect(), markup))
        return;
    if (const platform::Integration* backend = platform::Current())
        for (std::size_t i = 0; i < bildnamen.size(); ++i)
            if (!bildnamen[i].empty())
                bilder[i]->SetPicture(backend->Picture(bildnamen[i]));
}

void TForm_Main::BitBtn_HilfeClick(void*) {
    if (TabControl_Hilfe->Visible()) {
        TabControl_Hilfe->Hide();
        BitBtn_Hilfe->SetCaption("Hilfe");
        // Closing repaints the diagram without its points.
        Panel_Graph->SetAccessibleDescription("Diagramm geleert");
        Melde("Hilfe geschlossen, Diagramm geleert");
        return;
    }
    TabControl_Hilfe->Show();
    TabControl_Hilfe->SetTabIndex(0);
    BitBtn_Hilfe->SetCaption("Diagramm");
    Image_Hilfe_Generator->Show();
    Image_Hilfe_Daten->Hide();
    Image_Hilfe_Programm->Hide();
    Image_Hilfe_Schaltplan->Hide();
    Image_Hilfe_Diagramm->Hide();
    const std::vector<std::string>& reiter = TabControl_Hilfe->Tabs();
    Melde("Hilfe geöffnet" + (reiter.empty() ? std::string() : ": " + reiter.front()));
}

// Esc leaves the help as a second click on its button does, and the focus goes back to the button that
// opened it rather than to what the help covered.
void TForm_Main::FormEscape(void* Sender) {
    if (!TabControl_Hilfe->Visible())
        return;
    BitBtn_HilfeClick(Sender);
    BitBtn_Hilfe->SetFocus();
}

void TForm_Main::TabControl_HilfeChange(void*) {
    TImage* seiten[] = {Image_Hilfe_Generator, Image_Hilfe_Daten, Image_Hilfe_Schaltplan,
                        Image_Hilfe_Diagramm, Image_Hilfe_Programm};
    const int index = TabControl_Hilfe->TabIndex();
    if (index < 0 || index >= static_cast<int>(std::size(seiten)))
        return;
    seiten[index]->Show();
    for (int i = 0; i < static_cast<int>(std::size(seiten)); ++i)
        if (i != index)
            seiten[i]->Hide();
}
