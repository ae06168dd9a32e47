// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common base of everything a window description creates: a name to find it by.

#include <string>

class TComponent {
public:
    TComponent() = default;
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return FName; }
    void SetName(std::string value) { FName = std::move(value); }

private:
    std::string FName;
};
