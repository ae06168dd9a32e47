// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions of the extended type on the arguments the program feeds them: Log on 1 to
// 3e8, Exp on 0 to 21 and on negative arguments, the others on their typical ranges. Each run cycles
// through a fixed set of arguments so that no branch predictor learns a single one.

#include "Extended.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using numerik::Extended;

// Uniform over [von, bis), every bit of the significand random.
std::vector<Extended> Argumente(double von, double bis) {
    std::mt19937_64 zufall(12345);
    std::uniform_real_distribution<double> gleich(von, bis);
    std::vector<Extended> x(1024);
    for (Extended& a : x) {
        const Extended d(gleich(zufall));
        a = Extended::AusBits(d.VorzeichenExponent(), d.Signifikand() | (zufall() & 0x7FF));
    }
    return x;
}

void Lauf(benchmark::State& state, Extended (*f)(Extended), double von, double bis) {
    const std::vector<Extended> x = Argumente(von, bis);
    f(x[0]); // tables are built at first use
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(x[i]));
        i = (i + 1) % x.size();
    }
}

} // namespace

BENCHMARK_CAPTURE(Lauf, Log_1_bis_3e8, numerik::Log, 1.0, 3e8);
BENCHMARK_CAPTURE(Lauf, Log_0_5_bis_2, numerik::Log, 0.5, 2.0);
BENCHMARK_CAPTURE(Lauf, Exp_0_bis_21, numerik::Exp, 0.0, 21.0);
BENCHMARK_CAPTURE(Lauf, Exp_minus30_bis_0, numerik::Exp, -30.0, 0.0);
BENCHMARK_CAPTURE(Lauf, Expm1_minus1_bis_1, numerik::Expm1, -1.0, 1.0);
BENCHMARK_CAPTURE(Lauf, Expm1_klein, numerik::Expm1, -0.03, 0.03);
BENCHMARK_CAPTURE(Lauf, Log1p_minus0_5_bis_3e8, numerik::Log1p, -0.5, 3e8);
BENCHMARK_CAPTURE(Lauf, Log1p_klein, numerik::Log1p, -5e-5, 5e-5);
BENCHMARK_CAPTURE(Lauf, Atan_0_bis_1e4, numerik::Atan, 0.0, 1e4);
BENCHMARK_CAPTURE(Lauf, Sin_0_bis_pi_halbe, numerik::Sin, 0.0, 1.5707963267948966);
BENCHMARK_CAPTURE(Lauf, Cos_0_bis_pi_halbe, numerik::Cos, 0.0, 1.5707963267948966);
BENCHMARK_CAPTURE(Lauf, Sin_bis_1e6, numerik::Sin, -1e6, 1e6);
BENCHMARK_CAPTURE(Lauf, Cos_bis_1e300, numerik::Cos, 1e299, 1e300);

BENCHMARK_MAIN();
