// How fast a navaid file is read: a file of 1,000,000 rows, half stations and half the DMEs that answer for
// them, with every station's identifier its own, and again with one identifier and one channel shared by all
// (the worst a file can do to the pairing of DMEs with their stations).
#include "sim/navaid_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int ROWS = 1000000;

// ROWS rows: VOR, DME, VOR, DME... spread over a square of some 600 nm, each DME 1 nm north of its VOR
// or, every other one, 3 nm (which answers for no station).
std::string navaid_text(bool one_identifier)
{
    std::string text = "I\n1100 Version - generated for the benchmark\n";
    text.reserve(static_cast<std::size_t>(ROWS) * 80);
    char line[160];
    for (int i = 0; i < ROWS / 2; ++i) {
        const double lat = 30.0 + (i % 1000) * 0.01, lon = -120.0 + (i / 1000) * 0.02;
        char ident[16];
        std::snprintf(ident, sizeof ident, one_identifier ? "SFO" : "V%05X", i);
        const int frequency = one_identifier ? 11580 : 10800 + (i % 200) * 5;
        std::snprintf(line, sizeof line, "3  %.8f %.8f 13 %d 130 17.000 %s VOR\n", lat, lon, frequency, ident);
        text += line;
        const double north = (i % 2 ? 3.0 : 1.0) / 60.0;
        std::snprintf(line, sizeof line, "12 %.8f %.8f 13 %d 130 0.000 %s VOR DME\n", lat + north, lon, frequency, ident);
        text += line;
    }
    text += "99\n";
    return text;
}

void ReadNavaidFile(benchmark::State& state)
{
    const std::string text = navaid_text(state.range(0) != 0);
    std::size_t stations = 0;
    for (auto _ : state) {
        const host::NavaidFile file = host::NavaidFile::parse(text, "bench.dat");
        stations = file.size();
        benchmark::DoNotOptimize(stations);
    }
    state.counters["rows"] = ROWS;
    state.counters["stations"] = static_cast<double>(stations);
    state.counters["MiB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(ReadNavaidFile)->ArgName("one_identifier")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
