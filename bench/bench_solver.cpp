// SPDX-License-Identifier: GPL-3.0-or-later
// The stepped search on the worked examples and on the slowest loads the program can be given.

#include "Stufensuche.h"

#include <benchmark/benchmark.h>

namespace {

using solar::Zellzustand;

void Strom(benchmark::State& state, int stufe, double R) {
    const Zellzustand z = solar::ZustandDerStufe(stufe);
    for (auto _ : state)
        benchmark::DoNotOptimize(solar::BerechneStromStufen(z, R));
}

void Spannung(benchmark::State& state, int stufe, double R) {
    const Zellzustand z = solar::ZustandDerStufe(stufe);
    for (auto _ : state)
        benchmark::DoNotOptimize(solar::BerechneSpannungStufen(z, R));
}

} // namespace

// Worked examples.
BENCHMARK_CAPTURE(Strom, Stufe1_1Ohm, 0, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Strom, Stufe3_1Ohm, 2, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Strom, Stufe1_819_99Ohm, 0, 819.99)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spannung, Stufe1_0_3Ohm, 0, 0.3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spannung, Stufe1_0_001Ohm, 0, 0.001)->Unit(benchmark::kMillisecond);

// The slowest loads: the track bar's worst position, a typed load near the band edge, a tiny typed load.
BENCHMARK_CAPTURE(Strom, Stufe1_330Ohm, 0, 330.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Strom, Stufe6_0_42Ohm, 5, 0.42)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spannung, Stufe1_0_000001Ohm, 0, 1e-6)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
