#include "Unit_Main.h"

#include "Lasttabelle.h"
#include "MyKoordinatensystem.h"
#include "MyZeichenflaeche.h"
#include "TAnwendung.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTabBar>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* MsSansSerif = "MS Sans Serif";
constexpr const char* TimesNewRoman = "Times New Roman";

QFont Schrift(const char* familie, int pixel, bool fett = false, bool kursiv = false) {
    QFont f{QString::fromLatin1(familie)};
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

void Faerbe(QWidget* w, TColor text, TColor hintergrund = 0xFFFFFFFFu) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(text));
    pal.setColor(QPalette::Text, ToQColor(text));
    if (hintergrund != 0xFFFFFFFFu) {
        pal.setColor(QPalette::Base, ToQColor(hintergrund));
        pal.setColor(QPalette::Window, ToQColor(hintergrund));
    }
    w->setPalette(pal);
}

TLabeledEdit* Datenfeld(QWidget* parent, int x, int y, const char* beschriftung, const QFont& labelSchrift,
                        TColor labelFarbe, bool nurLesen) {
    auto* feld = new TLabeledEdit(parent);
    feld->setGeometry(x, y, 111, 24);
    feld->setFont(Schrift(MsSansSerif, 13));
    Faerbe(feld, clNavy, clCream);
    feld->setReadOnly(nurLesen);
    QLabel* label = feld->EditLabel();
    label->setText(QString::fromUtf8(beschriftung));
    label->setFont(labelSchrift);
    Faerbe(label, labelFarbe);
    const int breite = label->sizeHint().width();
    label->setGeometry(x, y - 16 - 1, breite, 16);
    return feld;
}

QLabel* Beschriftung(QWidget* parent, int x, int y, int w, int h, const char* text, const QFont& schrift,
                     TColor farbe) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(schrift);
    Faerbe(label, farbe);
    label->setGeometry(x, y, std::max(w, label->sizeHint().width()), h);
    return label;
}

TLabel* DiagrammBeschriftung(TPanel* panel, int x, int y, int w, int h, const char* text,
                             const QFont& schrift, bool transparent) {
    auto* label = new TLabel(panel);
    label->SetBounds(x, y, w, h);
    label->SetCaption(QString::fromUtf8(text));
    label->SetFont(TFont(schrift, clNavy));
    label->SetColor(clWhite);
    label->SetTransparent(transparent);
    return label;
}

QImage Bild(const char* name) {
    return QImage(QString::fromLatin1(name));
}

} // namespace

TForm_Main::TForm_Main(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Kennlinien einer Solarzelle"));
    setWindowIcon(QIcon(QStringLiteral(":/solarzelle.xpm")));
    // Fixed frame: system menu, minimise and close, nothing to resize or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(640 + 2 * 2, 581 + 2 * 2);
    setAutoFillBackground(true);
    Faerbe(this, clNavy, clMoneyGreen);
    setFont(Schrift(MsSansSerif, 16));

    // The 2-pixel inner border lies around the client area; children are clipped to it.
    FClient = new QWidget(this);
    FClient->setGeometry(2, 2, 640, 581);

    ErzeugeSteuerelemente();
    SetzeTabReihenfolge();
    FormCreate(this);
    BindeEreignisse();
    TrackBar_Last->setFocus();
}

// The window owns its controls; graphic controls are no Qt objects, so their panels do not free them.
TForm_Main::~TForm_Main() {
    for (TPanel* panel : findChildren<TPanel*>())
        while (!panel->Controls().empty())
            delete panel->Controls().back();
}

