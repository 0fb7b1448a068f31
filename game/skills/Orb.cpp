/*
 * Damages enemies that enter the orb's trigger.
 */
#include "game/skills/Orb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"

namespace game {

void Orb::OnTriggerEnter2D(eng::Collider2D& other) {
    auto* enemy = other.GetGameObject().GetComponent<Enemy>();
    // Looks for an Enemy, not for anything damagable as the knife does, so other things that take
    // hits are ignored.
    if (!enemy) return;
    eng::Log::Info("orb hits " + other.GetGameObject().Name);
    enemy->TakeDamage(_settings.OrbDamage, _settings.Type);
}

}  // namespace game
