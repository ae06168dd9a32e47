// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: built from its description in resources/Form_Main.layout, the cell state and
// operating-point memory, and every handler.

#include "Arbeitspunkt.h"
#include "Farben.h"
#include "TForm.h"
#include "Zelle.h"

#include <array>
#include <string>
#include <vector>

class TBitBtn;
class TGroupBox;
class TImage;
class TLabel;
class TLabeledEdit;
class TMyKoordinatensystem;
class TMyZeichenflaeche;
class TPanel;
class TRadioGroup;
class TStaticText;
class TTabControl;
class TTrackBar;

// What the window's unit keeps between events.
struct TUnitMainZustand {
    solar::Zellzustand Zelle;       // UL, Ik, I0, PMpp of the chosen level
    std::array<double, 30> RLast{}; // load of track bar position p at index p - 1
    double RAlt = 0;                // load, voltage and current last drawn by the track bar
    double UAlt = 0;
    double IAlt = 0;
    bool NachLeerlauf = false; // rectangles maroon after open circuit until short circuit

    // RAlt until the track bar first draws: no position has this load, so there is nothing to erase.
    static constexpr double NichtsGezeichnet = 0.001;
};

class TForm_Main : public TForm {
public:
    TForm_Main();

    const TUnitMainZustand& Zustand() const { return FZustand; }

    // The controls, owned by the window.
    TPanel* Panel_Graph = nullptr;
    TPanel* Panel_Eingabe = nullptr;
    TRadioGroup* RadioGroup_Beleuchtung = nullptr;
    TLabeledEdit* LabeledEdit_UL = nullptr;
    TLabeledEdit* LabeledEdit_Ik = nullptr;
    TLabeledEdit* LabeledEdit_MPP = nullptr;
    TBitBtn* BitBtn_Beenden = nullptr;
    TBitBtn* BitBtn_Neu = nullptr;
    TBitBtn* BitBtn_Schaltplan = nullptr;
    TImage* Image_Plan = nullptr;
    TGroupBox* GroupBox_Daten = nullptr;
    TStaticText* Label1 = nullptr;
    TStaticText* Label2 = nullptr;
    TStaticText* Label3 = nullptr;
    TStaticText* Label4 = nullptr;
    TStaticText* Label5 = nullptr;
    TLabeledEdit* LabeledEdit_U = nullptr;
    TLabeledEdit* LabeledEdit_I = nullptr;
    TLabeledEdit* LabeledEdit_P = nullptr;
    TLabeledEdit* LabeledEdit_R = nullptr;
    TBitBtn* BitBtn_Hilfe = nullptr;
    TTabControl* TabControl_Hilfe = nullptr;
    TImage* Image_Hilfe_Daten = nullptr;
    TImage* Image_Hilfe_Programm = nullptr;
    TImage* Image_Hilfe_Diagramm = nullptr;
    TImage* Image_Hilfe_Schaltplan = nullptr;
    TImage* Image_Hilfe_Generator = nullptr;
    TTrackBar* TrackBar_Last = nullptr;
    TMyZeichenflaeche* ZFlaeche = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label10 = nullptr;
    TMyKoordinatensystem* Koordinatensystem = nullptr;
    TLabel* Label15 = nullptr;

    // Event handlers.
    void BitBtn_NeuClick(void* Sender);
    void BitBtn_BeendenClick(void* Sender);
    void RadioGroup_BeleuchtungClick(void* Sender);
    void FormCreate(void* Sender);
    void BitBtn_SchaltplanClick(void* Sender);
    void Image_PlanClick(void* Sender);
    void TrackBar_LastChange(void* Sender);
    void LabeledEdit_UDblClick(void* Sender);
    void LabeledEdit_IDblClick(void* Sender);
    void LabeledEdit_RDblClick(void* Sender);
    void BitBtn_HilfeClick(void* Sender);
    void TabControl_HilfeChange(void* Sender);
    void FormEscape(void* Sender);

private:
    void FindeSteuerelemente();
    void StelleDiagrammEin();
    void FuelleHilfe();
    void BindeEreignisse();

    void LoescheSchieberbild();
    void ZeichneLastgerade(double R, double laenge);
    void ZeichneLeistung(double U, double I);
    void SchraffiereLeistung(TColor farbe, double U, double I);
    void ZeichneLeistungMaroon(double U, double I, double P, double R);
    void ZeichneLeistungRot(double U, double I, double P, double R);
    void ZeichneLeistungIn(TColor farbe, double U, double I);
    void ZeigeZahl(TLabeledEdit* feld, double wert);
    // The operating point as the data fields show it, in words: "R 1 Ohm: U 0,74 Volt, …".
    std::string ArbeitspunktInWorten() const;
    // Has screen readers say the text; the diagram keeps it as its description.
    void Sage(const std::string& text);
    // Says what changed besides the operating point; the diagram's description stays.
    void Melde(const std::string& text);
    void MeldeSchaltplan();

    TUnitMainZustand FZustand;

    struct Strecke {
        double x1, y1, x2, y2;
    };
    // The diagram's lines the erase step draws again, in world coordinates; see StelleDiagrammEin.
    std::vector<Strecke> FLinienUnterDenLeistungen;
};
