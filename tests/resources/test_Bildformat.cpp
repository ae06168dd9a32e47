// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bilddatei.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The window stretches its circuit pictures by the rule Qt keeps for few-colour images, which the
// platform core copies; a picture of more colours would stretch by another.
TEST(Bildformat, CircuitPicturesAreFewColourImages) {
    for (const char* name : {"schaltplan_solarzelle.xpm", "schaltplan_generator.xpm"}) {
        const QImage bild(Bilddatei::Pfad(QString::fromLatin1(name)));
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(bild.format(), QImage::Format_Indexed8) << name;
    }
}

} // namespace
