// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStaticText.h"

#include <algorithm>

// Holds a caption control at least as wide as its text. SetBounds remembers the requested width
// and applies the larger of it and the peer's natural width.
TStaticText::TStaticText(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer())
        FText = AttachPeer(platform::Current()->CreateStaticText(*this, *p));
}

void TStaticText::SetCaption(const std::string& value) {
    FCaption = value;
    if (FText)
        FText->SetCaption(value);
    Widen();
}

void TStaticText::SetBounds(int left, int top, int width, int height) {
    FRequestedWidth = width;
    const int natural = FText ? FText->NaturalWidth() : 0;
    TWinControl::SetBounds(left, top, std::max(width, natural), height);
}

// Starts from the request: 50 asked and 80 needed gives 80, and a later caption needing 30 returns
// to 50.
void TStaticText::Widen() {
    SetBounds(Left(), Top(), FRequestedWidth, Height());
}
