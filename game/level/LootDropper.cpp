#include "game/level/LootDropper.h"

#include "engine/core/GameObject.h"
#include "game/loot/LootPool.h"

namespace game {

void LootDropper::DropItem(LootPool& lootPool) {
    _lootPool = &lootPool;
    // An exhausted pool logs and hands out nothing; the drop is simply lost.
    _lootPool->GetLootableItem(_type, GetTransform().Position(), {});
}

}  // namespace game
