#pragma once
// The application object: its title, and the one place where an error that a handler
// leaves unhandled ends that handler and is shown in an error box.

#include <QString>

#include <functional>

namespace TAnwendung {

void SetTitle(const QString& title);
QString Title();

// The box text: the message, with "." appended when its last character sorts above ".".
QString Fehlertext(const QString& meldung);

// Runs one event handler. An exception ends it and shows the error box; the program goes on.
void Ausfuehren(const std::function<void()>& handler);

// Shows the error box; tests replace it to read what would be shown.
using Fehleranzeige = std::function<void(const QString& caption, const QString& text)>;
void SetFehleranzeige(Fehleranzeige anzeige);

// Substitutes for the fonts of the layout where they are missing.
void RegistriereSchriftersatz();

} // namespace TAnwendung
