#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class LootPool;

// Drops an ammunition box at one of its points now and then, at a random time between the two
// bounds, while SpawnAmmo holds (the bosses clear it when they die).
class AmmoSpawner : public eng::Component {
public:
    struct Settings {
        LootPool* Pool = nullptr;
        std::vector<eng::GameObject*> LootPoints;
        float MinAmmoSpawnTime = 10;
        float MaxAmmoSpawnTime = 25;
    };

    explicit AmmoSpawner(Settings settings);

    bool SpawnAmmo = true;

    float SpawnTimer() const { return _spawnTimer; }
    float NextTimeToSpawn() const { return _nextTimeToSpawn; }

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnAtRandomPoint();

    Settings _settings;
    std::vector<eng::Ref<eng::GameObject>> _lootPoints;
    float _spawnTimer = 0;
    float _nextTimeToSpawn = 0;
    bool _hasPoints = true;
};

}  // namespace game
