#pragma once
#include "engine/core/Component.h"
#include "game/frame/LootPool.h"

namespace game {

// Drops loot by chance where its object stands, from the level's loot pool: a few rolls, each giving
// at most one item. Until the pickups of each kind exist, the pool's stand-in item shows every kind.
class EnemyLoot : public eng::Component {
public:
    struct Settings {
        // Cumulative thresholds on one draw in [0, 1].
        float HealDropChange = 0.1f;
        float AmmoDropChance = 0.25f;
        float MoneyDropChance = 0.6f;
        int MaxItemsToDtop = 3;
    };

    EnemyLoot() : EnemyLoot(Settings{}) {}
    explicit EnemyLoot(Settings settings) : _settings(settings) {}

    // A level without a loot pool drops nothing.
    void Construct(LootPool* lootPool) { _lootPool = lootPool; }

    void DropLoot();
    const Settings& GetSettings() const { return _settings; }

private:
    Settings _settings;
    LootPool* _lootPool = nullptr;  // a scene service: outlives every enemy
};

}  // namespace game
