#include "game/level/ExplosionObject.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "game/frame/EffectsPool.h"

namespace game {

ExplosionObject::ExplosionObject(EffectsPool* explosionsPool) : _explosionsPool(explosionsPool) {}

void ExplosionObject::SetExplosionsPool(EffectsPool* explosionsPool) { _explosionsPool = explosionsPool; }

void ExplosionObject::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Every bullet, the player's or an enemy's, flies on a bullet layer, and nothing else does.
    const int bullets = eng::LayerMask::GetMask({"PlayerBullet", "EnemyBullet"});
    if (!collision.Other || (bullets & (1 << collision.Other->Layer())) == 0) return;
    const eng::Vector2 at = GetTransform().Position();
    eng::Log::Info(GetGameObject().Name + " explodes at (" + std::to_string(std::lround(at.x)) + ", " +
                   std::to_string(std::lround(at.y)) + "), hit by " + collision.Other->Name);
    if (auto* pool = _explosionsPool.Get()) {
        pool->GetEffect(at, {});
    } else {
        eng::Log::Error(GetGameObject().Name + " has no explosions pool: it goes without a blast");
    }
    GetGameObject().SetActive(false);
}

}  // namespace game
