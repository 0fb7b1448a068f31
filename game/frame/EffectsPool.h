#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/PoolUse.h"

namespace game {

// Short-lived effect objects made once when the scene starts and reused.
class EffectsPool : public eng::Component {
public:
    EffectsPool(eng::Prefab pooledObject, int objectsToSpawn = 10)
        : _pooledObject(std::move(pooledObject)), _objectsToSpawn(objectsToSpawn) {}

    // The first free effect, placed and switched on; null (with an error logged) when all are out.
    eng::GameObject* GetEffect(eng::Vector2 spawnPosition, eng::Vector3 rotation);
    const std::vector<eng::GameObject*>& Pool() const { return _pool; }
    // The most effects out at once so far, and the requests refused.
    const PoolUse& Use() const { return _use; }

private:
    void Start() override;
    void OnDestroy() override;

    eng::Prefab _pooledObject;
    int _objectsToSpawn;
    std::vector<eng::GameObject*> _pool;
    PoolUse _use;
};

}  // namespace game
