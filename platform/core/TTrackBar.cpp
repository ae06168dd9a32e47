// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTrackBar.h"

#include "TAnwendung.h"

#include <algorithm>

// Keeps a bounded position and its spoken text in step with the peer. The peer starts out with the
// default range and page size, and every later change of range, position or texts ends in
// TellValueText, as each can alter what is spoken.
TTrackBar::TTrackBar(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer()) {
        FBar = AttachPeer(platform::Current()->CreateTrackBar(*this, *p));
        FBar->SetRange(FMin, FMax);
        FBar->SetPageSize(FPageSize);
        TellValueText();
    }
}

void TTrackBar::SetPageSize(int size) {
    FPageSize = std::max(1, size);
    if (FBar)
        FBar->SetPageSize(FPageSize);
}

void TTrackBar::SetRange(int min, int max) {
    FMin = min;
    // A maximum below the minimum collapses the range to min.
    FMax = std::max(min, max);
    FPosition = std::clamp(FPosition, FMin, FMax);
    if (FBar)
        FBar->SetRange(FMin, FMax);
    TellValueText();
}

int TTrackBar::Position() const {
    return FBar ? FBar->Position() : FPosition;
}

void TTrackBar::SetPosition(int position) {
    position = std::clamp(position, FMin, FMax);
    // Compared after clamping, so asking for 15 while standing at a maximum of 10 raises no event.
    if (position == Position())
        return;
    FPosition = position;
    if (FBar)
        FBar->SetPosition(position);
    TellValueText();
    if (OnChange)
        OnChange(this);
}

void TTrackBar::SetPositionTexts(std::vector<std::string> texts) {
    FPositionTexts = std::move(texts);
    TellValueText();
}

std::string TTrackBar::ValueText() const {
    const int p = Position();
    // With FMin 5, position 7 takes entry 2. A position below FMin would wrap to a huge index,
    // hence the test of p first; positions without a text are read as numbers.
    const auto i = static_cast<std::size_t>(p - FMin);
    if (p >= FMin && i < FPositionTexts.size())
        return FPositionTexts[i];
    return std::to_string(p);
}

void TTrackBar::TellValueText() {
    if (FBar)
        FBar->SetValueText(ValueText());
}

void TTrackBar::UserChange() {
    if (FBar)
        FPosition = FBar->Position();
    TellValueText();
    if (OnChange)
        TAnwendung::Ausfuehren([this] { OnChange(this); });
}
