#pragma once
#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/weapons/BulletType.h"

namespace game {

// The designer data of the companion droid (assets/skills/companions/Droid.json):
//   {"ShootingSpeed": seconds between shots, "BulletType": the look of its bullets,
//    "MinBulletSpeed", "MaxBulletSpeed": the range its bullets' speed is drawn from,
//    "VisionRadius": the reach of its own sensor, "Place": [x, y] beside the player,
//    "Muzzle": [x, y] of its muzzle on the droid}
struct DroidTemplate {
    static constexpr const char* DefaultAsset = "skills/companions/Droid";

    float ShootingSpeed = 0.6f;
    BulletType Look = BulletType::RoundSmall;
    float MinBulletSpeed = 9;
    float MaxBulletSpeed = 10;
    float VisionRadius = 5;
    eng::Vector2 Place{-0.5f, 0.9f};
    eng::Vector2 Muzzle{0.3f, 0};

    static void Read(DroidTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
