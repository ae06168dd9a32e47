// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zelle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace solar {
namespace {

using numerik::Extended;

// One digit before the point and four after it make five significant digits. The longest result,
// such as -1.7977e+308, has 12 characters and fits the buffer easily.
std::string FuenfStellen(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.4e", x);
    return puffer;
}

TEST(Zelle, I0DerStufenWieInDerTabelle) {
    const char* erwartet[] = {"5.6725e-09", "8.6330e-09", "2.2599e-08",
                              "6.9238e-08", "1.1180e-06", "4.5402e-06"};
    for (int stufe = 0; stufe < 6; ++stufe) {
        // The index runs from 0, while the message names the levels from 1.
        SCOPED_TRACE(stufe + 1);
        EXPECT_EQ(FuenfStellen(ZustandDerStufe(stufe).I0), erwartet[stufe]);
    }
}

// Rows stand in the order of the index passed to ZustandDerStufe. For the first, 0.77 / 0.04 =
// 19.25, and 1.3 / (e^19.25 - 1) gives about 5.6725e-09, the value in the table test above.
TEST(Zelle, StufenGebenIhreWerteBitgenau) {
    // I0 as the double nearest to Ik / (e^(UL/UT) - 1) with UT = 0.04 V, worked out with 80 digits
    // apart from the program; level "1" gives the window's start values.
    struct Stufe {
        double UL, Ik, PMpp, I0;
    };
    const Stufe stufen[] = {
        {0.77, 1.3, 0.8, 0x1.85cfb12e48976p-28}, {0.75, 1.2, 0.72, 0x1.28a0510a6699fp-27},
        {0.7, 0.9, 0.5, 0x1.843f6c14265b8p-26},  {0.65, 0.79, 0.4, 0x1.295f828f2fba4p-24},
        {0.5, 0.3, 0.11, 0x1.2c1c6212ece36p-20}, {0.4, 0.1, 0.03, 0x1.30b006d0d3e4bp-18},
    };
    for (int stufe = 0; stufe < 6; ++stufe) {
        SCOPED_TRACE(stufe + 1);
        const Stufe& soll = stufen[stufe];
        const Zellzustand z = ZustandDerStufe(stufe);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.UL), std::bit_cast<std::uint64_t>(soll.UL));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.Ik), std::bit_cast<std::uint64_t>(soll.Ik));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.PMpp), std::bit_cast<std::uint64_t>(soll.PMpp));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.I0), std::bit_cast<std::uint64_t>(soll.I0));
        // I0 is checked along both routes: as part of the level's state and computed directly from
        // UL and Ik.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(BerechneI0(soll.UL, soll.Ik)),
                  std::bit_cast<std::uint64_t>(soll.I0));
    }
}

TEST(Zelle, KennlinieGehtDurchDenLeerlauf) {
    // I0 is derived so that the diode voltage at I = 0 is UL again.
    for (int stufe = 0; stufe < 6; ++stufe) {
        SCOPED_TRACE(stufe + 1);
        const Zellzustand z = ZustandDerStufe(stufe);
        // This inverts the formula for I0: Ik / I0 + 1 equals e^(UL/UT), so its logarithm times UT
        // gives UL back. Ik is widened first so that the division already runs in extended
        // precision; what the tolerance has to absorb is mainly the rounding of I0 and of the
        // result to double.
        const Extended ul = UT * Log(Extended(z.Ik) / z.I0 + Extended::Eins());
        EXPECT_NEAR(ul.ZuDouble(), z.UL, 1e-15);
    }
}

// The indices tried are the direct neighbours of the valid range 0 to 5, so a limit shifted by one
// is noticed at either end.
TEST(Zelle, StufenNurVonNullBisFuenf) {
    EXPECT_THROW(ZustandDerStufe(6), std::out_of_range);
    EXPECT_THROW(ZustandDerStufe(-1), std::out_of_range);
}

} // namespace
} // namespace solar
