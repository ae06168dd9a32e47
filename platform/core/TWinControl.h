// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control with a window of its own in the toolkit. The core keeps what the program sets (bounds,
// visibility, font, colour, hint) and hands it on to the control's peer. A control has a peer when a
// backend is installed and it is a form or its parent has one; without, it keeps its state alone.

#include "Backend.h"
#include "Farben.h"
#include "Geometrie.h"
#include "TComponent.h"
#include "TFont.h"

#include <memory>
#include <string>
#include <vector>

class TWinControl : public TComponent {
public:
    explicit TWinControl(TWinControl* parent = nullptr);
    ~TWinControl() override;

    TWinControl* Parent() const { return FParent; }
    const std::vector<TWinControl*>& Children() const { return FChildren; }

    int Left() const { return FBounds.Left(); }
    int Top() const { return FBounds.Top(); }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    // In the parent's client coordinates.
    TRect BoundsRect() const { return FBounds; }
    TRect ClientRect() const { return {0, 0, FBounds.Width(), FBounds.Height()}; }
    virtual void SetBounds(int left, int top, int width, int height);

    // Whether the control itself is shown; its parents may still hide it.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // The parent's font until one is set.
    TFont Font() const;
    void SetFont(const TFont& value);
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    void SetFocus();

    // For screen readers: the name, else what the kind of control takes for one; the description,
    // else the hint.
    std::string AccessibleName() const;
    void SetAccessibleName(const std::string& value);
    std::string AccessibleDescription() const;
    void SetAccessibleDescription(const std::string& value);
    // Makes the text the description and has screen readers say it without moving the focus.
    void Announce(const std::string& text);
    // Has screen readers say the text without moving the focus; the description stays.
    void Report(const std::string& text);
    const std::string& LastAnnouncement() const { return FAnnouncement; }

    platform::ControlPeer* Peer() const { return FPeer.get(); }

protected:
    // The parent's peer when this control is to have a peer of its own, else null.
    platform::ControlPeer* ParentPeer() const;
    template <class P> P* AttachPeer(std::unique_ptr<P> peer) {
        P* typed = peer.get();
        FPeer = std::move(peer);
        return typed;
    }
    void StoreColor(TColor value) { FColor = value; }
    void StoreVisible(bool value) { FVisible = value; }
    // A child was hidden, moved or resized and left this area of the client free.
    virtual void ChildAreaFreed(const TRect&) {}
    // After bounds or font of this control changed.
    virtual void BoundsChanged() {}
    // The program showed this control, or a hidden parent of it, while the control itself is visible.
    virtual void ShownByProgram() {}
    // The accessible name when none is set.
    virtual std::string DefaultAccessibleName() const { return {}; }
    // What the control shows besides, added to its description.
    virtual std::string AccessibleDetails() const { return {}; }
    // Hands the accessible texts on to the peer after what they follow from changed.
    void AccessibleChanged();
    virtual void FontChanged() {}

private:
    void TellShown();

    TWinControl* FParent = nullptr;
    std::vector<TWinControl*> FChildren;
    TRect FBounds;
    bool FVisible = true;
    bool FParentFont = true;
    TFont FFont;
    TColor FColor = clBtnFace;
    std::string FHint;
    std::string FAccessibleName;
    std::string FAccessibleDescription;
    std::string FAnnouncement;
    std::unique_ptr<platform::ControlPeer> FPeer;
};
