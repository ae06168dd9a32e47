// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTabControl.h"

#include "TAnwendung.h"

// Adds a row of tabs to a panel. One peer plays both parts: FTabBar for the tabs and, through
// AttachSurface, the surface that shows the panel's image, which is why the base is built without
// a peer. The program's changes are pushed to the peer; the user's come back through UserChange.
TTabControl::TTabControl(TWinControl* parent) : TPanel(parent, WithoutPeer{}) {
    if (platform::ControlPeer* p = ParentPeer()) {
        FTabBar = AttachPeer(platform::Current()->CreateTabControl(*this, *p));
        AttachSurface(FTabBar);
        SetColor(FTabBar->FaceColor());
    }
    SetBevelRaised(true);
}

void TTabControl::SetTabs(const std::vector<std::string>& tabs) {
    FTabs = tabs;
    // New tabs select the first one, without raising OnChange.
    FTabIndex = FTabs.empty() ? -1 : 0;
    if (FTabBar)
        FTabBar->SetTabs(FTabs);
}

int TTabControl::TabIndex() const {
    return FTabBar ? FTabBar->TabIndex() : FTabIndex;
}

void TTabControl::SetTabIndex(int index) {
    // An invalid index leaves the current tab chosen.
    if (index < 0 || index >= static_cast<int>(FTabs.size()))
        return;
    FTabIndex = index;
    if (FTabBar)
        FTabBar->SetTabIndex(index);
}

bool TTabControl::SetPageMarkup(const TRect& area, const std::vector<std::string>& markup) {
    // False without a peer too, so the caller falls back on its pictures.
    return FTabBar && FTabBar->SetPageMarkup(area, markup);
}

void TTabControl::SetPageTexts(const TRect& area, const std::vector<std::string>& html, int bottomMargin) {
    if (FTabBar)
        FTabBar->SetPageTexts(area, html, bottomMargin);
}

void TTabControl::UserChange() {
    if (FTabBar)
        FTabIndex = FTabBar->TabIndex();
    if (OnChange)
        TAnwendung::Ausfuehren([this] { OnChange(this); });
}
