// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPeers.h"

#include "Glyphen.h"
#include "QtBackend.h"
#include "QtHilfeseite.h"
#include "QtZugang.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>
#include <utility>

namespace platform::qt {

// The context object goes first, which ends the connections made with it, so signals sent while
// the widget is deleted no longer reach this peer. If Qt has already deleted the widget with its
// parent, data() is null and the delete does nothing.
QtPeer::~QtPeer() {
    FKontext.reset();
    delete FWidget.data();
}

// While an announcement is waiting, the new description waits with it, and a later one replaces
// it; SageJetzt then sets it. Otherwise it is set at once, but only if it differs, so that readers
// are not told of a change that is none.
void QtPeer::Beschreibe(const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (FAnsageUhr && FAnsageUhr->isActive())
        FWartendeBeschreibung = text;
    else if (FWidget && FWidget->accessibleDescription() != text)
        FWidget->setAccessibleDescription(text);
}

void QtPeer::Sage(const std::string& text) {
    if (!FAnsageUhr) {
        FAnsageUhr = std::make_unique<QTimer>();
        FAnsageUhr->setSingleShot(true);
        FAnsageUhr->setInterval(AnsagePause);
        QObject::connect(FAnsageUhr.get(), &QTimer::timeout, Kontext(), [this] { SageJetzt(); });
    }
    FAnsage = QString::fromStdString(text);
    // Starting a running timer begins its pause anew. Of several texts in quick succession only
    // the last is said, AnsagePause after the last call.
    FAnsageUhr->start();
}

void QtPeer::SageJetzt() {
    // Takes the waiting description and empties the member in one step, so that it cannot be
    // applied a second time by the next announcement.
    const std::optional<QString> beschreibung = std::exchange(FWartendeBeschreibung, std::nullopt);
    if (!FWidget)
        return;
    // One change of the description for the whole run: Qt reports a new text itself, the same text
    // again is reported here, so that it is said again.
    if (beschreibung && *beschreibung != FWidget->accessibleDescription()) {
        FWidget->setAccessibleDescription(*beschreibung);
    } else if (beschreibung) {
        QAccessibleEvent geaendert(FWidget.data(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&geaendert);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said even where the reader does not follow descriptions.
    QAccessibleAnnouncementEvent ansage(FWidget.data(), FAnsage);
    ansage.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&ansage);
#else
    // Without announcements, readers hear it only from the object that has the focus.
    SageUeberFokus(FAnsage);
#endif
}

void SetzeSchrift(QWidget* w, const TFont& f) {
    if (!w)
        return;
    w->setFont(AlsQFont(f));
    // Starts from the widget's present palette, so that the background set by SetColor stays. The
    // text colour goes into three roles because labels, entry fields and buttons each read a
    // different one.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, AlsQColor(f.Color()));
    pal.setColor(QPalette::Text, AlsQColor(f.Color()));
    pal.setColor(QPalette::ButtonText, AlsQColor(f.Color()));
    w->setPalette(pal);
}

template <class Schnittstelle> void QtControl<Schnittstelle>::SetColor(TColor color) {
    if (!FWidget)
        return;
    QPalette pal = FWidget->palette();
    // Entry fields fill their background with Base, other widgets with Window; setting both lets
    // one method serve the different kinds of control.
    pal.setColor(QPalette::Base, AlsQColor(color));
    pal.setColor(QPalette::Window, AlsQColor(color));
    FWidget->setPalette(pal);
}

// ---- the window

FormWidget::FormWidget(TForm& form) : FForm(form) {
    // Made only now: adding a child already sends this window events, which read the members above.
    Client = new QWidget(this);
    // A child of Client like the controls, so that it can lie over them and share their
    // coordinates.
    Rahmen = new Fokusrahmen(Client);
    setAutoFillBackground(true);
    // The signal reports focus changes in the whole application. When the focus goes to another
    // window or nowhere, Folge gets null and hides the frame. Rahmen is the context, so the
    // connection ends with it.
    QObject::connect(qApp, &QApplication::focusChanged, Rahmen, [this](QWidget*, QWidget* jetzt) {
        Rahmen->Folge(jetzt && jetzt->window() == this ? jetzt : nullptr);
    });
}

QRect Fokusflaeche(const QWidget* fokus) {
    if (const auto* leiste = qobject_cast<const QTabBar*>(fokus))
        return leiste->tabRect(leiste->currentIndex());
    if (qobject_cast<const QRadioButton*>(fokus)) {
        // The hint is widened by 2 and heightened by 4 pixels, then centred in the row: a hint 18
        // high in a row of 30 gives a height of 22 starting at 4. The intersection keeps the
        // result inside the widget.
        const QSize inhalt = fokus->sizeHint() + QSize(2, 4);
        return QRect(QPoint(0, (fokus->height() - inhalt.height()) / 2), inhalt).intersected(fokus->rect());
    }
    return fokus->rect();
}

Fokusrahmen::Fokusrahmen(QWidget* client) : QWidget(client) {
    // The frame lies on top of the focused control. Mouse events have to pass through to that
    // control, and the frame must not take the focus it is meant to show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Fokusrahmen::Folge(QWidget* fokus) {
    QWidget* client = parentWidget();
    // Leaving a tab strip cuts its connection to this frame; otherwise a later change of its tab
    // would still call FolgeReiter while another control has the focus.
    if (FFokus && FFokus != fokus)
        if (auto* alt = qobject_cast<QTabBar*>(FFokus.data()))
            QObject::disconnect(alt, nullptr, this, nullptr);
    FFokus = fokus;
    // Nothing to frame: no focus, a widget outside the client area, or one that is not visible.
    if (!fokus || !client->isAncestorOf(fokus) || !fokus->isVisible()) {
        hide();
        return;
    }
    // On a tab strip the frame follows the chosen tab, wherever the arrow keys take it.
    if (auto* leiste = qobject_cast<QTabBar*>(fokus))
        QObject::connect(leiste, &QTabBar::currentChanged, this, &Fokusrahmen::FolgeReiter,
                         Qt::UniqueConnection);
    // Cut to the client area, as paintEvent expects. raise() brings the frame above controls
    // created after it, and update() is needed because the visible part may change while the
    // geometry stays the same.
    setGeometry(Ganz().intersected(client->rect()));
    show();
    raise();
    update();
}

// The whole frame in the client's coordinates, which may reach beyond the client area. FFokus must
// not be null here; both callers check that first.
QRect Fokusrahmen::Ganz() const {
    const QRect r = Fokusflaeche(FFokus);
    return QRect(FFokus->mapTo(parentWidget(), r.topLeft()), r.size());
}

// Runs Folge again for the same strip, so that the geometry is taken from the newly chosen tab.
// Folge connects with Qt::UniqueConnection, so this repetition does not add a second connection.
void Fokusrahmen::FolgeReiter() {
    Folge(FFokus);
}

void Fokusrahmen::paintEvent(QPaintEvent*) {
    if (!FFokus)
        return;
    // Drawn as the whole frame would be, where the client area clips it.
    const QRect ganz = Ganz().translated(-pos());
    QPainter p(this);
    const QColor schwarz(Qt::black);
    p.fillRect(QRect(ganz.left(), ganz.top(), ganz.width(), Breite), schwarz);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1. With a height of 20
    // from row 0 and a Breite of 2, bottom() is 19 and the bar fills rows 18 and 19. The right bar
    // is reckoned alike.
    p.fillRect(QRect(ganz.left(), ganz.bottom() - Breite + 1, ganz.width(), Breite), schwarz);
    p.fillRect(QRect(ganz.left(), ganz.top(), Breite, ganz.height()), schwarz);
    p.fillRect(QRect(ganz.right() - Breite + 1, ganz.top(), Breite, ganz.height()), schwarz);
}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centred at the first showing only, so that a window hidden and shown again stays where the
    // user has put it.
    if (Zentrieren && !FZentriert) {
        FZentriert = true;
        Zentriere();
    }
}

void FormWidget::Zentriere() {
    if (QScreen* bildschirm = screen()) {
        QRect rahmen(QPoint(0, 0), frameGeometry().size());
        // Remembers the outer size this centring used; event() compares against it to notice that
        // the frame has been added.
        FRahmen = rahmen.size();
        // A window of 800 by 600 on a free area of 1920 by 1040 from the origin has its top left
        // corner moved to 560, 220.
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        // A window's position is that of its frame.
        move(rahmen.topLeft());
    }
}

bool FormWidget::event(QEvent* event) {
    // Qt handles the event first, so that the geometry read below is the one after it.
    const bool ergebnis = QWidget::event(event);
    // A window manager puts its frame round the window only after it is shown, and the window need
    // not move for it; the first time the frame changes the window's outer size, it is centred again
    // with the frame counted.
    const QEvent::Type art = event->type();
    const bool danach = art == QEvent::Move || art == QEvent::Resize || art == QEvent::Paint ||
                        art == QEvent::UpdateRequest || art == QEvent::WindowActivate;
    if (FZentriert && !FRahmenGezaehlt && danach && frameGeometry().size() != FRahmen) {
        // Set before centring, because the move sends events that come back into this method. It
        // also limits the correction to one time, so later changes of size by the user do not move
        // the window.
        FRahmenGezaehlt = true;
        Zentriere();
    }
    return ergebnis;
}

void FormWidget::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A close event that was not accepted leaves the window open, so the form is told only of a
    // real closing.
    if (event->isAccepted())
        FForm.UserClosed();
}

