#pragma once
#include "engine/core/Routine.h"
#include "game/weapons/Bullet.h"

namespace eng {
class Collider2D;
struct Collision2D;
}  // namespace eng

namespace game {

class ActiveAbilities;
class BulletsPool;
class ExplosionBullet;
class FreezeBullet;
class Inventory;
class PlayerWeaponHolder;
class SplitBullet;
class VampireBullet;

// A bullet of the player's guns, the droid and the stranger: hurts whatever is IDamagable. A gun arms
// it for one flight as a laser (trigger) bullet, a bouncing one or a splitting one, with perks.
// Every return to the pool resets it to a plain solid bullet first, and every hand-out clears the
// perks of its last flight.
class PlayerBullet : public Bullet {
public:
    static constexpr float BounceLifetime = 3;
    static constexpr int SplitFragments = 6;

    void Construct(ActiveAbilities* activeAbilities) { _activeAbilities = activeAbilities; }

    // Arms the bullet for one flight, between taking it from the pool and Shoot.
    void InitBullet(PlayerWeaponHolder* weaponHolder, Inventory* inventory, EffectsPool* explosionsPool,
                    BulletsPool* bulletsPool, bool vampirism, bool explosion, bool freeze, bool triggerBullet,
                    bool split, bool bounce);
    void ResetEffects();
    // Reflects the velocity about the surface of the collider it entered, keeping the speed.
    void BounceBullet(eng::Collider2D& collider);

    bool IsTriggerBullet() const { return _triggerBullet; }
    bool IsSplit() const { return _split; }
    bool IsBounce() const { return _bounce; }

protected:
    void OnEnable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine BounceTimer();
    void Return();
    void ClearPerks();
    void SetColliderTrigger(bool trigger);

    eng::Ref<VampireBullet> _vampireBullet;
    eng::Ref<ExplosionBullet> _explosionBullet;
    eng::Ref<FreezeBullet> _freezeBullet;
    eng::Ref<SplitBullet> _splitBullet;
    ActiveAbilities* _activeAbilities = nullptr;
    eng::Ref<eng::Collider2D> _collider;
    bool _triggerBullet = false;
    bool _split = false;
    bool _bounce = false;
    eng::RoutineHandle _bounceTimer;
};

}  // namespace game
