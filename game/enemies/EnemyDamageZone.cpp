/*
 * Looks for an Enemy on the entering collider's own object, not its parents, and deals it untyped
 * damage.
 */
#include "game/enemies/EnemyDamageZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyDamageZone::OnTriggerEnter2D(eng::Collider2D& other) {
    if (auto* enemy = other.GetGameObject().GetComponent<Enemy>()) enemy->TakeDamage(_settings.Damage, DamageType::None);
}

}  // namespace game
