#include "game/bosses/BaseBoss.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/EntityAudio.h"
#include "game/skills/ActiveAbilities.h"
#include "game/weapons/DamageAnimation.h"

namespace game {

BaseBoss::BaseBoss(std::string name, int hp, Links links)
    : _name(std::move(name)),
      _hp(hp),
      _maxHp(hp),
      _links(links),
      _centerPoint(links.CenterPoint),
      _audio(links.Audio),
      _damageAnimation(links.DamageAnimation),
      _hitEffects(links.HitEffects) {}

void BaseBoss::Start() {
    _maxHp = _hp;
    if (!_audio) _audio = GetComponent<EntityAudio>();
    if (!_damageAnimation) _damageAnimation = GetComponent<DamageAnimation>();
}

eng::Transform& BaseBoss::CenterPoint() {
    if (auto* center = _centerPoint.Get()) return center->GetTransform();
    return GetTransform();
}

void BaseBoss::TakeDamage(int damage, DamageType) {
    // A dead boss ignores hits, the second one of the killing frame included.
    if (_hp <= 0) return;
    _hp -= damage;
    if (_activeAbilities) _activeAbilities->SetReloadProgress(_activeAbilities->ReloadProgress() + damage);
    eng::Log::Info("boss " + _name + " hp " + std::to_string(_hp) + "/" + std::to_string(_maxHp));
    // What follows only shows the hit: none of it may keep the killing hit from the death.
    Step("hit event", [&] { DamageReceived.Raise(_hp, _maxHp); });
    Step("hit sound", [&] {
        if (auto* audio = _audio.Get()) audio->PlayRandomHitSound();
    });
    // An exhausted pool costs only the effect.
    Step("hit effect", [&] {
        if (_hitEffects) _hitEffects->GetEffect(CenterPoint().Position(), {});
    });
    Step("hit flash", [&] {
        if (auto* flash = _damageAnimation.Get()) flash->AnimateDamage(HitFlashTime);
    });
    if (_hp > 0) return;
    eng::Log::Info("boss " + _name + " dead");
    Die();
}

void BaseBoss::ReportFailedStep(const char* what, const std::exception& e) const {
    eng::Log::Error("boss " + _name + " went on without its " + what + ": " + e.what());
}

}  // namespace game
