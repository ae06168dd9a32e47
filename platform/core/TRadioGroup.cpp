// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadioGroup.h"

#include "TAnwendung.h"

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
    if (platform::ControlPeer* p = ParentPeer())
        FGroup = AttachPeer(platform::Current()->CreateRadioGroup(*this, *p));
}

void TRadioGroup::SetCaption(const std::string& value) {
    FCaption = value;
    if (FGroup)
        FGroup->SetCaption(value);
    ItemsNamed();
}

void TRadioGroup::SetItems(const std::vector<std::string>& items, int columns) {
    FItems = items;
    FColumns = columns < 1 ? 1 : columns;
    FItemIndex = -1;
    if (FGroup)
        FGroup->SetItems(FItems, FColumns);
    ItemsNamed();
}

std::string TRadioGroup::ItemAccessibleName(int index) const {
    if (index < 0 || index >= Count())
        return {};
    const std::string& item = FItems[static_cast<std::size_t>(index)];
    return FCaption.empty() ? item : FCaption + " " + item;
}

void TRadioGroup::ItemsNamed() {
    if (!FGroup)
        return;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        names.push_back(ItemAccessibleName(i));
    FGroup->SetItemAccessibleNames(names);
}

int TRadioGroup::ItemIndex() const {
    return FGroup ? FGroup->ItemIndex() : FItemIndex;
}

void TRadioGroup::SetItemIndex(int index) {
    FItemIndex = index >= 0 && index < Count() ? index : -1;
    if (FGroup)
        FGroup->SetItemIndex(FItemIndex);
}

void TRadioGroup::UserClick() {
    if (FGroup)
        FItemIndex = FGroup->ItemIndex();
    if (OnClick)
        TAnwendung::Ausfuehren([this] { OnClick(this); });
}
