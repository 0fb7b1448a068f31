#include <benchmark/benchmark.h>

#include "engine/core/Assets.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tilemap.h"
#include "game/Game.h"
#include "game/frame/LevelPalette.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/FloorFill.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapGenerator.h"
#include "game/level/Stone.h"
#include "game/level/TilesDrawer.h"
#include "game/scenes/StartOptions.h"

namespace {

game::LevelSettings g_level;
game::LevelsConfig g_levels;
game::MapGenerator* g_map = nullptr;

// A cave scene without player or music: floor, one stone per wall cell, the path-finding grid.
void LoadCave(int size) {
    game::LevelTemplates::Register();
    g_level._levelSize = size;
    g_level.Palette = &eng::Assets::Get<game::LevelPalette>("palettes/Caves");
    g_levels._levels = {&g_level};
    g_levels.CurrentLevel = 0;
    auto& sm = eng::SceneManager::Instance();
    sm.Register(900, "BenchCave", [](eng::Scene& scene) {
        auto& floor = scene.CreateObject("Floor");
        auto& fill = floor.AddComponent<game::FloorFill>(game::FloorFill::Settings{&floor.AddComponent<eng::Tilemap>()});
        eng::Pathfinder::Settings nav;
        nav.ObstacleMask = eng::LayerMask::GetMask({"Walls"});
        auto& pathfinder = scene.CreateObject("Pathfinder").AddComponent<eng::Pathfinder>(nav);
        auto& mapObject = scene.CreateObject("Map");
        game::MapGenerator::Settings cave;
        cave.Levels = &g_levels;
        cave.RandomFillPercent = 50;
        game::MapGenerator::Links links;
        links.Drawer = &mapObject.AddComponent<game::TilesDrawer>();
        links.Floor = &fill;
        links.StonePrefab = eng::Prefabs::Get(game::LevelTemplates::Stone);
        links.Pathfinder = &pathfinder;
        g_map = &mapObject.AddComponent<game::MapGenerator>(cave, links);
    });
    sm.LoadSceneNow(900);
}

// The first cave level as `cavebound --headless --scene 2` runs it: the start scene's lasting objects,
// then the level with its player, camera, interface and sounds, drawn by a backend that shows nothing.
void LoadShippedCaveLevel() {
    static bool registered = false;
    if (!registered) {
        game::RegisterGame();
        eng::SpriteLibrary::EnsureLoaded();
        registered = true;
    }
    auto backend = std::make_unique<eng::NullBackend>(1280, 720);
    backend->SetTakesDraws(false);
    eng::Graphics::SetBackend(std::move(backend));
    game::StartOptions::Current().StartScene = 2;
    auto& sm = eng::SceneManager::Instance();
    sm.LoadSceneNow(0);
    // The start scene asks for the level; the load takes effect at the end of a frame.
    for (int i = 0; i < 10 && (!sm.ActiveScene() || sm.ActiveScene()->BuildIndex() != 2); ++i)
        eng::GameLoop::RunFrame(1.0f / 60);
}

}  // namespace

// Loading a cave level: generation, floor tiles, every stone through the container, the first scan.
static void BM_LoadCaveLevel(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    size_t stones = 0;
    for (auto _ : state) {
        LoadCave(static_cast<int>(state.range(0)));
        stones = g_map->StoneCount();
        state.PauseTiming();
        eng::SceneManager::Instance().Reset();
        state.ResumeTiming();
    }
    state.counters["stones"] = static_cast<double>(stones);
}
// The largest size a level file may ask for must load well under a second.
BENCHMARK(BM_LoadCaveLevel)->ArgName("size")->Arg(46)->Arg(100)->Arg(196)->Arg(game::LevelSettings::MaxLevelSize)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// A frame of a loaded cave: stones have no per-frame work, so a big cave must cost about what a small
// one does.
static void BM_CaveFrame(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    LoadCave(static_cast<int>(state.range(0)));
    for (auto _ : state) eng::GameLoop::RunFrame(1.0f / 60);
    state.counters["stones"] = static_cast<double>(g_map->StoneCount());
    eng::SceneManager::Instance().Reset();
}
BENCHMARK(BM_CaveFrame)->ArgName("size")->Arg(46)->Arg(196)->Unit(benchmark::kMicrosecond);

// A frame of the shipped first level, headless, the player standing in the main room.
static void BM_ShippedCaveLevelFrame(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    LoadShippedCaveLevel();
    for (auto _ : state) eng::GameLoop::RunFrame(1.0f / 60);
    if (auto* map = eng::SceneManager::Instance().ActiveScene()->FindObjectOfType<game::MapGenerator>())
        state.counters["stones"] = static_cast<double>(map->StoneCount());
    eng::SceneManager::Instance().Reset();
    eng::Graphics::SetBackend(nullptr);
}
BENCHMARK(BM_ShippedCaveLevelFrame)->Unit(benchmark::kMicrosecond);

// Breaking one stone: the event, the redraw of its neighbours, the table entry, the end of the stone's
// object at the end of the frame and the update of the path-finding cells under it (which the game
// makes a second later).
static void BM_BreakStone(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    LoadCave(196);
    for (int i = 0; i < 3; ++i) eng::GameLoop::RunFrame(1.0f / 60);  // a level under way
    auto cells = g_map->StoneCells();
    size_t next = 0;
    for (auto _ : state) {
        game::Stone* stone = nullptr;
        while (!stone && next < cells.size()) {
            auto c = cells[next++];
            if (!g_map->IsUnbreakableCell(c.tileX, c.tileY)) stone = g_map->StoneAt(c.tileX, c.tileY);
        }
        if (!stone) break;
        stone->TakeDamage(100);
        eng::SceneManager::Instance().ActiveScene()->FlushDestroys();
        g_map->UpdateGraph();
    }
    eng::SceneManager::Instance().Reset();
}
BENCHMARK(BM_BreakStone)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The full synchronous scan of the start, on the biggest cave.
static void BM_RescanGrid(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    LoadCave(196);
    auto* pathfinder = eng::Pathfinder::Of(*eng::SceneManager::Instance().ActiveScene());
    for (auto _ : state) pathfinder->Scan();
    eng::SceneManager::Instance().Reset();
}
BENCHMARK(BM_RescanGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