// Key presses that the focused control ignores rise through its parents to here.
void FormWidget::keyPressEvent(QKeyEvent* event) {
    // Escape together with a modifier is not taken here and goes on to Qt's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        FForm.UserEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

QtForm::QtForm(TForm& form) : QtControl<FormPeer>(new FormWidget(form)) {}

// Children go into the inner Client widget and not into the window itself, which keeps the border
// of FRand pixels round them free.
QWidget* QtForm::Behaelter() const {
    return FWidget ? Fenster()->Client : nullptr;
}

void QtForm::SetCaption(const std::string& caption) {
    if (FWidget)
        FWidget->setWindowTitle(QString::fromStdString(caption));
}

void QtForm::SetIcon(const std::string& pictureName) {
    if (FWidget)
        // The installed icon theme holds the icon at every size; the embedded picture is its 32-pixel form.
        FWidget->setWindowIcon(QIcon::fromTheme(
            QStringLiteral(SOLAR_APP_ID), QIcon(QStringLiteral(":/") + QString::fromStdString(pictureName))));
}

// The sizes are kept even without a widget. SetBorder needs them too, since it runs Masse again
// after changing whether the size is fixed.
void QtForm::SetClientSize(TSize client, int borderWidth) {
    FClient = client;
    FRand = borderWidth;
    Masse();
}

void QtForm::SetBorder(TBorderStyle style, unsigned icons) {
    if (!FWidget)
        return;
    // With CustomizeWindowHint Qt drops its default title bar buttons, so the window has just
    // those asked for below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    // Qt hides a window that is already showing when its flags change, so it has to be shown again
    // after a later call.
    FWidget->setWindowFlags(flags);
    FFest = style == bsSingle;
    Masse();
}

void QtForm::Masse() {
    if (!FWidget)
        return;
    // A client of 600 by 400 with a border of 5 makes a window of 610 by 410, with Client at 5, 5.
    const QSize aussen(FClient.Width + 2 * FRand, FClient.Height + 2 * FRand);
    if (FFest) {
        FWidget->setFixedSize(aussen);
    } else {
        // An earlier setFixedSize has set both the minimum and the maximum. Unless these are
        // lifted, the resize would be held to the old size and the user could not change it.
        FWidget->setMinimumSize(0, 0);
        FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        FWidget->resize(aussen);
    }
    Fenster()->Client->setGeometry(FRand, FRand, FClient.Width, FClient.Height);
}

void QtForm::SetCentered(bool centered) {
    // Read in showEvent at showings before the first centring; setting it does not move a window
    // by itself.
    if (FWidget)
        Fenster()->Zentrieren = centered;
}

// Joins the widgets of the peers into one row and links neighbours: a, b, c become the pairs a-b
// and b-c. Null peers and null widgets are passed over, so the chain closes round them. Writing
// the limit as i + 1 keeps an empty row from wrapping below zero.
void QtForm::SetTabOrder(const std::vector<ControlPeer*>& order) {
    std::vector<QWidget*> reihe;
    for (ControlPeer* p : order)
        if (auto* q = dynamic_cast<QtPeer*>(p))
            for (QWidget* w : q->Tabkette())
                if (w)
                    reihe.push_back(w);
    for (std::size_t i = 0; i + 1 < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i], reihe[i + 1]);
}

