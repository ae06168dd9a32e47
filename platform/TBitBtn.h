#pragma once
// A push button that shows the standard glyph of its kind left of its caption.

#include <QPushButton>

#include <functional>

enum TBitBtnKind { bkCustom, bkClose, bkRetry, bkHelp };

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(TBitBtnKind kind, QWidget* parent = nullptr);

    TBitBtnKind Kind() const { return FKind; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }

    std::function<void(void* Sender)> OnClick;

private:
    TBitBtnKind FKind;
};
