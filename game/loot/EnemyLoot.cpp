#include "game/loot/EnemyLoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void EnemyLoot::DropLoot() {
    if (!_lootPool) return;
    for (int i = 0; i < _settings.MaxItemsToDtop; ++i) {
        const float r = eng::Random::Value();
        LootType kind;
        if (r < _settings.HealDropChange) kind = LootType::Heal;
        else if (r < _settings.AmmoDropChance) kind = LootType::Ammo;
        else if (r < _settings.MoneyDropChance) kind = LootType::Money;
        else continue;
        // An exhausted pool logs and hands out nothing: that item is lost, the other rolls go on.
        _lootPool->GetLootableItem(kind, GetTransform().Position(), {});
    }
}

}  // namespace game
