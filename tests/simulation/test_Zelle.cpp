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

std::string FuenfStellen(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.4e", x);
    return puffer;
}

TEST(Zelle, I0DerStufenWieInDerTabelle) {
    const char* erwartet[] = {"5.6725e-09", "8.6330e-09", "2.2599e-08",
                              "6.9238e-08", "1.1180e-06", "4.5402e-06"};
    for (int stufe = 0; stufe < 6; ++stufe) {
        SCOPED_TRACE(stufe + 1);
        EXPECT_EQ(FuenfStellen(ZustandDerStufe(stufe).I0), erwartet[stufe]);
    }
}

TEST(Zelle, StufeEinsGibtDieStartwerteBitgenau) {
    // The start values as the creation handler sets them, straight from the constants.
    Zellzustand start;
    start.UL = 0.77;
    start.Ik = 1.3;
    start.I0 = BerechneI0(start.UL, start.Ik);
    start.PMpp = 0.8;

    Zellzustand z = ZustandDerStufe(3);
    EXPECT_NE(std::bit_cast<std::uint64_t>(z.I0), std::bit_cast<std::uint64_t>(start.I0));
    z = ZustandDerStufe(0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(z.UL), std::bit_cast<std::uint64_t>(start.UL));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(z.Ik), std::bit_cast<std::uint64_t>(start.Ik));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(z.I0), std::bit_cast<std::uint64_t>(start.I0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(z.PMpp), std::bit_cast<std::uint64_t>(start.PMpp));
}

TEST(Zelle, KennlinieGehtDurchDenLeerlauf) {
    // I0 is derived so that the diode voltage at I = 0 is UL again.
    for (int stufe = 0; stufe < 6; ++stufe) {
        SCOPED_TRACE(stufe + 1);
        const Zellzustand z = ZustandDerStufe(stufe);
        const Extended ul = UT * Log(Extended(z.Ik) / z.I0 + Extended::Eins());
        EXPECT_NEAR(ul.ZuDouble(), z.UL, 1e-15);
    }
}

TEST(Zelle, StufenNurVonNullBisFuenf) {
    EXPECT_THROW(ZustandDerStufe(6), std::out_of_range);
    EXPECT_THROW(ZustandDerStufe(-1), std::out_of_range);
}

} // namespace
} // namespace solar
