// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets behind the core's controls. Each peer owns its widget; signals reach the core only
// through a context object that dies first, so a dying widget reports nothing.

#include "Backend.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class TForm;
class TLabeledEdit;
class TPanel;
class TTabControl;

namespace platform::qt {

class QtPeer {
public:
    virtual ~QtPeer();
    QWidget* Widget() const { return FWidget; }
    // Where the widgets of child controls go.
    virtual QWidget* Behaelter() const { return FWidget; }
    // What takes the focus for the control and stands for it in the tab order.
    virtual QWidget* Fokus() const { return FWidget; }
    // The widgets that stand for the control in the tab chain, in order.
    virtual std::vector<QWidget*> Tabkette() const { return {Fokus()}; }

protected:
    explicit QtPeer(QWidget* widget) : FWidget(widget) {}
    QObject* Kontext() const { return FKontext.get(); }
    // The widget's description for screen readers; while an announcement waits, it waits with it.
    void Beschreibe(const std::string& description);
    // Says the text once the user pauses: each call starts the pause anew, only the last text is said.
    void Sage(const std::string& text);

    QPointer<QWidget> FWidget;

private:
    void SageJetzt();

    std::unique_ptr<QObject> FKontext = std::make_unique<QObject>();
    std::unique_ptr<QTimer> FAnsageUhr; // made with the first announcement
    QString FAnsage;
    std::optional<QString> FWartendeBeschreibung;
};

// Sets the text colour roles, as the core's font colour.
void SetzeSchrift(QWidget* w, const TFont& f);
// The application's style with the few changes the window needs: group box frames without a tint
// inside, narrow tabs. Only for the widgets given it, not their children.
QStyle* Stil();

template <class Schnittstelle> class QtControl : public Schnittstelle, public QtPeer {
public:
    void SetBounds(const TRect& r) override {
        if (FWidget)
            FWidget->setGeometry(r.Left(), r.Top(), r.Width(), r.Height());
    }
    void SetVisible(bool visible) override {
        if (FWidget)
            FWidget->setVisible(visible);
    }
    void SetFont(const TFont& font) override { SetzeSchrift(FWidget, font); }
    void SetColor(TColor color) override;
    void SetHint(const std::string& hint) override {
        if (FWidget)
            FWidget->setToolTip(QString::fromStdString(hint));
    }
    void SetFocus() override {
        if (QWidget* f = Fokus())
            f->setFocus();
    }
    void SetAccessibleName(const std::string& name) override {
        // Qt tells screen readers of every setting, a changed name or not.
        const QString q = QString::fromStdString(name);
        if (FWidget && FWidget->accessibleName() != q)
            FWidget->setAccessibleName(q);
    }
    void SetAccessibleDescription(const std::string& description) override { Beschreibe(description); }
    void Announce(const std::string& text) override { Sage(text); }

protected:
    explicit QtControl(QWidget* widget) : QtPeer(widget) {}
};

// A frame round the control that has the focus, plain enough to be seen from the back of a class:
// 2 pixels of black along the inside of the control's edge, where it covers no neighbour, over
// everything else.
class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget* client);
    // Goes round the widget, or away where it lies outside the client area or is none.
    void Folge(QWidget* fokus);

    static constexpr int Breite = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FolgeReiter();
    // In the client's coordinates, unclipped.
    QRect Ganz() const;

    QPointer<QWidget> FFokus;
};

// The client area inside the border holds the controls.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form);
    QWidget* Client = nullptr;
    Fokusrahmen* Rahmen = nullptr;
    bool Zentrieren = false;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc that no control took.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The frame in the middle of the screen's area free of panels and docks.
    void Zentriere();

    TForm& FForm;
    bool FZentriert = false;
    bool FRahmenGezaehlt = false;
    QSize FRahmen;
};

class QtForm : public QtControl<FormPeer> {
public:
    explicit QtForm(TForm& form);
    QWidget* Behaelter() const override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(const std::string& pictureName) override;
    void SetClientSize(TSize client, int borderWidth) override;
    void SetBorder(TBorderStyle style, unsigned icons) override;
    void SetCentered(bool centered) override;
    void SetTabOrder(const std::vector<ControlPeer*>& order) override;
    void Close() override;

private:
    void Masse();
    FormWidget* Fenster() const { return static_cast<FormWidget*>(FWidget.data()); }

    TSize FClient;
    int FRand = 0;
    bool FFest = false;
};

