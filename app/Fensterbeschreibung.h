// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of resources/Form_Main.layout, compiled into the program.

#include <string_view>

std::string_view Fensterbeschreibung();
