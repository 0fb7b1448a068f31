/*
 * On a collision, asks the pool for an explosion at the bullet's position, if the perk is on.
 */
#include "game/weapons/ExplosionBullet.h"

#include "engine/core/GameObject.h"
#include "game/frame/EffectsPool.h"

namespace game {

void ExplosionBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    (void)collision;
    if (!_applyEffect || !_explosionPool) return;
    _explosionPool->GetEffect(GetTransform().Position(), {0, 0, 0});
}

}  // namespace game
