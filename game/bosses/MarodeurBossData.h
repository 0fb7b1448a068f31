#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/bosses/BossBodyData.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossMovement.h"
#include "game/bosses/MarodeurBossSounds.h"
#include "game/bosses/RemoteMine.h"

namespace game {

// The marauders' king's designer data (assets/bosses/MaraudersKing.json): the body's fields
// (BossBodyData), and "_moveSpeed", "_stoppingDistance", "DetectionRange", "_bulletsSpread",
// "_waveBulletsToShot", "_gunPivot": [x, y] the hand the gun hangs from (the parent whose angle the
// fans turn from), "_shootingPoint": [x, y] from the hand, "_enemyPrefab": an enemy of
// assets/enemies, "_enemyPoints": [cells], at least two, "_explosionDelay", "MineExplosionRadius",
// "SpawnEffectsPool", "ExplosionsPool", "BloodPool": pool sizes,
// "MachinegunShotSound", "BlastShotSound", "CallHelpSound", "SpawnMinesSound": clips.
struct MarodeurBossData {
    static constexpr const char* DefaultAsset = "bosses/MaraudersKing";

    BossBodyData Body;
    MarodeurBossMovement::Settings Tracking;
    float DetectionRange = 30;
    MarodeurAbilities::Settings Abilities;
    eng::Vector2 GunPivot{};
    eng::Vector2 ShootingPoint{};
    std::string EnemyPrefab;
    std::vector<eng::Vector2> EnemyPoints;
    RemoteMine::Settings Mine;
    float MineExplosionRadius = 1;
    int SpawnEffectsPool = 2;
    int ExplosionsPool = 4;
    int BloodPool = 10;
    MarodeurBossSounds::Settings Sounds;

    static void Read(MarodeurBossData& data, const eng::AssetReader& reader);
};

}  // namespace game
