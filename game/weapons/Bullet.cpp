#include "game/weapons/Bullet.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frame/EffectsPool.h"
#include "game/weapons/BulletsGraphics.h"

namespace game {

void Bullet::OnEnable() {
    if (!_graphics) _graphics = GetComponent<BulletsGraphics>();
    if (!_rb) _rb = GetComponent<eng::Rigidbody2D>();
}

void Bullet::Shoot(eng::Vector2 direction, int damage, float arrowSpeed, BulletType bulletType) {
    if (auto* graphics = _graphics.Get()) graphics->SetType(bulletType);
    // An impulse adds to the velocity the body already has; direction (0, 2) at speed 10 gives an
    // impulse of 20.
    if (auto* rb = _rb.Get()) rb->AddForce(direction * arrowSpeed, eng::ForceMode2D::Impulse);
    _arrowDamage = damage;
}

void Bullet::SetHitEffects(EffectsPool* pool) { _hitEffects = pool; }

void Bullet::SpawnHitEffect() {
    EffectsPool* pool = _hitEffects.Get();
    if (!pool) return;
    // Whatever happens to the effect, the bullet that asked for it must still go home.
    try {
        pool->GetEffect(GetTransform().Position(), {0, 0, 0});
    } catch (const std::exception& e) {
        eng::Log::Error("hit effect of \"" + Name() + "\" failed: " + e.what());
    }
}

void Bullet::ReturnToPool() { GetGameObject().SetActive(false); }

eng::Vector2 Bullet::VelocityDirection() const {
    auto* rb = _rb.Get();
    if (!rb) return {};
    eng::Vector2 v = rb->Velocity();
    float speed = v.Magnitude();
    // (3, 4) has speed 5 and gives (0.6, 0.8); the threshold keeps a near-zero speed from being
    // the divisor.
    return speed > MinSpeed ? v / speed : eng::Vector2{};
}

}  // namespace game
