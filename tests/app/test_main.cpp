// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBackend.h"
#include "TAnwendung.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The expected texts of the tests use a comma as decimal separator: a German user's environment.
    qputenv("LC_ALL", "de_DE.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    platform::qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    return RUN_ALL_TESTS();
}
