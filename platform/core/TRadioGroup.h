// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A group box of radio buttons laid out in columns; clicks are reported only when the
// chosen item changes, and never for the program's own SetItemIndex.

#include "TWinControl.h"

#include <functional>
#include <string>
#include <vector>

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TWinControl* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    const std::vector<std::string>& Items() const { return FItems; }
    int Columns() const { return FColumns; }
    // Clears the choice.
    void SetItems(const std::vector<std::string>& items, int columns);
    int Count() const { return static_cast<int>(FItems.size()); }
    // -1 while nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Each item's place in the group: in columns filled from the top, each column as wide as the next,
    // the rows sharing the height below the caption.
    std::vector<TRect> ItemBounds() const;
    // For screen readers an item is named with the group's caption before its own text, so that
    // "3" reads as the third of what.
    std::string ItemAccessibleName(int index) const;

    std::function<void(void* Sender)> OnClick;

    // Entry point of the peer: the user chose another item.
    void UserClick();

protected:
    void BoundsChanged() override { PlaceItems(); }
    void FontChanged() override { PlaceItems(); }

private:
    void ItemsNamed();
    void PlaceItems();

    platform::RadioGroupPeer* FGroup = nullptr;
    std::string FCaption;
    std::vector<std::string> FItems;
    int FColumns = 1;
    int FItemIndex = -1;
};