// Takes the same way as the user's closing: closeEvent runs, and the form hears of it through
// UserClosed.
void QtForm::Close() {
    if (FWidget)
        FWidget->close();
}

// ---- panels

namespace {

// Buttons without a counterpart in the core give nullopt; the panel's mouse handlers then leave
// the core out and just call Qt's handling.
std::optional<TMouseButton> Knopf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TPoint Punkt(const QMouseEvent* e) {
    // Qt reports positions with fractions on scaled screens; the core reckons in whole pixels, so
    // they are rounded.
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

TShiftState Tasten(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

} // namespace

PanelWidget::PanelWidget(TPanel& panel, QWidget* parent) : QWidget(parent), FPanel(panel) {
    // Every pixel comes from the core's image; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    setMouseTracking(true);
}

void PanelWidget::paintEvent(QPaintEvent* event) {
    const TBild& bild = FPanel.ImageToShow();
    // A view of the core's pixels, not a copy, so the image has to stay unchanged until the
    // painting is done. The format is fixed at RGB32.
    const QImage ansicht(reinterpret_cast<const uchar*>(bild.Bits()), bild.Width(), bild.Height(),
                         bild.BytesPerLine(), QImage::Format_RGB32);
    // Without smoothing, so that on dense screens each image pixel stays a sharp block.
    QPainter p(this);
    // Source and target are the same rectangle, so image pixel 10, 20 appears at 10, 20 of the
    // widget. Going through the region's parts leaves out what need not be redrawn.
    for (const QRect& r : event->region())
        p.drawImage(r, ansicht, r);
}

void PanelWidget::showEvent(QShowEvent* event) {
    FPanel.Shown();
    QWidget::showEvent(event);
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
    if (const auto b = Knopf(event->button()))
        FPanel.MouseDown(Punkt(event), *b);
    QWidget::mousePressEvent(event);
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto b = Knopf(event->button()))
        FPanel.MouseUp(Punkt(event), *b);
    QWidget::mouseReleaseEvent(event);
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
    FPanel.MouseMove(Punkt(event), Tasten(event->modifiers()));
    QWidget::mouseMoveEvent(event);
}

template <class Schnittstelle> void QtPanelArt<Schnittstelle>::ShowSoon(const TRect& area) {
    // update() just notes the area; Qt joins several such requests and paints later from its event
    // loop.
    if (this->FWidget)
        this->FWidget->update(AlsQRect(area));
}

template <class Schnittstelle> void QtPanelArt<Schnittstelle>::ShowNow(const TRegion& area) {
    // repaint() paints before it returns, so the new picture shows even while the program goes on
    // computing without returning to the event loop.
    if (this->FWidget)
        this->FWidget->repaint(AlsQRegion(area));
}

QtPanel::QtPanel(TPanel& panel, QWidget* parent) : QtPanelArt<PanelPeer>(new PanelWidget(panel, parent)) {}

// ---- tab control

TabWidget::TabWidget(TTabControl& control, QWidget* parent)
    : PanelWidget(control, parent), Tabs(new QTabBar(this)) {
    Tabs->setStyle(Stil());
    Tabs->setDrawBase(true);
    Tabs->setExpanding(false);
    Tabs->setUsesScrollButtons(true);
    Tabs->setElideMode(Qt::ElideNone);
    // The Tab key reaches the strip, but a click on a tab changes the page without taking the
    // focus from where it is.
    Tabs->setFocusPolicy(Qt::TabFocus);
    // Focus given to the tab widget as a whole is passed on to the strip.
    setFocusProxy(Tabs);
}

void TabWidget::resizeEvent(QResizeEvent* event) {
    PanelWidget::resizeEvent(event);
    // Two pixels stay free at the left, right and top: at a width of 300 the strip is 296 wide and
    // begins at 2.
    Tabs->setGeometry(2, 2, width() - 4, Tabs->sizeHint().height());
}

void TabWidget::changeEvent(QEvent* event) {
    PanelWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Tabs->setFont(font());
}

namespace {

// The view of a page of text, whose text can keep clear of a strip along its foot.
class Textansicht : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    // The margin narrows the part that shows and scrolls text, so even a long page ends above the
    // strip.
    void SetFreiUnten(int hoehe) { setViewportMargins(0, 0, 0, hoehe); }
};

} // namespace

