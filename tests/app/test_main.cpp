// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBackend.h"
#include "TAnwendung.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    // The expected texts of the tests use a comma as decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    return RUN_ALL_TESTS();
}
