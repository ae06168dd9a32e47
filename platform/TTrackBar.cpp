/*
 * User moves reach OnChange through two slider signals and TAnwendung::Ausfuehren, while
 * SetPosition blocks the slider's signals and calls OnChange directly.
 */
#include "TTrackBar.h"

#include "TAnwendung.h"

#include <QSignalBlocker>

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    setFocusPolicy(Qt::StrongFocus);
    // When actionTriggered fires, sliderPosition() already holds the new position.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) { Benachrichtige(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { Benachrichtige(); });
}

void TTrackBar::Benachrichtige() {
    if (OnChange)
        TAnwendung::Ausfuehren([this] { OnChange(this); });
}

void TTrackBar::SetPosition(int position) {
    // Clamped before the comparison: with a range of 0 to 10 and the bar at 10, asking for 15
    // notifies nobody.
    position = qBound(minimum(), position, maximum());
    if (position == sliderPosition())
        return;
    {
        const QSignalBlocker stumm(this);
        setValue(position);
    }
    if (OnChange)
        OnChange(this);
}
