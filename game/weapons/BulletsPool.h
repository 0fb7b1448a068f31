#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "game/core/PoolUse.h"
#include "game/weapons/Bullet.h"

namespace game {

class EffectsPool;

// Bullets made once through the scene's container (so each is injected) and reused.
class BulletsPool : public eng::Component {
public:
    BulletsPool(eng::Prefab pooledObject, EffectsPool* hitEffects, int objectsToSpawn = 10);

    void Construct(eng::Container& container) { _diContainer = &container; }

    // The first free bullet, placed and switched on; null (with an error logged) when all are out.
    Bullet* GetArrow(eng::Vector2 spawnPosition, eng::Vector3 rotation);
    // Switches off every bullet, in flight or not.
    void DisableAll();
    const std::vector<Bullet*>& Pool() const { return _pool; }
    void SetHitEffects(EffectsPool* hitEffects);
    // The most bullets out at once so far, and the requests refused.
    const PoolUse& Use() const { return _use; }

private:
    void Start() override;
    void OnDestroy() override;

    eng::Ref<EffectsPool> _hitEffects;
    eng::Prefab _pooledObject;
    int _objectsToSpawn;
    std::vector<Bullet*> _pool;
    eng::Container* _diContainer = nullptr;
    PoolUse _use;
};

}  // namespace game
