#include "game/enemies/Enemy.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/BodyTweens.h"
#include "game/enemies/DamageCollider.h"
#include "game/enemies/EnemyGun.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/enemies/GoblinScoutBehaviour.h"
#include "game/enemies/SnowDogBehaviour.h"
#include "game/enemies/TecnoGoblinBehaviour.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/EntityAudio.h"
#include "game/loot/EnemyLoot.h"
#include "game/skills/ActiveAbilities.h"
#include "game/steering/AIData.h"
#include "game/steering/EnemyAI.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/Movement.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/DamageAnimation.h"

namespace game {

namespace {

// One step of the death sequence: whatever it throws is logged and the sequence goes on, so the
// enemy always ends counted out and switched off.
template <class F>
void Step(const eng::Component& enemy, const char* what, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        eng::Log::Error("enemy \"" + enemy.GetGameObject().Name + "\" died without its " + what + ": " + e.what());
    }
}

template <class T>
void SwitchOffAll(eng::GameObject& root) {
    // The true argument includes parts on inactive children, so they stay off even if their object
    // is activated later.
    for (T* part : root.GetComponentsInChildren<T>(true)) part->SetEnabled(false);
}

}  // namespace

Enemy::Enemy(Settings settings, Links links)
    : _settings(settings),
      _links(links),
      _colorAnimation(links.ColorAnimation),
      _audio(links.Audio),
      _centerPoint(links.CenterPoint),
      _enemyMovement(links.Movement) {}

void Enemy::Construct(EnemiesCounter* counter, PlayerHealth* playerHealth, ActiveAbilities* activeAbilities) {
    _enemiesCounter = counter;
    _playerHealth = playerHealth;
    _activeAbilities = activeAbilities;
    // Pairs with the RemoveEnemy in Die: each call adds one to the count, so an enemy should be
    // constructed once.
    if (_enemiesCounter) _enemiesCounter->AddEnemy();
}

void Enemy::Initialize(EffectsPool& bloodEffects, BulletsPool& arrowsPool) {
    _bloodEffects = &bloodEffects;
    _arrowsPool = &arrowsPool;
    if (auto* holder = GetGameObject().GetComponentInChildren<EnemyWeaponsHolder>()) holder->ArrowsPool = &arrowsPool;
}

void Enemy::OnEnable() { StartRoutine(InvulnerableAfterSpawn()); }

void Enemy::Start() {
    if (_settings.Movable && !_enemyMovement) _enemyMovement = GetComponent<EnemyMovement>();
    if (_settings.Movable && !_enemyMovement) _steering = GetComponent<Movement>();
    _hp = _settings.MaxHp;
    _invulnerableDelay = eng::WaitSeconds{_settings.InvulnerableTime};
    if (!_colorAnimation) _colorAnimation = GetComponent<DamageAnimation>();
    if (!_audio) _audio = GetComponent<EntityAudio>();
    _loot = GetComponent<EnemyLoot>();
    _enemyAnimator = GetComponent<EnemyAnimator>();
}

eng::Transform& Enemy::CenterPoint() {
    if (auto* center = _centerPoint.Get()) return center->GetTransform();
    return GetTransform();
}

eng::Routine Enemy::InvulnerableAfterSpawn() {
    // Set before the wait, so the immunity starts with the routine; it starts over each time the
    // enemy is enabled.
    _isInvulnerable = true;
    co_await eng::WaitForSeconds(_settings.SpawnImmunityTime);
    _isInvulnerable = false;
}

eng::Routine Enemy::SetInvulnerableState() {
    // Only a wait: an enemy's one immunity is the moment after it appears.
    co_await _invulnerableDelay;
}

void Enemy::Invulnerability() { StartRoutine(SetInvulnerableState()); }

void Enemy::TakeDamage(int damage, DamageType damageType) {
    // A corpse takes nothing: no damage, no ability charge, no burn and no freeze.
    if (_isInvulnerable || _dead || _hp <= 0) return;
    DealDamage(damage);
    // The charge grows by the full damage of the hit, not by the hit points lost: 5 damage on an
    // enemy with 1 hit point charges 5.
    if (_activeAbilities) _activeAbilities->SetReloadProgress(_activeAbilities->ReloadProgress() + damage);
    SetEffectOnDamage(damageType);
}

void Enemy::DealDamage(int damage) {
    // Burn ticks arrive here without the checks of TakeDamage, so this guard is what keeps Die
    // from running twice. With 3 hit points and hits of 2, the value goes 3, 1, -1; the second hit
    // kills and a third is dropped here.
    if (_hp <= 0) return;
    _hp -= damage;
    OnTakeHit.Raise();
    if (auto* audio = _audio.Get()) audio->PlayRandomHitSound();
    // An exhausted pool costs only the splash.
    if (_bloodEffects) _bloodEffects->GetEffect(GetTransform().Position(), {});
    if (auto* colors = _colorAnimation.Get()) colors->AnimateDamage(_settings.InvulnerableTime);
    StartRoutine(SetInvulnerableState());
    if (_hp > 0) return;
    Die();
}

