// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram panel after a keyboard sweep, written as PNG for the calculator's test to compare with
// its own figure of the same sweep.

#include "Fensterbild.h"
#include "Fensterprobe.h"
#include "TTrackBar.h"

#include <QTest>

#include <fstream>

namespace {

class Schieberbild : public Fensterprobe {};

TEST_F(Schieberbild, Von30Bis18PerTastatur) {
    // Level "1" is chosen at start; the bar stands at 30, so twelve steps to the left end at 18.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(Widget(form->TrackBar_Last), Qt::Key_Left);
    Zeichne();
    ASSERT_EQ(form->TrackBar_Last->Position(), 18);
    ASSERT_EQ(Felder()[0], "1");
    ASSERT_NE(Bild(), leer);

    const std::string png = solar::PngDatei(form->Panel_Graph->Image(), 1, solar::BildschirmDpi);
    std::ofstream datei(SOLAR_FENSTERBILD, std::ios::binary | std::ios::trunc);
    datei.write(png.data(), static_cast<std::streamsize>(png.size()));
    datei.close();
    ASSERT_TRUE(datei.good()) << SOLAR_FENSTERBILD;
    // What was written is the panel, pixel for pixel.
    EXPECT_EQ(QImage(QString::fromUtf8(SOLAR_FENSTERBILD)).convertToFormat(QImage::Format_RGB32), Bild());
}

} // namespace
