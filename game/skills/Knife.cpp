#include "game/skills/Knife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/IDamagable.h"
#include "game/player/PlayerHealth.h"

namespace game {

void Knife::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& object = other.GetGameObject();
    auto* damagable = object.GetComponent<IDamagable>();
    // Touching something that takes no damage does not use the knife up.
    if (!damagable) return;
    // Whatever the layers say, the knives never cut the one they circle.
    if (object.GetComponent<PlayerHealth>() || GetTransform().IsChildOf(object.GetTransform())) return;
    eng::Log::Info("knife hits " + object.Name);
    damagable->TakeDamage(_settings.KnifeDamage, DamageType::None);
    OnHide.Raise();
    GetGameObject().SetActive(false);
}

}  // namespace game
