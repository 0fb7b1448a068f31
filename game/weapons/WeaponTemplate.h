#pragma once
#include <string>
#include <vector>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/weapons/FireType.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/WeaponType.h"

namespace eng {
class AudioClip;
struct Sprite;
}  // namespace eng

namespace game {

class WeaponLoot;

// The designer data of one weapon template (assets/weapons/templates/NAME.json); the weapon prefab
// of the same name is built from it. Sprites and clips are checked when the file is read.
//   "Type": "Pickaxe" | "Melee" | "Range", "Loot": record path, "Damage", "AttackSpeed",
//   "Sprite", "Icon" (default: the sprite), "WooshSounds": [clip names],
//   "HitBox": {"Size": [w, h], "Offset": [x, y]} (pickaxe and melee weapons),
//   "Gun": {Gun settings by name, "BulletTypes": [looks], "GunSounds": [clips], "Split", "Bounce",
//           "FireType", "Muzzle": [x, y], "Impulse": {...}, "Recoil": {...}, "Lazer": {"Width", "Color"}}
//   (required for a ranged weapon; a melee weapon without one gets an empty gun).
struct WeaponTemplate {
    game::WeaponType Type = game::WeaponType::Pickaxe;
    WeaponLoot* Loot = nullptr;
    int Damage = 1;
    float AttackSpeed = 0;
    const eng::Sprite* Sprite = nullptr;
    const eng::Sprite* Icon = nullptr;
    std::vector<const eng::AudioClip*> WooshSounds;
    bool HasHitBox = false;
    eng::Vector2 HitBoxSize{0.5f, 0.5f};
    eng::Vector2 HitBoxOffset{};
    bool HasGun = false;
    Gun::Settings GunSettings;
    game::FireType Fire = game::FireType::Pistol;
    eng::Vector2 Muzzle{0.5f, 0};
    eng::CameraImpulseSource::Settings Impulse{0.06f, 0.12f, 20, {-1, 0}};
    GunAnimations::Settings Recoil;
    float LazerWidth = 0.06f;
    eng::Color LazerColor{0.4f, 0.9f, 1, 0.9f};

    static void Read(WeaponTemplate& t, const eng::AssetReader& reader);
};

// Names of the looks as the data writes them ("RoundBig"); false for an unknown name.
bool ParseBulletType(const std::string& name, BulletType& out);

}  // namespace game
