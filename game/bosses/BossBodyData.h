#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/bosses/BossAbilities.h"

namespace eng {
class AnimatorController;
class AudioClip;
struct Sprite;
}  // namespace eng

namespace game {

// What both bosses' data files say of the boss's body, its level and its cast timer. Cells are floor
// cells of the boss arena, counted from its lower left floor cell.
//   "Name": the boss's name in the log, "_hp", "Body": sprite, "Animation": controller,
//   "HitSounds", "DeathSounds": [clips], "Start": cell, "AmmoPoint": cell,
//   "MinAmmoSpawnTime", "MaxAmmoSpawnTime", "CreditsChest": cell, "MinCredits", "MaxCredits",
//   "_minCastTime", "_maxCastTime", "_minCastDelay", "_maxCastDelay",
//   "BulletsPool", "HitEffectsPool": pool sizes.
struct BossBodyData {
    std::string Name;
    int Hp = 100;
    const eng::Sprite* Body = nullptr;
    const eng::AnimatorController* Animation = nullptr;
    std::vector<const eng::AudioClip*> HitSounds;
    std::vector<const eng::AudioClip*> DeathSounds;
    eng::Vector2 Start{};
    eng::Vector2 AmmoPoint{};
    float MinAmmoSpawnTime = 10;
    float MaxAmmoSpawnTime = 25;
    eng::Vector2 CreditsChest{};
    int MinCredits = 2;
    int MaxCredits = 10;
    BossAbilities::CastTimes Times;
    int BulletsPool = 40;
    int HitEffectsPool = 10;

    static void Read(BossBodyData& data, const eng::AssetReader& reader);
    // Reads a named clip; fails on the field when there is none of that name.
    static const eng::AudioClip* Clip(const eng::AssetReader& reader, const std::string& field);
    // Every cell within the boss arena's floor, else a failure on the field.
    static void RequireOnFloor(const eng::AssetReader& reader, const std::string& field, eng::Vector2 cell);
};

}  // namespace game
