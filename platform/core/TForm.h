// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window. It owns the components made for it and frees them, last made first, before it
// closes its own window; its windowed children lie in a client area inside a border.

#include "TComponent.h"
#include "TWinControl.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    void SetIcon(const std::string& pictureName);
    TSize ClientSize() const { return FClientSize; }
    int BorderWidth() const { return FBorderWidth; }
    void SetClientSize(TSize client, int borderWidth);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    unsigned BorderIcons() const { return FBorderIcons; }
    void SetBorder(TBorderStyle style, unsigned icons);
    void SetCentered(bool value);
    // Tab moves through these controls in this order.
    void SetTabOrder(const std::vector<TWinControl*>& order);
    void Close();

    // The user pressed Esc in the window.
    std::function<void(void* Sender)> OnEscape;

    // Entry points of the peer: the user closed the window; pressed Esc where no control took it.
    void UserClosed() { StoreVisible(false); }
    void UserEscape();

    // Takes the component into the window's keeping.
    void Adopt(std::unique_ptr<TComponent> component);
    TComponent* FindComponent(const std::string& name) const;
    // The component of that name and class; an error names what is missing.
    template <class T> T* Component(const std::string& name) const {
        TComponent* c = FindComponent(name);
        if (!c)
            throw std::runtime_error("the window has no component " + name);
        T* typed = dynamic_cast<T*>(c);
        if (!typed)
            throw std::runtime_error("component " + name + " is of another class");
        return typed;
    }

private:
    platform::FormPeer* FWindow = nullptr;
    std::string FCaption;
    TSize FClientSize;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsSizeable;
    unsigned FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    std::vector<std::unique_ptr<TComponent>> FComponents;
};
