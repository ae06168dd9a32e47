#pragma once
// A group box of radio buttons laid out in columns; clicks are reported only when the
// chosen item changes, and never for the program's own SetItemIndex.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <functional>
#include <vector>

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void SetItems(const QStringList& items, int columns);
    int ItemIndex() const { return FGruppe.checkedId(); }
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return FKnoepfe.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(FKnoepfe.size()); }

    std::function<void(void* Sender)> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Anordnen();

    QButtonGroup FGruppe;
    std::vector<QRadioButton*> FKnoepfe;
    int FSpalten = 1;
    bool FProgramm = false;
};
