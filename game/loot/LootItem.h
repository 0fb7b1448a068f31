#pragma once
#include "engine/core/Component.h"
#include "game/loot/LootType.h"

namespace game {

// A pooled pickup; its type is set when the pool hands it out.
class LootItem : public eng::Component {
public:
    virtual void InitLootItem(LootType lootType, float x, float y) {
        _lootType = lootType;
        _spawnX = x;
        _spawnY = y;
    }
    LootType Type() const { return _lootType; }

protected:
    LootType _lootType = LootType::Money;
    float _spawnX = 0, _spawnY = 0;
};

}  // namespace game
