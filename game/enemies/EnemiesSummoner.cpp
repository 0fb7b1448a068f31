#include "game/enemies/EnemiesSummoner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/level/EnemySpawner.h"

namespace game {

void EnemiesSummoner::Construct(EnemyFactory* factory, EnemySpawner* enemySpawner, EnemiesCounter* counter) {
    _enemyFactory = factory;
    _spawner = enemySpawner;
    _counter = counter;
}

void EnemiesSummoner::SummonEnemies() {
    if (!_enemyFactory || !_spawner || !_spawner->BloodEffects() || !_spawner->Bullets()) {
        eng::Log::Error("summoner \"" + GetGameObject().Name + "\" has no enemy factory or pools: it summons nothing");
        return;
    }
    // The upper bound is excluded, so the default 1 and 3 give one or two enemies.
    const int count = eng::Random::Range(_settings.MinEnemiesToSpawn, _settings.MaxEnemiesToSpawn);
    const eng::Vector2 at = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        if (_settings.EnemyToSpawn) {
            _enemyFactory->Create(_settings.EnemyToSpawn, at, *_spawner->BloodEffects(), *_spawner->Bullets());
        } else {
            _enemyFactory->Create(0, at, nullptr, *_spawner->BloodEffects(), *_spawner->Bullets());
        }
    }
}

}  // namespace game
