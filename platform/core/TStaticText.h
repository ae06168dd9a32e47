// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption in a window of its own, for places without a panel to paint on. It is never narrower
// than its caption needs.

#include "TWinControl.h"

#include <string>

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TWinControl* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void FontChanged() override { Widen(); }

private:
    void Widen();

    platform::StaticTextPeer* FText = nullptr;
    std::string FCaption;
    // The width asked for, before widening.
    int FRequestedWidth = 0;
};
