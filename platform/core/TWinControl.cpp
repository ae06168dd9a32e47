// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWinControl.h"

#include <algorithm>

// Forms the tree of windowed controls and mirrors their properties to an optional peer. Parent and
// child pointers do not own; constructor and destructor keep both ends consistent. Setters store
// the value first, so a control also works without a peer, and then call hooks such as
// BoundsChanged, FontChanged or ChildAreaFreed, through which derived classes follow.
TWinControl::TWinControl(TWinControl* parent) : FParent(parent) {
    if (FParent)
        FParent->FChildren.push_back(this);
}

TWinControl::~TWinControl() {
    // Children are not deleted, only detached; otherwise their own destructors would reach into
    // this control's list after it is gone.
    for (TWinControl* c : FChildren)
        c->FParent = nullptr;
    if (FParent)
        std::erase(FParent->FChildren, this);
    // The peer goes first, so the toolkit reports nothing into a half-destroyed control.
    FPeer.reset();
}

// Null without a platform, a parent or a parent's peer. Derived constructors then create no peer
// of their own.
platform::ControlPeer* TWinControl::ParentPeer() const {
    if (!platform::Current() || !FParent)
        return nullptr;
    return FParent->Peer();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    const TRect neu(left, top, width, height);
    if (neu == FBounds)
        return;
    // The old rectangle is kept because the parent must repaint the place the control has left. A
    // hidden control covered nothing, so it frees nothing.
    const TRect alt = FBounds;
    FBounds = neu;
    if (FPeer)
        FPeer->SetBounds(FBounds);
    if (FVisible && FParent)
        FParent->ChildAreaFreed(alt);
    BoundsChanged();
}

void TWinControl::SetVisible(bool value) {
    if (value == FVisible)
        return;
    FVisible = value;
    if (FPeer)
        FPeer->SetVisible(value);
    if (!value && FParent)
        FParent->ChildAreaFreed(FBounds);
    if (value)
        TellShown();
}

// Stops at hidden children: their whole subtree stays off screen, so none of it was shown.
void TWinControl::TellShown() {
    ShownByProgram();
    for (TWinControl* c : FChildren)
        if (c->FVisible)
            c->TellShown();
}

// Climbs until it meets a control with a font of its own or one without a parent. SetFont ends the
// inheritance for this control.
TFont TWinControl::Font() const {
    if (FParentFont && FParent)
        return FParent->Font();
    return FFont;
}

void TWinControl::SetFont(const TFont& value) {
    FParentFont = false;
    FFont = value;
    if (FPeer)
        FPeer->SetFont(FFont);
    FontChanged();
}

void TWinControl::SetColor(TColor value) {
    FColor = value;
    if (FPeer)
        FPeer->SetColor(value);
}

void TWinControl::SetHint(const std::string& value) {
    FHint = value;
    if (FPeer)
        FPeer->SetHint(value);
    AccessibleChanged();
}

std::string TWinControl::AccessibleName() const {
    return FAccessibleName.empty() ? DefaultAccessibleName() : FAccessibleName;
}

void TWinControl::SetAccessibleName(const std::string& value) {
    FAccessibleName = value;
    AccessibleChanged();
}

std::string TWinControl::AccessibleDescription() const {
    // The hint stands in while no description is set. Details from derived classes follow after a
    // space, added only when both parts have text.
    const std::string eigen = FAccessibleDescription.empty() ? FHint : FAccessibleDescription;
    const std::string mehr = AccessibleDetails();
    if (eigen.empty() || mehr.empty())
        return eigen + mehr;
    return eigen + " " + mehr;
}

void TWinControl::SetAccessibleDescription(const std::string& value) {
    FAccessibleDescription = value;
    AccessibleChanged();
}

void TWinControl::Announce(const std::string& text) {
    // The peer first, so that it knows the description that follows for the announcement's.
    Report(text);
    SetAccessibleDescription(text);
}

// Speaks the text without touching the description, which Announce also replaces.
void TWinControl::Report(const std::string& text) {
    FAnnouncement = text;
    if (FPeer)
        FPeer->Announce(text);
}

// Name and description are worked out afresh from their sources, so callers need not know which of
// the two their change affects.
void TWinControl::AccessibleChanged() {
    if (!FPeer)
        return;
    FPeer->SetAccessibleName(AccessibleName());
    FPeer->SetAccessibleDescription(AccessibleDescription());
}

void TWinControl::SetFocus() {
    if (FPeer)
        FPeer->SetFocus();
}