void Enemy::Die() {
    // Set ahead of the steps, so whatever they call already sees a dead enemy, and the hit that
    // killed it starts no burn or freeze afterwards.
    _dead = true;
    Step(*this, "life steal", [&] {
        if (_playerHealth) _playerHealth->TryToStealEnemyHealth();
    });
    Step(*this, "death hooks", [&] { Dead.Raise(); });
    // Comes after the hooks: if a hook creates two enemies when the count is 1, it goes to 3 and
    // then 2, without touching zero in between.
    Step(*this, "count", [&] {
        if (_enemiesCounter) _enemiesCounter->RemoveEnemy();
    });
    Step(*this, "loot", [&] {
        if (!_settings.OnBossLevel)
            if (auto* loot = _loot.Get()) loot->DropLoot();
    });
    Step(*this, "death sound", [&] {
        if (auto* audio = _audio.Get()) audio->PlayRandomDeathSound();
    });
    // Runs before the silence step, while the sensor that feeds the chase target has not yet been
    // switched off there.
    Step(*this, "slide back", [&] { SlideBack(); });
    Step(*this, "silence", [&] { StopAttacking(); });
    Step(*this, "dead tint", [&] {
        if (auto* colors = _colorAnimation.Get()) colors->SetDeadColor();
    });
    Step(*this, "death animation", [&] {
        if (auto* animator = _enemyAnimator.Get()) animator->Dead();
    });
    // The body stays in the level.
    SetEnabled(false);
}

void Enemy::SlideBack() {
    if (!_settings.Movable) return;
    eng::Vector2 away{};
    if (auto* movement = _enemyMovement.Get()) {
        // Read before the movement goes off; the chase target outlives that.
        away = movement->MovementDirection();
        movement->SetEnabled(false);
    } else if (_steering) {
        // A steering chaser slides away from what it chased, as the walkers do.
        // What it chased, or, right on top of it (the chase lets go of a target it has reached),
        // what its detector sees.
        auto* data = GetComponent<AIData>();
        eng::Transform* target = data ? data->currentTarget.Get() : nullptr;
        if (!target && data && data->targets)
            for (const auto& seen : *data->targets)
                if ((target = seen.Get())) break;
        if (!target) return;
        const eng::Vector2 to = target->Position() - GetTransform().Position();
        if (to.Magnitude() <= 1e-5f) return;
        away = to.Normalized();
    } else {
        return;
    }
    if (auto* body = GetComponent<eng::Rigidbody2D>())
        eng::BodyTweens::Move(*body, GetTransform().Position() - away * _settings.DeathSlideDistance,
                              _settings.DeathSlideTime);
}

void Enemy::StopAttacking() {
    eng::GameObject& root = GetGameObject();
    SwitchOffAll<EnemyGun>(root);
    SwitchOffAll<EnemyWeaponsHolder>(root);
    SwitchOffAll<DamageCollider>(root);
    // A roll or a bite cut short leaves the follower off; a caster casts nothing more.
    SwitchOffAll<GoblinScoutBehaviour>(root);
    SwitchOffAll<SnowDogBehaviour>(root);
    SwitchOffAll<TecnoGoblinBehaviour>(root);
    SwitchOffAll<TargetDetector>(root);
    // The steering chase: switched off, its loop rests and the body stops where it is.
    SwitchOffAll<EnemyAI>(root);
    for (Movement* movement : root.GetComponentsInChildren<Movement>(true)) movement->CanMove = false;
    if (!_settings.Movable)
        if (auto* follower = GetComponent<eng::PathFollower>()) follower->SetEnabled(false);
}

void Enemy::SetEffectOnDamage(DamageType damageType) {
    if (_dead) return;
    if (damageType == DamageType::Fire && !_isFired) StartRoutine(Burn());
    if (damageType == DamageType::Ice && !_isFrozen && _settings.Movable) StartRoutine(Slowdown());
}

eng::Routine Enemy::Burn() {
    _isFired = true;
    if (auto* colors = _colorAnimation.Get()) colors->ActivateBurningEffect(true);
    // The first tick comes at once and the rest a second apart, so a time of 2 gives two ticks, at
    // 0 and 1 seconds, and 2.5 gives three.
    for (float t = 0; t < _settings.FireDamageTime; t += 1) {
        // The ticks bypass TakeDamage: no immunity, no ability charge; they can kill.
        DealDamage(1);
        co_await eng::WaitForSeconds(1);
    }
    _isFired = false;
    if (auto* colors = _colorAnimation.Get()) colors->ActivateBurningEffect(false);
}

eng::Routine Enemy::Slowdown() {
    if (auto* colors = _colorAnimation.Get()) colors->SetFrozenColor();
    if (auto* movement = _enemyMovement.Get()) movement->Slowdown();
    if (auto* steering = _steering.Get()) steering->Slowdown();
    _isFrozen = true;
    co_await eng::WaitForSeconds(_settings.FreezeTime);
    _isFrozen = false;
    // A body that died frozen keeps its dead tint.
    if (_dead) co_return;
    if (auto* movement = _enemyMovement.Get()) movement->SetOriginalSpeed();
    if (auto* steering = _steering.Get()) steering->SetOriginalMoveSpeed();
    if (auto* colors = _colorAnimation.Get()) colors->SetNormalColor();
}

}  // namespace game
