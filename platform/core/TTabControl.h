// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tab control whose page area hosts graphic controls. Only the user's choice of a tab
// raises OnChange; SetTabIndex from the program does not.

#include "TPanel.h"

#include <functional>
#include <string>
#include <vector>

class TTabControl : public TPanel {
public:
    explicit TTabControl(TWinControl* parent = nullptr);

    const std::vector<std::string>& Tabs() const { return FTabs; }
    void SetTabs(const std::vector<std::string>& tabs);
    // -1 without tabs.
    int TabIndex() const;
    void SetTabIndex(int index);
    // One page of HTML per tab over the area, shown by backends that show pages as text (the
    // browser); false where the program's pictures must show them.
    bool SetPageMarkup(const TRect& area, const std::vector<std::string>& markup);
    // The pages of text as a readable view over the pictures, where the backend has one; an empty
    // entry leaves that tab's picture alone. The text keeps clear of a strip of bottomMargin pixels
    // along the area's foot.
    void SetPageTexts(const TRect& area, const std::vector<std::string>& html, int bottomMargin = 0);

    std::function<void(void* Sender)> OnChange;

    // Entry point of the peer: the user chose another tab.
    void UserChange();

private:
    platform::TabControlPeer* FTabBar = nullptr;
    std::vector<std::string> FTabs;
    int FTabIndex = -1;
};
