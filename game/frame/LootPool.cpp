#include "game/frame/LootPool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/frame/ObjectPool.h"

namespace game {

void LootPool::Start() {
    _pool.clear();
    for (int i = 0; i < _objectsToSpawn; ++i) {
        eng::GameObject& copy = GetScene().Instantiate(_pooledObject);
        auto* item = copy.GetComponent<LootItem>();
        if (!item) {
            eng::Log::Error("loot template \"" + _pooledObject.Name + "\" has no LootItem");
            GetScene().Destroy(copy);
            return;
        }
        copy.SetActive(false);
        _pool.push_back(item);
    }
}

LootItem* LootPool::GetLootableItem(LootType lootType, eng::Vector2 spawnPosition, eng::Vector3 rotation) {
    LootItem* item = HandOut(FirstFree(_pool, _pooledObject.Name), spawnPosition, rotation);
    if (item) item->InitLootItem(lootType, spawnPosition.x, spawnPosition.y);
    return item;
}

}  // namespace game
