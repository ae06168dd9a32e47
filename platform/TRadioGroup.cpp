/*
 * The buttons share one exclusive QButtonGroup, and each one's id is its position in FKnoepfe, so
 * the checked id serves as the item index, -1 when nothing is chosen. FProgramm silences OnClick
 * while SetItemIndex changes the choice. Anordnen places the buttons again after SetItems and each
 * resize.
 */
#include "TRadioGroup.h"

#include "TAnwendung.h"

#include <QFontMetrics>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
    FGruppe.setExclusive(true);
    connect(&FGruppe, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A new choice toggles two buttons, the old one off and the new one on; testing checked
        // reports it once.
        if (checked && !FProgramm && OnClick)
            TAnwendung::Ausfuehren([this] { OnClick(this); });
    });
}

void TRadioGroup::SetItems(const QStringList& items, int columns) {
    for (QRadioButton* k : FKnoepfe)
        delete k;
    FKnoepfe.clear();
    FSpalten = columns < 1 ? 1 : columns;
    int id = 0;
    for (const QString& text : items) {
        auto* knopf = new QRadioButton(text, this);
        FGruppe.addButton(knopf, id++);
        FKnoepfe.push_back(knopf);
    }
    Anordnen();
}

void TRadioGroup::SetItemIndex(int index) {
    FProgramm = true;
    if (index >= 0 && index < Count()) {
        Item(index)->setChecked(true);
    } else if (QAbstractButton* b = FGruppe.checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment.
        FGruppe.setExclusive(false);
        b->setChecked(false);
        FGruppe.setExclusive(true);
    }
    FProgramm = false;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Anordnen();
}

// Items fill the columns top to bottom, the rows spread evenly below the caption.
void TRadioGroup::Anordnen() {
    if (FKnoepfe.empty())
        return;
    const int n = Count();
    // Rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 starts column 1.
    const int zeilen = (n + FSpalten - 1) / FSpalten;
    const int oben = QFontMetrics(font()).height() + 2;
    const int innenBreite = width() - 16;
    const int innenHoehe = height() - oben - 4;
    const int spaltenBreite = innenBreite / FSpalten;
    const int zeilenHoehe = zeilen > 0 ? innenHoehe / zeilen : innenHoehe;
    for (int i = 0; i < n; ++i) {
        const int spalte = i / zeilen;
        const int zeile = i % zeilen;
        Item(i)->setGeometry(8 + spalte * spaltenBreite, oben + zeile * zeilenHoehe, spaltenBreite - 2,
                             zeilenHoehe);
    }
}
