#include "game/weapons/ExplosionBullet.h"

#include "engine/core/GameObject.h"
#include "game/frame/EffectsPool.h"

namespace game {

void ExplosionBullet::Init(EffectsPool* explosionsPool, bool applyEffect) {
    _explosionPool = explosionsPool;
    _applyEffect = applyEffect;
}

void ExplosionBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    (void)collision;
    EffectsPool* pool = _explosionPool.Get();
    if (!_applyEffect || !pool) return;
    pool->GetEffect(GetTransform().Position(), {0, 0, 0});
}

}  // namespace game
