// SPDX-License-Identifier: GPL-3.0-or-later
// The backend's tests need a GUI application but no display.
#include "QtBackend.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::qt::Installiere();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
