/*
 * Measures the navigation code on generated caves: filling a GridGraph from a grid or from
 * colliders, stepping a physics world full of stones, and searching paths. Cave makes the rock
 * grid from a fixed seed, so benchmarks of equal size share one cave. StoneScene turns that grid
 * into colliders, and Pairs draws the routes from its open cells. Caves, scenes and routes are
 * built ahead of the timed loops, which leaves just the measured call and light bookkeeping inside
 * them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/GridAStar.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"

#ifdef CAVEBOUND_HAVE_TCOD
#include <libtcod/fov.h>
#include <libtcod/path.h>
#endif

namespace {

// A cave like the levels': a random fill smoothed by the 4-5 rule, walled all round.
// blocked[x + y * size]; the same seed gives the same cave.
std::vector<bool> Cave(int size, uint32_t seed = 1234) {
    std::mt19937 rng(seed);
    std::bernoulli_distribution rock(0.45);
    std::vector<bool> cells(static_cast<size_t>(size) * size);
    auto edge = [size](int x, int y) { return x == 0 || y == 0 || x == size - 1 || y == size - 1; };
    // The border test comes first and short-circuits, so rock is drawn for the inner cells only:
    // 27 * 27 = 729 draws at size 29.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) cells[x + y * size] = edge(x, y) || rock(rng);
    for (int round = 0; round < 5; ++round) {
        // Counting reads `cells` while results go to `next`, so a cell is not judged by neighbours
        // already changed in this round. The copy also carries over the border and the cells that
        // neither rule below touches.
        std::vector<bool> next = cells;
        for (int y = 1; y < size - 1; ++y)
            for (int x = 1; x < size - 1; ++x) {
                int walls = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && cells[(x + dx) + (y + dy) * size]) ++walls;
                // Of the eight neighbours, five or more walls make rock and three or fewer make
                // floor. Exactly four leaves the cell as it was, which lets the shapes settle
                // instead of flickering.
                if (walls > 4) next[x + y * size] = true;
                if (walls < 4) next[x + y * size] = false;
            }
        cells = std::move(next);
    }
    return cells;
}

// Start and goal pairs drawn from the open cells; some lie in separate pockets, as in a real cave
// before its passages are carved, so unreachable goals are timed too.
std::vector<std::pair<eng::GridCell, eng::GridCell>> Pairs(const std::vector<bool>& blocked, int size, int count) {
    std::vector<eng::GridCell> open;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!blocked[x + y * size]) open.push_back({x, y});
    std::mt19937 rng(99);
    // Both bounds are inclusive, hence the - 1. It is unsigned arithmetic, so the cave must have
    // at least one open cell.
    std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
    std::vector<std::pair<eng::GridCell, eng::GridCell>> pairs;
    // Cells are drawn with replacement: a cell may serve several routes, and a start may equal its
    // goal. The braces fix the order of the draws, start first.
    for (int i = 0; i < count; ++i) pairs.push_back({open[pick(rng)], open[pick(rng)]});
    return pairs;
}

// The cave as stones in a physics world: one one-unit box per rock cell, on the walls layer.
struct StoneScene {
    explicit StoneScene(const std::vector<bool>& blocked, int size) : scene(std::make_unique<eng::Scene>(0, "bench")) {
        // The collider scan builds its mask from this same layer name; with another name here it
        // would find no stones.
        int walls = eng::LayerMask::NameToLayer("Walls");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (!blocked[x + y * size]) continue;
                auto& o = scene->CreateObject("stone");
                // A stone stands at its cell's own coordinates, so grid cells and world units
                // coincide and the scan can be checked against the cave.
                o.GetTransform().SetPosition({float(x), float(y)});
                o.SetLayer(walls);
                o.AddComponent<eng::BoxCollider2D>();
            }
    }
    eng::PhysicsWorld2D& World() { return scene->System<eng::PhysicsWorld2D>(); }
    std::unique_ptr<eng::Scene> scene;
};

void BM_ScanFromGrid(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    auto cave = Cave(size);
    eng::GridGraph graph(size, size);
    for (auto _ : state) {
        graph.ScanBlocked(cave);
        // Using a value of the graph after the scan keeps the compiler from treating the work as
        // unused.
        benchmark::DoNotOptimize(graph.Version());
    }
    state.counters["cells"] = static_cast<double>(size) * size;
}
BENCHMARK(BM_ScanFromGrid)->ArgName("size")->Arg(29)->Arg(200)->Unit(benchmark::kMicrosecond);

// The level's rescan: every cell tested against the stones' colliders.
void BM_ScanFromColliders(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    auto cave = Cave(size);
    StoneScene stones(cave, size);
    int mask = eng::LayerMask::GetMask({"Walls"});
    eng::GridGraph graph(size, size);
    for (auto _ : state) {
        graph.ScanColliders(stones.World(), mask);
        benchmark::DoNotOptimize(graph.Version());
    }
    // Checked once, after the timing, so it costs the measurement nothing. It compares the number
    // of open cells, not their places, and a mismatch reports the run as an error instead of a
    // time.
    int open = 0;
    for (bool b : cave) open += b ? 0 : 1;
    if (graph.WalkableCount() != open) state.SkipWithError("the collider scan disagrees with the cave");
    state.counters["colliders"] = static_cast<double>(stones.World().ColliderCount());
}
BENCHMARK(BM_ScanFromColliders)->ArgName("size")->Arg(29)->Arg(200)->Unit(benchmark::kMicrosecond);

// What the stones cost the physics step of a level where nothing moves.
void BM_StepAmongStones(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    StoneScene stones(Cave(size), size);
    // The stones are built before the loop, so a pass is one step of 0.02 s, or 50 steps per
    // simulated second.
    for (auto _ : state) stones.World().Step(0.02f);
    state.counters["colliders"] = static_cast<double>(stones.World().ColliderCount());
}
BENCHMARK(BM_StepAmongStones)->ArgName("size")->Arg(29)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_AStar(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    auto cave = Cave(size);
    eng::GridGraph graph(size, size);
    graph.ScanBlocked(cave);
    auto pairs = Pairs(cave, size, 64);
    eng::GridAStar search;
    size_t i = 0, cells = 0, complete = 0;
    for (auto _ : state) {
        // The 64 routes are used in turn, and pass 64 starts again with route 0. Long and short
        // routes thus mix evenly in the average.
        auto& [from, to] = pairs[i++ % pairs.size()];
        auto path = search.FindPath(graph, from, to);
        cells += path.Cells.size();
        complete += path.Complete ? 1 : 0;
        benchmark::DoNotOptimize(path.Cells.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // kAvgIterations divides the sum by the number of passes. For "complete" that gives a share
    // from 0 to 1: 48 complete routes in 64 passes show as 0.75.
    state.counters["path cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
    state.counters["complete"] = benchmark::Counter(static_cast<double>(complete), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AStar)->ArgName("size")->Arg(29)->Arg(200)->Unit(benchmark::kMicrosecond);

#ifdef CAVEBOUND_HAVE_TCOD
// The same paths through libtcod's A* (diagonal cost 1.41), for comparison; libtcod keeps its own
// movement rules, and an unreachable goal makes it fail rather than stop short.
void BM_TcodAStar(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    auto cave = Cave(size);
    TCOD_Map* map = TCOD_map_new(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool open = !cave[x + y * size];
            // The two flags are transparency and walkability; the path search needs the second.
            TCOD_map_set_properties(map, x, y, open, open);
        }
    TCOD_path_t path = TCOD_path_new_using_map(map, 1.41f);
    auto pairs = Pairs(cave, size, 64);
    size_t i = 0, cells = 0, complete = 0;
    for (auto _ : state) {
        auto& [from, to] = pairs[i++ % pairs.size()];
        bool found = TCOD_path_compute(path, from.X, from.Y, to.X, to.Y);
        if (found) {
            ++complete;
            // libtcod's size counts steps and leaves out the origin, so one is added: 5 steps
            // visit 6 cells. A failed search adds no cells but still counts as a pass in the
            // average.
            cells += static_cast<size_t>(TCOD_path_size(path)) + 1;
        }
        benchmark::DoNotOptimize(found);
    }
    // The path refers to the map, so it goes first.
    TCOD_path_delete(path);
    TCOD_map_delete(map);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["path cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
    state.counters["complete"] = benchmark::Counter(static_cast<double>(complete), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TcodAStar)->ArgName("size")->Arg(29)->Arg(200)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the log is quiet before any benchmark runs.
// Arguments the library does not know end the program with 1, before anything is timed.
int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
