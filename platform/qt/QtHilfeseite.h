// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help page's HTML laid out by Qt's rich text as the browser lays it out: the build-time pictures
// and the window's readable view of the pages share it, so both look alike.

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::qt {

inline void SetzeHilfeseite(QTextDocument& doc, const QString& html) {
    doc.setDocumentMargin(4);
    // The lists' indent of the page's style; Qt's own is 40 pixels.
    doc.setIndentWidth(14);
    doc.setHtml(html);
    // Qt's rich text enlarges headings beyond the size their style gives; the browser keeps that size.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment))
                continue;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
        }
}

} // namespace platform::qt
