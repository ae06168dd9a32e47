// SPDX-License-Identifier: GPL-3.0-or-later
// The core's reading of the program's pictures gives the very pixels the desktop toolkit reads, so a
// backend without an XPM reader of its own shows the same circuit pictures and icon.
#include "QtBackend.h"
#include "Xpm.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class XpmWieQt : public ::testing::TestWithParam<const char*> {};

TEST_P(XpmWieQt, SameImageAsTheToolkitReads) {
    const QString pfad = QStringLiteral(SOLAR_RESOURCES_DIR "/") + QString::fromLatin1(GetParam());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray text = datei.readAll();
    const TBild eigen = LiesXpm(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const TBild qt = platform::qt::AlsBild(QImage(pfad));
    ASSERT_FALSE(qt.IsNull());
    EXPECT_EQ(eigen.HasAlpha(), qt.HasAlpha());
    EXPECT_TRUE(eigen == qt);
    // Stretched as the window stretches them, too.
    EXPECT_TRUE(eigen.Scaled(411, 371) == qt.Scaled(411, 371));
}

INSTANTIATE_TEST_SUITE_P(Bilder, XpmWieQt,
                         ::testing::Values("schaltplan_solarzelle.xpm", "schaltplan_generator.xpm",
                                           "solarzelle.xpm"));

} // namespace
