#include "game/weapons/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/SineBullet.h"
#include "game/weapons/SplitBullet.h"

namespace game {

void EnemyBullet::OnEnable() {
    if (!_splitBullet) _splitBullet = GetComponent<SplitBullet>();
    if (!_sineBullet) _sineBullet = GetComponent<SineBullet>();
    if (auto* split = _splitBullet.Get()) split->SetEnabled(_isSplit);
    if (auto* sine = _sineBullet.Get()) sine->SetEnabled(_isSine);
    Bullet::OnEnable();
    if (!_bulletCollider) _bulletCollider = GetComponent<eng::Collider2D>();
}

void EnemyBullet::OnDisable() {
    // Whoever returns the bullet (its own contact, a shield, a dying boss's clean-up), it rests plain:
    // handed out again it must not weave along an old direction or split on its next wall.
    SetIsSineBullet(false);
    SetIsSplitBullet(false);
}

void EnemyBullet::SetIsSineBullet(bool sine) {
    _isSine = sine;
    if (auto* part = _sineBullet.Get()) part->SetEnabled(sine);
}

void EnemyBullet::SetIsSplitBullet(bool split) {
    _isSplit = split;
    if (auto* part = _splitBullet.Get()) part->SetEnabled(split);
}

void EnemyBullet::AddSineEffect(eng::Vector3 direction) {
    if (auto* rb = _rb.Get()) rb->SetVelocity({0, 0});
    SetIsSineBullet(true);
    if (auto* part = _sineBullet.Get()) part->SetDirection({direction.x, direction.y});
}

void EnemyBullet::AddSplitEffect(BulletsPool* bullets, int bulletsToSplit) {
    SetIsSplitBullet(true);
    if (auto* part = _splitBullet.Get()) part->Init(bullets, bulletsToSplit);
}

void EnemyBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    SpawnHitEffect();
    auto* player = collision.Other ? collision.Other->GetComponent<PlayerHealth>() : nullptr;
    if (player) {
        player->TakeDamage(_arrowDamage, DamageType::None);
    } else if (_isSplit) {
        // Fragments fly back from the wall.
        if (auto* part = _splitBullet.Get()) part->Split(-VelocityDirection());
    }
    SetIsSineBullet(false);
    SetIsSplitBullet(false);
    ReturnToPool();
}

}  // namespace game
