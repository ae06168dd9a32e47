// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabeledEdit.h"

#include "TAnwendung.h"

// Pairs an edit field with its caption label, both drawn by one peer. Without a parent peer FEdit
// stays null and the object answers from its own fields. Setters store the value and then pass it
// on. Caption, label font and bounds changes end in PlaceLabel, because the label's width is
// measured by the peer.
TLabeledEdit::TLabeledEdit(TWinControl* parent) : TWinControl(parent), FLabelFont(Font()) {
    if (platform::ControlPeer* p = ParentPeer())
        FEdit = AttachPeer(platform::Current()->CreateLabeledEdit(*this, *p));
}

// Typed text is held by the peer; FText is only the last value the program set.
std::string TLabeledEdit::Text() const {
    return FEdit ? FEdit->Text() : FText;
}

void TLabeledEdit::SetText(const std::string& value) {
    FText = value;
    if (FEdit)
        FEdit->SetText(value);
}

void TLabeledEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    if (FEdit)
        FEdit->SetReadOnly(value);
}

void TLabeledEdit::SetLabelCaption(const std::string& value) {
    FLabelCaption = value;
    if (FEdit)
        FEdit->SetLabelCaption(value);
    PlaceLabel();
    AccessibleChanged();
}

void TLabeledEdit::SetLabelFont(const TFont& value) {
    FLabelFont = value;
    if (FEdit)
        FEdit->SetLabelFont(value);
    PlaceLabel();
}

// A field at Top 50 puts the label at 50 - 16 - 1 = 33; without a peer its width is 0.
TRect TLabeledEdit::LabelBounds() const {
    return {Left(), Top() - LabelHeight - LabelSpacing, FEdit ? FEdit->LabelWidth() : 0, LabelHeight};
}

void TLabeledEdit::PlaceLabel() {
    if (FEdit)
        FEdit->SetLabelBounds(LabelBounds());
}

void TLabeledEdit::UserDblClick() {
    if (OnDblClick)
        TAnwendung::Ausfuehren([this] { OnDblClick(this); });
}

void TLabeledEdit::UserReturn() {
    if (OnReturn)
        TAnwendung::Ausfuehren([this] { OnReturn(this); });
}
