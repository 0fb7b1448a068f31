#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/weapons/BulletType.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class BulletsGraphics;
class EffectsPool;

// Base of every projectile: a pooled object with a body that a launcher starts with one impulse. A
// bullet has no lifetime of its own: it flies until a contact returns it to its pool (switches it off).
class Bullet : public eng::Component {
public:
    // Below this a velocity counts as none.
    static constexpr float MinSpeed = 1e-5f;

    // The pool may go before the bullet (a turret's, with its stone): the handle then tests false.
    EffectsPool* HitEffects() const { return _hitEffects.Get(); }
    void SetHitEffects(EffectsPool* pool);
    void Init(EffectsPool* hitPool) { SetHitEffects(hitPool); }

    // Sets the look, adds an impulse of direction * arrowSpeed (the direction is not normalised, so its
    // length scales the speed) and keeps the damage.
    void Shoot(eng::Vector2 direction, int damage, float arrowSpeed = 10, BulletType bulletType = BulletType::RectangleBig);

    int Damage() const { return _arrowDamage; }
    eng::Rigidbody2D* Body() const { return _rb.Get(); }
    BulletsGraphics* Graphics() const { return _graphics.Get(); }

protected:
    void OnEnable() override;

    // A hit effect at the bullet's position, unrotated. An exhausted (or missing) effects pool only
    // costs the effect: the caller still returns the bullet.
    void SpawnHitEffect();
    // Back to the pool.
    void ReturnToPool();
    // The unit vector of the body's velocity, zero when it barely moves.
    eng::Vector2 VelocityDirection() const;

    eng::Ref<EffectsPool> _hitEffects;
    eng::Ref<BulletsGraphics> _graphics;
    eng::Ref<eng::Rigidbody2D> _rb;
    int _arrowDamage = 0;
};

}  // namespace game
