// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"

#include "TAnwendung.h"
#include "TGraphicControl.h"

#include <algorithm>

// Composes a background, a bevel and the hosted graphic controls into one backing image, which the
// peer puts on screen. InvalidateRect gathers areas in FPending; Update or ImageToShow takes them
// out and passes them to Render. FPending and control bounds are in panel pixels while the image
// is FScale times larger, so areas are scaled on their way to the image or the peer. EnsureImage
// has to run before the image or FPending is used, since a changed size replaces both.
TPanel::TPanel(TWinControl* parent) : TPanel(parent, WithoutPeer{}) {
    if (platform::ControlPeer* p = ParentPeer())
        FSurface = AttachPeer(platform::Current()->CreatePanel(*this, *p));
}

// The derived constructor attaches its own peer and hands it over through AttachSurface. Until
// then FSurface is null and painting reaches only the image.
TPanel::TPanel(TWinControl* parent, WithoutPeer) : TWinControl(parent) {
    EnsureImage();
}

// The panel does not own its graphic controls. It clears their parent pointer so that those living
// longer do not refer to a destroyed panel.
TPanel::~TPanel() {
    for (TGraphicControl* c : FControls)
        c->FParent = nullptr;
}

void TPanel::SetColor(TColor value) {
    if (value == Color())
        return;
    StoreColor(value);
    Invalidate();
}

void TPanel::SetBevelRaised(bool value) {
    if (value == FBevelRaised)
        return;
    FBevelRaised = value;
    Invalidate();
}

// Const because readers such as Image() may trigger it; the image and FPending are mutable for
// that. A panel of 100 x 40 at FScale 2 gets an image of 200 x 80.
void TPanel::EnsureImage() const {
    const TSize s{FScale * std::max(Width(), 0), FScale * std::max(Height(), 0)};
    if (!FImage.IsNull() && FImage.Size() == s)
        return;
    FImage = TBild(s.Width, s.Height);
    FImage.Fill(Color());
    // Replaces rather than adds: the new image holds only the plain colour, so the whole panel is
    // due for painting.
    FPending = TRegion(Flaeche());
}

TRect TPanel::Flaeche() const {
    return TRect(0, 0, std::max(Width(), 0), std::max(Height(), 0));
}

void TPanel::SetScale(int value) {
    value = std::clamp(value, 1, 8);
    if (value == FScale)
        return;
    FScale = value;
    // Dropping the image makes EnsureImage build one at the new scale and mark everything pending.
    // It does not notify the peer, hence the ShowSoon below.
    FImage = TBild();
    EnsureImage();
    if (FSurface)
        FSurface->ShowSoon(FImage.Rect());
}

const TBild& TPanel::Image() const {
    EnsureImage();
    return FImage;
}

TBild& TPanel::BackingImage() {
    EnsureImage();
    return FImage;
}

// At FScale 3, panel pixel (5, 2) is read from image pixel (15, 6). Points outside the panel give
// black.
TColor TPanel::Pixel(int x, int y) const {
    const TBild& image = Image();
    if (!Flaeche().Contains(x, y))
        return clBlack;
    return image.Color(FScale * x, FScale * y);
}

void TPanel::InvalidateRect(const TRect& r) {
    EnsureImage();
    // Clipping keeps FPending within the panel; a rectangle wholly outside is dropped without
    // asking the peer for anything.
    const TRect c = r.Normalized().Intersected(Flaeche());
    if (c.IsEmpty())
        return;
    FPending += c;
    if (FSurface)
        FSurface->ShowSoon(c.Scaled(FScale));
}

void TPanel::Update() {
    EnsureImage();
    // A control that asks for its parent's update while it is being painted gets nothing nested.
    if (FPainting || FPending.IsEmpty())
        return;
    const TRegion region = FPending;
    // Emptied before Render, so that an area invalidated by a control's Paint stays pending for
    // the next pass instead of being lost.
    FPending = TRegion();
    Render(region);
    if (FSurface && FSurface->Showing() && !FInPaintEvent)
        FSurface->ShowNow(region.Scaled(FScale));
}

void TPanel::RepaintNow() {
    Invalidate();
    Update();
}

// The rectangle is already in image pixels, so it is not scaled. It is not added to FPending
// either, as a repaint would wipe what was just drawn.
void TPanel::Drawn(const TRect& r) {
    if (!FPainting && FSurface)
        FSurface->ShowSoon(r);
}

// Position in the list is the stacking order: later controls paint over earlier ones and are hit
// first by the mouse.
void TPanel::InsertControl(TGraphicControl* c) {
    FControls.push_back(c);
}

