// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"
#include "QtBackend.h"
#include "QtPeers.h"
#include "QtZugang.h"
#include "TBitBtn.h"
#include "TGroupBox.h"
#include "TLabeledEdit.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabControl.h"
#include "TTrackBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>

namespace platform::qt {

namespace {

// The widget that a new child is to be put into. The cast to a reference throws std::bad_cast when
// the parent's peer does not belong to this backend.
QWidget* Behaelter(ControlPeer& parent) {
    return dynamic_cast<QtPeer&>(parent).Behaelter();
}

// What text is measured on: an image, like the panels' images the text goes into.
const QImage& Messgeraet() {
    static const QImage geraet(1, 1, QImage::Format_RGB32);
    return geraet;
}

// Measuring and drawing build the font with the same AlsQFont and use images as the device, so a
// measured width fits the text that Draw then paints.
class QtText : public TextRenderer {
public:
    int Width(const TFont& font, const std::string& text) const override {
        return QFontMetrics(AlsQFont(font), &Messgeraet()).horizontalAdvance(QString::fromStdString(text));
    }
    int Height(const TFont& font) const override {
        return QFontMetrics(AlsQFont(font), &Messgeraet()).height();
    }
    void Draw(TBild& image, const TRegion& clip, int x, int y, const TFont& font,
              const std::string& text) const override {
        // The view below reads the pixels as RGB32, so a null image or one with alpha is left
        // untouched.
        if (image.IsNull() || image.HasAlpha())
            return;
        // Wraps the core's pixels without copying them: what the painter draws lands in the image
        // itself. The painter is declared after this view and so is destroyed before it.
        QImage ansicht(reinterpret_cast<uchar*>(image.Bits()), image.Width(), image.Height(),
                       image.BytesPerLine(), QImage::Format_RGB32);
        const QFont schrift = AlsQFont(font);
        QPainter p(&ansicht);
        p.setClipRegion(AlsQRegion(clip));
        p.setFont(schrift);
        p.setPen(AlsQColor(font.Color()));
        // The core gives the top of the line, Qt wants the base line. With y = 10 and an ascent of
        // 11 the text is drawn at 21.
        p.drawText(QPoint(x, y + QFontMetrics(schrift, &ansicht).ascent()), QString::fromStdString(text));
    }
};

// The factory through which the core gets its peers. Apart from the form, a new peer's widget is
// made inside the parent peer's container. The caller owns the returned peer.
class QtIntegration : public Integration {
public:
    std::unique_ptr<FormPeer> CreateForm(TForm& form) override { return std::make_unique<QtForm>(form); }
    std::unique_ptr<PanelPeer> CreatePanel(TPanel& panel, ControlPeer& parent) override {
        return std::make_unique<QtPanel>(panel, Behaelter(parent));
    }
    std::unique_ptr<TabControlPeer> CreateTabControl(TTabControl& control, ControlPeer& parent) override {
        return std::make_unique<QtTabControl>(control, Behaelter(parent));
    }
    std::unique_ptr<TrackBarPeer> CreateTrackBar(TTrackBar& control, ControlPeer& parent) override {
        return std::make_unique<QtTrackBar>(control, Behaelter(parent));
    }
    std::unique_ptr<RadioGroupPeer> CreateRadioGroup(TRadioGroup& control, ControlPeer& parent) override {
        return std::make_unique<QtRadioGroup>(control, Behaelter(parent));
    }
    std::unique_ptr<LabeledEditPeer> CreateLabeledEdit(TLabeledEdit& control, ControlPeer& parent) override {
        return std::make_unique<QtLabeledEdit>(control, Behaelter(parent));
    }
    std::unique_ptr<BitBtnPeer> CreateBitBtn(TBitBtn& control, ControlPeer& parent) override {
        return std::make_unique<QtBitBtn>(control, Behaelter(parent));
    }
    std::unique_ptr<GroupBoxPeer> CreateGroupBox(TGroupBox&, ControlPeer& parent) override {
        return std::make_unique<QtGroupBox>(Behaelter(parent));
    }
    std::unique_ptr<StaticTextPeer> CreateStaticText(TStaticText&, ControlPeer& parent) override {
        return std::make_unique<QtStaticText>(Behaelter(parent));
    }

    const TextRenderer& Text() const override { return FText; }

