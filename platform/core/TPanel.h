// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel that hosts graphic controls. Its backing image is its "screen": a repaint of a region
// paints the background, the bevel and every visible graphic control in creation order into the
// image, and drawing done at event time goes straight into it. The peer only shows the image;
// windowed child controls lie above it.

#include "Farben.h"
#include "Geometrie.h"
#include "Maus.h"
#include "TBild.h"
#include "TWinControl.h"

#include <optional>
#include <vector>

class TGraphicControl;

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent = nullptr);
    ~TPanel() override;

    void SetColor(TColor value) override;
    bool BevelRaised() const { return FBevelRaised; }
    // A raised bevel one pixel wide: white top and left line, grey bottom and right line.
    void SetBevelRaised(bool value);

    // The image holds Scale() x Scale() pixels for each pixel of the panel, so that a dense screen or a
    // projector shows sharp lines: the panel is drawn that much larger (see TCanvas). A new scale
    // repaints the whole panel, which, as any repaint, wipes what was drawn at event time.
    int Scale() const { return FScale; }
    void SetScale(int value);

    const TBild& Image() const;
    // The pixel at (x, y) of the panel (the top left one of its block, scaled).
    TColor Pixel(int x, int y) const;

    // Marks a region for repainting; the peer is asked to show it soon.
    void InvalidateRect(const TRect& r);
    void Invalidate() { InvalidateRect(ClientRect()); }
    // Carries out the pending repaint into the image at once.
    void Update();
    void RepaintNow();
    const TRegion& PendingRegion() const { return FPending; }

    const std::vector<TGraphicControl*>& Controls() const { return FControls; }
    // The topmost visible graphic control under p that has OnClick.
    TGraphicControl* ClickTarget(const TPoint& p) const;

    // Entry points of the peer (areas of the image in its own pixels, positions in the panel's): the
    // image to show, with what was pending painted first; the window
    // system put the panel on screen (again); mouse input in client coordinates. Only the program's
    // own requests repaint: a window-system showing, after uncovering or restoring the window, keeps
    // what was drawn at event time.
    const TBild& ImageToShow();
    void Shown();
    void MouseDown(TPoint p, TMouseButton button);
    void MouseUp(TPoint p, TMouseButton button);
    void MouseMove(TPoint p, TShiftState shift);

protected:
    struct WithoutPeer {};
    // For kinds of panel that attach a peer of their own kind.
    TPanel(TWinControl* parent, WithoutPeer);
    void AttachSurface(platform::PanelPeer* surface) { FSurface = surface; }
    void ChildAreaFreed(const TRect& r) override { InvalidateRect(r); }
    void ShownByProgram() override { Invalidate(); }
    // The descriptions of the visible graphic controls, in painting order.
    std::string AccessibleDetails() const override;

private:
    friend class TGraphicControl;

    void InsertControl(TGraphicControl* c);
    void GraphicDescriptionChanged() { AccessibleChanged(); }
    void RemoveControl(TGraphicControl* c);
    TBild& BackingImage();
    // The region being repainted, or null outside a repaint.
    const TRegion* PaintRegion() const { return FPainting ? &*FPainting : nullptr; }
    // Event-time drawing changed this rectangle of the image.
    void Drawn(const TRect& r);

    void EnsureImage() const;
    void Render(const TRegion& region);
    void FillBackground(const TRegion& region);

    // The panel's own rectangle, which regions and controls are measured in.
    TRect Flaeche() const;

    bool FBevelRaised = true;
    int FScale = 1;
    mutable TBild FImage;
    mutable TRegion FPending;
    std::optional<TRegion> FPainting;
    std::vector<TGraphicControl*> FControls;
    TGraphicControl* FPressed = nullptr;
    bool FInPaintEvent = false;
    platform::PanelPeer* FSurface = nullptr;
};