QtTabControl::QtTabControl(TTabControl& control, QWidget* parent)
    : QtPanelArt<TabControlPeer>(new TabWidget(control, parent)), FTextseite(new Textansicht(FWidget)) {
    // Read-only, but with a caret that the arrow keys move, so that a screen reader reads line by line.
    FTextseite->setReadOnly(true);
    FTextseite->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The Tab key moves the focus on and is not taken as input to the text.
    FTextseite->setTabChangesFocus(true);
    FTextseite->setFrameShape(QFrame::NoFrame);
    FTextseite->setFocusPolicy(Qt::StrongFocus);
    FTextseite->hide();
    QObject::connect(Tabs(), &QTabBar::currentChanged, Kontext(), [this, &control](int index) {
        // The page follows the tab whoever changed it, but the control hears of it only when the
        // user did; FProgramm is set while the program itself changes the strip.
        ZeigeSeite(index);
        if (!FProgramm)
            control.UserChange();
    });
}

// From the strip the Tab key leads into the page's text. The view may be null once it is deleted;
// SetTabOrder skips null entries.
std::vector<QWidget*> QtTabControl::Tabkette() const {
    return {Tabs(), FTextseite.data()};
}

void QtTabControl::SetPageTexts(const TRect& area, const std::vector<std::string>& html, int bottomMargin) {
    if (!FTextseite)
        return;
    // The texts belong to the tabs by position. An empty one stands for a page that is a picture:
    // the view is hidden there and the panel's image beneath it shows.
    FSeitentexte.clear();
    for (const std::string& t : html)
        FSeitentexte.push_back(QString::fromStdString(t));
    FTextseite->setGeometry(AlsQRect(area));
    static_cast<Textansicht*>(FTextseite.data())->SetFreiUnten(bottomMargin);
    // On the tab's face, as the pictures beneath are drawn; the free strip too, which would otherwise
    // show the picture's foot.
    QPalette pal = FTextseite->palette();
    pal.setColor(QPalette::Base, FWidget->palette().color(QPalette::Button));
    FTextseite->setPalette(pal);
    FTextseite->setBackgroundRole(QPalette::Base);
    FTextseite->setAutoFillBackground(true);
    // The chosen tab has not changed, so no signal comes; the view is brought up to date by hand.
    ZeigeSeite(Tabs()->currentIndex());
}

void QtTabControl::ZeigeSeite(int index) {
    if (!FTextseite)
        return;
    // An index of -1, as with no tabs, or one beyond the texts counts as a page without text.
    const bool text = index >= 0 && index < static_cast<int>(FSeitentexte.size()) &&
                      !FSeitentexte[static_cast<std::size_t>(index)].isEmpty();
    if (!text) {
        FTextseite->hide();
        return;
    }
    // Laid out afresh at each change of page, after which the caret goes to the start, so that
    // reading begins at the top and not where the previous page was left.
    SetzeHilfeseite(*FTextseite->document(), FSeitentexte[static_cast<std::size_t>(index)]);
    FTextseite->setAccessibleName(Tabs()->tabText(index));
    FTextseite->moveCursor(QTextCursor::Start);
    FTextseite->show();
}

QTabBar* QtTabControl::Tabs() const {
    return FWidget ? static_cast<TabWidget*>(FWidget.data())->Tabs : nullptr;
}

QWidget* QtTabControl::Fokus() const {
    return Tabs();
}