// Every pixel comes from the core's image.
class PanelWidget : public QWidget {
public:
    PanelWidget(TPanel& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TPanel& FPanel;
};

template <class Schnittstelle> class QtPanelArt : public QtControl<Schnittstelle> {
public:
    void ShowSoon(const TRect& area) override;
    void ShowNow(const TRegion& area) override;
    bool Showing() const override { return this->FWidget && this->FWidget->isVisible(); }

protected:
    explicit QtPanelArt(QWidget* widget) : QtControl<Schnittstelle>(widget) {}
};

class QtPanel : public QtPanelArt<PanelPeer> {
public:
    QtPanel(TPanel& panel, QWidget* parent);
};

class TabWidget : public PanelWidget {
public:
    TabWidget(TTabControl& control, QWidget* parent);
    QTabBar* Tabs;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

class QtTabControl : public QtPanelArt<TabControlPeer> {
public:
    QtTabControl(TTabControl& control, QWidget* parent);
    QWidget* Fokus() const override;
    // The tab strip, then the page of text where the tab has one.
    std::vector<QWidget*> Tabkette() const override;
    QTabBar* Tabs() const;
    // The view of the chosen tab's text; hidden on a picture page.
    QTextEdit* Textseite() const { return FTextseite; }
    void SetTabs(const std::vector<std::string>& tabs) override;
    int TabIndex() const override;
    void SetTabIndex(int index) override;
    TColor FaceColor() const override;
    void SetPageTexts(const TRect& area, const std::vector<std::string>& html, int bottomMargin) override;

private:
    void ZeigeSeite(int index);

    bool FProgramm = false;
    QPointer<QTextEdit> FTextseite;
    std::vector<QString> FSeitentexte;
};

// A slider that keeps what screen readers say for its position; its accessible interface reads it.
class SchieberWidget : public QSlider {
public:
    explicit SchieberWidget(QWidget* parent);
    const QString& Werttext() const { return FWerttext; }
    // Tells screen readers of a new text.
    void SetWerttext(const QString& text);

protected:
    // Readers say the bare position as the bar takes the focus; the load follows at once.
    void focusInEvent(QFocusEvent* event) override;

private:
    QString FWerttext;
};

// Installs the factory of the accessible interfaces of the backend's own widgets.
void InstalliereZugangsfabrik();

class QtTrackBar : public QtControl<TrackBarPeer> {
public:
    QtTrackBar(TTrackBar& control, QWidget* parent);
    SchieberWidget* Slider() const { return static_cast<SchieberWidget*>(FWidget.data()); }
    void SetRange(int min, int max) override;
    void SetPageSize(int size) override;
    int Position() const override;
    void SetPosition(int position) override;
    void SetValueText(const std::string& text) override;
};

// Items fill the columns top to bottom, the rows spread evenly below the caption.
class RadioWidget : public QGroupBox {
public:
    explicit RadioWidget(QWidget* parent);
    void SetItems(const std::vector<std::string>& items);
    // Where the core places the items.
    void SetItemBounds(const std::vector<TRect>& bounds);
    QRadioButton* Item(int index) const;
    int Count() const { return static_cast<int>(FKnoepfe.size()); }
    QButtonGroup Gruppe;

private:
    void Anordnen();

    std::vector<QRadioButton*> FKnoepfe;
    std::vector<TRect> FPlaetze;
};

class QtRadioGroup : public QtControl<RadioGroupPeer> {
public:
    QtRadioGroup(TRadioGroup& control, QWidget* parent);
    RadioWidget* Gruppe() const { return static_cast<RadioWidget*>(FWidget.data()); }
    // The first item takes the focus for the group.
    QWidget* Fokus() const override;
    std::vector<QWidget*> Tabkette() const override;
    void SetCaption(const std::string& caption) override;
    int CaptionHeight() const override;
    void SetItems(const std::vector<std::string>& items) override;
    void SetItemBounds(const std::vector<TRect>& bounds) override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    void SetItemAccessibleNames(const std::vector<std::string>& names) override;

private:
    bool FProgramm = false;
};

class EditWidget : public QLineEdit {
public:
    EditWidget(TLabeledEdit& control, QWidget* parent);
    // Where the caret is drawn, for screen readers.
    QRect Caret() const { return cursorRect(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // An empty field says so once its name is said; readers say nothing for no text.
    void focusInEvent(QFocusEvent* event) override;

private:
    TLabeledEdit& FControl;
};

class QtLabeledEdit : public QtControl<LabeledEditPeer> {
public:
    QtLabeledEdit(TLabeledEdit& control, QWidget* parent);
    ~QtLabeledEdit() override;
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(FWidget.data()); }
    QLabel* Label() const { return FLabel; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SetLabelCaption(const std::string& caption) override;
    void SetLabelFont(const TFont& font) override;
    void SetLabelBounds(const TRect& r) override;
    int LabelWidth() const override;

private:
    QPointer<QLabel> FLabel;
};

class QtBitBtn : public QtControl<BitBtnPeer> {
public:
    QtBitBtn(TBitBtn& control, QWidget* parent);
    QPushButton* Knopf() const { return static_cast<QPushButton*>(FWidget.data()); }
    void SetCaption(const std::string& caption) override;
    void SetKind(TBitBtnKind kind) override;
};

class QtGroupBox : public QtControl<GroupBoxPeer> {
public:
    explicit QtGroupBox(QWidget* parent);
    void SetCaption(const std::string& caption) override;
};

class QtStaticText : public QtControl<StaticTextPeer> {
public:
    explicit QtStaticText(QWidget* parent);
    void SetCaption(const std::string& caption) override;
    int NaturalWidth() const override;
};

} // namespace platform::qt
