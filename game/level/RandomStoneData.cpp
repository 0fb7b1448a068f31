/*
 * Loads the summon chance, bounded as a chance, and the drop table from its nested child.
 */
#include "game/level/RandomStoneData.h"

namespace game {

void RandomStoneData::Read(RandomStoneData& data, const eng::AssetReader& reader) {
    data.SpawnEnemyChance = reader.Float("_spawnEnemyChance", eng::Bounds<float>::Chance(), data.SpawnEnemyChance);
    data.Loot = EnemyLoot::Settings::Read(reader.Child("Loot"));
}

}  // namespace game
