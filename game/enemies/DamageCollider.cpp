/*
 * Both contact callbacks lead to Hurt, which tests the switch in one place and damages only an
 * object that has a PlayerHealth.
 */
#include "game/enemies/DamageCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerHealth.h"

namespace game {

void DamageCollider::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Other may be null, and Hurt takes a reference.
    if (collision.Other) Hurt(*collision.Other);
}

void DamageCollider::OnTriggerEnter2D(eng::Collider2D& other) { Hurt(other.GetGameObject()); }

void DamageCollider::Hurt(eng::GameObject& other) {
    if (!Enabled()) return;
    if (auto* player = other.GetComponent<PlayerHealth>()) player->TakeDamage(_damage, DamageType::None);
}

}  // namespace game
