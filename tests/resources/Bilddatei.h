// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Access to the committed resource files for the tests.
class Bilddatei {
public:
    static QString Pfad(const QString& name);
    // Loaded once per name; an unreadable file gives a null image.
    static const QImage& Laden(const QString& name);
};
