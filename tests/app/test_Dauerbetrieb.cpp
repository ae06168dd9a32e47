// SPDX-License-Identifier: GPL-3.0-or-later
// A class uses the program for an hour: a seeded random sequence of user actions, with the
// promised invariants checked after every single one. What the fields must show comes from a
// model of the cell of its own, not from the program's searches and texts.
#include "Fensterprobe.h"
#include "Lasttabelle.h"
#include "MyZeichenflaeche.h"
#include "Suche.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QRegularExpression>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The six levels as figures: UL [V], Ik [A], PMpp [W] and the MPP field's text for it.
struct Stufe {
    double UL, Ik, PMpp;
    const char* mpp;
};
constexpr Stufe Stufen[6] = {
    {0.77, 1.3, 0.8, "0,8"},  {0.75, 1.2, 0.72, "0,72"}, {0.7, 0.9, 0.5, "0,5"},
    {0.65, 0.79, 0.4, "0,4"}, {0.5, 0.3, 0.11, "0,11"},  {0.4, 0.1, 0.03, "0,03"},
};
constexpr double UT = 0.04;

double ModellI0(const Stufe& s) {
    return s.Ik / std::expm1(s.UL / UT);
}

// The current at a load 0 < R < 820: the root of Ik - I0 (exp(R I / UT) - 1) - I, which falls
// strictly in I, found by halving [0, Ik] in plain double.
double ModellStrom(const Stufe& s, double R) {
    const double I0 = ModellI0(s);
    double lo = 0;
    double hi = s.Ik;
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const double mitte = lo + (hi - lo) / 2;
        if (mitte == lo || mitte == hi)
            break;
        (s.Ik - I0 * std::expm1(R * mitte / UT) - mitte > 0 ? lo : hi) = mitte;
    }
    return lo;
}

// Where a searched value can lie: the search accepts the first candidate whose residual is below
// 0.001 (volts for the current, amperes for the voltage), and returns the candidate one step h
// further. The residual grows at least by R per ampere (current) or 1/R per volt (voltage), so the
// accepted candidate is within 0.001/R or 0.001 R of the root. The current search ends in its
// first or second pass (h at most Ik/10^5); of the voltage search only the first pass's h = UL/10^4
// bounds the step, which leaves the current of a tiny load bounded from below only.
struct Bereich {
    double lo, hi;
};
struct Suchpunkt {
    Bereich U, I, P;
};

Suchpunkt ModellPunkt(const Stufe& s, double R) {
    const double I = ModellStrom(s, R);
    if (R >= 0.4) {
        const double h = s.Ik / 1e5;
        const Bereich b{std::max(0.0, I - 0.001 / R), I + 0.001 / R + h};
        return {{R * b.lo, R * b.hi}, b, {R * b.lo * b.lo, R * b.hi * b.hi}};
    }
    const double h = s.UL / 1e4;
    const Bereich i{std::max(0.0, I - 0.001), I + 0.001 + h / R};
    const Bereich u{std::max(0.0, R * I - 0.001 * R), R * I + 0.001 * R + h};
    return {u, i, {u.lo * i.lo, u.hi * i.hi}};
}

// Room for the rounding of products to double.
constexpr double Rundung = 1e-9;

// What a field must show: a text to the letter, or a number written with at most `dezimalen`
// places that lies, before its rounding, within [lo, hi].
struct Feld {
    QString text;
    Bereich zahl{0, -1};
    int dezimalen = 2;

    static Feld Text(const QString& t) { return {t}; }
    static Feld Zahl(Bereich b, int dezimalen = 2) { return {QString(), b, dezimalen}; }
    static Feld Zahl(double w, int dezimalen = 2) { return Zahl({w, w}, dezimalen); }
    bool IstZahl() const { return zahl.lo <= zahl.hi; }
};

std::string Beschreibe(const Feld& f) {
    if (!f.IstZahl())
        return "'" + f.text.toStdString() + "'";
    return "[" + std::to_string(f.zahl.lo) + ", " + std::to_string(f.zahl.hi) + "]";
}

