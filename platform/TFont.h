#pragma once
// A Qt font with the colour text is written in.

#include "Farben.h"

#include <QFont>

class TFont : public QFont {
public:
    TFont() = default;
    explicit TFont(const QFont& font, TColor color = clBlack) : QFont(font), FColor(color) {}

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }

private:
    TColor FColor = clBlack;
};
