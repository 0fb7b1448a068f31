#include "game/weapons/Explosion.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/core/IDamagable.h"
#include "game/core/IMinable.h"

namespace game {

void Explosion::OnEnable() {
    StartRoutine(SwitchOffLater());
    CreateDestruction();
}

eng::Routine Explosion::SwitchOffLater() {
    co_await eng::WaitForSeconds(LifeTime);
    GetGameObject().SetActive(false);
}

int Explosion::CreateDestruction() {
    const eng::Vector2 center = GetTransform().Position();
    std::vector<eng::Ref<eng::Collider2D>> inReach;
    for (eng::Collider2D* collider :
         GetScene().System<eng::PhysicsWorld2D>().OverlapCircleAll(center, _settings.ExplosionRadius, _settings.DamageLayer))
        inReach.emplace_back(collider);
    int hits = 0;
    // Held by handle: a hit may break a stone or kill an enemy before the next collider's turn.
    for (auto& ref : inReach) {
        eng::Collider2D* collider = ref.Get();
        if (!collider) continue;
        eng::GameObject& object = collider->GetGameObject();
        // The damagable interface wins: an object that has both takes one hit per collider, not
        // two.
        if (auto* damagable = object.GetComponent<IDamagable>()) {
            damagable->TakeDamage(Damage, DamageType::None);
            ++hits;
        } else if (auto* minable = object.GetComponent<IMinable>()) {
            minable->TakeDamage(Damage);
            // Counts colliders that were dealt a hit, so one object with two colliders in reach
            // adds 2.
            ++hits;
        }
    }
    char text[96];
    std::snprintf(text, sizeof text, "explosion at (%.1f, %.1f) hits %d", center.x, center.y, hits);
    eng::Log::Info(text);
    return hits;
}

}  // namespace game
