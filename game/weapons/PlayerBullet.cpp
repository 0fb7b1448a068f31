#include "game/weapons/PlayerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/IDamagable.h"
#include "game/weapons/ExplosionBullet.h"
#include "game/weapons/FreezeBullet.h"
#include "game/weapons/SplitBullet.h"
#include "game/weapons/VampireBullet.h"

namespace game {

namespace {

// The normal of the surface a bouncing bullet entered. The touched collider's closest point C and the
// ray's entry point P both lie on that surface, so P - C runs along it; when they coincide (a head-on
// hit) the line from C to the bullet's centre is the normal; with the centre already inside the shape
// there is no surface to read, and the bullet is sent back the way it came.
eng::Vector2 SurfaceNormal(eng::Vector2 p, eng::Vector2 c, eng::Vector2 position, eng::Vector2 u) {
    eng::Vector2 along = p - c;
    float length = along.Magnitude();
    if (length > Bullet::MinSpeed) return eng::Vector2{-along.y, along.x} / length;
    eng::Vector2 outward = position - c;
    if (outward.Magnitude() > Bullet::MinSpeed) return outward.Normalized();
    return -u;
}

eng::Vector2 Reflect(eng::Vector2 u, eng::Vector2 n) { return u - n * (2 * eng::Vector2::Dot(n, u)); }

}  // namespace

void PlayerBullet::OnEnable() {
    Bullet::OnEnable();
    if (!_collider) _collider = GetComponent<eng::Collider2D>();
    if (!_vampireBullet) _vampireBullet = GetComponent<VampireBullet>();
    if (!_explosionBullet) _explosionBullet = GetComponent<ExplosionBullet>();
    if (!_freezeBullet) _freezeBullet = GetComponent<FreezeBullet>();
    if (!_splitBullet) _splitBullet = GetComponent<SplitBullet>();
    // Every hand-out starts without perks: a fragment or a companion's shot is launched with Shoot
    // alone and must not carry the roll of the bullet's earlier flight. A gun arms its bullets after
    // taking them. (Clearing them on the return instead would rob the perk parts of the very contact
    // that returns the bullet, since they hear it after this component.) The flight modes go too: a
    // bullet switched off from outside (a pool's clean-up) would otherwise split again as a fragment.
    ClearPerks();
    ResetEffects();
}

void PlayerBullet::ClearPerks() {
    if (auto* part = _vampireBullet.Get()) part->Init(nullptr, false);
    if (auto* part = _explosionBullet.Get()) part->Init(nullptr, false);
    if (auto* part = _freezeBullet.Get()) part->Init(false);
}

void PlayerBullet::InitBullet(PlayerWeaponHolder* weaponHolder, Inventory* inventory, EffectsPool* explosionsPool,
                              BulletsPool* bulletsPool, bool vampirism, bool explosion, bool freeze,
                              bool triggerBullet, bool split, bool bounce) {
    (void)weaponHolder;
    _triggerBullet = triggerBullet;
    if (auto* part = _vampireBullet.Get()) part->Init(inventory, vampirism);
    if (auto* part = _explosionBullet.Get()) part->Init(explosionsPool, explosion);
    if (auto* part = _freezeBullet.Get()) part->Init(freeze);
    _bounce = bounce;
    if (bounce) {
        _triggerBullet = true;
        StopRoutine(_bounceTimer);
        _bounceTimer = StartRoutine(BounceTimer());
    }
    SetColliderTrigger(_triggerBullet);
    _split = split;
    if (split)
        if (auto* part = _splitBullet.Get()) part->Init(bulletsPool, SplitFragments);
}

void PlayerBullet::ResetEffects() {
    _split = false;
    _bounce = false;
    _triggerBullet = false;
    SetColliderTrigger(false);
}

void PlayerBullet::SetColliderTrigger(bool trigger) {
    if (auto* collider = _collider.Get()) collider->SetIsTrigger(trigger);
}

void PlayerBullet::Return() {
    ResetEffects();
    ReturnToPool();  // switching off also ends the bounce timer
}

eng::Routine PlayerBullet::BounceTimer() {
    co_await eng::WaitForSeconds(BounceLifetime);
    SpawnHitEffect();
    Return();
}

void PlayerBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.Other) {
        if (auto* damagable = collision.Other->GetComponent<IDamagable>())
            damagable->TakeDamage(_arrowDamage, DamageType::None);
        else
            SpawnHitEffect();
    }
    if (_split)
        if (auto* part = _splitBullet.Get()) part->Split(VelocityDirection());
    Return();
}

void PlayerBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!_triggerBullet) return;
    if (auto* damagable = other.GetGameObject().GetComponent<IDamagable>()) {
        // A bouncing bullet flies on through everything it hurts.
        if (_bounce) {
            damagable->TakeDamage(_arrowDamage, DamageType::None);
            return;
        }
        ResetEffects();
        damagable->TakeDamage(_arrowDamage, DamageType::None);
        ReturnToPool();
        return;
    }
    if (_bounce) {
        BounceBullet(other);
        return;
    }
    SpawnHitEffect();
    Return();
}

void PlayerBullet::BounceBullet(eng::Collider2D& collider) {
    auto* rb = _rb.Get();
    if (!rb) return;
    eng::Vector2 v = rb->Velocity();
    float speed = v.Magnitude();
    if (speed <= MinSpeed) return;
    eng::Vector2 position = GetTransform().Position();
    auto hits = GetScene().System<eng::PhysicsWorld2D>().RaycastAll(position, v);
    // The ray starts inside the bullet's own collider; the first other hit is the surface ahead.
    if (hits.size() < 2) return;
    const eng::RaycastHit2D* ahead = nullptr;
    for (const auto& hit : hits) {
        if (hit.Collider == _collider.Get()) continue;
        ahead = &hit;
        break;
    }
    if (!ahead) return;
    eng::Vector2 u = v / speed;
    eng::Vector2 c = collider.ClosestPoint(position);
    eng::Vector2 n = SurfaceNormal(ahead->Point, c, position, u);
    eng::Vector2 reflected = Reflect(u, n);
    // Whatever the ray saw, never head further into the surface that was touched.
    eng::Vector2 outward = position - c;
    if (outward.Magnitude() > MinSpeed && eng::Vector2::Dot(u, outward) < 0 &&
        eng::Vector2::Dot(reflected, outward) < 0)
        reflected = Reflect(u, outward.Normalized());
    rb->SetVelocity(reflected * speed);
}

}  // namespace game
