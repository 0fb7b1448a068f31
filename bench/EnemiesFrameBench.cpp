#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyFactory.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/EnemySpawner.h"
#include "game/level/MapGenerator.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletsPool.h"

namespace {

constexpr int CavesScene = 2;
constexpr int ChasingEnemies = 10;
constexpr float Frame = 1.0f / 60;

struct Fight {
    eng::Scene* Scene = nullptr;
    game::PlayerHealth* Player = nullptr;
    game::BulletsPool* EnemyBullets = nullptr;
    std::vector<game::Enemy*> Enemies;
};

// The shipped cave level scene (the chain's third cave, 44 cells a side) with ten more enemies of
// every kind of the level made round the player, all in reach of it: they chase it and their guns keep
// the enemy-bullet pool busy. The player cannot die and does not shoot, so the fight never ends.
Fight StartFight(uint64_t seed) {
    eng::Log::SetQuiet(true);
    eng::SceneManager::Instance().Reset();
    eng::Time::Reset();
    eng::GameLoop::ResetClock();
    eng::Random::InitState(seed);
    game::RegisterGame();
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    for (size_t i = 0; i < levels.Levels().size(); ++i)
        if (levels.Levels()[i]->LevelBuildId() == CavesScene && levels.Levels()[i]->LevelSize() >= 44)
            levels.CurrentLevel = static_cast<int>(i);
    eng::SceneManager::Instance().LoadSceneNow(CavesScene);

    Fight fight;
    fight.Scene = eng::SceneManager::Instance().ActiveScene();
    auto* map = fight.Scene->FindObjectOfType<game::MapGenerator>();
    auto* spawner = fight.Scene->FindObjectOfType<game::EnemySpawner>();
    auto& factory = fight.Scene->GetContainer().Resolve<game::EnemyFactory>();
    fight.Player = fight.Scene->FindObjectOfType<game::PlayerHealth>();
    fight.EnemyBullets = spawner->Bullets();
    eng::GameLoop::RunFrame(Frame);  // the run data is loaded: now the player's own values can change
    fight.Player->SetMaxHp(1000000);
    fight.Player->SetHP(1000000);
    if (auto* holder = fight.Scene->FindObjectOfType<game::PlayerWeaponHolder>()) holder->SetEnabled(false);

    // Floor cells of the main room within every enemy's sensor of the player.
    const eng::Vector2 start = fight.Player->GetTransform().Position();
    std::vector<eng::Vector2> near;
    for (game::Coord c : map->MainRoom().tiles) {
        const eng::Vector2 cell{static_cast<float>(c.tileX), static_cast<float>(c.tileY)};
        const float d = eng::Vector2::Distance(cell, start);
        if (d >= 1.5f && d <= 4.5f) near.push_back(cell);
    }
    if (near.empty()) near.push_back(start);
    const int kinds = static_cast<int>(factory.TemplateCount());
    for (int i = 0; i < ChasingEnemies; ++i) {
        const eng::Vector2 at = near[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(near.size())))];
        if (game::Enemy* enemy = factory.Create(i % kinds, at, nullptr, *spawner->BloodEffects(), *spawner->Bullets()))
            fight.Enemies.push_back(enemy);
    }
    // Past the spawn immunity, with the first volleys in flight.
    for (int i = 0; i < 180; ++i) eng::GameLoop::RunFrame(Frame);
    return fight;
}

int BulletsInFlight(const Fight& fight) {
    int n = 0;
    for (auto* bullet : fight.EnemyBullets->Pool()) n += bullet->GetGameObject().ActiveSelf();
    return n;
}

}  // namespace

// One frame of a shipped-size cave with ten enemies chasing the player and shooting at it.
static void BM_CaveFightFrame(benchmark::State& state) {
    Fight fight = StartFight(static_cast<uint64_t>(state.range(0)));
    long bullets = 0, frames = 0;
    for (auto _ : state) {
        eng::GameLoop::RunFrame(Frame);
        bullets += BulletsInFlight(fight);
        ++frames;
    }
    state.counters["enemies"] = static_cast<double>(fight.Enemies.size());
    state.counters["enemy_bullets_in_flight"] = frames ? static_cast<double>(bullets) / frames : 0;
    eng::SceneManager::Instance().Reset();
}
BENCHMARK(BM_CaveFightFrame)->ArgName("seed")->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
