#include "game/loot/EnemyLoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

std::optional<LootType> EnemyLoot::DropKind(float draw, const Settings& settings) {
    if (draw < settings.HealDropChange) return LootType::Heal;
    if (draw < settings.AmmoDropChance) return LootType::Ammo;
    if (draw < settings.MoneyDropChance) return LootType::Money;
    return std::nullopt;
}

void EnemyLoot::DropLoot() {
    for (int i = 0; i < _settings.MaxItemsToDtop; ++i)
        if (auto kind = DropKind(eng::Random::Value(), _settings)) Drop(*kind);
}

void EnemyLoot::DropCredits() {
    for (int i = 0; i < _settings.MaxItemsToDtop; ++i)
        if (eng::Random::Value() < _settings.BossCreditDropChance) Drop(LootType::Credits);
}

void EnemyLoot::Drop(LootType type) {
    if (_lootPool) _lootPool->GetLootableItem(type, GetTransform().Position(), {});
}

}  // namespace game
