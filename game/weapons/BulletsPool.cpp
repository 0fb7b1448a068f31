#include "game/weapons/BulletsPool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/ObjectPool.h"
#include "game/frame/EffectsPool.h"

namespace game {

BulletsPool::BulletsPool(eng::Prefab pooledObject, EffectsPool* hitEffects, int objectsToSpawn)
    : _hitEffects(hitEffects), _pooledObject(std::move(pooledObject)), _objectsToSpawn(objectsToSpawn) {}

void BulletsPool::SetHitEffects(EffectsPool* hitEffects) { _hitEffects = hitEffects; }

void BulletsPool::Start() {
    _pool.clear();
    if (!_diContainer) {
        eng::Log::Error("bullet pool \"" + Name() + "\" was not injected; it stays empty");
        return;
    }
    for (int i = 0; i < _objectsToSpawn; ++i) {
        // Made switched off: a bullet's body and collider are built when it is first fired.
        eng::GameObject& copy = _diContainer->InstantiateInactive(_pooledObject, eng::Vector2{}, eng::Vector3{}, nullptr);
        auto* bullet = copy.GetComponent<Bullet>();
        if (!bullet) {
            eng::Log::Error("bullet template \"" + _pooledObject.Name + "\" has no Bullet");
            GetScene().Destroy(copy);
            return;
        }
        bullet->SetHitEffects(_hitEffects.Get());
        _pool.push_back(bullet);
    }
}

Bullet* BulletsPool::GetArrow(eng::Vector2 spawnPosition, eng::Vector3 rotation) {
    Bullet* bullet = HandOut(FirstFree(_pool, _pooledObject.Name), spawnPosition, rotation);
    _use.Note(_pool, bullet != nullptr);
    return bullet;
}

void BulletsPool::OnDestroy() { ReleasePooled(_pool); }

void BulletsPool::DisableAll() {
    for (Bullet* b : _pool) b->GetGameObject().SetActive(false);
}

}  // namespace game
