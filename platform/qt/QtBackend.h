// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt 6 Widgets backend: installation, the conversions between core and Qt types, and the widget
// behind each control, for tests and tools that drive the window as a user would.

#include "Farben.h"
#include "Geometrie.h"
#include "TBild.h"
#include "TFont.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRegion>
#include <QSlider>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
class TBitBtn;
class TGroupBox;
class TLabeledEdit;
class TRadioGroup;
class TStaticText;
class TTabControl;
class TTrackBar;
class TWinControl;

namespace platform::qt {

// Makes Qt the backend of the core; needs the QApplication. Also registers substitutes for the
// layout's fonts where they are missing.
void Installiere();

QColor AlsQColor(TColor c);
QFont AlsQFont(const TFont& f);
QRect AlsQRect(const TRect& r);
QRegion AlsQRegion(const TRegion& r);
// Copies.
QImage AlsQImage(const TBild& b);
TBild AlsBild(const QImage& q);

// The control's widget, or null when it has no peer.
QWidget* Widget(const TWinControl* c);
QSlider* Widget(const TTrackBar* c);
QLineEdit* Widget(const TLabeledEdit* c);
QPushButton* Widget(const TBitBtn* c);
QGroupBox* Widget(const TRadioGroup* c);
QGroupBox* Widget(const TGroupBox* c);
QLabel* Widget(const TStaticText* c);
QLabel* EditLabel(const TLabeledEdit* c);
QRadioButton* Item(const TRadioGroup* c, int index);
QTabBar* Tabs(const TTabControl* c);
// What of a focused widget the focus frame goes round, in its own coordinates: the chosen tab of a
// tab strip, the button and caption of a radio button (its row reaches to the next one), else all.
QRect Fokusflaeche(const QWidget* fokus);
// The view of the chosen help page's text, hidden on a picture page.
QTextEdit* Textseite(const TTabControl* c);

} // namespace platform::qt
