#pragma once
#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/enemies/Trap.h"
#include "game/enemies/WallTurret.h"

namespace eng {
class AnimatorController;
struct Sprite;
}  // namespace eng

namespace game {

enum class TrapKind {
    Spikes,  // a floor plate whose spikes come up on every activation
    Turret,  // a gun in the wall
};

// The designer data of one trap template (assets/enemies/traps/NAME.json); the trap template of
// the same name is built from it.
//   "Kind": "Spikes" | "Turret", "Sprite": sprite,
//   Spikes: "Animation": controller with the trigger "Activate" (its clip switches the spikes on and
//           off by the events "SwitchOn" and "SwitchOff"), "ActivationDelay", "HitBox": [w, h];
//   Turret: "TimeBetweenShot", "BulletSpeed", "Bullets" (its own pool), "Muzzle" (how far ahead of
//           the turret its bullets start).
struct TrapTemplate {
    TrapKind Kind = TrapKind::Spikes;
    const eng::Sprite* Sprite = nullptr;

    const eng::AnimatorController* Animation = nullptr;
    Trap::Settings Clock;
    eng::Vector2 HitBox{0.8f, 0.8f};

    WallTurret::Settings Gun;
    int Bullets = 6;
    float Muzzle = 0.9f;

    static void Read(TrapTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
