#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
struct Sprite;
}  // namespace eng

namespace game {

class BulletsPool;
class EffectsPool;
class TrainingDummy;

// Template names of the weapons' scene objects.
namespace WeaponPrefabNames {
inline constexpr const char* PlayerBullet = "PlayerBullet";
inline constexpr const char* EnemyBullet = "EnemyBullet";
inline constexpr const char* BulletHit = "BulletHit";
inline constexpr const char* TrainingDummy = "TrainingDummy";
// The template of the pickaxe every level's player holds in slot 0.
inline constexpr const char* Pickaxe = "Pickaxe";
}  // namespace WeaponPrefabNames

// Registers the bullet, hit-effect and dummy templates, and one weapon template per file of
// assets/weapons/templates (named after the file). Safe to call again.
void RegisterWeaponPrefabs();
// The names of the weapon templates found in assets/weapons/templates, sorted.
std::vector<std::string> WeaponTemplateNames();
// Reads every weapon template and its record now, so bad data stops the start naming the file.
void ValidateWeaponData();
// The icon of the weapon that a template of assets/weapons/templates makes, without making one; null
// for a template that is not one of those files.
const eng::Sprite* WeaponTemplateIcon(const std::string& templateName);

// The player's bullet pool and the hit effects its bullets use.
struct PlayerBulletPools {
    BulletsPool* Bullets = nullptr;
    EffectsPool* HitEffects = nullptr;
};
PlayerBulletPools AddPlayerBulletPools(eng::Scene& scene, int bullets = 40, int hitEffects = 20);
// A pool of enemy bullets using the given hit effects.
BulletsPool& AddEnemyBulletPool(eng::Scene& scene, EffectsPool* hitEffects, int bullets = 40,
                                const std::string& name = "EnemyBullets");

// A target to shoot at (development and tests), standing at `position`.
TrainingDummy& AddTrainingDummy(eng::Scene& scene, eng::Vector2 position, bool mortal = false, int hp = 1000000);

}  // namespace game