void TForm_Main::ErzeugeSteuerelemente() {
    QWidget* c = FClient;

    Panel_Graph = new TPanel(c);
    Panel_Graph->setGeometry(190, 130, 451, 441);
    Panel_Graph->SetColor(clMoneyGreen);
    Panel_Graph->SetBevelRaised(true);

    Panel_Eingabe = new TPanel(c);
    Panel_Eingabe->setGeometry(0, 0, 631, 111);
    Panel_Eingabe->SetColor(clMoneyGreen);
    Panel_Eingabe->SetBevelRaised(true);

    GroupBox_Daten = new QGroupBox(QStringLiteral("Daten"), c);
    GroupBox_Daten->setGeometry(0, 120, 181, 451);
    GroupBox_Daten->setFont(Schrift(MsSansSerif, 16, true));
    Faerbe(GroupBox_Daten, clBlack);

    // Input panel.
    RadioGroup_Beleuchtung = new TRadioGroup(Panel_Eingabe);
    RadioGroup_Beleuchtung->setGeometry(10, 10, 151, 91);
    RadioGroup_Beleuchtung->setTitle(QString::fromUtf8("Beleuchtungsstärke"));
    RadioGroup_Beleuchtung->setFont(Schrift(MsSansSerif, 11, true));
    Faerbe(RadioGroup_Beleuchtung, clBlack);
    RadioGroup_Beleuchtung->SetItems({"1", "2", "3", "4", "5", "6"}, 2);
    RadioGroup_Beleuchtung->SetItemIndex(0);

    const QFont editLabel = Schrift(MsSansSerif, 13, true);
    LabeledEdit_UL = Datenfeld(Panel_Eingabe, 180, 30, "UL in V", editLabel, clNavy, true);
    LabeledEdit_Ik = Datenfeld(Panel_Eingabe, 180, 70, "Ik in A", editLabel, clNavy, true);
    LabeledEdit_MPP = Datenfeld(Panel_Eingabe, 330, 50, "MPP in W", editLabel, clNavy, true);

    const QFont knopf = Schrift(MsSansSerif, 13);
    BitBtn_Beenden = new TBitBtn(bkClose, Panel_Eingabe);
    BitBtn_Beenden->setGeometry(470, 70, 151, 25);
    BitBtn_Beenden->SetCaption(QStringLiteral("&Beenden"));
    BitBtn_Beenden->setFont(knopf);
    Faerbe(BitBtn_Beenden, clNavy);
    BitBtn_Beenden->setAutoDefault(false);

    BitBtn_Neu = new TBitBtn(bkRetry, Panel_Eingabe);
    BitBtn_Neu->setGeometry(470, 40, 151, 25);
    BitBtn_Neu->SetCaption(QStringLiteral("&Diagramm Neu"));
    BitBtn_Neu->setFont(knopf);
    Faerbe(BitBtn_Neu, clNavy);

    BitBtn_Schaltplan = new TBitBtn(bkRetry, Panel_Eingabe);
    BitBtn_Schaltplan->setGeometry(470, 10, 151, 25);
    BitBtn_Schaltplan->SetCaption(QStringLiteral("Schaltplan"));
    BitBtn_Schaltplan->setFont(knopf);
    Faerbe(BitBtn_Schaltplan, clNavy);

    // Data group box.
    Label1 =
        Beschriftung(GroupBox_Daten, 20, 350, 86, 20, "Leistung P", Schrift(MsSansSerif, 16, true), clMaroon);
    Label2 = Beschriftung(GroupBox_Daten, 20, 320, 123, 20, "Lastwiderstand", Schrift(MsSansSerif, 16, true),
                          clOlive);
    Label3 = Beschriftung(GroupBox_Daten, 103, 360, 15, 13, "ab", Schrift(MsSansSerif, 11, true), clMaroon);
    Label4 = Beschriftung(GroupBox_Daten, 20, 290, 154, 20, "Generatorkennlinie",
                          Schrift(MsSansSerif, 16, true), clNavy);
    Label5 = Beschriftung(GroupBox_Daten, 10, 430, 0, 13, "Lehrprogramm, Version " SOLAR_VERSION,
                          Schrift(MsSansSerif, 11, false, true), clBlack);
    Label5->setToolTip(QString::fromUtf8("Kennlinien einer Solarzelle – Version " SOLAR_VERSION));

    LabeledEdit_U = Datenfeld(GroupBox_Daten, 20, 50, "U in V", editLabel, clNavy, false);
    LabeledEdit_I = Datenfeld(GroupBox_Daten, 20, 110, "I in A", editLabel, clNavy, false);
    LabeledEdit_P = Datenfeld(GroupBox_Daten, 20, 170, "P in W", editLabel, clMaroon, true);
    LabeledEdit_R = Datenfeld(GroupBox_Daten, 20, 230, "R in Ohm", editLabel, clOlive, false);

    BitBtn_Hilfe = new TBitBtn(bkHelp, GroupBox_Daten);
    BitBtn_Hilfe->setGeometry(20, 390, 91, 25);
    BitBtn_Hilfe->SetCaption(QStringLiteral("Hilfe"));
    BitBtn_Hilfe->setFont(Schrift(TimesNewRoman, 13));
    Faerbe(BitBtn_Hilfe, clBlack);

    // Diagram panel, in painting order.
    ZFlaeche = new TMyZeichenflaeche(Panel_Graph);
    ZFlaeche->SetBounds(10, 10, 430, 380);
    ZFlaeche->SetxMax(1.4);
    ZFlaeche->SetyMax(1.1);
    ZFlaeche->SetxMin(-0.2);
    ZFlaeche->SetyMin(-0.1);
    ZFlaeche->Brush().SetStyle(bsClear);

    Koordinatensystem = new TMyKoordinatensystem(Panel_Graph);
    Koordinatensystem->SetBounds(10, 10, 430, 380);
    Koordinatensystem->SetxMax(1.4);
    Koordinatensystem->SetyMax(1.1);
    Koordinatensystem->SetxMin(-0.2);
    Koordinatensystem->SetyMin(-0.1);
    Koordinatensystem->SetxGrid(true);
    Koordinatensystem->SetyGrid(true);
    Koordinatensystem->SetxGridScale(0.5);
    Koordinatensystem->SetyGridScale(0.2);

    const QFont tick = Schrift(MsSansSerif, 13);
    const QFont achse = Schrift(MsSansSerif, 16);
    Label9 = DiagrammBeschriftung(Panel_Graph, 60, 360, 7, 16, "0", tick, false);
    Label7 = DiagrammBeschriftung(Panel_Graph, 410, 360, 20, 20, "I/A", achse, true);
    Label6 = DiagrammBeschriftung(Panel_Graph, 20, 20, 27, 20, "U/V", achse, true);
    Label11 = DiagrammBeschriftung(Panel_Graph, 400, 20, 29, 20, "P/W", achse, true);
    Label10 = DiagrammBeschriftung(Panel_Graph, 193, 360, 17, 16, "0,5", tick, false);

    Image_Plan = new TImage(Panel_Graph);
    Image_Plan->SetBounds(230, 20, 200, 150);
    Image_Plan->SetPicture(Bild(":/schaltplan_solarzelle.xpm"));
    Image_Plan->SetStretch(true);
    Image_Plan->SetVisible(false);

    Label15 = DiagrammBeschriftung(Panel_Graph, 323, 360, 17, 16, "1,0", tick, false);

    TrackBar_Last = new TTrackBar(Panel_Graph);
    TrackBar_Last->setGeometry(10, 400, 431, 31);
    TrackBar_Last->setRange(1, 30);
    TrackBar_Last->setValue(30);
    TrackBar_Last->setToolTip(QString::fromUtf8("Last verändern"));

    TabControl_Hilfe = new TTabControl(Panel_Graph);
    TabControl_Hilfe->setGeometry(10, 10, 431, 421);
    TabControl_Hilfe->setFont(Schrift(TimesNewRoman, 16, true));
    Faerbe(TabControl_Hilfe, clNavy);
    TabControl_Hilfe->SetTabs({"Generatortyp", "Daten", "Schaltplan", "Diagramm", "Programm"});
    TabControl_Hilfe->SetTabIndex(0);
    TabControl_Hilfe->setVisible(false);

    auto seite = [this](const QImage& bild) {
        auto* image = new TImage(TabControl_Hilfe);
        image->SetBounds(10, 40, 411, 371);
        image->SetStretch(true);
        image->SetPicture(bild);
        return image;
    };
    Image_Hilfe_Daten = seite({});
    Image_Hilfe_Programm = seite({});
    Image_Hilfe_Diagramm = seite({});
    Image_Hilfe_Schaltplan = seite(Bild(":/schaltplan_generator.xpm"));
    Image_Hilfe_Generator = seite({});
}

