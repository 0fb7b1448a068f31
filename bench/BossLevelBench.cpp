#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossAbilities.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/scenes/BossObjects.h"
#include "game/weapons/BulletsPool.h"

namespace {

constexpr float Frame = 1.0f / 60;

struct BossFight {
    eng::Scene* Scene = nullptr;
    game::BossAbilities* Abilities = nullptr;
    game::BulletsPool* Bullets = nullptr;
};

// The shipped boss level of `scene`, its boss casting `ability` over and over at a player who cannot
// die and does not shoot, so the fight never ends.
BossFight StartBossFight(int scene) {
    eng::Log::SetQuiet(true);
    eng::SceneManager::Instance().Reset();
    eng::Time::Reset();
    eng::GameLoop::ResetClock();
    eng::Random::InitState(1);
    game::RegisterGame();
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    for (size_t i = 0; i < levels.Levels().size(); ++i)
        if (levels.Levels()[i]->LevelBuildId() == scene) levels.CurrentLevel = static_cast<int>(i);
    auto& runData = eng::Assets::Get<game::PlayerData>("characters/RunData");
    runData.SetPlayerData(eng::Assets::Get<game::PlayerData>("characters/Miner"));
    runData.CurrentHP = runData.MaxHP = 1000000;
    eng::SceneManager::Instance().LoadSceneNow(scene);
    BossFight fight;
    fight.Scene = eng::SceneManager::Instance().ActiveScene();
    eng::GameLoop::RunFrame(Frame);
    if (auto* holder = fight.Scene->FindObjectOfType<game::PlayerWeaponHolder>()) holder->SetEnabled(false);
    auto* boss = fight.Scene->FindObjectOfType<game::BaseBoss>();
    fight.Abilities = boss->GetGameObject().GetComponentInChildren<game::BossAbilities>();
    for (auto* pool : fight.Scene->FindObjectsOfType<game::BulletsPool>())
        if (pool->GetGameObject().Name == game::BossPoolNames::EnemyBullets) fight.Bullets = pool;
    return fight;
}

// The bench casts the busiest ability again whenever the last one has ended, before the boss's own
// timer could draw another.
void CastWhenIdle(BossFight& fight, const std::string& ability) {
    if (!fight.Abilities->Attacking()) fight.Abilities->CallMethod(ability);
}

int InFlight(const BossFight& fight) {
    int n = 0;
    for (auto* bullet : fight.Bullets->Pool()) n += bullet->GetGameObject().ActiveSelf();
    return n;
}

void RunBossFrame(benchmark::State& state, int scene, const std::string& ability) {
    BossFight fight = StartBossFight(scene);
    // Past the first casts, with the ability's bullets in the air.
    for (int i = 0; i < 240; ++i) {
        CastWhenIdle(fight, ability);
        eng::GameLoop::RunFrame(Frame);
    }
    long bullets = 0, frames = 0;
    for (auto _ : state) {
        CastWhenIdle(fight, ability);
        eng::GameLoop::RunFrame(Frame);
        bullets += InFlight(fight);
        ++frames;
    }
    state.counters["enemy_bullets_in_flight"] = frames ? static_cast<double>(bullets) / frames : 0;
    eng::SceneManager::Instance().Reset();
}

}  // namespace

// The drill boss's rockets bursting into fragments on the walls: its busiest ability for the pools.
static void BM_DrillBossRocketsFrame(benchmark::State& state) { RunBossFrame(state, 5, "ShootSingalRockets"); }
BENCHMARK(BM_DrillBossRocketsFrame)->Unit(benchmark::kMicrosecond);

// Its stream of bullets aimed at the player, ten a second.
static void BM_DrillBossStreamFrame(benchmark::State& state) { RunBossFrame(state, 5, "BulletsFire"); }
BENCHMARK(BM_DrillBossStreamFrame)->Unit(benchmark::kMicrosecond);

// The king's fans of nine, one a second: its busiest ability.
static void BM_KingFansFrame(benchmark::State& state) { RunBossFrame(state, 9, "ShootHalfCircle"); }
BENCHMARK(BM_KingFansFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
