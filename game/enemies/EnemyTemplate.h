#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGun.h"
#include "game/frame/EntityAudio.h"
#include "game/loot/EnemyLoot.h"
#include "game/weapons/FireType.h"
#include "game/weapons/GunAnimations.h"

namespace eng {
class AnimatorController;
struct Sprite;
}  // namespace eng

namespace game {

class FerrowPattern;

// How an enemy fights.
enum class EnemyKind {
    Melee,    // chases over the path grid and swings its weapon when near
    Gun,      // chases over the path grid and shoots volleys of single bullets
    Shotgun,  // chases over the path grid and shoots bullet patterns
    Contact,  // chases by context steering and hurts what it touches
};

// The designer data of one enemy template (assets/enemies/NAME.json); the enemy prefab of the same
// name is built from it. Sprites, clips and patterns are checked when the file is read.
//   "Kind": "Melee" | "Gun" | "Shotgun" | "Contact", "Body": sprite, "Animation": controller path,
//   "MaxHp", "InvulnerableTime", "FireDamageTime", "MoveSpeed", "AttackRange" (the follower's
//   slow-down distance), "DetectionRange", "HitSounds", "DeathSounds": [clips],
//   "Loot": {EnemyLoot fields by their names} (required),
//   "Melee": {"Sprite", "Damage", "AttackInterval", "WooshSounds", "HitBox": {"Size", "Offset"}},
//   "Gun": {"Sprite", EnemyGun fields, "BulletType", "GunSounds", "Pattern": asset, "FireType",
//           "Muzzle": [x, y]},
//   "Contact": {"Damage", "StopDistance"}.
struct EnemyTemplate {
    EnemyKind Kind = EnemyKind::Melee;
    const eng::Sprite* Body = nullptr;
    const eng::AnimatorController* Animation = nullptr;
    Enemy::Settings Unit;
    float MoveSpeed = 1.5f;
    float AttackRange = 0.9f;
    float DetectionRange = 6;
    EntityAudio::Settings Sounds;
    EnemyLoot::Settings Loot;

    const eng::Sprite* WeaponSprite = nullptr;
    int MeleeDamage = 1;
    float AttackInterval = 1;
    std::vector<const eng::AudioClip*> WooshSounds;
    eng::Vector2 HitBoxSize{0.7f, 0.5f};
    eng::Vector2 HitBoxOffset{0.35f, 0};

    EnemyGun::Settings GunSettings;
    FerrowPattern* Pattern = nullptr;
    game::FireType Fire = game::FireType::Pistol;
    eng::Vector2 Muzzle{0.4f, 0};
    GunAnimations::Settings Recoil;

    int ContactDamage = 1;
    float StopDistance = 0.5f;

    static void Read(EnemyTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
