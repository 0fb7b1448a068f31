#include "game/frame/EffectsPool.h"

#include "engine/core/Scene.h"
#include "game/core/ObjectPool.h"

namespace game {

void EffectsPool::Start() {
    _pool.clear();
    for (int i = 0; i < _objectsToSpawn; ++i) {
        // A plain copy keeps the template's own placement.
        eng::GameObject& copy = GetScene().InstantiateInactive(_pooledObject, nullptr);
        _pool.push_back(&copy);
    }
}

void EffectsPool::OnDestroy() { ReleasePooled(_pool); }

eng::GameObject* EffectsPool::GetEffect(eng::Vector2 spawnPosition, eng::Vector3 rotation) {
    eng::GameObject* effect = HandOut(FirstFree(_pool, _pooledObject.Name), spawnPosition, rotation);
    _use.Note(_pool, effect != nullptr);
    return effect;
}

}  // namespace game
