// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadioGroup.h"

#include "TAnwendung.h"

// Keeps the items, caption and choice of a radio group and works out each button's place and
// spoken name for the peer. New items go to the peer first, then their bounds and names, which are
// lists with one entry per item. The user's choice comes in through UserClick, which raises
// OnClick; SetItemIndex does not raise it.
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
    // An old index would point at an unrelated item of the new list.
    FItemIndex = -1;
    if (FGroup)
        FGroup->SetItems(FItems);
    PlaceItems();
    ItemsNamed();
}

std::vector<TRect> TRadioGroup::ItemBounds() const {
    const int n = Count();
    // Returning here also keeps rows from being 0 in the division below.
    if (n == 0)
        return {};
    // 8 pixels in from either side, 2 below the caption, 4 above the frame's bottom; 2 between columns.
    const int rows = (n + FColumns - 1) / FColumns;
    const int top = (FGroup ? FGroup->CaptionHeight() : 0) + 2;
    const int columnWidth = (Width() - 16) / FColumns;
    const int rowHeight = (Height() - top - 4) / rows;
    std::vector<TRect> bounds;
    bounds.reserve(static_cast<std::size_t>(n));
    // Five items in 2 columns need (5 + 1) / 2 = 3 rows. With width 116, height 80 and caption
    // height 14, top is 16, columns are 50 and rows 20. Item 4 falls in column 1, row 1, at (58,
    // 36), 48 wide.
    for (int i = 0; i < n; ++i)
        bounds.push_back(
            {8 + i / rows * columnWidth, top + i % rows * rowHeight, columnWidth - 2, rowHeight});
    return bounds;
}

void TRadioGroup::PlaceItems() {
    if (FGroup)
        FGroup->SetItemBounds(ItemBounds());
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
    // An index outside the list clears the choice instead of being ignored.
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
