#pragma once
// A picture painted onto the panel, at its own size or stretched to the control.

#include "TGraphicControl.h"

#include <QImage>

class TImage : public TGraphicControl {
public:
    explicit TImage(TPanel* parent = nullptr);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& value);
    bool Stretch() const { return FStretch; }
    // Stretching ignores the proportions and does not smooth.
    void SetStretch(bool value);

    void Paint() override;

private:
    QImage FPicture;
    bool FStretch = false;
};
