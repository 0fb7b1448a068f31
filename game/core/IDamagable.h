#pragma once
#include "engine/core/Transform.h"
#include "game/core/DamageType.h"

namespace game {

// Anything that takes hits: enemies, bosses, the player. Implementers are components, so a
// Ref<IDamagable> made from one is guarded by that component's life.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void TakeDamage(int damage, DamageType damageType = DamageType::None) = 0;
    // Starts the post-hit invulnerability window.
    virtual void Invulnerability() = 0;
    // The point that aiming and hit effects use.
    virtual eng::Transform& CenterPoint() = 0;
};

}  // namespace game
