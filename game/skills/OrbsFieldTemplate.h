#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/core/DamageType.h"

namespace game {

// The designer data of one orbiting field (assets/skills/fields/*.json):
//   {"RotationSpeed": degrees a frame, "ReactivateDelay": seconds until vanished members come back,
//    "Radius": the members' distance from the middle, "Place": [x, y] of the middle on the player,
//    "Members": ["Knife" | "Shield" | "Orb", ...] the ring, at least one, spaced evenly round it,
//    "KnifeDamage", "ShieldHp", "OrbDamage", "OrbDamageType": "None" | "Fire" | "Ice"}
struct OrbsFieldTemplate {
    static constexpr const char* KnifesAsset = "skills/fields/KnifesField";
    static constexpr const char* ShieldsAsset = "skills/fields/ShieldsField";

    enum class Member { Knife, Shield, Orb };

    float RotationSpeed = 3;
    float ReactivateDelay = 10;
    float Radius = 1;
    eng::Vector2 Place{0, 0.4f};
    std::vector<Member> Members;
    int KnifeDamage = 3;
    int ShieldHp = 2;
    int OrbDamage = 1;
    DamageType OrbDamageType = DamageType::None;

    // Where member i of the ring stands around the middle.
    eng::Vector2 MemberPlace(size_t i) const;
    int Count(Member kind) const;

    static void Read(OrbsFieldTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
