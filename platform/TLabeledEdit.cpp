/*
 * A double click first gets the line edit's normal handling, then runs OnDblClick, if set, through
 * TAnwendung::Ausfuehren.
 */
#include "TLabeledEdit.h"

#include "TAnwendung.h"

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), FLabel(new QLabel(parent)) {
    FLabel->setBuddy(this);
}

void TLabeledEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (OnDblClick)
        TAnwendung::Ausfuehren([this] { OnDblClick(this); });
}
