#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class EnemiesSummoner;
class EnemyLoot;

// An optional part of a stone: when the stone breaks it either summons enemies or drops loot.
class StoneOfRandom : public eng::Component {
public:
    enum class Outcome { Summon, Loot };
    struct Settings {
        float SpawnEnemyChance = 0.6f;
        EnemyLoot* EnemyLootLink = nullptr;
        EnemiesSummoner* EnemySummoner = nullptr;
    };

    StoneOfRandom() : StoneOfRandom(Settings{}) {}
    explicit StoneOfRandom(Settings settings);

    // The stone's destruction handler. Enemies come when the draw is above the chance, loot otherwise;
    // a missing summoner or loot part just skips its action.
    Outcome SpawnAfterDestroy();

private:
    float _spawnEnemyChance;
    eng::Ref<EnemyLoot> _enemyLoot;
    eng::Ref<EnemiesSummoner> _enemySummoner;
};

}  // namespace game
