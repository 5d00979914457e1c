// SPDX-License-Identifier: MIT
// One-shot evaluation as every keystroke does it (Active off, Expression set, Active on) over
// the corpus, next to muparser's one-shot and the bare floor, and over every prefix of every
// line as typing produces them. "--phase NAME" runs one pass for callgrind (callgrind.sh).
#include "bench/floor.h"
#include "engine/matherror.h"
#include "engine/vexaparser.h"

#include <benchmark/benchmark.h>

#ifdef VEXA_HAVE_MUPARSER
#include <muParser.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines;
std::vector<std::string> Prefixes; // every prefix of every line, as typed
double LineChars = 0;
double PrefixChars = 0;

bool LoadCorpus()
{
    std::ifstream in(VEXA_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);) {
        Lines.push_back(line);
        LineChars += double(line.size());
        for (std::size_t n = 1; n <= line.size(); ++n) {
            Prefixes.push_back(line.substr(0, n));
            PrefixChars += double(n);
        }
    }
    return !Lines.empty();
}

__attribute__((noinline)) void EnginePass(const std::vector<std::string>& texts)
{
    static TVexaParser parser;
    for (const auto& text : texts) {
        try {
            parser.SetActive(false);
            parser.SetExpression(text);
            parser.SetActive(true);
        } catch (const EMathError&) {
        }
        benchmark::DoNotOptimize(parser.Value());
    }
}

__attribute__((noinline)) void FloorPass(const std::vector<std::string>& texts)
{
    for (const auto& text : texts)
        benchmark::DoNotOptimize(FloorEvaluate(text));
}

#ifdef VEXA_HAVE_MUPARSER
__attribute__((noinline)) void MuparserPass(const std::vector<std::string>& texts)
{
    static mu::Parser parser;
    for (const auto& text : texts) {
        try {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        } catch (const mu::Parser::exception_type&) {
        }
    }
}
#endif

struct TPhase {
    const char* Name;
    void (*Pass)(const std::vector<std::string>&);
    const std::vector<std::string>* Texts;
};

const TPhase Phases[] = {
    { "engine", EnginePass, &Lines },
    { "floor", FloorPass, &Lines },
#ifdef VEXA_HAVE_MUPARSER
    { "muparser", MuparserPass, &Lines },
#endif
    { "prefixes", EnginePass, &Prefixes },
};

// The one function callgrind collects in, so start-up and the warm-up pass stay out.
extern "C" __attribute__((noinline)) void VexaEngineCountedPass(const TPhase* phase)
{
    phase->Pass(*phase->Texts);
}

double Seconds(void (*pass)(const std::vector<std::string>&), const std::vector<std::string>& texts)
{
    const auto t0 = std::chrono::steady_clock::now();
    pass(texts);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Wall-clock drifts by a factor of two within minutes here, so every pass runs in the same
// loop, one after the other, and the ratios are what to read.
void Interleaved(benchmark::State& state)
{
    double engine = 0, floor = 0, muparser = 0, prefixes = 0;
    for (auto _ : state) {
        engine += Seconds(EnginePass, Lines);
        floor += Seconds(FloorPass, Lines);
#ifdef VEXA_HAVE_MUPARSER
        muparser += Seconds(MuparserPass, Lines);
#endif
        prefixes += Seconds(EnginePass, Prefixes);
    }
    const double passes = double(state.iterations());
    const double lines = double(Lines.size()) * passes;
    state.counters["engine_ns_per_line"] = engine / lines * 1e9;
    state.counters["floor_ns_per_line"] = floor / lines * 1e9;
    state.counters["engine_over_floor"] = engine / floor;
    if (muparser > 0) {
        state.counters["muparser_ns_per_line"] = muparser / lines * 1e9;
        state.counters["engine_over_muparser"] = engine / muparser;
    }
    // Per character, prefixes against full lines: errors must cost no more than results.
    state.counters["prefix_over_line_per_char"] = (prefixes / PrefixChars) / (engine / LineChars);
}
BENCHMARK(Interleaved)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int RunPhase(const char* name)
{
    for (const auto& phase : Phases)
        if (std::strcmp(phase.Name, name) == 0) {
            phase.Pass(*phase.Texts); // warm-up, not counted
            VexaEngineCountedPass(&phase);
            std::printf("%s %zu texts %.0f characters\n", name, phase.Texts->size(),
                phase.Texts == &Lines ? LineChars : PrefixChars);
            return 0;
        }
    std::fprintf(stderr, "no phase %s\n", name);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!LoadCorpus()) {
        std::fprintf(stderr, "cannot read %s\n", VEXA_BENCH_CORPUS);
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--phase") == 0)
        return RunPhase(argv[2]);
    std::printf("%zu lines, %.0f characters; %zu prefixes, %.0f characters\n", Lines.size(), LineChars,
        Prefixes.size(), PrefixChars);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
