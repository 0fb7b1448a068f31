#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/EnemyFactory.h"

namespace game {

class EnemySpawner;

// Summons a small random group of one enemy kind where its object stands (a random stone that breaks).
class EnemiesSummoner : public eng::Component {
public:
    struct Settings {
        // Empty: the level's first enemy kind.
        eng::Prefab EnemyToSpawn;
        int MinEnemiesToSpawn = 1;  // included
        int MaxEnemiesToSpawn = 3;  // excluded
    };

    EnemiesSummoner() : EnemiesSummoner(Settings{}) {}
    explicit EnemiesSummoner(Settings settings) : _settings(std::move(settings)) {}

    // Missing services (a scene without a level installer) leave the summoner idle.
    void Construct(EnemyFactory* factory, EnemySpawner* enemySpawner, EnemiesCounter* counter);

    // Each summoned enemy registers with the counter itself, as it is made.
    void SummonEnemies();

private:
    Settings _settings;
    // Scene services: they outlive every stone.
    EnemyFactory* _enemyFactory = nullptr;
    EnemySpawner* _spawner = nullptr;
    EnemiesCounter* _counter = nullptr;
};

}  // namespace game
