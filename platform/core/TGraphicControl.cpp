// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGraphicControl.h"

#include "TPanel.h"

// Ties a windowless control to a panel that lists it, repaints it and lends it its image. Setters
// mark the rectangle on the panel, and drawing goes through Canvas(), which aims the one canvas
// afresh at each call. The destructor leaves the panel through SetParent, so the panel keeps no
// dangling entry.
TGraphicControl::TGraphicControl(TPanel* parent) {
    SetParent(parent);
}

TGraphicControl::~TGraphicControl() {
    SetParent(nullptr);
}

void TGraphicControl::SetParent(TPanel* parent) {
    if (parent == FParent)
        return;
    if (FParent) {
        // Must run while FParent is still the old panel, which has to repaint the place left
        // behind.
        Invalidate();
        FParent->RemoveControl(this);
    }
    TPanel* alt = FParent;
    FParent = parent;
    if (FParent) {
        FParent->InsertControl(this);
        Invalidate();
    }
    if (!FAccessibleDescription.empty()) {
        if (alt)
            alt->GraphicDescriptionChanged();
        if (FParent)
            FParent->GraphicDescriptionChanged();
    }
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    // Marks both places: moving a control 20 wide from left 10 to 50 repaints columns 10 to 29,
    // then 50 to 69.
    Invalidate();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();
}

void TGraphicControl::SetVisible(bool value) {
    if (value == FVisible)
        return;
    // Whichever way it changes, the rectangle must be painted again.
    FVisible = true;
    // Invalidate skips hidden controls, hence the brief switch to visible.
    Invalidate();
    FVisible = value;
    if (FParent && !FAccessibleDescription.empty())
        FParent->GraphicDescriptionChanged();
}

void TGraphicControl::SetAccessibleDescription(const std::string& value) {
    FAccessibleDescription = value;
    if (FParent)
        FParent->GraphicDescriptionChanged();
}

TCanvas& TGraphicControl::Canvas() {
    if (!FParent) {
        FCanvas.SetTarget(nullptr, TPoint{FLeft, FTop}, TRegion());
        FCanvas.OnDrawn = nullptr;
        return FCanvas;
    }
    TRegion clip(BoundsRect());
    // During a repaint, drawing is also confined to the region being repainted.
    if (const TRegion* painting = FParent->PaintRegion())
        clip = clip.Intersected(*painting);
    FCanvas.SetTarget(&FParent->BackingImage(), TPoint{FLeft, FTop}, clip, FParent->Scale());
    TPanel* parent = FParent;
    FCanvas.OnDrawn = [parent](const TRect& changed) { parent->Drawn(changed); };
    return FCanvas;
}

void TGraphicControl::Invalidate() {
    if (FParent && FVisible)
        FParent->InvalidateRect(BoundsRect());
}

void TGraphicControl::Update() {
    if (FParent)
        FParent->Update();
}