// The shown text read as a number with the comma, and its decimals counted.
std::optional<double> GezeigteZahl(const QString& text, int dezimalen) {
    const QRegularExpression form(QStringLiteral("^-?[0-9]+(,[0-9]{1,%1})?$").arg(dezimalen));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return QString(text).replace(',', '.').toDouble();
}

bool Passt(const QString& gezeigt, const Feld& f) {
    if (!f.IstZahl())
        return gezeigt == f.text;
    const std::optional<double> x = GezeigteZahl(gezeigt, f.dezimalen);
    const double halb = 0.5 * std::pow(10.0, -f.dezimalen) + Rundung;
    return x && *x >= f.zahl.lo - halb && *x <= f.zahl.hi + halb;
}

// The typed texts, and which load each one is, read by the rules of the R field: blanks around, a
// sign, digits with at most one comma, an exponent; anything else, or beyond the range of a double,
// is no number.
enum class Art { KeineZahl, Last };
struct Getippt {
    const char* text;
    Art art;
    double R = 0;
};
const Getippt GetippteTexte[] = {
    {"0,4", Art::Last, 0.4},
    {"0,123", Art::Last, 0.123},
    {"2", Art::Last, 2},
    {"0,615", Art::Last, 0.615},
    {"0,5555", Art::Last, 0.5555},
    {"820", Art::Last, 820},
    {"1000", Art::Last, 1000},
    {"0", Art::Last, 0},
    {"-0", Art::Last, -0.0},
    {"0,001", Art::Last, 0.001},
    {"-1", Art::Last, -1},
    {"1e-5", Art::Last, 1e-5},
    {"1E-9", Art::Last, 1e-9},
    {" 3,3 ", Art::Last, 3.3},
    {"1e-300", Art::Last, 1e-300},
    {"4,9e-324", Art::Last, 4.9e-324},
    {"819,999", Art::Last, 819.999},
    {"0,39999", Art::Last, 0.39999},
    {"1e3", Art::Last, 1000},
    {"+7,5", Art::Last, 7.5},
    {"", Art::KeineZahl},
    {"abc", Art::KeineZahl},
    {"0.5", Art::KeineZahl},
    {"1.000,5", Art::KeineZahl},
    {"inf", Art::KeineZahl},
    {"nan", Art::KeineZahl},
    {"0x1p3", Art::KeineZahl},
    {"1e400", Art::KeineZahl},
    {"--1", Art::KeineZahl},
    {"1e", Art::KeineZahl},
    {",", Art::KeineZahl},
    {"٣", Art::KeineZahl},
    {"\t", Art::KeineZahl},
    {"Fehler !", Art::KeineZahl},
    {"unendlich", Art::KeineZahl},
    {"1,2,3", Art::KeineZahl},
    {"١٢", Art::KeineZahl},
    {"1e+", Art::KeineZahl},
};

// Residual evaluations that one track bar or typed load may cost; the stepped search needs up to 10^9.
constexpr std::uint64_t HoechstensAuswertungen = 2000;

struct Erwartung {
    std::vector<Feld> felder; // R, U, I, P
    // The texts the MPP field may show: one, or two where the model's power lies too close to a
    // rounding edge to tell whether the program's rounded power equals the level's.
    std::vector<QString> mpp = {"0"};
    double RAlt = 0.001;
    Bereich UAlt{0, 0}, IAlt{0, 0};
    bool NachLeerlauf = false;
    bool schieberLief = false; // the olive pen is in force from the first track bar event on
    bool pinselKlar = true;    // brush clear at start and after "Diagramm Neu" until the next drawing
    int stufe = 0;
};

std::vector<unsigned> Saaten() {
    if (const char* s = std::getenv("SOLAR_SAAT"))
        return {static_cast<unsigned>(std::strtoul(s, nullptr, 10))};
    return {1u, 20261215u, 4242u};
}

// The first n actions where SOLAR_DAUERAKTIONEN=n: the sanitizer run looks for memory faults, which show
// within a few thousand, and takes several times as long per action.
int Aktionen() {
    const char* n = std::getenv("SOLAR_DAUERAKTIONEN");
    return n && std::atoi(n) > 0 ? std::min(std::atoi(n), 10000) : 10000;
}

