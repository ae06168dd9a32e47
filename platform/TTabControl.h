#pragma once
// A tab control whose page area hosts graphic controls. Only the user's choice of a tab
// raises OnChange; SetTabIndex from the program does not.

#include "TPanel.h"

#include <QStringList>

#include <functional>

class QTabBar;

class TTabControl : public TPanel {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    void SetTabs(const QStringList& tabs);
    int TabIndex() const;
    void SetTabIndex(int index);
    QTabBar* Tabs() const { return FTabs; }

    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    std::function<void(void* Sender)> OnChange;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QTabBar* FTabs;
    bool FProgramm = false;
};
