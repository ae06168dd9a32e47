// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame with a caption around other windowed controls.

#include "TWinControl.h"

#include <string>

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);

private:
    platform::GroupBoxPeer* FBox = nullptr;
    std::string FCaption;
};
