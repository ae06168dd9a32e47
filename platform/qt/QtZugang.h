// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window hands on to screen readers, shaped for what they present. Orca, for one, speaks a
// changed description, name or value only of the object that has the focus and drops the rest; so
// what is to be said goes out as a description change of the focused widget.

#include <QString>

class QAccessibleInterface;
class QTabBar;

namespace platform::qt {

// Sorts out what screen readers would mishear: the track bar's bare position, a caret reported before
// the focus, a description put back after it was said. Once, with the application.
void InstalliereZugangsfilter();

// Has a screen reader say the text now, as a description change of whatever widget has the focus;
// the widget's own description stays as it was. Nothing where no widget of ours has the focus.
void SageUeberFokus(const QString& text);

// A tab strip as readers see it: its tabs, and nothing else, as its children.
QAccessibleInterface* ReiterleisteZugangFuer(QTabBar* leiste);

} // namespace platform::qt
