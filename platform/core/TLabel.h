// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption painted onto the panel, on an opaque box or transparent.

#include "TGraphicControl.h"

#include <string>

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TPanel* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& value);
    TColor FontColor() const { return FFont.Color(); }
    void SetFontColor(TColor value);

    // Until a colour is set, the label takes its panel's colour.
    TColor Color() const;
    void SetColor(TColor value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    void Paint() override;

private:
    std::string FCaption;
    TFont FFont;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FTransparent = false;
};
