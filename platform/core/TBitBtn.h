// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that shows the standard glyph of its kind left of its caption.

#include "TWinControl.h"

#include <functional>
#include <string>

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TWinControl* parent = nullptr);

    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);
    // An ampersand marks the accelerator key: Alt and that letter press the button.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    // For a button that switches something: whether it is on, for screen readers. The look stays.
    bool Pressed() const { return FPressed; }
    void SetPressed(bool value);

    std::function<void(void* Sender)> OnClick;

    // Entry point of the peer: the user pressed the button.
    void UserClick();

private:
    platform::BitBtnPeer* FButton = nullptr;
    TBitBtnKind FKind = bkCustom;
    std::string FCaption;
    bool FPressed = false;
};
