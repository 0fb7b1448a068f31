#include "game/bosses/DuckBossAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace game {

void DuckBossAnimator::Trigger(const char* name) {
    if (auto* animator = Aniamator()) animator->SetTrigger(name);
}

void DuckBossAnimator::Reset(const char* name) {
    if (auto* animator = Aniamator()) animator->ResetTrigger(name);
}

void DuckBossAnimator::Jump() { Trigger(JumpKey); }
void DuckBossAnimator::BulletFire() { Trigger(BulletFireKey); }
void DuckBossAnimator::EndBulletsFire() { Reset(BulletFireKey); }
void DuckBossAnimator::Bazooka() { Trigger(BazookaKey); }
void DuckBossAnimator::EndBazooka() { Reset(BazookaKey); }
void DuckBossAnimator::ExplosionStart() { Trigger(ExplosionStartKey); }
void DuckBossAnimator::ExplosionEnd() { Trigger(ExplosionEndKey); }

void DuckBossAnimator::Death() {
    _dead = true;
    GetGameObject().SetLayer(eng::LayerMask::NameToLayer(DeadLayer));
    for (const char* key : {BazookaKey, ExplosionStartKey, ExplosionEndKey, BulletFireKey}) Reset(key);
    Trigger(DeathKey);
}

}  // namespace game