std::string TPanel::AccessibleDetails() const {
    std::string text;
    for (const TGraphicControl* c : FControls) {
        if (!c->Visible() || c->AccessibleDescription().empty())
            continue;
        text += (text.empty() ? "" : " ") + c->AccessibleDescription();
    }
    return text;
}

void TPanel::RemoveControl(TGraphicControl* c) {
    std::erase(FControls, c);
    // Otherwise the next MouseUp would compare against, and might call, a control that has left
    // the panel.
    if (FPressed == c)
        FPressed = nullptr;
}

// The bevel, scaled, is as wide as a block.
void TPanel::FillBackground(const TRegion& region) {
    // Width and height in blocks, that is, in panel pixels. With FScale 2 and an image 20 wide, w
    // is 10, so columns 18 and 19 form the right edge and 0 and 1 the left.
    const int w = FImage.Width() / FScale;
    const int h = FImage.Height() / FScale;
    const std::uint32_t face = 0xFF000000u | Color();
    const std::uint32_t light = 0xFF000000u | clWhite;
    const std::uint32_t shadow = 0xFF000000u | clGray;
    for (const TRect& r : region.Intersected(Flaeche()).Scaled(FScale)) {
        for (int y = r.Top(); y <= r.Bottom(); ++y) {
            std::uint32_t* line = FImage.ScanLine(y);
            for (int x = r.Left(); x <= r.Right(); ++x) {
                std::uint32_t c = face;
                if (FBevelRaised) {
                    // Tested before the light edge, so the top right and bottom left corners come
                    // out grey.
                    if (x / FScale == w - 1 || y / FScale == h - 1)
                        c = shadow;
                    else if (x / FScale == 0 || y / FScale == 0)
                        c = light;
                }
                line[x] = c;
            }
        }
    }
}

void TPanel::Render(const TRegion& region) {
    // While this is set, PaintRegion returns the region, Update does not nest and Drawn stays
    // quiet.
    FPainting = region;
    FillBackground(region);
    // A copy: a control's Paint must not disturb the walk.
    const std::vector<TGraphicControl*> controls = FControls;
    for (TGraphicControl* c : controls) {
        // An earlier control's Paint may have removed this one. The pointer is only compared until
        // it is known to be still listed.
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
            continue;
        if (c->Visible() && region.Intersects(c->BoundsRect()))
            c->Paint();
    }
    FPainting.reset();
}

// Paints what is pending before handing out the image, so the peer needs no separate Update.
// FInPaintEvent keeps Update from calling ShowNow meanwhile.
const TBild& TPanel::ImageToShow() {
    EnsureImage();
    FInPaintEvent = true;
    if (!FPending.IsEmpty()) {
        const TRegion region = FPending;
        FPending = TRegion();
        Render(region);
    }
    FInPaintEvent = false;
    return FImage;
}

void TPanel::Shown() {
    // What is pending is painted when the image is next shown; nothing more to do.
}

// Walks from the last painted control down. One without OnClick does not block the click for a
// control beneath it.
TGraphicControl* TPanel::ClickTarget(const TPoint& p) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TGraphicControl* c = *it;
        if (c->Visible() && c->BoundsRect().Contains(p) && c->OnClick)
            return c;
    }
    return nullptr;
}

void TPanel::MouseDown(TPoint p, TMouseButton button) {
    if (button == mbLeft)
        FPressed = ClickTarget(p);
}

void TPanel::MouseUp(TPoint p, TMouseButton button) {
    if (button != mbLeft)
        return;
    TGraphicControl* pressed = FPressed;
    // Cleared before the handler runs, so no press is left over whatever the handler does. The
    // click counts only if the release finds the same target as the press.
    FPressed = nullptr;
    // An error in the handler ends it and is shown, as for every other event.
    if (pressed && ClickTarget(p) == pressed)
        TAnwendung::Ausfuehren([pressed] { pressed->OnClick(pressed); });
}

// Only the topmost control with a handler is told, in its own coordinates: X 50 over a control at
// Left 30 arrives as 20.
void TPanel::MouseMove(TPoint p, TShiftState shift) {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TGraphicControl* c = *it;
        if (c->Visible() && c->BoundsRect().Contains(p) && c->OnMouseMove) {
            TAnwendung::Ausfuehren(
                [c, shift, p] { c->OnMouseMove(c, shift, p.X - c->Left(), p.Y - c->Top()); });
            break;
        }
    }
}
