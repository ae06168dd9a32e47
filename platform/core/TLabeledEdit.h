// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit field with its caption label above it, and double-click and Enter events.

#include "TWinControl.h"

#include <functional>
#include <string>

class TLabeledEdit : public TWinControl {
public:
    explicit TLabeledEdit(TWinControl* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    const std::string& LabelCaption() const { return FLabelCaption; }
    void SetLabelCaption(const std::string& value);
    const TFont& LabelFont() const { return FLabelFont; }
    void SetLabelFont(const TFont& value);
    // Left-aligned with the field, LabelSpacing pixels above it, as wide as its caption.
    TRect LabelBounds() const;
    static constexpr int LabelHeight = 16;
    static constexpr int LabelSpacing = 1;

    std::function<void(void* Sender)> OnDblClick;
    // The user pressed Enter in the field.
    std::function<void(void* Sender)> OnReturn;

    // Entry points of the peer: the user double-clicked the field, or pressed Enter in it.
    void UserDblClick();
    void UserReturn();

protected:
    void BoundsChanged() override { PlaceLabel(); }
    // Screen readers name the field by its label.
    std::string DefaultAccessibleName() const override { return FLabelCaption; }

private:
    void PlaceLabel();

    platform::LabeledEditPeer* FEdit = nullptr;
    std::string FText;
    bool FReadOnly = false;
    std::string FLabelCaption;
    TFont FLabelFont;
};
