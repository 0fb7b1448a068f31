#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/loot/LootItem.h"

namespace eng {
class GameObject;
}

namespace game {

class LootPool;

// Drops an ammunition box at one of its points now and then, at a random time between the two
// bounds, while SpawnAmmo holds (the bosses clear it when they die). A point whose last box still
// lies untaken gets no other: the drop goes to the next free point, and while every point holds its
// box the timer stands still, so that a player who leaves the boxes lying never fills the loot pool.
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
    // Whether the box last dropped at that point still lies there.
    bool PointHoldsBox(int point) const;

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnAtRandomPoint();
    bool EveryPointHoldsBox() const;

    Settings _settings;
    std::vector<eng::Ref<eng::GameObject>> _lootPoints;
    std::vector<eng::Ref<LootItem>> _lastBoxes;  // per point, the box it dropped last
    float _spawnTimer = 0;
    float _nextTimeToSpawn = 0;
    bool _hasPoints = true;
};

}  // namespace game
