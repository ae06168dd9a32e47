// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTrackBar.h"

#include "TAnwendung.h"

#include <algorithm>

TTrackBar::TTrackBar(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer()) {
        FBar = AttachPeer(platform::Current()->CreateTrackBar(*this, *p));
        FBar->SetRange(FMin, FMax);
    }
}

void TTrackBar::SetRange(int min, int max) {
    FMin = min;
    FMax = std::max(min, max);
    FPosition = std::clamp(FPosition, FMin, FMax);
    if (FBar)
        FBar->SetRange(FMin, FMax);
}

int TTrackBar::Position() const {
    return FBar ? FBar->Position() : FPosition;
}

void TTrackBar::SetPosition(int position) {
    position = std::clamp(position, FMin, FMax);
    if (position == Position())
        return;
    FPosition = position;
    if (FBar)
        FBar->SetPosition(position);
    if (OnChange)
        OnChange(this);
}

void TTrackBar::UserChange() {
    if (FBar)
        FPosition = FBar->Position();
    if (OnChange)
        TAnwendung::Ausfuehren([this] { OnChange(this); });
}
