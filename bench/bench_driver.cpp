// SPDX-License-Identifier: MIT
// The keystroke path from text to all seven result texts over the benchmark corpus,
// next to the engine's one-shot evaluation and to the C library's long double printing.
// Times come from Google Benchmark; instruction counts from callgrind, which this program
// runs on itself (one phase per run) when valgrind is installed.
#include "calculator/driver.h"
#include "calculator/formats.h"
#include "calculator/radix.h"
#include "engine/matherror.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> Corpus;
std::vector<Real48> Values; // the results of the lines that evaluate without error
const TRegionalSettings Us = TRegionalSettings::Us();

bool LoadCorpus()
{
    std::ifstream in(VEXA_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);)
        Corpus.push_back(line);
    if (Corpus.empty())
        return false;
    TVexaParser parser;
    for (const auto& line : Corpus) {
        try {
            parser.SetActive(false);
            parser.SetExpression(ConvertRadixLiterals(line));
            parser.SetActive(true);
            if (parser.ErrorCode() == peNone)
                Values.push_back(parser.Value());
        } catch (const EMathError&) {
        }
    }
    return true;
}

// One pass of each kind over the corpus; kept out of line so callgrind can count each alone.
__attribute__((noinline)) void EnginePass(TVexaParser& parser)
{
    for (const auto& line : Corpus) {
        try {
            parser.SetActive(false);
            parser.SetExpression(line);
            parser.SetActive(true);
        } catch (const EMathError&) {
        }
        benchmark::DoNotOptimize(parser.Value());
    }
}

__attribute__((noinline)) void DriverPass(TVexaParser& parser)
{
    for (const auto& line : Corpus) {
        try {
            TResultTexts texts = CalculateResults(line, parser, rfDec, 32, Us);
            benchmark::DoNotOptimize(texts);
        } catch (const EMathError&) {
        }
    }
}

__attribute__((noinline)) void ConvertPass(TVexaParser&)
{
    for (const auto& line : Corpus) {
        std::string converted = ConvertRadixLiterals(line);
        benchmark::DoNotOptimize(converted);
    }
}

__attribute__((noinline)) void FormatPass(TVexaParser&)
{
    for (const auto& value : Values) {
        std::string text = FormatGeneral(value, Us);
        benchmark::DoNotOptimize(text);
    }
}

__attribute__((noinline)) void SnprintfPass(TVexaParser&)
{
    char buffer[64];
    for (const auto& value : Values) {
        std::snprintf(buffer, sizeof buffer, "%.15Lg", Real48ToLongDouble(value));
        benchmark::DoNotOptimize(buffer);
    }
}

struct TPhase {
    const char* Name;
    void (*Pass)(TVexaParser&);
    bool PerValue; // counted per evaluated value rather than per corpus line
};

const TPhase Phases[] = {
    { "engine", EnginePass, false },
    { "driver", DriverPass, false },
    { "convert", ConvertPass, false },
    { "format", FormatPass, true },
    { "snprintf", SnprintfPass, true },
};

// The one function callgrind collects in (--toggle-collect), so start-up and the warm-up
// pass stay out of the count.
extern "C" __attribute__((noinline)) void VexaCountedPass(const TPhase* phase, TVexaParser* parser)
{
    phase->Pass(*parser);
}

void RunPass(benchmark::State& state, const TPhase& phase)
{
    TVexaParser parser;
    for (auto _ : state)
        phase.Pass(parser);
    const double count = double(phase.PerValue ? Values.size() : Corpus.size());
    state.counters["per_item"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Wall-clock drifts on shared machines, so the driver and the engine alone are timed in
// the same loop, pass after pass, and their ratio is what to read.
void DriverOverEngine(benchmark::State& state)
{
    TVexaParser parser;
    double engine = 0, driver = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        EnginePass(parser);
        const auto t1 = std::chrono::steady_clock::now();
        DriverPass(parser);
        const auto t2 = std::chrono::steady_clock::now();
        engine += std::chrono::duration<double, std::nano>(t1 - t0).count();
        driver += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double lines = double(Corpus.size()) * double(state.iterations());
    state.counters["engine_ns_per_line"] = engine / lines;
    state.counters["driver_ns_per_line"] = driver / lines;
    state.counters["driver_over_engine"] = driver / engine;
}

int RunPhaseAlone(const char* name)
{
    for (const auto& phase : Phases)
        if (std::strcmp(phase.Name, name) == 0) {
            TVexaParser parser;
            phase.Pass(parser); // warm-up, not counted
            VexaCountedPass(&phase, &parser);
            return 0;
        }
    return 1;
}

// Total instructions from a callgrind output file: its "totals:" or "summary:" line.
double CallgrindTotal(const std::filesystem::path& file)
{
    std::ifstream in(file);
    double total = -1;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            total = std::atof(line.c_str() + line.find(':') + 1);
    return total;
}

void CountInstructions()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return;
    self[n] = '\0';
    char pattern[] = "/tmp/bench_driver.XXXXXX";
    if (!mkdtemp(pattern))
        return;
    const std::filesystem::path dir = pattern;
    std::printf("\nInstructions (callgrind), per %zu corpus lines or per %zu evaluated values:\n",
        Corpus.size(), Values.size());
    for (const auto& phase : Phases) {
        const std::string out = "--callgrind-out-file=" + (dir / phase.Name).string();
        std::vector<std::string> args { "valgrind", "--tool=callgrind", "--toggle-collect=VexaCountedPass",
            out, self, "--phase", phase.Name };
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        int status = 0;
        const bool ran = posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environ) == 0
            && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        posix_spawn_file_actions_destroy(&actions);
        const double total = ran ? CallgrindTotal(dir / phase.Name) : -1;
        if (total < 0) {
            std::printf("  (valgrind not available: no instruction counts)\n");
            break;
        }
        const double count = double(phase.PerValue ? Values.size() : Corpus.size());
        std::printf("  %-9s %10.0f per %s\n", phase.Name, total / count, phase.PerValue ? "value" : "line");
    }
    std::filesystem::remove_all(dir);
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadCorpus()) {
        std::fprintf(stderr, "bench_driver: no corpus at %s\n", VEXA_BENCH_CORPUS);
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--phase") == 0)
        return RunPhaseAlone(argv[2]);
    for (const auto& phase : Phases)
        benchmark::RegisterBenchmark(phase.Name, [&phase](benchmark::State& s) { RunPass(s, phase); });
    benchmark::RegisterBenchmark("driver_over_engine", DriverOverEngine);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CountInstructions();
    return 0;
}
