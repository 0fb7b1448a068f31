#pragma once
#include "engine/core/Math.h"

namespace game {

class BulletsPool;

// An enemy's pattern emitter: it fires a whole pattern of bullets along a direction.
class IEnemyWeapon {
public:
    virtual ~IEnemyWeapon() = default;
    virtual void Init(BulletsPool* pool) = 0;
    virtual void Shoot(eng::Vector2 direction) = 0;
};

}  // namespace game
