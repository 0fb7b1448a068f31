/*
 * Settles what a breaking stone leaves behind with one random draw, handing the work to the linked
 * summoner or loot part.
 */
#include "game/level/StoneOfRandom.h"

#include "engine/core/Random.h"
#include "game/enemies/EnemiesSummoner.h"
#include "game/loot/EnemyLoot.h"

namespace game {

StoneOfRandom::StoneOfRandom(Settings settings)
    : _spawnEnemyChance(settings.SpawnEnemyChance),
      _enemyLoot(settings.EnemyLootLink),
      _enemySummoner(settings.EnemySummoner) {}

StoneOfRandom::Outcome StoneOfRandom::SpawnAfterDestroy() {
    if (_spawnEnemyChance < eng::Random::Value()) {
        if (auto* summoner = _enemySummoner.Get()) summoner->SummonEnemies();
        // Returned even with no summoner present: the outcome reports the draw, not the effect.
        return Outcome::Summon;
    }
    if (auto* loot = _enemyLoot.Get()) loot->DropLoot();
    return Outcome::Loot;
}

}  // namespace game
