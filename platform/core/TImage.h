// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture painted onto the panel, at its own size or stretched to the control.

#include "TGraphicControl.h"

#include "TBild.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TPanel* parent = nullptr);

    const TBild& Picture() const { return FPicture; }
    void SetPicture(const TBild& value);
    bool Stretch() const { return FStretch; }
    // Stretching ignores the proportions and does not smooth.
    void SetStretch(bool value);

    void Paint() override;

private:
    TBild FPicture;
    bool FStretch = false;
};
