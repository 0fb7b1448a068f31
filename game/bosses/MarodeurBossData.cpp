#include "game/bosses/MarodeurBossData.h"

#include <algorithm>

#include "game/enemies/EnemyPrefabs.h"

namespace game {

void MarodeurBossData::Read(MarodeurBossData& d, const eng::AssetReader& r) {
    BossBodyData::Read(d.Body, r);
    d.Abilities.Times = d.Body.Times;
    d.Tracking.MoveSpeed = r.Float("_moveSpeed", eng::Bounds<float>::Above(0), d.Tracking.MoveSpeed);
    d.Tracking.StoppingDistance =
        r.Float("_stoppingDistance", eng::Bounds<float>::AtLeast(0), d.Tracking.StoppingDistance);
    d.DetectionRange = r.Float("DetectionRange", eng::Bounds<float>::Above(0), d.DetectionRange);
    d.Abilities.BulletsSpread = r.Float("_bulletsSpread", eng::Bounds<float>::AtLeast(0), d.Abilities.BulletsSpread);
    d.Abilities.WaveBulletsToShot =
        r.Int("_waveBulletsToShot", eng::Bounds<int>::AtLeast(0), d.Abilities.WaveBulletsToShot);
    // The fans turn their bullets from the angle of the abilities' parent: the king has one only
    // when its gun hangs from a hand.
    if (!r.Has("_gunPivot")) r.Fail("_gunPivot", "the king needs the hand its gun hangs from: the fans turn from its angle");
    d.GunPivot = r.Vec2("_gunPivot");
    d.ShootingPoint = r.Vec2("_shootingPoint", d.ShootingPoint);
    d.EnemyPrefab = r.String("_enemyPrefab");
    const auto enemies = EnemyTemplateNames();
    if (std::find(enemies.begin(), enemies.end(), d.EnemyPrefab) == enemies.end())
        r.Fail("_enemyPrefab", "no enemy named \"" + d.EnemyPrefab + "\" in assets/enemies");
    d.EnemyPoints = r.Vec2Array("_enemyPoints", true);
    if (d.EnemyPoints.size() < 2)
        r.Fail("_enemyPoints", "needs at least two points, not " + std::to_string(d.EnemyPoints.size()));
    for (size_t i = 0; i < d.EnemyPoints.size(); ++i)
        BossBodyData::RequireOnFloor(r, "_enemyPoints[" + std::to_string(i) + "]", d.EnemyPoints[i]);
    d.Mine.ExplosionDelay = r.Float("_explosionDelay", eng::Bounds<float>::AtLeast(0), d.Mine.ExplosionDelay);
    d.MineExplosionRadius = r.Float("MineExplosionRadius", eng::Bounds<float>::Above(0), d.MineExplosionRadius);
    d.SpawnEffectsPool = r.Int("SpawnEffectsPool", eng::Bounds<int>::AtLeast(1), d.SpawnEffectsPool);
    d.ExplosionsPool = r.Int("ExplosionsPool", eng::Bounds<int>::AtLeast(1), d.ExplosionsPool);
    d.BloodPool = r.Int("BloodPool", eng::Bounds<int>::AtLeast(1), d.BloodPool);
    d.Sounds.MachinegunShotSound = BossBodyData::Clip(r, "MachinegunShotSound");
    d.Sounds.BlastShotSound = BossBodyData::Clip(r, "BlastShotSound");
    d.Sounds.CallHelpSound = BossBodyData::Clip(r, "CallHelpSound");
    d.Sounds.SpawnMinesSound = BossBodyData::Clip(r, "SpawnMinesSound");
}

}  // namespace game
