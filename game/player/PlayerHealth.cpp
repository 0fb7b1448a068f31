#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Vignette.h"
#include "game/frame/Analytics.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/FollowCamera.h"

namespace game {

namespace {
constexpr float HitVignetteIntensity = 0.2f;
}

PlayerHealth::PlayerHealth(Settings settings)
    : _initWithoutPlayerData(settings.InitWithoutPlayerData),
      _maxHp(settings.MaxHp),
      _invulnerableTime(settings.InvulnerableTime),
      _volume(settings.Volume),
      _vampirismChance(settings.VampirismChance) {}

void PlayerHealth::Start() {
    _animator = GetGameObject().GetComponentInChildren<eng::Animator>(true);
    _entityAudio = GetGameObject().GetComponentInChildren<EntityAudio>(true);
    // Otherwise the hit points come from the run data when the level starts.
    if (_initWithoutPlayerData) {
        _maxHp = std::max(_maxHp, 1);
        SetHP(_maxHp);
    }
}

void PlayerHealth::SetHP(int hp) {
    _hp = std::clamp(hp, MinHp(), std::max(MinHp(), _maxHp));
    HpChanged.Raise(_hp, _maxHp);
}

void PlayerHealth::RaiseHpChanged() {
    if (HpChanged.HasListeners()) HpChanged.Raise(_hp, _maxHp);
}

eng::Transform& PlayerHealth::CenterPoint() { return GetTransform(); }

void PlayerHealth::TakeDamage(int damage, DamageType damageType) {
    if (_isInvulnerable || _dead) return;
    // Fire burns one extra point first, as a complete hit of its own.
    if (damageType == DamageType::Fire) {
        TakeHit(1);
        if (_hp <= 0) return;
    }
    TakeHit(damage);
}

void PlayerHealth::TakeHit(int damage) {
    if (auto* audio = _entityAudio.Get()) audio->PlayRandomHitSound();
    if (_followCamera) _followCamera->GenerateHitImpulse();
    StartRoutine(InvulnerabilityRoutine());
    // One hit never costs more than one point; zero or less costs nothing but still counts as a hit.
    _hp = std::clamp(_hp - std::clamp(damage, 0, 1), MinHp(), std::max(MinHp(), _maxHp));
    RaiseHpChanged();
    RaiseHpChanged();
    if (_hp <= 0) Die();
}

void PlayerHealth::Die() {
    if (_dead) return;
    _dead = true;
    PlayerDead.Raise();
    if (Analytics* analytics = Analytics::Instance()) analytics->LogDeathOnLevel();
    if (auto* animator = _animator.Get()) animator->SetTrigger(DeathKey);
}

void PlayerHealth::Invulnerability() { StartRoutine(InvulnerabilityRoutine()); }

eng::Routine PlayerHealth::InvulnerabilityRoutine() {
    _isInvulnerable = true;
    if (_volume) _volume->SetIntensity(HitVignetteIntensity);
    co_await eng::WaitForSeconds(_invulnerableTime);
    if (_volume) _volume->SetIntensity(0);
    _isInvulnerable = false;
}

void PlayerHealth::TakeHeal(int heal) {
    int hp = std::clamp(_hp + heal + ExtraHpOnHeal, 0, _maxHp);
    _hp = std::clamp(hp, MinHp(), std::max(MinHp(), _maxHp));
    RaiseHpChanged();
    RaiseHpChanged();
}

void PlayerHealth::IncreaseMaxHp(int amount) {
    _maxHp += amount;
    _hp = std::clamp(_hp + amount, MinHp(), std::max(MinHp(), _maxHp));
    RaiseHpChanged();
    RaiseHpChanged();
}

void PlayerHealth::TryToStealEnemyHealth() {
    if (!Vampirism || _dead) return;
    if (_vampirismChance <= eng::Random::Value()) return;
    _hp = std::clamp(_hp + 1, MinHp(), std::max(MinHp(), _maxHp));
    HpChanged.Raise(_hp, _maxHp);
}

}  // namespace game