void TForm_Main::SetzeTabReihenfolge() {
    QWidget* reihe[] = {TabControl_Hilfe->Tabs(),
                        TrackBar_Last,
                        RadioGroup_Beleuchtung->Item(0),
                        LabeledEdit_UL,
                        LabeledEdit_Ik,
                        LabeledEdit_MPP,
                        BitBtn_Beenden,
                        BitBtn_Neu,
                        BitBtn_Schaltplan,
                        LabeledEdit_U,
                        LabeledEdit_I,
                        LabeledEdit_P,
                        LabeledEdit_R,
                        BitBtn_Hilfe};
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);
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
    BitBtn_Hilfe->OnClick = [this](void* s) { BitBtn_HilfeClick(s); };
    TrackBar_Last->OnChange = [this](void* s) { TrackBar_LastChange(s); };
    TabControl_Hilfe->OnChange = [this](void* s) { TabControl_HilfeChange(s); };
}

void TForm_Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!FZentriert) {
        FZentriert = true;
        if (QScreen* bildschirm = screen()) {
            const QRect frei = bildschirm->availableGeometry();
            move(frei.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
}

std::string TForm_Main::Dezimaltrenner() const {
    return QLocale().decimalPoint().toStdString();
}

void TForm_Main::ZeigeZahl(TLabeledEdit* feld, double wert) {
    feld->SetText(QString::fromStdString(solar::AllgemeinesFormat(wert, Dezimaltrenner())));
}

void TForm_Main::FormCreate(void*) {
    FZustand.Zelle = solar::ZustandDerStufe(0);
    FZustand.RAlt = 0.001;
    FZustand.UAlt = 0;
    FZustand.IAlt = 0;
    ZeigeZahl(LabeledEdit_UL, FZustand.Zelle.UL);
    ZeigeZahl(LabeledEdit_Ik, FZustand.Zelle.Ik);
    ZeigeZahl(LabeledEdit_MPP, 0);
    FZustand.RLast = solar::RLastTabelle;
}

void TForm_Main::BitBtn_BeendenClick(void*) {
    close();
}

void TForm_Main::RadioGroup_BeleuchtungClick(void*) {
    solar::Zellzustand& z = FZustand.Zelle;
    const int index = RadioGroup_Beleuchtung->ItemIndex();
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
}

void TForm_Main::TrackBar_LastChange(void*) {
    const int position = std::clamp(TrackBar_Last->Position(), 1, 30);
    const double R = FZustand.RLast[static_cast<std::size_t>(position - 1)];

    if (FZustand.RAlt != 0.001) {
        ZFlaeche->Pen().SetColor(clWhite);
        ZeichneLastgerade(FZustand.RAlt, 2);
        ZeichneLeistung(FZustand.UAlt, FZustand.IAlt);
        ZFlaeche->SetPen(Koordinatensystem->Pen());
        const double xMax = ZFlaeche->xMax();
        const double yMax = ZFlaeche->yMax();
        ZFlaeche->Linie(0, 0, xMax, 0);
        ZFlaeche->Linie(0, 0, 0, yMax);
        ZFlaeche->Linie(0, 0.2, xMax, 0.2);
        ZFlaeche->Linie(0, 0.4, xMax, 0.4);
        ZFlaeche->Linie(0, 0.6, xMax, 0.6);
        ZFlaeche->Linie(0.5, 0, 0.5, yMax);
        ZFlaeche->Linie(1.0, 0, 1.0, yMax);
    }

    const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(FZustand.Zelle, R);
    const solar::Feldtexte texte = solar::TexteSchieber(ap, Dezimaltrenner());
    if (ap.Bereich == solar::Lastbereich::Leerlauf)
        FZustand.NachLeerlauf = true;
    else if (ap.Bereich == solar::Lastbereich::Kurzschluss)
        FZustand.NachLeerlauf = false;
    LabeledEdit_R->SetText(QString::fromStdString(texte.R));
    LabeledEdit_U->SetText(QString::fromStdString(texte.U));
    LabeledEdit_I->SetText(QString::fromStdString(texte.I));
    LabeledEdit_P->SetText(QString::fromStdString(texte.P));

    if (FZustand.NachLeerlauf)
        ZeichneLeistungMaroon(ap.U, ap.I, ap.P, R);
    else
        ZeichneLeistungRot(ap.U, ap.I, ap.P, R);
    ZFlaeche->Pen().SetColor(clOlive);
    ZeichneLastgerade(R, 2);

    FZustand.RAlt = R;
    FZustand.IAlt = ap.I;
    FZustand.UAlt = ap.U;

    if (solar::IstMpp(ap, FZustand.Zelle))
        LabeledEdit_MPP->SetText(QString::fromStdString(solar::ZahlText(ap.P, 2, Dezimaltrenner())));
}

void TForm_Main::ZeichneLastgerade(double R, double laenge) {
    const double winkel = R == 820 ? 90.0
                                   : static_cast<double>(std::atan(static_cast<long double>(R)) * 180.0L /
                                                         std::numbers::pi_v<long double>);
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

// Hatched in the colour, then the brush ends solid white and the pen in the colour, as the erase step
// expects.
void TForm_Main::ZeichneLeistungIn(TColor farbe, double U, double I) {
    ZFlaeche->Brush().SetStyle(bsFDiagonal);
    ZFlaeche->Brush().SetColor(farbe);
    ZeichneLeistung(U, I);
    ZFlaeche->Brush().SetStyle(bsClear);
    ZFlaeche->Brush().SetColor(clWhite);
    ZFlaeche->Pen().SetColor(farbe);
    ZFlaeche->Pen().SetWidth(1);
}

void TForm_Main::BitBtn_NeuClick(void*) {
    ZFlaeche->Brush().SetStyle(bsClear);
    ZFlaeche->StyleChanged(this);
}

void TForm_Main::LabeledEdit_UDblClick(void*) {}

void TForm_Main::LabeledEdit_IDblClick(void*) {}

void TForm_Main::LabeledEdit_RDblClick(void*) {
    const std::string sep = Dezimaltrenner();
    const std::string getippt = LabeledEdit_R->Text().toStdString();
    auto zeige = [](TLabeledEdit* feld, const std::string& text) {
        feld->SetText(QString::fromStdString(text));
    };
    try {
        const std::optional<double> R = solar::LeseZahl(getippt, sep);
        if (!R) {
            zeige(LabeledEdit_R, solar::FehlerText);
            return;
        }
        const solar::Arbeitspunkt ap = solar::BerechneArbeitspunkt(FZustand.Zelle, *R);
        const solar::Feldtexte t = solar::TexteEingabe(ap, getippt, sep);
        auto zeigeIPU = [&] {
            zeige(LabeledEdit_I, t.I);
            zeige(LabeledEdit_P, t.P);
            zeige(LabeledEdit_U, t.U);
        };
        switch (ap.Bereich) {
        case solar::Lastbereich::Stromsuche:
        case solar::Lastbereich::Spannungssuche:
            zeige(LabeledEdit_R, t.R);
            ZFlaeche->Brush().SetStyle(bsFDiagonal);
            ZFlaeche->Brush().SetColor(clRed);
            ZeichneLeistung(ap.U, ap.I);
            ZFlaeche->Brush().SetStyle(bsClear);
            ZFlaeche->Brush().SetColor(clWhite);
            ZeichneLastgerade(ap.R, static_cast<double>(static_cast<long double>(FZustand.Zelle.UL) + 6.0L));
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
            break;
        }
    } catch (...) {
        zeige(LabeledEdit_R, solar::FehlerText);
    }
}

void TForm_Main::BitBtn_SchaltplanClick(void*) {
    if (Image_Plan->Visible())
        Image_Plan->Hide();
    else
        Image_Plan->Show();
}

void TForm_Main::Image_PlanClick(void*) {
    Image_Plan->Hide();
}

void TForm_Main::BitBtn_HilfeClick(void*) {
    if (!TabControl_Hilfe->isHidden()) {
        TabControl_Hilfe->Hide();
        BitBtn_Hilfe->SetCaption(QStringLiteral("Hilfe"));
        return;
    }
    TabControl_Hilfe->Show();
    TabControl_Hilfe->SetTabIndex(0);
    BitBtn_Hilfe->SetCaption(QStringLiteral("Diagramm"));
    Image_Hilfe_Generator->Show();
    Image_Hilfe_Daten->Hide();
    Image_Hilfe_Programm->Hide();
    Image_Hilfe_Schaltplan->Hide();
    Image_Hilfe_Diagramm->Hide();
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
