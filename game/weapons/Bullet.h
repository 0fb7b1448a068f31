#pragma once
#include "engine/core/Component.h"

namespace game {

class EffectsPool;

// Base of every projectile.
class Bullet : public eng::Component {
public:
    EffectsPool* HitEffects() const { return _hitEffects; }
    void SetHitEffects(EffectsPool* pool) { _hitEffects = pool; }

protected:
    EffectsPool* _hitEffects = nullptr;
};

}  // namespace game
