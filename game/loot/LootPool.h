#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/PoolUse.h"
#include "game/loot/LootItem.h"

namespace game {

// Loot items made once when the scene starts and reused. Pickups the player leaves on the ground
// (a heart at full health) would otherwise hold the pool for the rest of the level, so when every
// item is out the heart or ammunition box handed out longest ago makes way for the new drop. Coins
// and credits are the player's money and never make way: with nothing else on the ground the drop
// is refused.
class LootPool : public eng::Component {
public:
    LootPool(eng::Prefab pooledObject, int objectsToSpawn = 10)
        : _pooledObject(std::move(pooledObject)), _objectsToSpawn(objectsToSpawn) {}

    // Switches the item on first, then sets its type; null (with an error logged) when no item is
    // free and none may make way.
    LootItem* GetLootableItem(LootType lootType, eng::Vector2 spawnPosition, eng::Vector3 rotation);
    const std::vector<LootItem*>& Pool() const { return _pool; }
    // Items out on the ground now, and items taken back from the ground to make way so far.
    int ItemsOut() const;
    int Retired() const { return _retired; }
    // The most items out at once so far, and the drops refused.
    const PoolUse& Use() const { return _use; }

private:
    void Start() override;
    void OnDestroy() override;
    LootItem* FreeItem() const;
    LootItem* RetireOldest();

    eng::Prefab _pooledObject;
    int _objectsToSpawn;
    std::vector<LootItem*> _pool;
    std::vector<uint64_t> _handedOutAt;  // per item, the count of hand-outs when it was last handed out
    uint64_t _handOuts = 0;
    int _retired = 0;
    PoolUse _use;
};

}  // namespace game
