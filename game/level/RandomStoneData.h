#pragma once
#include "engine/core/Assets.h"
#include "game/loot/EnemyLoot.h"

namespace game {

// The designer data of the random stone (assets/stones/RandomStone.json): how often a broken one
// summons enemies rather than dropping loot, and its drop table.
//   "_spawnEnemyChance": enemies come when the break's draw lies above it,
//   "Loot": {EnemyLoot fields by their names} (required).
struct RandomStoneData {
    static constexpr const char* DefaultAsset = "stones/RandomStone";

    float SpawnEnemyChance = 0.6f;
    EnemyLoot::Settings Loot;

    static RandomStoneData& Shipped() { return eng::Assets::Get<RandomStoneData>(DefaultAsset); }
    static void Read(RandomStoneData& data, const eng::AssetReader& reader);
};

}  // namespace game
