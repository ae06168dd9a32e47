#pragma once
// An edit field with its caption label above it, and a double-click event.

#include <QLabel>
#include <QLineEdit>

#include <functional>

class TLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLabeledEdit(QWidget* parent = nullptr);

    QLabel* EditLabel() const { return FLabel; }

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }

    std::function<void(void* Sender)> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* FLabel;
};
