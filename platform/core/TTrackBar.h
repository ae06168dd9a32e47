// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal track bar. The user's moves notify on every step, also when the position
// repeats (end of a drag); the program's SetPosition notifies only on a real change,
// synchronously, so it can run nested inside another handler.

#include "TWinControl.h"

#include <functional>
#include <string>
#include <vector>

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TWinControl* parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    // A position outside the new range moves to its nearer end, without notifying.
    void SetRange(int min, int max);
    // How far the page keys move the bar.
    int PageSize() const { return FPageSize; }
    void SetPageSize(int size);
    int Position() const;
    void SetPosition(int position);

    // What screen readers say for each position from Min on, instead of its number.
    void SetPositionTexts(std::vector<std::string> texts);
    // The text for the position the bar stands at.
    std::string ValueText() const;

    std::function<void(void* Sender)> OnChange;

    // Entry point of the peer: the user moved the bar.
    void UserChange();

private:
    void TellValueText();

    platform::TrackBarPeer* FBar = nullptr;
    std::vector<std::string> FPositionTexts;
    int FMin = 0;
    int FMax = 10;
    int FPageSize = 2;
    int FPosition = 0;
};