class Dauerbetrieb : public FensterprobeBeiBedarf, public testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        zufall.seed(GetParam());
        TAnwendung::SetFehleranzeige(
            [this](const std::string&, const std::string& t) { fehlerboxen << QString::fromStdString(t); });
        Oeffne();
        for (const QString& t : Felder())
            soll.felder.push_back(Feld::Text(t));
    }

    void Schritt(int nummer) {
        std::uniform_int_distribution<int> wahl(0, 99);
        const int w = wahl(zufall);
        aktion.clear();
        if (w < 30)
            Taste();
        else if (w < 45)
            Position();
        else if (w < 52)
            Wiederholung();
        else if (w < 62)
            Stufenwahl();
        else if (w < 80)
            TippeZufaellig();
        else if (w < 85)
            Neu();
        else if (w < 91)
            Schaltplan();
        else if (w < 96)
            Hilfe();
        else
            Reiter();
        Pruefe(nummer);
    }

private:
    int Zufall(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); }
    const Stufe& Jetzt() const { return Stufen[soll.stufe]; }

    // The fields of a searched load, from the model.
    Suchpunkt SetzeSuchpunkt(double R, int rDezimalen) {
        const Suchpunkt p = ModellPunkt(Jetzt(), R);
        soll.felder = {Feld::Zahl(R, rDezimalen), Feld::Zahl(p.U), Feld::Zahl(p.I), Feld::Zahl(p.P)};
        return p;
    }

    // What the track bar handler promises for the position it stands at.
    void SchieberEreignis() {
        const int position = form->TrackBar_Last->Position();
        const double R = solar::RLastTabelle[static_cast<std::size_t>(position - 1)];
        const Stufe& s = Jetzt();
        if (position == 1) {
            soll.felder = {Feld::Text("0"), Feld::Text("0"), Feld::Zahl(s.Ik), Feld::Text("0")};
            soll.UAlt = {0, 0};
            soll.IAlt = {s.Ik, s.Ik};
            soll.NachLeerlauf = false;
        } else if (position == 30) {
            soll.felder = {Feld::Text("unendlich"), Feld::Zahl(s.UL), Feld::Text("0"), Feld::Text("0")};
            soll.UAlt = {s.UL, s.UL};
            soll.IAlt = {0, 0};
            soll.NachLeerlauf = true;
        } else {
            const Suchpunkt p = SetzeSuchpunkt(R, 3);
            soll.UAlt = p.U;
            soll.IAlt = p.I;
            // The field shows the level's power where the power rounded to two decimals equals it.
            const double unten = s.PMpp - 0.005;
            const double oben = s.PMpp + 0.005;
            if (p.P.lo > unten + Rundung && p.P.hi < oben - Rundung)
                soll.mpp = {s.mpp};
            else if (p.P.hi >= unten - Rundung && p.P.lo <= oben + Rundung)
                soll.mpp = {soll.mpp.front(), s.mpp};
        }
        soll.RAlt = R;
        soll.schieberLief = true;
        soll.pinselKlar = false;
        PruefeAufwand(R);
    }

    void PruefeAufwand(double R) {
        const solar::Zellzustand& z = form->Zustand().Zelle;
        solar::SuchStatistik s;
        if (R >= 0.4 && R < 820)
            solar::BerechneStrom(z, R, &s);
        else if (R > 0 && R < 0.4)
            solar::BerechneSpannung(z, R, &s);
        EXPECT_LE(s.EchteAuswertungen, HoechstensAuswertungen) << aktion << " R=" << R;
    }

    void Taste() {
        static const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Home, Qt::Key_End,   Qt::Key_Up,     Qt::Key_Down};
        const Qt::Key k = tasten[Zufall(0, 7)];
        aktion = "Taste " + std::to_string(k);
        QTest::keyClick(Widget(form->TrackBar_Last), k);
        SchieberEreignis();
    }
    void Position() {
        const int p = Zufall(1, 30);
        aktion = "Position " + std::to_string(p);
        const bool aendert = p != form->TrackBar_Last->Position();
        form->TrackBar_Last->SetPosition(p);
        if (aendert)
            SchieberEreignis();
    }
    void Wiederholung() {
        aktion = "Ende des Ziehens";
        emit Widget(form->TrackBar_Last)->sliderReleased();
        SchieberEreignis();
    }
    void Stufenwahl() {
        const int s = Zufall(0, 5);
        aktion = "Stufe " + std::to_string(s + 1);
        const bool aufDreissig = form->TrackBar_Last->Position() == 30;
        qt::Item(form->RadioGroup_Beleuchtung, s)->click();
        if (s == soll.stufe)
            return; // choosing the chosen level raises nothing
        soll.stufe = s;
        soll.IAlt = {0, 0};
        soll.UAlt = {Jetzt().UL, Jetzt().UL};
        if (!aufDreissig)
            SchieberEreignis(); // run nested at 820 Ohm
        soll.mpp = {"0"};
    }
    void TippeZufaellig() {
        Getippt g = GetippteTexte[Zufall(0, static_cast<int>(std::size(GetippteTexte)) - 1)];
        std::string text = g.text;
        if (Zufall(0, 20) == 0) {
            // Hundreds or thousands of digits: a number while the double's range holds it.
            const int stellen = Zufall(300, 3000);
            const bool komma = Zufall(0, 1) != 0;
            text = std::string(static_cast<std::size_t>(stellen), '7') + (komma ? ",5" : "e-3");
            const int exponent = komma ? stellen - 1 : stellen - 4; // of the leading 7
            g = exponent < 308 ? Getippt{"", Art::Last, 1e300} : Getippt{"", Art::KeineZahl};
        }
        aktion = "Tippe '" + text + "'";
        Tippe(QString::fromStdString(text));
        Erwarte(g, text);
    }
    void Erwarte(const Getippt& g, const std::string& text) {
        const Stufe& s = Jetzt();
        if (g.art == Art::KeineZahl) {
            soll.felder[0] = Feld::Text("Fehler !");
        } else if (std::signbit(g.R) && g.R != 0) {
            soll.felder = {Feld::Text("Möglich !"), Feld::Text("Du Idiot !"), Feld::Text("Keine"),
                           Feld::Text("Lösung")};
        } else if (g.R == 0) {
            soll.felder = {Feld::Text(QString::fromStdString(text)), Feld::Text("0"), Feld::Zahl(s.Ik),
                           Feld::Text("0")};
        } else if (g.R >= 820) {
            soll.felder = {Feld::Text("unendlich"), Feld::Zahl(s.UL), Feld::Text("0"), Feld::Text("0")};
        } else {
            SetzeSuchpunkt(g.R, 2);
            soll.pinselKlar = false;
            PruefeAufwand(g.R);
        }
    }
    void Neu() {
        aktion = "Diagramm Neu";
        QTest::mouseClick(Widget(form->BitBtn_Neu), Qt::LeftButton);
        soll.pinselKlar = true;
    }
    void Schaltplan() {
        if (form->Image_Plan->Visible() && Widget(form->TabControl_Hilfe)->isHidden() && Zufall(0, 1)) {
            aktion = "Klick auf das Bild";
            QTest::mouseClick(Widget(form->Panel_Graph), Qt::LeftButton, {},
                              qt::AlsQRect(form->Image_Plan->BoundsRect()).center());
            EXPECT_FALSE(form->Image_Plan->Visible());
            return;
        }
        aktion = "Schaltplan";
        const bool vorher = form->Image_Plan->Visible();
        QTest::mouseClick(Widget(form->BitBtn_Schaltplan), Qt::LeftButton);
        EXPECT_NE(form->Image_Plan->Visible(), vorher);
    }
    void Hilfe() {
        aktion = "Hilfe";
        const bool offen = !Widget(form->TabControl_Hilfe)->isHidden();
        QTest::mouseClick(Widget(form->BitBtn_Hilfe), Qt::LeftButton);
        EXPECT_EQ(Widget(form->TabControl_Hilfe)->isHidden(), offen);
        EXPECT_EQ(Widget(form->BitBtn_Hilfe)->text(), offen ? "Hilfe" : "Diagramm");
        if (!offen) {
            EXPECT_EQ(form->TabControl_Hilfe->TabIndex(), 0);
        }
    }
    void Reiter() {
        if (Widget(form->TabControl_Hilfe)->isHidden())
            return Hilfe();
        const int i = Zufall(0, 4);
        aktion = "Reiter " + std::to_string(i);
        QTabBar* tabs = qt::Tabs(form->TabControl_Hilfe);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        const TImage* seiten[] = {form->Image_Hilfe_Generator, form->Image_Hilfe_Daten,
                                  form->Image_Hilfe_Schaltplan, form->Image_Hilfe_Diagramm,
                                  form->Image_Hilfe_Programm};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(seiten[k]->Visible(), k == i) << aktion;
    }

    void Pruefe(int nummer) {
        const TUnitMainZustand& z = form->Zustand();
        const std::string wo = "Aktion " + std::to_string(nummer) + ": " + aktion;
        const std::vector<QString> felder = Felder();
        const char* namen[] = {"R", "U", "I", "P"};
        for (std::size_t i = 0; i < 4; ++i)
            ASSERT_TRUE(Passt(felder[i], soll.felder[i]))
                << wo << ": field " << namen[i] << " shows '" << felder[i].toStdString() << "', expected "
                << Beschreibe(soll.felder[i]);
        const QString mpp = Widget(form->LabeledEdit_MPP)->text();
        ASSERT_TRUE(std::find(soll.mpp.begin(), soll.mpp.end(), mpp) != soll.mpp.end())
            << wo << ": MPP shows '" << mpp.toStdString() << "', expected '" << soll.mpp.front().toStdString()
            << "'" << (soll.mpp.size() > 1 ? " or '" + soll.mpp.back().toStdString() + "'" : std::string());
        soll.mpp = {mpp}; // where the model could not tell, the program's answer stands from now on
        ASSERT_EQ(z.RAlt, soll.RAlt) << wo;
        // The memory keeps the search's unrounded values.
        ASSERT_GE(z.UAlt, soll.UAlt.lo - Rundung) << wo;
        ASSERT_LE(z.UAlt, soll.UAlt.hi + Rundung) << wo;
        ASSERT_GE(z.IAlt, soll.IAlt.lo - Rundung) << wo;
        ASSERT_LE(z.IAlt, soll.IAlt.hi + Rundung) << wo;
        ASSERT_EQ(z.NachLeerlauf, soll.NachLeerlauf) << wo;
        const Stufe& s = Jetzt();
        ASSERT_EQ(z.Zelle.UL, s.UL) << wo;
        ASSERT_EQ(z.Zelle.Ik, s.Ik) << wo;
        ASSERT_NEAR(z.Zelle.I0, ModellI0(s), 1e-12 * ModellI0(s)) << wo;
        ASSERT_EQ(z.Zelle.PMpp, s.PMpp) << wo;
        ASSERT_EQ(form->RadioGroup_Beleuchtung->ItemIndex(), soll.stufe) << wo;
        // Pen and brush as every event leaves them.
        TMyZeichenflaeche* f = form->ZFlaeche;
        ASSERT_EQ(f->Pen().Color(), soll.schieberLief ? clOlive : clBlack) << wo;
        ASSERT_EQ(f->Pen().Width(), 1) << wo;
        ASSERT_EQ(f->Brush().Style(), soll.pinselKlar ? bsClear : bsSolid) << wo;
        ASSERT_EQ(f->Brush().Color(), clWhite) << wo;
        ASSERT_TRUE(fehlerboxen.isEmpty()) << wo << ": " << fehlerboxen.join(" | ").toStdString();
    }

    std::mt19937 zufall;
    Erwartung soll;
    std::string aktion;
    QStringList fehlerboxen;
};

TEST_P(Dauerbetrieb, ZehntausendAktionen) {
    SCOPED_TRACE("SOLAR_SAAT=" + std::to_string(GetParam()) + " repeats this run");
    for (int i = 0, n = Aktionen(); i < n; ++i) {
        Schritt(i);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Saaten, Dauerbetrieb, testing::ValuesIn(Saaten()));

} // namespace
