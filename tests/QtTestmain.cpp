// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the suites that need the toolkit's application, but no display.
#include "QtBackend.h"
#include "TAnwendung.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The expected texts of the tests use a comma as decimal separator: a German user's environment.
    qputenv("LC_ALL", "de_DE.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    platform::qt::Installiere();
    TAnwendung::SetTitle("Kennlinien einer Solarzelle");
    return RUN_ALL_TESTS();
}
