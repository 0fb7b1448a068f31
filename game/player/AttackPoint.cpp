#include "game/player/AttackPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/IDamagable.h"

namespace game {

void AttackPoint::Attack() {
    auto hits = eng::Physics2D::OverlapCircleAll(GetTransform().Position(), _settings.AttackRadius,
                                                 _settings.AttackModeMask);
    // Collected first: a hit may switch objects off, which must not change who else is hit.
    std::vector<eng::Ref<eng::Collider2D>> colliders(hits.begin(), hits.end());
    for (auto& collider : colliders) {
        eng::Collider2D* c = collider.Get();
        if (!c) continue;
        if (auto* damagable = c->GetGameObject().GetComponent<IDamagable>()) damagable->TakeDamage(1, DamageType::None);
    }
}

}  // namespace game
