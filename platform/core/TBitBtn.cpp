// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitBtn.h"

#include "TAnwendung.h"

// Stores kind, caption and pressed state and forwards each change to the peer; without a parent
// peer the button only remembers them.
TBitBtn::TBitBtn(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer())
        FButton = AttachPeer(platform::Current()->CreateBitBtn(*this, *p));
}

void TBitBtn::SetKind(TBitBtnKind value) {
    FKind = value;
    if (FButton)
        FButton->SetKind(value);
}

void TBitBtn::SetCaption(const std::string& value) {
    FCaption = value;
    if (FButton)
        FButton->SetCaption(value);
}

void TBitBtn::SetPressed(bool value) {
    FPressed = value;
    if (FButton)
        FButton->SetPressed(value);
}

void TBitBtn::UserClick() {
    // An exception from the handler ends in the error box, not in the peer.
    if (OnClick)
        TAnwendung::Ausfuehren([this] { OnClick(this); });
}
