/*
 * Picks a standard icon from the button's kind and passes clicks on to OnClick through the
 * application's error handling.
 */
#include "TBitBtn.h"

#include "TAnwendung.h"

#include <QStyle>

TBitBtn::TBitBtn(TBitBtnKind kind, QWidget* parent) : QPushButton(parent), FKind(kind) {
    QStyle::StandardPixmap glyph = QStyle::SP_CustomBase;
    switch (kind) {
    case bkClose:
        glyph = QStyle::SP_DialogCloseButton;
        break;
    case bkRetry:
        glyph = QStyle::SP_BrowserReload;
        break;
    case bkHelp:
        glyph = QStyle::SP_DialogHelpButton;
        break;
    case bkCustom:
        break;
    }
    // SP_CustomBase doubles as the marker for "no glyph", so bkCustom keeps a bare button.
    if (glyph != QStyle::SP_CustomBase)
        setIcon(style()->standardIcon(glyph, nullptr, this));
    connect(this, &QPushButton::clicked, this, [this] {
        // Tested at each click, so OnClick may be set or cleared after construction.
        if (OnClick)
            TAnwendung::Ausfuehren([this] { OnClick(this); });
    });
}