    // Returns only after the user has closed the box; meanwhile exec() runs an event loop of its
    // own, so other events are still handled.
    void ShowError(const std::string& caption, const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    // Looks the name up among the resources built into the program. An unknown name gives a null
    // QImage, and AlsBild turns that into a null picture.
    TBild Picture(const std::string& name) const override {
        return AlsBild(QImage(QStringLiteral(":/") + QString::fromStdString(name)));
    }

    // The environment's locale, read as the calculator reads it, so both always agree.
    std::string DecimalSeparator() const override { return text::DezimaltrennerDerUmgebung(); }

private:
    QtText FText;
};

// Null for a null control, for one without a peer and for a peer of another backend. The lookups
// below pass this null on to their callers.
QtPeer* PeerVon(const TWinControl* c) {
    return c ? dynamic_cast<QtPeer*>(c->Peer()) : nullptr;
}

} // namespace

void Installiere() {
    // Static, so that the pointer handed to Install stays valid after this function returns.
    static QtIntegration integration;
    InstalliereZugangsfabrik();
    InstalliereZugangsfilter();
    for (const TSchriftersatz& e : Schriftersaetze()) {
        QStringList familien;
        // A font is not listed as a substitute for itself.
        for (const std::string& f : e.Familien)
            if (f != e.Name)
                familien << QString::fromStdString(f);
        QFont::insertSubstitutions(QString::fromStdString(e.Name), familien);
    }
    Install(&integration);
}

QColor AlsQColor(TColor c) {
    // Red is in the third byte, blue in the lowest: 0x3366CC gives 51, 102, 204.
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

QFont AlsQFont(const TFont& f) {
    QFont q = f.Name().empty() ? QFont() : QFont(QString::fromStdString(f.Name()));
    // Qt accepts only pixel sizes above zero; for other heights its default size stays.
    if (f.Height() > 0)
        q.setPixelSize(f.Height());
    q.setBold(f.Bold());
    q.setItalic(f.Italic());
    if (f.Quality() == fqNonAntialiased)
        q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

QRect AlsQRect(const TRect& r) {
    return QRect(r.Left(), r.Top(), r.Width(), r.Height());
}

QRegion AlsQRegion(const TRegion& r) {
    QRegion q;
    for (const TRect& x : r)
        q += AlsQRect(x);
    return q;
}

QImage AlsQImage(const TBild& b) {
    if (b.IsNull())
        return {};
    QImage q(b.Width(), b.Height(), b.HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Copied line by line, since the two images may pad their lines differently.
    for (int y = 0; y < b.Height(); ++y)
        std::copy_n(b.ScanLine(y), b.Width(), reinterpret_cast<QRgb*>(q.scanLine(y)));
    return q;
}

TBild AlsBild(const QImage& q) {
    if (q.isNull())
        return {};
    const bool alpha = q.hasAlphaChannel();
    // Whatever format the picture was loaded in, it has 32 bits per pixel from here on, so its
    // lines can be read as QRgb.
    const QImage quelle = q.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    TBild b(quelle.width(), quelle.height(), alpha ? TPixelformat::Argb32 : TPixelformat::Rgb32);
    for (int y = 0; y < b.Height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(quelle.constScanLine(y)), b.Width(), b.ScanLine(y));
    return b;
}

QWidget* Widget(const TWinControl* c) {
    QtPeer* p = PeerVon(c);
    return p ? p->Widget() : nullptr;
}

namespace {

// The parameter is a plain TWinControl pointer, so the call picks the general Widget and not one
// of the typed overloads below, which would call this again. A widget of another class gives null.
template <class W> W* WidgetAls(const TWinControl* c) {
    return qobject_cast<W*>(Widget(c));
}

} // namespace

QSlider* Widget(const TTrackBar* c) {
    return WidgetAls<QSlider>(c);
}

QLineEdit* Widget(const TLabeledEdit* c) {
    return WidgetAls<QLineEdit>(c);
}

QPushButton* Widget(const TBitBtn* c) {
    return WidgetAls<QPushButton>(c);
}

QGroupBox* Widget(const TRadioGroup* c) {
    return WidgetAls<QGroupBox>(c);
}

QGroupBox* Widget(const TGroupBox* c) {
    return WidgetAls<QGroupBox>(c);
}

QLabel* Widget(const TStaticText* c) {
    return WidgetAls<QLabel>(c);
}

// The label is a second widget of the peer, beside the field that Widget returns, so it is asked
// of the peer itself.
QLabel* EditLabel(const TLabeledEdit* c) {
    auto* p = dynamic_cast<QtLabeledEdit*>(PeerVon(c));
    return p ? p->Label() : nullptr;
}

QRadioButton* Item(const TRadioGroup* c, int index) {
    auto* p = dynamic_cast<QtRadioGroup*>(PeerVon(c));
    // The widget is checked first because the items belong to it. An index outside the items gives
    // null as well.
    return p && p->Widget() ? p->Gruppe()->Item(index) : nullptr;
}

QTabBar* Tabs(const TTabControl* c) {
    auto* p = dynamic_cast<QtTabControl*>(PeerVon(c));
    return p ? p->Tabs() : nullptr;
}

QTextEdit* Textseite(const TTabControl* c) {
    auto* p = dynamic_cast<QtTabControl*>(PeerVon(c));
    return p ? p->Textseite() : nullptr;
}

} // namespace platform::qt
