#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Vignette.h"
#include "game/core/BonusFlags.h"
#include "game/frame/Analytics.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerDeath.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/DamageAnimation.h"

namespace game {

namespace {

// std::clamp with the lower bound winning when designer data puts the bounds the wrong way round.
int ClampOrLow(int value, int low, int high) { return std::clamp(value, low, std::max(low, high)); }

}  // namespace

PlayerHealth::PlayerHealth(Settings settings)
    : _settings(settings),
      _maxHp(settings.MaxHp),
      _colorAnimation(settings.ColorAnimation),
      _mysteriousStranger(settings.MysteriousStranger) {}

void PlayerHealth::Construct(FollowCamera* followCamera, PlayerWeaponHolder* weaponHolder, BonusFlags* bonusFlags) {
    _followCamera = followCamera;
    _weaponHolder = weaponHolder;
    _bonusFlags = bonusFlags;
}

const BonusFlags& PlayerHealth::Flags() const { return BonusFlags::OrDefaults(_bonusFlags); }

void PlayerHealth::Start() {
    // Otherwise the hit points come from the run data when the level starts.
    if (_settings.InitWithoutPlayerData) {
        _maxHp = std::max(_maxHp, 1);
        SetHP(_maxHp);
    }
    _animator = GetGameObject().GetComponentInChildren<eng::Animator>(true);
    _entityAudio = _settings.Audio ? _settings.Audio : GetGameObject().GetComponentInChildren<EntityAudio>(true);
    _playerDeath = GetComponent<PlayerDeath>();
}

int PlayerHealth::ClampToBounds(int hp) const { return ClampOrLow(hp, MinHp(), _maxHp); }

void PlayerHealth::SetHP(int hp) {
    _hp = ClampToBounds(hp);
    HpChanged.Raise(_hp, _maxHp);
}

bool PlayerHealth::HpIsLessThanHalf() const { return _hp <= 0 || _maxHp / _hp > 1; }

void PlayerHealth::RaiseHpChanged() {
    if (HpChanged.HasListeners()) HpChanged.Raise(_hp, _maxHp);
}

eng::Transform& PlayerHealth::CenterPoint() { return GetTransform(); }

void PlayerHealth::TakeDamage(int damage, DamageType damageType) {
    // The dead take nothing: a burn, a contact or a bullet already in flight changes nothing.
    if (_isInvulnerable || _dead) return;
    // Fire first burns one point as a complete hit of its own, effects and death included.
    if (damageType == DamageType::Fire) {
        TakeHit(1);
        if (_dead) return;
    }
    TakeHit(damage);
}

void PlayerHealth::TakeHit(int damage) {
    if (Flags().AddAmmoOnDamage && _settings.AmmoOnDamageChance > eng::Random::Value() && _weaponHolder)
        _weaponHolder->AddAmmoToEquippedGun(AmmoOnDamagePercent);
    SpawnStranger();
    if (auto* audio = _entityAudio.Get()) audio->PlayRandomHitSound();
    if (_followCamera) _followCamera->GenerateHitImpulse();
    if (auto* flash = _colorAnimation.Get()) flash->AnimateDamage(_settings.InvulnerableTime);
    StartRoutine(InvulnerabilityRoutine());
    // One hit never costs more than one point; zero or less costs nothing but still counts as a hit.
    _hp = ClampToBounds(_hp - std::clamp(damage, 0, 1));
    RaiseHpChanged();
    RaiseHpChanged();
    if (_hp <= 0) Die();
}

void PlayerHealth::SpawnStranger() {
    if (!Flags().SpawnMysteriousStranger) return;
    if (_settings.MysteriousStrangerSpawnChance <= eng::Random::Value()) return;
    // Until companions exist no scene gives the player a stranger to call.
    eng::GameObject* stranger = _mysteriousStranger.Get();
    if (!stranger || stranger->ActiveSelf()) return;
    stranger->GetTransform().SetPosition(GetTransform().Position());
    stranger->SetActive(true);
}

void PlayerHealth::Die() {
    if (_dead) return;
    _dead = true;
    eng::Log::Info("player dead");
    PlayerDead.Raise();
    if (Analytics* analytics = Analytics::Instance()) analytics->LogDeathOnLevel();
    if (auto* animator = _animator.Get()) animator->SetTrigger(DeathKey);
    if (auto* death = _playerDeath.Get()) {
        death->ResetProgress();
    } else {
        eng::Log::Error("the player has no PlayerDeath; the death sequence does not run");
    }
}

void PlayerHealth::Invulnerability() { StartRoutine(InvulnerabilityRoutine()); }

eng::Routine PlayerHealth::InvulnerabilityRoutine() {
    _isInvulnerable = true;
    if (_settings.Volume) _settings.Volume->SetIntensity(HitVignetteIntensity);
    co_await eng::WaitForSeconds(_settings.InvulnerableTime);
    if (_settings.Volume) _settings.Volume->SetIntensity(0);
    _isInvulnerable = false;
}

void PlayerHealth::SetEffectOnDamage(DamageType damageType) {
    if (damageType == DamageType::Fire) TakeDamage(1, DamageType::None);
}

void PlayerHealth::TakeHeal(int heal) {
    // Nothing brings the dead back; their bar stays at 0.
    if (_dead) return;
    _hp = ClampToBounds(ClampOrLow(_hp + heal + Flags().ExtraHpOnHeal, 0, _maxHp));
    RaiseHpChanged();
    RaiseHpChanged();
}

void PlayerHealth::TryToStealEnemyHealth() {
    if (!Flags().Vampirism || _dead) return;
    if (_settings.VampirismChance <= eng::Random::Value()) return;
    _hp = ClampToBounds(_hp + 1);
    HpChanged.Raise(_hp, _maxHp);
}

void PlayerHealth::IncreaseMaxHp(int amount) {
    _maxHp += amount;
    _hp = ClampToBounds(_hp + amount);
    RaiseHpChanged();
    RaiseHpChanged();
}

}  // namespace game
