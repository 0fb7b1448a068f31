#pragma once
#include "engine/core/Component.h"
#include "game/loot/LootType.h"

namespace game {

class LootPool;

// Drops one loot item of its type where it stands (crystal stones, the tutorial's crystal).
class LootDropper : public eng::Component {
public:
    explicit LootDropper(LootType type = LootType::Credits) : _type(type) {}

    void DropItem(LootPool& lootPool);
    LootType Type() const { return _type; }

private:
    LootType _type;
    LootPool* _lootPool = nullptr;  // the pool of the last drop
};

}  // namespace game
