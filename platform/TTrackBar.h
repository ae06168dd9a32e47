#pragma once
// A horizontal track bar. The user's moves notify on every step, also when the position
// repeats (end of a drag); the program's SetPosition notifies only on a real change,
// synchronously, so it can run nested inside another handler.

#include <QSlider>

#include <functional>

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    int Position() const { return sliderPosition(); }
    void SetPosition(int position);

    std::function<void(void* Sender)> OnChange;

private:
    void Benachrichtige();
};
