// SPDX-License-Identifier: GPL-3.0-or-later
// The fast search beside the stepped search it replaces, on the loads where the stepped search is slowest.

#include "Schnellsuche.h"

#include <benchmark/benchmark.h>

namespace {

using solar::SuchStatistik;
using solar::Zellzustand;

using Loeser = double (*)(const Zellzustand&, double, SuchStatistik*, std::int32_t);

void Suche(benchmark::State& state, Loeser loeser, int stufe, double R) {
    const Zellzustand z = solar::ZustandDerStufe(stufe);
    SuchStatistik s;
    for (auto _ : state)
        benchmark::DoNotOptimize(loeser(z, R, &s, solar::GroessteDurchlauflaenge));
    state.counters["Auswertungen"] = static_cast<double>(s.EchteAuswertungen);
}

} // namespace

// The track bar's slowest position: two passes.
BENCHMARK_CAPTURE(Suche, Stufen_Strom_Stufe1_330Ohm, solar::BerechneStromStufen, 0, 330.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suche, Schnell_Strom_Stufe1_330Ohm, solar::BerechneStromSchnell, 0, 330.0)
    ->Unit(benchmark::kMicrosecond);

// A typed load just above the current search's lower bound, where the diode term is steep.
BENCHMARK_CAPTURE(Suche, Stufen_Strom_Stufe6_0_42Ohm, solar::BerechneStromStufen, 5, 0.42)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suche, Schnell_Strom_Stufe6_0_42Ohm, solar::BerechneStromSchnell, 5, 0.42)
    ->Unit(benchmark::kMicrosecond);

// Tiny typed loads: six passes; at 1e-9 the longest pass misses and the stepped search would need
// about 1.1e9 evaluations, so only the fast form runs there.
BENCHMARK_CAPTURE(Suche, Stufen_Spannung_Stufe1_0_000001Ohm, solar::BerechneSpannungStufen, 0, 1e-6)
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suche, Schnell_Spannung_Stufe1_0_000001Ohm, solar::BerechneSpannungSchnell, 0, 1e-6)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suche, Schnell_Spannung_Stufe1_0_000000001Ohm, solar::BerechneSpannungSchnell, 0, 1e-9)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
