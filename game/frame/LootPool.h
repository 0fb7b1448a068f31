#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/loot/LootItem.h"

namespace game {

// Loot items made once when the scene starts and reused.
class LootPool : public eng::Component {
public:
    LootPool(eng::Prefab pooledObject, int objectsToSpawn = 10)
        : _pooledObject(std::move(pooledObject)), _objectsToSpawn(objectsToSpawn) {}

    // Switches the item on first, then sets its type; null (with an error logged) when all are out.
    LootItem* GetLootableItem(LootType lootType, eng::Vector2 spawnPosition, eng::Vector3 rotation);
    const std::vector<LootItem*>& Pool() const { return _pool; }

private:
    void Start() override;

    eng::Prefab _pooledObject;
    int _objectsToSpawn;
    std::vector<LootItem*> _pool;
};

}  // namespace game
