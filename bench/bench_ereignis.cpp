// SPDX-License-Identifier: GPL-3.0-or-later
// One whole track bar event as the window runs it: solve, texts, erase and draw into the panel's image.
#include "QtBackend.h"
#include "TPanel.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_SchieberEreignis(benchmark::State& state, int position) {
    TForm_Main form;
    form.Show();
    QApplication::processEvents();
    form.Panel_Graph->Update();
    form.TrackBar_Last->SetPosition(position);
    for (auto _ : state) {
        // The same notification the end of a drag gives: erase and redraw at this position.
        form.TrackBar_LastChange(form.TrackBar_Last);
        benchmark::ClobberMemory();
    }
}

// The longest search among the track bar's loads.
BENCHMARK_CAPTURE(BM_SchieberEreignis, 330_Ohm_Stufe_1, 29)->Unit(benchmark::kMicrosecond);
// The largest rectangle to erase and hatch.
BENCHMARK_CAPTURE(BM_SchieberEreignis, 0_51_Ohm_Stufe_1, 11)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    platform::qt::Installiere();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
