#pragma once
#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

namespace game {

class EffectsPool;

// Perk: an explosion where the bullet hits, whatever it hits.
class ExplosionBullet : public eng::Component {
public:
    void Init(EffectsPool* explosionsPool, bool applyEffect) {
        _explosionPool = explosionsPool;
        _applyEffect = applyEffect;
    }
    bool ApplyEffect() const { return _applyEffect; }

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    EffectsPool* _explosionPool = nullptr;
    bool _applyEffect = false;
};

}  // namespace game
