// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control without a window of its own: it paints onto its panel's backing image, in the
// panel's painting order.

#include "Geometrie.h"
#include "Maus.h"
#include "TCanvas.h"
#include "TComponent.h"

#include <functional>
#include <string>

class TPanel;

class TGraphicControl : public TComponent {
public:
    explicit TGraphicControl(TPanel* parent = nullptr);
    ~TGraphicControl() override;

    TPanel* Parent() const { return FParent; }
    // Joins the new panel's painting order at its end.
    void SetParent(TPanel* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    void SetBounds(int left, int top, int width, int height);
    // In the parent's coordinates.
    TRect BoundsRect() const { return TRect(FLeft, FTop, FWidth, FHeight); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // What a screen reader hears of the control while it is visible, as part of its panel's description.
    const std::string& AccessibleDescription() const { return FAccessibleDescription; }
    void SetAccessibleDescription(const std::string& value);

    // The canvas over the control's rectangle of the parent's image, clipped to it (and, while
    // the parent repaints, to the repainted region). Without a parent it draws nothing.
    TCanvas& Canvas();

    virtual void Paint() {}
    // Marks the control's rectangle on the parent for repainting.
    void Invalidate();
    // Carries out the parent's pending repaint at once.
    void Update();

    std::function<void(void* Sender)> OnClick;
    std::function<void(void* Sender, TShiftState Shift, int X, int Y)> OnMouseMove;

private:
    friend class TPanel;

    TPanel* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    std::string FAccessibleDescription;
    TCanvas FCanvas;
};
