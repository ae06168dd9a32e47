// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as scripts call it, whole processes: the CPU time of a start against a C++ hello world,
// a long list of loads through standard input, its time and peak memory, and hostile lists: one line of
// 10 MB, /dev/zero, half a million unreadable lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Verbrauch {
    double cpuMs = 0;       // user and system time
    double spitzeMb = 0;    // peak resident set
    int status = -1;        // exit status; -1 where it did not run or end
    double meldungenKb = 0; // written to standard error
};

// Runs the program with standard input from `ein` (or the bench's own), standard output to /dev/null and
// standard error to a file that is measured; bench_messen starts it and measures it.
Verbrauch Starte(std::vector<std::string> argv, const std::string& ein = "") {
    const std::filesystem::path ort = std::filesystem::temp_directory_path();
    const std::string nummer = std::to_string(::getpid());
    const std::filesystem::path fehlerPfad = ort / ("bench-rechner-fehler-" + nummer);
    const std::filesystem::path ergebnisPfad = ort / ("bench-rechner-ergebnis-" + nummer);
    argv.insert(argv.begin(), {SOLAR_MESSEN, ergebnisPfad.string()});
    std::vector<char*> zeiger;
    for (std::string& a : argv)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (!ein.empty())
        posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehlerPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return {};
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::error_code egal;
    const double meldungenKb = static_cast<double>(std::filesystem::file_size(fehlerPfad, egal)) / 1024.0;
    std::filesystem::remove(fehlerPfad, egal);
    long spitzeKb = 0;
    long long userUs = 0;
    long long systemUs = 0;
    std::ifstream ergebnis(ergebnisPfad);
    ergebnis >> spitzeKb >> userUs >> systemUs;
    const bool gemessen = static_cast<bool>(ergebnis);
    ergebnis.close();
    std::filesystem::remove(ergebnisPfad, egal);
    // Beyond 125 the status is bench_messen's own: the program did not start or end.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 125 || !gemessen)
        return {};
    return {static_cast<double>(userUs + systemUs) / 1e3, static_cast<double>(spitzeKb) / 1024.0,
            WEXITSTATUS(status), meldungenKb};
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// A numbers-only call and the hello world in turn, A B A B ..., so that both see the same machine; the
// ratio of the medians is the figure. The hello world's peak memory is the floor of every C++ program's.
void BM_StartGegenHalloWelt(benchmark::State& state) {
    std::vector<double> hallo;
    std::vector<double> rechner;
    double halloMb = 0;
    for (auto _ : state) {
        const Verbrauch h = Starte({SOLAR_HALLO});
        hallo.push_back(h.cpuMs);
        halloMb = h.spitzeMb;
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
    state.counters["hallo_MB"] = halloMb;
}
BENCHMARK(BM_StartGegenHalloWelt)->Iterations(300)->Unit(benchmark::kMillisecond);

// The bench's lists, written once, removed at its end.
std::vector<std::filesystem::path>& Listen() {
    static std::vector<std::filesystem::path> listen;
    return listen;
}

std::string Liste(const std::string& name, const std::function<void(std::ofstream&)>& schreibe) {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("bench-rechner-" + name + "-" + std::to_string(::getpid()));
    std::ofstream f(p, std::ios::binary);
    schreibe(f);
    Listen().push_back(p);
    return p.string();
}

// 500 000 typed loads, one per line as a spreadsheet column would give them, through "--loads -".
const std::string& Lastenliste() {
    static const std::string pfad = Liste("lasten", [](std::ofstream& f) {
        std::mt19937_64 zufall(20261215);
        std::uniform_real_distribution<double> last(0.01, 50.0);
        char text[32];
        for (int i = 0; i < 500000; ++i) {
            std::snprintf(text, sizeof text, "%.4g\n", last(zufall));
            f << text;
        }
    });
    return pfad;
}

void BM_500000Lasten(benchmark::State& state, bool csv) {
    Verbrauch v;
    for (auto _ : state) {
        std::vector<std::string> argv{SOLARZELLE_CLI, "--loads", "-", "--decimal-separator", "."};
        if (csv)
            argv.emplace_back("--csv");
        v = Starte(argv, Lastenliste());
        if (v.status != 0) {
            state.SkipWithError("the calculator did not run");
            return;
        }
    }
    state.counters["spitze_MB"] = v.spitzeMb;
    state.counters["cpu_s"] = v.cpuMs / 1e3;
    if (csv)
        state.counters["ziel_MB"] = 5;
}
BENCHMARK_CAPTURE(BM_500000Lasten, csv, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_500000Lasten, tabelle, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Lists no one should give, each unreadable: their time, peak memory and what they write to standard
// error. The goal: memory of the order of a normal run's, however long the line.
void BM_Feindselig(benchmark::State& state, const std::string& art) {
    std::string liste;
    if (art == "zeile_10MB")
        liste =
            Liste("zeile", [](std::ofstream& f) { f << "1\n"
                                                    << std::string(10u << 20, '7') << "\n2\n"; });
    else if (art == "unlesbar_500000")
        liste = Liste("unlesbar", [](std::ofstream& f) {
            for (int i = 0; i < 500000; ++i)
                f << "x\n";
        });
    else
        liste = "/dev/zero";
    Verbrauch v;
    for (auto _ : state) {
        v = Starte({SOLARZELLE_CLI, "--loads", liste, "--decimal-separator", ".", "--csv"});
        if (v.status != 2) {
            state.SkipWithError("the calculator did not report the list as unreadable");
            return;
        }
    }
    state.counters["spitze_MB"] = v.spitzeMb;
    state.counters["cpu_s"] = v.cpuMs / 1e3;
    state.counters["meldungen_kB"] = v.meldungenKb;
    if (art == "zeile_10MB")
        state.counters["ziel_MB"] = 10;
}
BENCHMARK_CAPTURE(BM_Feindselig, zeile_10MB, std::string("zeile_10MB"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Feindselig, dev_zero, std::string("dev_zero"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Feindselig, unlesbar_500000, std::string("unlesbar_500000"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::filesystem::path& liste : Listen())
        std::filesystem::remove(liste);
}
