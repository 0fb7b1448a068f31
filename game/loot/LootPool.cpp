#include "game/loot/LootPool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/ObjectPool.h"

namespace game {

void LootPool::OnDestroy() { ReleasePooled(_pool); }

void LootPool::Start() {
    _pool.clear();
    for (int i = 0; i < _objectsToSpawn; ++i) {
        eng::GameObject& copy = GetScene().InstantiateInactive(_pooledObject, nullptr);
        auto* item = copy.GetComponent<LootItem>();
        if (!item) {
            eng::Log::Error("loot template \"" + _pooledObject.Name + "\" has no LootItem");
            GetScene().Destroy(copy);
            break;
        }
        _pool.push_back(item);
    }
    _handedOutAt.assign(_pool.size(), 0);
}

LootItem* LootPool::FreeItem() const {
    for (LootItem* item : _pool)
        if (!item->GetGameObject().ActiveSelf()) return item;
    return nullptr;
}

LootItem* LootPool::RetireOldest() {
    if (_pool.empty()) {
        eng::Log::Error("loot pool \"" + _pooledObject.Name + "\" has no items");
        return nullptr;
    }
    size_t oldest = _pool.size();
    for (size_t i = 0; i < _pool.size(); ++i) {
        const LootType type = _pool[i]->Type();
        if (type == LootType::Money || type == LootType::Credits) continue;
        if (oldest == _pool.size() || _handedOutAt[i] < _handedOutAt[oldest]) oldest = i;
    }
    if (oldest == _pool.size()) {
        eng::Log::Error("loot pool \"" + _pooledObject.Name + "\" is exhausted: all " + std::to_string(_pool.size()) +
                        " items are coins or credits on the ground");
        return nullptr;
    }
    ++_retired;
    eng::Log::Warning("loot pool \"" + _pooledObject.Name + "\" is full: its oldest pickup makes way for a new one");
    LootItem* item = _pool[oldest];
    item->GetGameObject().SetActive(false);
    return item;
}

LootItem* LootPool::GetLootableItem(LootType lootType, eng::Vector2 spawnPosition, eng::Vector3 rotation) {
    LootItem* item = FreeItem();
    if (!item) item = RetireOldest();
    const bool served = HandOut(item, spawnPosition, rotation) != nullptr;
    _use.Note(_pool, served);
    if (!served) return nullptr;
    for (size_t i = 0; i < _pool.size(); ++i)
        if (_pool[i] == item) _handedOutAt[i] = ++_handOuts;
    item->InitLootItem(lootType, spawnPosition.x, spawnPosition.y);
    eng::Log::Info(std::string("dropped ") + LogName(lootType));
    return item;
}

int LootPool::ItemsOut() const {
    int n = 0;
    for (LootItem* item : _pool) n += item->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
}

}  // namespace game