void QtTabControl::SetTabs(const std::vector<std::string>& tabs) {
    if (!FWidget)
        return;
    // Removing and adding tabs changes the current one several times, for example when the first
    // tab added is chosen by itself. The flag keeps these signals from reaching the control as the
    // user's doing.
    FProgramm = true;
    while (Tabs()->count() > 0)
        Tabs()->removeTab(0);
    for (const std::string& t : tabs)
        Tabs()->addTab(QString::fromStdString(t));
    FProgramm = false;
}

int QtTabControl::TabIndex() const {
    return FWidget ? Tabs()->currentIndex() : -1;
}

void QtTabControl::SetTabIndex(int index) {
    if (!FWidget)
        return;
    // The signal still runs ZeigeSeite, so the text follows, but UserChange is left out. Qt
    // ignores an index outside the tabs.
    FProgramm = true;
    Tabs()->setCurrentIndex(index);
    FProgramm = false;
}

TColor QtTabControl::FaceColor() const {
    const QColor grund = FWidget ? FWidget->palette().color(QPalette::Button) : QColor(Qt::lightGray);
    // Packs the channels as AlsQColor unpacks them. Without a widget, light grey gives 0xC0C0C0.
    return (static_cast<TColor>(grund.red()) << 16) | (static_cast<TColor>(grund.green()) << 8) |
           static_cast<TColor>(grund.blue());
}

// ---- track bar

SchieberWidget::SchieberWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void SchieberWidget::SetWerttext(const QString& text) {
    if (text == FWerttext)
        return;
    FWerttext = text;
    // Tells screen readers to read the value again. They then get the text through SchieberZugang,
    // which is why FWerttext is stored before the event goes out.
    QAccessibleValueChangeEvent geaendert(this, sliderPosition());
    QAccessible::updateAccessibility(&geaendert);
}

void SchieberWidget::focusInEvent(QFocusEvent* event) {
    QSlider::focusInEvent(event);
    // Put off until Qt has finished the focus change. By then the focus may have moved on, so it
    // is checked again; with the slider as context the call lapses if the slider is deleted.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            SageUeberFokus(FWerttext);
    });
}

namespace {

// The slider as screen readers see it: its value is said as the program's text for the position.
class SchieberZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SchieberZugang(SchieberWidget* schieber) : QAccessibleWidget(schieber, QAccessible::Slider) {}

    // Qt asks here for the further interfaces. The cast to the exact base is needed because the
    // second base lies at another address than the object, and a void pointer could not be
    // corrected afterwards.
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value)
            return Schieber()->Werttext();
        return QAccessibleWidget::text(art);
    }

    // The position while the bar moves, as the program reads it.
    QVariant currentValue() const override { return Schieber()->sliderPosition(); }
    // As if the user had moved the bar there, so that the program follows.
    void setCurrentValue(const QVariant& value) override { Schieber()->setSliderPosition(value.toInt()); }
    QVariant maximumValue() const override { return Schieber()->maximum(); }
    QVariant minimumValue() const override { return Schieber()->minimum(); }
    QVariant minimumStepSize() const override { return Schieber()->singleStep(); }

private:
    SchieberWidget* Schieber() const { return static_cast<SchieberWidget*>(widget()); }
};

