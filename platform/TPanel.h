#pragma once
// A panel that hosts graphic controls. Its backing image is its "screen": a repaint of a region
// paints the background, the bevel and every visible graphic control in creation order into the
// image, and drawing done at event time goes straight into it. Windowed child widgets lie above.

#include "Farben.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

class TGraphicControl;

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    ~TPanel() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool BevelRaised() const { return FBevelRaised; }
    // A raised bevel one pixel wide: white top and left line, grey bottom and right line.
    void SetBevelRaised(bool value);

    const QImage& Image() const;
    TColor Pixel(int x, int y) const;

    // Marks a region for repainting; the window system is asked to show it soon.
    void InvalidateRect(const QRect& r);
    void Invalidate() { InvalidateRect(rect()); }
    // Carries out the pending repaint into the image at once.
    void Update();
    void RepaintNow();
    const QRegion& PendingRegion() const { return FPending; }

    const std::vector<TGraphicControl*>& Controls() const { return FControls; }
    // The topmost visible graphic control under p that has OnClick.
    TGraphicControl* ClickTarget(const QPoint& p) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class TGraphicControl;

    void InsertControl(TGraphicControl* c);
    void RemoveControl(TGraphicControl* c);
    QImage& BackingImage();
    // The region being repainted, or null outside a repaint.
    const QRegion* PaintRegion() const { return FPainting ? &*FPainting : nullptr; }
    // Event-time drawing changed this rectangle of the image.
    void Drawn(const QRect& r);

    void EnsureImage() const;
    void Render(const QRegion& region);
    void FillBackground(const QRegion& region);

    TColor FColor = clBtnFace;
    bool FBevelRaised = true;
    mutable QImage FImage;
    mutable QRegion FPending;
    std::optional<QRegion> FPainting;
    std::vector<TGraphicControl*> FControls;
    TGraphicControl* FPressed = nullptr;
    bool FInPaintEvent = false;
};
