#pragma once
#include "engine/di/MonoInstaller.h"

namespace game {

class MapGenerator;
class EnemiesCounter;
class EnemySpawner;
class LevelTransition;
class LootPool;

// Binds a level's services: the lazily made enemy factory and the level's single objects.
class LevelInstaller : public eng::MonoInstaller {
public:
    struct Links {
        MapGenerator* _caveGenerator = nullptr;  // the player's reach hears of mined stones through it
        EnemiesCounter* _enemiesCounter = nullptr;
        EnemySpawner* _enemySpawner = nullptr;
        LevelTransition* _hole = nullptr;
        LootPool* _lootPool = nullptr;
    };
    explicit LevelInstaller(Links links) : _links(links) {}

    void InstallBindings(eng::Container& container) override;

private:
    Links _links;
};

}  // namespace game
