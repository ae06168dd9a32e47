// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its title, and the one place where an error that a handler
// leaves unhandled ends that handler and is shown in an error box.

#include <functional>
#include <string>

namespace TAnwendung {

void SetTitle(const std::string& title);
std::string Title();

// The box text: the message, with "." appended when its last character sorts above ".".
std::string Fehlertext(const std::string& meldung);

// Runs one event handler. An exception ends it and shows the error box; the program goes on.
void Ausfuehren(const std::function<void()>& handler);

// Shows the error box; tests replace it to read what would be shown.
using Fehleranzeige = std::function<void(const std::string& caption, const std::string& text)>;
void SetFehleranzeige(Fehleranzeige anzeige);

// The decimal separator of the user's language settings; "." without a backend.
std::string Dezimaltrenner();

} // namespace TAnwendung
