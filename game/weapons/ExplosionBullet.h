#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
struct Collision2D;
}

namespace game {

class EffectsPool;

// Perk: an explosion where the bullet hits, whatever it hits.
class ExplosionBullet : public eng::Component {
public:
    void Init(EffectsPool* explosionsPool, bool applyEffect);
    bool ApplyEffect() const { return _applyEffect; }

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Ref<EffectsPool> _explosionPool;  // may go before the bullet
    bool _applyEffect = false;
};

}  // namespace game
