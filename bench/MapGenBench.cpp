#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/level/CaveGeneration.h"

// The cave grid alone (fill, smoothing, bordering, pruning, passages), without stones or tiles.
static void BM_GenerateMap(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    game::CaveSettings settings;
    settings.Width = settings.Height = static_cast<int>(state.range(0));
    settings.RandomFillPercent = static_cast<int>(state.range(1));
    game::CaveGeneration generation(settings);
    int32_t seed = -7007;
    size_t rooms = 0;
    for (auto _ : state) {
        generation.Generate(seed++);  // a new cave each time, as with drawn seeds
        rooms += generation.SurvivingRooms().size();
        benchmark::DoNotOptimize(generation.Map()->Width());
    }
    state.counters["rooms"] = benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kAvgIterations);
    state.counters["cells"] = static_cast<double>(generation.Map()->Width()) * generation.Map()->Height();
}
BENCHMARK(BM_GenerateMap)
    ->ArgNames({"size", "fill"})
    ->Args({25, 47})
    ->Args({50, 47})
    ->Args({100, 47})
    ->Args({200, 47})
    ->Args({200, 50})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
