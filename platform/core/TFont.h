// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font description: family, height in pixels, style and the colour text is written in. Turning it
// into glyphs is the backend's job.

#include "Farben.h"

#include <string>
#include <vector>

// fqNonAntialiased asks for glyphs without grey edge pixels.
enum TFontQuality { fqDefault, fqNonAntialiased };

class TFont {
public:
    TFont() = default;
    TFont(std::string name, int height, bool bold = false, bool italic = false, TColor color = clBlack)
        : FName(std::move(name)), FHeight(height), FBold(bold), FItalic(italic), FColor(color) {}

    // Empty: the backend's default family.
    const std::string& Name() const { return FName; }
    void SetName(std::string value) { FName = std::move(value); }
    // 0: the backend's default size.
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    bool Bold() const { return FBold; }
    void SetBold(bool value) { FBold = value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool value) { FItalic = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality value) { FQuality = value; }

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    std::string FName;
    int FHeight = 0;
    bool FBold = false;
    bool FItalic = false;
    TColor FColor = clBlack;
    TFontQuality FQuality = fqDefault;
};

// The installed fonts that stand in for a family the layout names but Linux and the browsers lack: metric
// compatible ones first, so that texts keep their widths, then common look-alikes, then the generic family
// ("sans-serif" or "serif"). Every backend asks here, so all of them show the same fonts.
struct TSchriftersatz {
    std::string Name;                  // as the layout names it
    std::vector<std::string> Familien; // best first
    std::string Gattung;               // the generic family that ends the list
};

const std::vector<TSchriftersatz>& Schriftersaetze();
// The stand-ins for a family; the backend's default family (an empty name) is "MS Sans Serif". Null for
// a family that has none.
const TSchriftersatz* ErsatzFuer(const std::string& name);