// A data field as screen readers see it. Qt's own reports no run of text attributes (each run ends
// where it starts), and Orca, gluing such runs together, reads one character short: "0,7" for "0,77".
// Here the whole text is one run.
class FeldZugang : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface {
public:
    explicit FeldZugang(EditWidget* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Value ? Feld()->text() : QAccessibleWidget::text(art);
    }
    void setText(QAccessible::Text art, const QString& text) override {
        // A read-only field ignores a new value; texts of other kinds, such as the name, go to the
        // base class even then.
        if (art == QAccessible::Value && !Feld()->isReadOnly())
            Feld()->setText(text);
        else if (art != QAccessible::Value)
            QAccessibleWidget::setText(art, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Feld()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int start, int ende) const override { return Feld()->text().mid(start, ende - start); }
    int characterCount() const override { return static_cast<int>(Feld()->text().size()); }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int position) override { Feld()->setCursorPosition(position); }
    // The run ends behind the last character: for "0,77" it goes from 0 to 4, whatever offset was
    // asked for.
    QString attributes(int, int* start, int* ende) const override {
        *start = 0;
        *ende = characterCount();
        return {};
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    // Both ends are zero when there is no such selection. Otherwise the end lies behind the last
    // selected character: three characters from 1 on give 1 and 4.
    void selection(int index, int* start, int* ende) const override {
        *start = *ende = 0;
        if (index != 0 || !Feld()->hasSelectedText())
            return;
        *start = Feld()->selectionStart();
        *ende = *start + static_cast<int>(Feld()->selectedText().size());
    }
    // A line edit has a single selection, number 0, so adding one replaces the one there is.
    void addSelection(int start, int ende) override { setSelection(0, start, ende); }
    void removeSelection(int index) override {
        if (index == 0)
            Feld()->deselect();
    }
    // Callers give an end position, whereas the line edit wants a length.
    void setSelection(int index, int start, int ende) override {
        if (index == 0)
            Feld()->setSelection(start, ende - start);
    }
    QRect characterRect(int offset) const override {
        const EditWidget* f = Feld();
        const QFontMetrics fm(f->font());
        const QString t = f->text();
        if (offset < 0 || offset >= t.size())
            return {};
        // The caret's place before the character, as the field draws its text from the left.
        const QRect caret = f->Caret();
        // The caret's x less the width of the text before it is where the text begins, even when
        // the field has scrolled. With the caret at 45 after 40 pixels of text it begins at 5; a
        // character with 20 pixels before it then stands at 25.
        const int links = caret.center().x() - fm.horizontalAdvance(t.left(f->cursorPosition())) +
                          fm.horizontalAdvance(t.left(offset));
        const QRect r(links, caret.top(), fm.horizontalAdvance(t.mid(offset, 1)), caret.height());
        // Accessibility interfaces work in screen coordinates, so the place in the field is
        // converted.
        return QRect(f->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int, int) override {}

    // Changing it, where the field may be changed.
    void deleteText(int start, int ende) override { replaceText(start, ende, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Inserting and deleting also end here, as replacing an empty stretch or putting in an empty
    // text, so the check for read-only fields stands in one place. In "0,77", replacing 2 to 4 by
    // "8" gives "0,8".
    void replaceText(int start, int ende, const QString& text) override {
        if (Feld()->isReadOnly())
            return;
        QString neu = Feld()->text();
        neu.replace(start, ende - start, text);
        Feld()->setText(neu);
    }

private:
    EditWidget* Feld() const { return static_cast<EditWidget*>(widget()); }
};

// Qt calls this when it needs the accessible object of a widget. Tab bars are taken only when they
// sit in a TabWidget. For other objects null lets Qt go on to its own implementations.
QAccessibleInterface* Zugangsfabrik(const QString&, QObject* objekt) {
    if (auto* feld = dynamic_cast<EditWidget*>(objekt))
        return new FeldZugang(feld);
    if (auto* schieber = dynamic_cast<SchieberWidget*>(objekt))
        return new SchieberZugang(schieber);
    if (auto* leiste = qobject_cast<QTabBar*>(objekt); leiste && dynamic_cast<TabWidget*>(leiste->parent()))
        return ReiterleisteZugangFuer(leiste);
    return nullptr;
}

} // namespace

void InstalliereZugangsfabrik() {
    // Qt would keep a second registration of the same function, so repeated calls are caught here.
    static bool installiert = false;
    if (!installiert)
        QAccessible::installFactory(Zugangsfabrik);
    installiert = true;
}

QtTrackBar::QtTrackBar(TTrackBar& control, QWidget* parent)
    : QtControl<TrackBarPeer>(new SchieberWidget(parent)) {
    QSlider* s = Slider();
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setSingleStep(1);
    s->setFocusPolicy(Qt::StrongFocus);
    // When actionTriggered fires, sliderPosition() already holds the new position.
    // The load is said at once in place of the position; the operating point follows once the keys rest.
    auto geaendert = [this, &control] {
        // The control is told first, so that it can set the value text for the new position before
        // that text is spoken.
        control.UserChange();
        if (FWidget && FWidget->hasFocus())
            SageUeberFokus(Slider()->Werttext());
    };
    // This signal comes from operating the bar, by keys, mouse or screen reader, and not from
    // setValue, so the program's own changes do not arrive here. The release reports once more
    // where a drag has ended.
    QObject::connect(s, &QAbstractSlider::actionTriggered, Kontext(), [geaendert](int) { geaendert(); });
    QObject::connect(s, &QAbstractSlider::sliderReleased, Kontext(), geaendert);
}

void QtTrackBar::SetRange(int min, int max) {
    if (FWidget)
        Slider()->setRange(min, max);
}

void QtTrackBar::SetPageSize(int size) {
    if (FWidget)
        Slider()->setPageStep(size);
}

int QtTrackBar::Position() const {
    // Not value(), which still holds the old number while actionTriggered is being handled.
    return FWidget ? Slider()->sliderPosition() : 0;
}

void QtTrackBar::SetPosition(int position) {
    if (!FWidget)
        return;
    // Keeps the slider's signals back while the program moves it. Qt limits the position to the
    // range, so the range has to be set before a position outside the old one.
    const QSignalBlocker stumm(Slider());
    Slider()->setValue(position);
}

void QtTrackBar::SetValueText(const std::string& text) {
    if (FWidget)
        Slider()->SetWerttext(QString::fromStdString(text));
}

// ---- the application's style, changed where the window needs it

namespace {

class Fensterstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The frame of a group box as a plain etched line: the style's own frame tints the inside, and the
    // window's background is to be one colour.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        // An untitled box has its frame at the very top. With a title and a font height of 16 over
        // an indicator of 14, the frame begins 19 pixels down.
        const int oben =
            box && box->title().isEmpty()
                ? 0
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + 3;
        const QRect rahmen = option->rect.adjusted(0, oben, 0, 0);
        const QColor grund = option->palette.color(QPalette::Window);
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(grund.lighter(125));
        // The light rectangle lies one pixel right of and below the dark one, which together look
        // like a groove. An outline reaches one pixel beyond its rectangle's width: in a frame 100
        // wide the light one covers columns 1 to 99, the dark one 0 to 98.
        painter->drawRect(rahmen.adjusted(1, 1, -1, -1));
        painter->setPen(grund.darker(140));
        painter->drawRect(rahmen.adjusted(0, 0, -2, -2));
        painter->restore();
    }

    // Narrow tabs, so that all five captions of the help pages fit into one row.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyle* Stil() {
    // One style shared by the widgets that ask for it. The QPointer turns null when the
    // application deletes the style, so that a later call makes a new one.
    static QPointer<QStyle> stil;
    if (!stil) {
        // A proxy style takes ownership of its base, so it gets a fresh style of the same name and
        // not the application's own object.
        stil = new Fensterstil(QStyleFactory::create(QApplication::style()->name()));
        // Widgets do not own the style set on them; the application as parent deletes it in the
        // end.
        stil->setParent(qApp);
    }
    return stil;
}

// ---- radio group

RadioWidget::RadioWidget(QWidget* parent) : QGroupBox(parent) {
    Gruppe.setExclusive(true);
    setStyle(Stil());
}

void RadioWidget::SetItems(const std::vector<std::string>& items) {
    // A deleted button also leaves the button group, so its number is free for the new items.
    for (QRadioButton* k : FKnoepfe)
        delete k;
    FKnoepfe.clear();
    int id = 0;
    for (const std::string& text : items) {
        auto* knopf = new QRadioButton(QString::fromStdString(text), this);
        // Numbered from 0 in the order of the items, which lets checkedId() serve directly as the
        // item index.
        Gruppe.addButton(knopf, id++);
        FKnoepfe.push_back(knopf);
        // Qt does not show a child added to a parent that is already visible; before the group is
        // shown, the items appear together with it.
        if (isVisible())
            knopf->show();
    }
    Anordnen();
}

void RadioWidget::SetItemBounds(const std::vector<TRect>& bounds) {
    FPlaetze = bounds;
    Anordnen();
}

QRadioButton* RadioWidget::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return FKnoepfe[static_cast<std::size_t>(index)];
}

void RadioWidget::Anordnen() {
    // Items and places may arrive in either order, and both setters call this. As long as one list
    // is shorter, the surplus of the other is left alone.
    const std::size_t n = std::min(FKnoepfe.size(), FPlaetze.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TRect& r = FPlaetze[i];
        FKnoepfe[i]->setGeometry(r.Left(), r.Top(), r.Width(), r.Height());
    }
}

QtRadioGroup::QtRadioGroup(TRadioGroup& control, QWidget* parent)
    : QtControl<RadioGroupPeer>(new RadioWidget(parent)) {
    QObject::connect(&Gruppe()->Gruppe, &QButtonGroup::idToggled, Kontext(),
                     [this, &control](int, bool checked) {
                         // A change of choice toggles two buttons, the old one off and the new one
                         // on. Counting only the one switched on gives one UserClick, and
                         // FProgramm leaves out changes made by SetItemIndex.
                         if (checked && !FProgramm)
                             control.UserClick();
                     });
}

QWidget* QtRadioGroup::Fokus() const {
    return FWidget ? Gruppe()->Item(0) : nullptr;
}

std::vector<QWidget*> QtRadioGroup::Tabkette() const {
    // Tab stops only at the chosen item; with all items side by side in the chain the group keeps its
    // place whichever item that is.
    std::vector<QWidget*> kette;
    if (FWidget)
        for (int i = 0; i < Gruppe()->Count(); ++i)
            kette.push_back(Gruppe()->Item(i));
    return kette;
}

void QtRadioGroup::SetCaption(const std::string& caption) {
    if (FWidget)
        Gruppe()->setTitle(QString::fromStdString(caption));
}

int QtRadioGroup::CaptionHeight() const {
    return FWidget ? QFontMetrics(FWidget->font()).height() : 0;
}

void QtRadioGroup::SetItems(const std::vector<std::string>& items) {
    if (FWidget)
        Gruppe()->SetItems(items);
}

void QtRadioGroup::SetItemBounds(const std::vector<TRect>& bounds) {
    if (FWidget)
        Gruppe()->SetItemBounds(bounds);
}

int QtRadioGroup::ItemIndex() const {
    // With no item chosen checkedId() is -1 too, the same answer as without a widget.
    return FWidget ? Gruppe()->Gruppe.checkedId() : -1;
}

void QtRadioGroup::SetItemIndex(int index) {
    if (!FWidget)
        return;
    RadioWidget* g = Gruppe();
    FProgramm = true;
    if (QRadioButton* knopf = g->Item(index)) {
        knopf->setChecked(true);
    } else if (QAbstractButton* b = g->Gruppe.checkedButton()) {
        // An index without an item clears the choice. An exclusive group does not let its checked
        // button be switched off, so the rule is lifted for that one step.
        g->Gruppe.setExclusive(false);
        b->setChecked(false);
        g->Gruppe.setExclusive(true);
    }
    FProgramm = false;
    // Tab stops at the chosen item, as Qt itself arranges it once the user has put the focus on one.
    for (int i = 0; i < g->Count(); ++i) {
        // With item 2 chosen, the Tab key stops at item 2. With none chosen it stops at the first,
        // since the group could otherwise not be reached by keyboard. The others still take the
        // focus by click.
        const bool halt = i == index || (i == 0 && g->Item(index) == nullptr);
        g->Item(i)->setFocusPolicy(halt ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void QtRadioGroup::SetItemAccessibleNames(const std::vector<std::string>& names) {
    if (!FWidget)
        return;
    // Names beyond the last item find no button and are ignored. SetItems makes new buttons, so
    // the names have to be set again after it.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (QRadioButton* knopf = Gruppe()->Item(static_cast<int>(i)))
            knopf->setAccessibleName(QString::fromStdString(names[i]));
}

// ---- labelled edit

EditWidget::EditWidget(TLabeledEdit& control, QWidget* parent) : QLineEdit(parent), FControl(control) {}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    FControl.UserDblClick();
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (text().isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Asked again after the focus change is complete: the focus may have moved on, or the
            // field may have been filled meanwhile.
            if (hasFocus() && text().isEmpty())
                SageUeberFokus(QStringLiteral("leer"));
        });
}

QtLabeledEdit::QtLabeledEdit(TLabeledEdit& control, QWidget* parent)
    : QtControl<LabeledEditPeer>(new EditWidget(control, parent)), FLabel(new QLabel(parent)) {
    // A shortcut letter in the label's text then leads to the field.
    FLabel->setBuddy(Feld());
    // Both Enter keys, the main one and the keypad's.
    QObject::connect(Feld(), &QLineEdit::returnPressed, Kontext(), [&control] { control.UserReturn(); });
}

QtLabeledEdit::~QtLabeledEdit() {
    // The label is a child of the parent and not of the field, so deleting the field in the base
    // destructor would leave it behind.
    delete FLabel.data();
}

std::string QtLabeledEdit::Text() const {
    return FWidget ? Feld()->text().toStdString() : std::string();
}

void QtLabeledEdit::SetText(const std::string& text) {
    // The same text again would reach screen readers as a deletion and an insertion.
    const QString neu = QString::fromStdString(text);
    if (FWidget && Feld()->text() != neu)
        Feld()->setText(neu);
}

void QtLabeledEdit::SetReadOnly(bool readOnly) {
    if (FWidget)
        Feld()->setReadOnly(readOnly);
}

void QtLabeledEdit::SetLabelCaption(const std::string& caption) {
    if (FLabel)
        FLabel->setText(QString::fromStdString(caption));
}

void QtLabeledEdit::SetLabelFont(const TFont& font) {
    SetzeSchrift(FLabel, font);
}

void QtLabeledEdit::SetLabelBounds(const TRect& r) {
    if (FLabel)
        FLabel->setGeometry(AlsQRect(r));
}

int QtLabeledEdit::LabelWidth() const {
    return FLabel ? FLabel->sizeHint().width() : 0;
}

// ---- buttons, group boxes, static texts

QtBitBtn::QtBitBtn(TBitBtn& control, QWidget* parent) : QtControl<BitBtnPeer>(new QPushButton(parent)) {
    QObject::connect(Knopf(), &QPushButton::clicked, Kontext(), [&control] { control.UserClick(); });
}

void QtBitBtn::SetCaption(const std::string& caption) {
    if (FWidget)
        Knopf()->setText(QString::fromStdString(caption));
}

void QtBitBtn::SetKind(TBitBtnKind kind) {
    if (!FWidget)
        return;
    // The core's own glyphs, the large one for screens of double density.
    QIcon bild;
    // Both sizes go into one icon, from which Qt picks the one that fits the screen. A kind
    // without a glyph leaves the icon empty, and setting it then removes an earlier one.
    for (const int scale : {1, 2}) {
        const QImage glyph = AlsQImage(Glyph(kind, scale));
        if (!glyph.isNull())
            bild.addPixmap(QPixmap::fromImage(glyph));
    }
    Knopf()->setIcon(bild);
}

QtGroupBox::QtGroupBox(QWidget* parent) : QtControl<GroupBoxPeer>(new QGroupBox(parent)) {
    // Gives the box the plain etched frame that Fensterstil draws.
    FWidget->setStyle(Stil());
}

void QtGroupBox::SetCaption(const std::string& caption) {
    if (FWidget)
        static_cast<QGroupBox*>(FWidget.data())->setTitle(QString::fromStdString(caption));
}

QtStaticText::QtStaticText(QWidget* parent) : QtControl<StaticTextPeer>(new QLabel(parent)) {}

void QtStaticText::SetCaption(const std::string& caption) {
    if (FWidget)
        static_cast<QLabel*>(FWidget.data())->setText(QString::fromStdString(caption));
}

int QtStaticText::NaturalWidth() const {
    // The width the present text and font ask for, whatever bounds the widget has at the moment.
    return FWidget ? FWidget->sizeHint().width() : 0;
}

} // namespace platform::qt
