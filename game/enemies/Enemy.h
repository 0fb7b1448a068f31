#pragma once
#include "engine/core/Component.h"

namespace game {

class EffectsPool;
class BulletsPool;

// An enemy unit.
class Enemy : public eng::Component {
public:
    // Hands over the level's blood-effect pool and enemy-arrow pool.
    void Initialize(EffectsPool& bloodEffects, BulletsPool& arrowsPool) {
        _bloodEffects = &bloodEffects;
        _arrowsPool = &arrowsPool;
    }
    EffectsPool* BloodEffects() const { return _bloodEffects; }
    BulletsPool* ArrowsPool() const { return _arrowsPool; }

protected:
    EffectsPool* _bloodEffects = nullptr;
    BulletsPool* _arrowsPool = nullptr;
};

}  // namespace game
