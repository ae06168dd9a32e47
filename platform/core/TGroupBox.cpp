// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGroupBox.h"

// Keeps a caption and passes it to a backend frame, which is made only if the parent has a peer.
TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer())
        FBox = AttachPeer(platform::Current()->CreateGroupBox(*this, *p));
}

void TGroupBox::SetCaption(const std::string& value) {
    FCaption = value;
    if (FBox)
        FBox->SetCaption(value);
}
