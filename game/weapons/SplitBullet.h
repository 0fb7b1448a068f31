#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class BulletsPool;

// Fires fragments around a direction when its bullet hits.
class SplitBullet : public eng::Component {
public:
    static constexpr float FragmentSpeed = 6;
    static constexpr int FragmentDamage = 1;

    explicit SplitBullet(eng::Vector2 spawnOffset = {0.2f, 0.2f}) : _spawnOffset(spawnOffset) {}

    // The pool is held by handle: it may go before the bullet (a turret's, with its stone).
    void Init(BulletsPool* bulletsPool, int bulletsToSplit);
    // Fragment i flies along `direction` turned (i * 360 / count) whole degrees counter-clockwise.
    void Split(eng::Vector2 direction);

    BulletsPool* Pool() const { return _bulletsPool.Get(); }
    int BulletsToSplit() const { return _bulletsToSplit; }

private:
    eng::Vector2 _spawnOffset;
    eng::Ref<BulletsPool> _bulletsPool;
    int _bulletsToSplit = 0;
};

}  // namespace game
