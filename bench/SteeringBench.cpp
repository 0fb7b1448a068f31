/*
 * Times steering at two scales: a single solve on hand-made context maps, and whole frames of a
 * loaded cave scene with a chosen number of agents. The first isolates the arithmetic, while the
 * second includes whatever else the scene does in a frame. The scene benchmark seeds the random
 * generator and picks the level before loading, then resets the scene manager when done.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/steering/SteeringAgent.h"
#include "game/steering/SteeringMath.h"

// One solve on fixed maps: the seek's interest toward a target, two obstacles' danger, the fold.
static void BM_SolveFixedMaps(benchmark::State& state) {
    for (auto _ : state) {
        // Both maps start zeroed in each pass, so nothing raised earlier carries over.
        game::ContextMap interest{}, danger{};
        game::SteeringMath::RaiseInterest(interest, {3, 1});
        // The first weight argument is the obstacle's distance, rounded: (0.5, 0.2) is about 0.54
        // long, and (0, -1.2) below is 1.2.
        game::SteeringMath::RaiseDanger(danger, {0.5f, 0.2f}, game::SteeringMath::ObstacleWeight(0.54f, 0.6f, 2));
        game::SteeringMath::RaiseDanger(danger, {0, -1.2f}, game::SteeringMath::ObstacleWeight(1.2f, 0.6f, 2));
        benchmark::DoNotOptimize(game::SteeringMath::Solve(interest, danger));
    }
}
BENCHMARK(BM_SolveFixedMaps);

// A frame of the real cave level with steering agents chasing the player from the main room.
static void BM_CaveFrameWithChasers(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Random::InitState(5);
    game::LevelsConfig::Default().CurrentLevel = 0;
    game::RegisterGame();
    eng::SceneManager::Instance().LoadSceneNow(2);
    eng::Scene& scene = *eng::SceneManager::Instance().ActiveScene();
    auto* map = scene.FindObjectOfType<game::MapGenerator>();
    eng::Prefab chaser{"BenchChaser", [](eng::GameObject& root) {
                           root.SetLayer(eng::LayerMask::NameToLayer("Enemy"));
                           root.AddComponent<eng::CircleCollider2D>(0.3f);
                           game::AddSteeringAgent(root);
                       }};
    // With 0 agents this adds nothing and gives the scene's base cost; subtracting it from the run
    // with 10 leaves the cost of the chasers.
    for (int i = 0; i < state.range(0); ++i) scene.Instantiate(chaser, map->MainRoom().GetRandomFreePosition());
    for (auto _ : state) eng::GameLoop::RunFrame(1.0f / 60);
    eng::SceneManager::Instance().Reset();
}
BENCHMARK(BM_CaveFrameWithChasers)->ArgName("agents")->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
