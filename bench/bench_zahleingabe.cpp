// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed loads and writing numbers, exactly and by hand: short everyday texts and the longest
// cases the conversions meet.

#include "Dezimal.h"
#include "Zahlanzeige.h"
#include "Zahleingabe.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The comma passed as separator has to match the one in the captured texts. The string is built
// before the loop, so its construction is not timed.
void Lesen(benchmark::State& state, std::string text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(text::LeseZahl(text, ","));
}

void Format(benchmark::State& state, double x) {
    // DoNotOptimize keeps the otherwise unused result alive; without it the compiler could drop
    // the work being timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(text::AllgemeinesFormat(x, ","));
}

// Unlike the two above, this takes no separator and calls the conversion in numerik::dezimal
// directly.
void Kuerzeste(benchmark::State& state, double x) {
    for (auto _ : state)
        benchmark::DoNotOptimize(numerik::dezimal::KuerzesterText(x));
}

} // namespace

BENCHMARK_CAPTURE(Lesen, Kurz_0_42, std::string("0,42"));
BENCHMARK_CAPTURE(Lesen, Kurz_1e_5, std::string("1e-5"));
// Seventeen significant digits always suffice to tell a double from its neighbours.
BENCHMARK_CAPTURE(Lesen, SiebzehnStellen, std::string("3,7191674577440315e-08"));
// With 41 significant digits this is far more than a double holds, so the tail can only influence
// rounding.
BENCHMARK_CAPTURE(Lesen, Vierzig_Stellen, std::string("1,4298348596076551991261805113833660563216e-8"));
// 767 digits and the smallest exponents: the largest numbers the exact path builds.
BENCHMARK_CAPTURE(
    Lesen, GroessterSubnormaler,
    std::string(
        "2,2250738585072008890245868760858598876504231122409594654935248025624400092282356951787758888037"
        "591552642309780950434312085877387158357291821993020294379224223559819827501242041788969571311791"
        "082261043971979604000454897391938079198936081525613113376149842043271751033627391549782731594143"
        "828136275113838604094249464942286316695429105080201815926642134996606517803095075913058719846423"
        "906068637102005108723282784678843631944515866135041223479014792369585208321597621066375401613736"
        "583044193603714778355306682834535634005074073040135602968046375918583163124224521599262546494300"
        "836851861719422417646455137135420132217031370496583210154654068035397417906022589503023501937519"
        "773030945763173210852507299305089761582519159720757232455434770912461317493580281734466552734375"
        "e-308"));
BENCHMARK_CAPTURE(Format, Feldwert_0_77, 0.77);
BENCHMARK_CAPTURE(Format, Klein_1_5e_7, 1.5e-7);
BENCHMARK_CAPTURE(Format, Gross_1e300, 1e300);
// The smallest positive double, about 4.94e-324, has a single significand bit set.
BENCHMARK_CAPTURE(Format, KleinsterSubnormaler, 0x1p-1074);
BENCHMARK_CAPTURE(Kuerzeste, Spannung, 0.6896327100010962);
BENCHMARK_CAPTURE(Kuerzeste, Winzig, 7.605003487954128e-08);
// All 53 significand bits are set, about 1.797e308; there is no finite double above it.
BENCHMARK_CAPTURE(Kuerzeste, Groesster, 0x1.fffffffffffffp+1023);

BENCHMARK_MAIN();
