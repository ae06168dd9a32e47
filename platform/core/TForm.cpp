// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include "TAnwendung.h"

// Keeps a window's state and passes changes on to the backend's window, if there is one. Without a
// backend the stored values still answer the getters, and calls that only concern the window do
// nothing. Adopted components belong to the form and are searched by name.
TForm::TForm() {
    if (platform::Integration* backend = platform::Current())
        FWindow = AttachPeer(backend->CreateForm(*this));
    // A window waits to be shown.
    StoreVisible(false);
}

TForm::~TForm() {
    // Popping from the back fixes the order of destruction, which the vector's own destructor does
    // not promise.
    while (!FComponents.empty())
        FComponents.pop_back();
}

void TForm::SetCaption(const std::string& value) {
    FCaption = value;
    if (FWindow)
        FWindow->SetCaption(value);
}

void TForm::SetIcon(const std::string& pictureName) {
    if (FWindow)
        FWindow->SetIcon(pictureName);
}

void TForm::SetClientSize(TSize client, int borderWidth) {
    FClientSize = client;
    FBorderWidth = borderWidth;
    if (FWindow)
        FWindow->SetClientSize(client, borderWidth);
}

void TForm::SetBorder(TBorderStyle style, unsigned icons) {
    FBorderStyle = style;
    FBorderIcons = icons;
    if (FWindow)
        FWindow->SetBorder(style, icons);
}

void TForm::SetCentered(bool value) {
    if (FWindow)
        FWindow->SetCentered(value);
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    if (!FWindow)
        return;
    std::vector<platform::ControlPeer*> peers;
    // Null entries and controls without a peer are left out; the others keep their order.
    for (TWinControl* c : order)
        if (c && c->Peer())
            peers.push_back(c->Peer());
    FWindow->SetTabOrder(peers);
}

void TForm::UserEscape() {
    if (OnEscape)
        TAnwendung::Ausfuehren([this] { OnEscape(this); });
}

void TForm::Close() {
    StoreVisible(false);
    if (FWindow)
        FWindow->Close();
}

void TForm::Adopt(std::unique_ptr<TComponent> component) {
    FComponents.push_back(std::move(component));
}

TComponent* TForm::FindComponent(const std::string& name) const {
    // Searches in order of adoption, so of two components with the same name the earlier one is
    // found.
    for (const auto& c : FComponents)
        if (c->Name() == name)
            return c.get();
    return nullptr;
}
