#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/bosses/BossBodyData.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/DuckBossSounds.h"

namespace game {

// The drill boss's designer data (assets/bosses/DrillBoss.json): the body's fields (BossBodyData),
// and "MoveSpeed", "DetectionRange", "_fireballsToShot", "_bulletsFireSpread", "JumpTimeout",
// "_shootingPoint", "_bulletsFirePoint": [x, y] from the boss's feet,
// "_drillRows": [{"From": cell, "To": cell}, ...] the rows in firing order, at least two,
// "CastSound", "BazookaEquipSound", "BazookaShotSound": clips.
struct DuckBossData {
    static constexpr const char* DefaultAsset = "bosses/DrillBoss";

    // A row of drills: the floor cells from one corner to the other, both included.
    struct Row {
        eng::Vector2 From{};
        eng::Vector2 To{};
    };

    BossBodyData Body;
    float MoveSpeed = 1.2f;
    float DetectionRange = 30;
    DuckBossAbilities::Settings Abilities;
    eng::Vector2 ShootingPoint{0, 1};
    eng::Vector2 BulletsFirePoint{0.7f, 0.7f};
    std::vector<Row> DrillRows;
    DuckBossSounds::Settings Sounds;

    static void Read(DuckBossData& data, const eng::AssetReader& reader);
};

}  // namespace game
