#pragma once

namespace eng {
class Scene;
}

namespace game {

class BaseBoss;
class BossTransition;
struct ArenaLevelObjects;

// Pool names of a boss level, for the tests that count them.
namespace BossPoolNames {
inline constexpr const char* EnemyBullets = "EnemyBullets";
inline constexpr const char* EnemyBulletHits = "EnemyBulletHits";
inline constexpr const char* BossHitEffects = "BossHitEffects";
inline constexpr const char* MineExplosions = "MineExplosions";
inline constexpr const char* SpawnEffects = "SpawnEffects";
inline constexpr const char* BloodEffects = "BloodEffectsPool";
}  // namespace BossPoolNames

// The drill boss (assets/bosses/DrillBoss.json) in its arena, with its drill rows, and the level's
// side of the fight: the enemy bullets and their hits, the boss's hit effects, an ammunition point
// and the credits chest (inactive until the death) on the cells the boss's data names.
BaseBoss& BuildDrillBoss(eng::Scene& scene, ArenaLevelObjects& arena, BossTransition& exit);
// The marauders' king (assets/bosses/MaraudersKing.json), the same way, with its mines' and its
// reinforcements' pools.
BaseBoss& BuildMaraudersKing(eng::Scene& scene, ArenaLevelObjects& arena, BossTransition& exit);

}  // namespace game
