#include "game/enemies/DamagableTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerHealth.h"

namespace game {

void DamagableTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
    // Contacts reach switched-off components too; switched off, it hurts nothing.
    if (!Enabled()) return;
    if (auto* player = other.GetGameObject().GetComponent<PlayerHealth>()) player->TakeDamage(1, DamageType::None);
}

}  // namespace game
