/*
 * Painting runs in two stages: InvalidateRect gathers areas in FPending, then Update or the next
 * paintEvent takes them out and has Render redraw them into FImage, which paintEvent copies to the
 * widget. EnsureImage comes before work on FImage, since a changed size replaces the image and
 * makes all of it pending. FPainting is set while Render runs; it stops a nested Update and keeps
 * Drawn from scheduling more. Mouse events search FControls from the back, so the control inserted
 * last is asked first.
 */
#include "TPanel.h"

#include "TAnwendung.h"
#include "TGraphicControl.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the backing image; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lets OnMouseMove fire while no mouse button is held, too.
    setMouseTracking(true);
    EnsureImage();
}

// The panel does not delete its graphic controls; clearing their parent pointer keeps those that
// outlive it from reaching a dead panel.
TPanel::~TPanel() {
    for (TGraphicControl* c : FControls)
        c->FParent = nullptr;
}

void TPanel::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    Invalidate();
}

void TPanel::SetBevelRaised(bool value) {
    if (value == FBevelRaised)
        return;
    FBevelRaised = value;
    Invalidate();
}

void TPanel::EnsureImage() const {
    const QSize s = size().expandedTo(QSize(0, 0));
    if (!FImage.isNull() && FImage.size() == s)
        return;
    FImage = QImage(s, QImage::Format_RGB32);
    FImage.fill(ToQColor(FColor));
    // The new image holds only the face colour, so all of it is pending. Assigning drops older
    // areas, which may lie outside the new size.
    FPending = QRegion(FImage.rect());
}

const QImage& TPanel::Image() const {
    EnsureImage();
    return FImage;
}

QImage& TPanel::BackingImage() {
    EnsureImage();
    return FImage;
}

TColor TPanel::Pixel(int x, int y) const {
    const QImage& image = Image();
    if (!image.rect().contains(x, y))
        return clBlack;
    return ToTColor(image.pixel(x, y));
}

void TPanel::InvalidateRect(const QRect& r) {
    EnsureImage();
    // Clipped to the image: in a panel of 100 by 50, a 20 by 20 area at (90, 40) shrinks to 10 by
    // 10.
    const QRect c = r.normalized().intersected(FImage.rect());
    if (c.isEmpty())
        return;
    FPending += c;
    update(c);
}

void TPanel::Update() {
    EnsureImage();
    // A control that asks for its parent's update while it is being painted gets nothing nested.
    if (FPainting || FPending.isEmpty())
        return;
    const QRegion region = FPending;
    // Emptied before Render, so that an area a control invalidates while painting stays pending
    // for the next repaint.
    FPending = QRegion();
    Render(region);
    if (isVisible() && !FInPaintEvent)
        repaint(region);
}

void TPanel::RepaintNow() {
    Invalidate();
    Update();
}

void TPanel::Drawn(const QRect& r) {
    // Drawing from within a repaint must not schedule an update, or one paint event would lead to
    // the next.
    if (!FPainting)
        update(r);
}

void TPanel::InsertControl(TGraphicControl* c) {
    FControls.push_back(c);
}

// Also forgets a pressed control, so that the mouse release does not call into one that has gone.
void TPanel::RemoveControl(TGraphicControl* c) {
    FControls.erase(std::remove(FControls.begin(), FControls.end(), c), FControls.end());
    if (FPressed == c)
        FPressed = nullptr;
}

void TPanel::FillBackground(const QRegion& region) {
    const int w = FImage.width();
    const int h = FImage.height();
    const QRgb face = 0xFF000000u | FColor;
    const QRgb light = 0xFF000000u | clWhite;
    const QRgb shadow = 0xFF000000u | clGray;
    for (const QRect& r : region.intersected(FImage.rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                QRgb c = face;
                if (FBevelRaised) {
                    // The shadow is tested first and so wins the shared corners: with w = 100,
                    // pixel (99, 0) is grey although it lies in the top line.
                    if (x == w - 1 || y == h - 1)
                        c = shadow;
                    else if (x == 0 || y == 0)
                        c = light;
                }
                line[x] = c;
            }
        }
    }
}

void TPanel::Render(const QRegion& region) {
    FPainting = region;
    FillBackground(region);
    // A copy: a control's Paint must not disturb the walk.
    const std::vector<TGraphicControl*> controls = FControls;
    for (TGraphicControl* c : controls) {
        // An earlier Paint may have removed this control, so the copied pointer is looked up in
        // the live list before it is used.
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
            continue;
        if (c->Visible() && region.intersects(c->BoundsRect()))
            c->Paint();
    }
    FPainting.reset();
}

void TPanel::paintEvent(QPaintEvent* event) {
    EnsureImage();
    FInPaintEvent = true;
    if (!FPending.isEmpty()) {
        const QRegion region = FPending;
        FPending = QRegion();
        Render(region);
    }
    FInPaintEvent = false;
    // Without smoothing, so that on dense screens each image pixel stays a sharp block.
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawImage(r, FImage, r);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    EnsureImage();
    QWidget::resizeEvent(event);
}

void TPanel::showEvent(QShowEvent* event) {
    Invalidate();
    QWidget::showEvent(event);
}

bool TPanel::event(QEvent* e) {
    if (e->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            child->installEventFilter(this);
    }
    return QWidget::event(e);
}

// The area a windowed child leaves free must be repainted, as on the window system the program
// comes from: closing the help pages shows a freshly painted diagram.
bool TPanel::eventFilter(QObject* watched, QEvent* e) {
    auto* child = qobject_cast<QWidget*>(watched);
    if (child && child->parentWidget() == this) {
        switch (e->type()) {
        case QEvent::Hide:
            InvalidateRect(child->geometry());
            break;
        case QEvent::Move:
            // The child already stands at its new place when this event arrives, so the area it
            // left is built from the old position and its size.
            InvalidateRect(QRect(static_cast<QMoveEvent*>(e)->oldPos(), child->size()));
            break;
        case QEvent::Resize:
            InvalidateRect(QRect(child->pos(), static_cast<QResizeEvent*>(e)->oldSize()));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

TGraphicControl* TPanel::ClickTarget(const QPoint& p) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TGraphicControl* c = *it;
        if (c->Visible() && c->BoundsRect().contains(p) && c->OnClick)
            return c;
    }
    return nullptr;
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = ClickTarget(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        TGraphicControl* pressed = FPressed;
        // Cleared before the handler runs. A click counts only if press and release find the same
        // control; releasing elsewhere drops it.
        FPressed = nullptr;
        // An error in the handler ends it and is shown, as for every other event.
        if (pressed && ClickTarget(event->position().toPoint()) == pressed)
            TAnwendung::Ausfuehren([pressed] { pressed->OnClick(pressed); });
    }
    QWidget::mouseReleaseEvent(event);
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TGraphicControl* c = *it;
        if (c->Visible() && c->BoundsRect().contains(p) && c->OnMouseMove) {
            const Qt::KeyboardModifiers shift = event->modifiers();
            // The handler gets coordinates relative to the control: x = 120 on the panel becomes
            // 20 for a control whose Left is 100.
            TAnwendung::Ausfuehren(
                [c, shift, p] { c->OnMouseMove(c, shift, p.x() - c->Left(), p.y() - c->Top()); });
            break;
        }
    }
    QWidget::mouseMoveEvent(event);
}
