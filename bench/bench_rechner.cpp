// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as scripts call it, whole processes: the CPU time of a start against a C++ hello world,
// and a long list of loads through standard input, its time and peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Verbrauch {
    double cpuMs = 0;    // user and system time
    double spitzeMb = 0; // peak resident set
};

// Runs the program with standard input from `ein` (or the bench's own) and standard output to /dev/null.
Verbrauch Starte(std::vector<std::string> argv, const std::string& ein = "") {
    std::vector<char*> zeiger;
    for (std::string& a : argv)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (!ein.empty())
        posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return {};
    int status = 0;
    rusage r{};
    ::wait4(pid, &status, 0, &r);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return {ms(r.ru_utime) + ms(r.ru_stime), static_cast<double>(r.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// A numbers-only call and the hello world in turn, A B A B ..., so that both see the same machine; the
// ratio of the medians is the figure.
void BM_StartGegenHalloWelt(benchmark::State& state) {
    std::vector<double> hallo;
    std::vector<double> rechner;
    for (auto _ : state) {
        hallo.push_back(Starte({SOLAR_HALLO}).cpuMs);
        rechner.push_back(
            Starte({SOLARZELLE_CLI, "--level", "3", "--load", "0.42", "--decimal-separator", ".", "--csv"})
                .cpuMs);
    }
    if (std::count(rechner.begin(), rechner.end(), 0.0) == static_cast<long>(rechner.size())) {
        state.SkipWithError("the calculator did not run");
        return;
    }
    state.counters["hallo_ms"] = Median(hallo);
    state.counters["rechner_ms"] = Median(rechner);
    state.counters["verhaeltnis"] = Median(rechner) / std::max(Median(hallo), 1e-3);
}
BENCHMARK(BM_StartGegenHalloWelt)->Iterations(300)->Unit(benchmark::kMillisecond);

// 500 000 typed loads, one per line as a spreadsheet column would give them, through "--loads -".
const std::string& Lastenliste() {
    static const std::string pfad = [] {
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("bench-rechner-lasten-" + std::to_string(::getpid()));
        std::ofstream f(p);
        std::mt19937_64 zufall(20261215);
        std::uniform_real_distribution<double> last(0.01, 50.0);
        char text[32];
        for (int i = 0; i < 500000; ++i) {
            std::snprintf(text, sizeof text, "%.4g\n", last(zufall));
            f << text;
        }
        return p.string();
    }();
    return pfad;
}

void BM_500000Lasten(benchmark::State& state, bool csv) {
    Verbrauch v;
    for (auto _ : state) {
        std::vector<std::string> argv{SOLARZELLE_CLI, "--loads", "-", "--decimal-separator", "."};
        if (csv)
            argv.emplace_back("--csv");
        v = Starte(argv, Lastenliste());
        if (v.cpuMs == 0) {
            state.SkipWithError("the calculator did not run");
            return;
        }
    }
    state.counters["spitze_MB"] = v.spitzeMb;
    state.counters["cpu_s"] = v.cpuMs / 1e3;
}
BENCHMARK_CAPTURE(BM_500000Lasten, csv, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_500000Lasten, tabelle, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(Lastenliste());
}
