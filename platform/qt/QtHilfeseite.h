// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help page's HTML laid out by Qt's rich text as the browser lays it out: the build-time pictures
// and the window's readable view of the pages share it, so both look alike.

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::qt {

// The pixel size of the help's sub- and superscripts (U_L, I_k, P_MPP): Qt's own two thirds of the
// text's 12 pixels leave letters 5 or 6 pixels high, too small to read on a projector. They keep the
// text's size and are moved off its base line by a share of their height in per cent, as far as
// Qt's own subscripts, so that the line grows no taller.
inline constexpr int HilfeIndexgroesse = 12;
inline constexpr double HilfeTiefstellung = -100.0 / 6;
inline constexpr double HilfeHochstellung = 100.0 / 3;

inline void SetzeHilfeseite(QTextDocument& doc, const QString& html) {
    doc.setDocumentMargin(4);
    // The lists' indent of the page's style; Qt's own is 40 pixels.
    doc.setIndentWidth(14);
    doc.setHtml(html);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            const QTextCharFormat::VerticalAlignment lage = format.verticalAlignment();
            const bool index =
                lage == QTextCharFormat::AlignSubScript || lage == QTextCharFormat::AlignSuperScript;
            // Qt's rich text enlarges headings beyond the size their style gives; the browser keeps that
            // size.
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) && !index)
                continue;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            if (index) {
                format.clearProperty(QTextFormat::FontPointSize);
                format.setProperty(QTextFormat::FontPixelSize, HilfeIndexgroesse);
                format.setVerticalAlignment(QTextCharFormat::AlignNormal);
                format.setBaselineOffset(lage == QTextCharFormat::AlignSubScript ? HilfeTiefstellung
                                                                                 : HilfeHochstellung);
            }
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
        }
}

} // namespace platform::qt
