#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/IDamagable.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/player/PlayerHealth.h"

namespace eng {
class GameObject;
}

namespace game {

class ActiveAbilities;
class BulletsPool;
class DamageAnimation;
class EffectsPool;
class EnemyAnimator;
class EnemyLoot;
class EnemyMovement;
class EntityAudio;
class Movement;

// The damageable body of an ordinary enemy: hit points, hits through IDamagable, the flash and the
// blood, burning under fire and slowing under ice, and the death sequence: the player's life steal,
// the Dead hooks, the counter, the loot, the sound, the slide back, the dead tint and the death
// animation, in that order. A dead enemy stays in the level as a body that nothing moves or hurts,
// and that hurts nothing: its guns, melee holder, contact damage, behaviour and chase end with it.
class Enemy : public eng::Component, public IDamagable {
public:
    struct Settings {
        // Walks by itself, along the path grid (an EnemyMovement) or by steering (a Movement): only then
        // it freezes and slides back on death.
        bool Movable = true;
        int MaxHp = 3;
        float InvulnerableTime = 1;  // the hit flash and the post-hit wait
        float FireDamageTime = 2;
        bool OnBossLevel = false;  // a death drops no loot
        float SpawnImmunityTime = 0.1f;
        float FreezeTime = 3;
        float DeathSlideDistance = 2;
        float DeathSlideTime = 0.5f;
    };
    // Parts of the enemy's own template; what is left null is taken from the enemy's object.
    struct Links {
        DamageAnimation* ColorAnimation = nullptr;
        EntityAudio* Audio = nullptr;
        eng::GameObject* CenterPoint = nullptr;  // null: the enemy's own position
        EnemyMovement* Movement = nullptr;
    };

    Enemy() : Enemy(Settings{}, Links{}) {}
    explicit Enemy(Settings settings) : Enemy(settings, Links{}) {}
    Enemy(Settings settings, Links links);

    // Raised once, when the hit points reach 0 or less.
    eng::Event<> Dead;
    // Raised on every hit that reaches a live enemy.
    eng::Event<> OnTakeHit;

    // Registers the enemy with the counter. Missing services (a scene without a player) skip their part.
    void Construct(EnemiesCounter* counter, PlayerHealth* playerHealth, ActiveAbilities* activeAbilities);
    // From the factory right after creation: the blood pool, and the enemy-bullet pool for the first
    // enemy weapon holder on the enemy or its active children.
    void Initialize(EffectsPool& bloodEffects, BulletsPool& arrowsPool);

    void TakeDamage(int damage, DamageType damageType = DamageType::None) override;
    void Invulnerability() override;
    eng::Transform& CenterPoint() override;

    // The hit itself: used by TakeDamage and by the burn ticks.
    void DealDamage(int damage);
    // Starts burning (Fire) or freezing (Ice, movable enemies only); nothing on a dead enemy.
    void SetEffectOnDamage(DamageType damageType);

    int Hp() const { return _hp; }
    bool IsDead() const { return _dead; }
    bool IsInvulnerable() const { return _isInvulnerable; }
    bool IsFired() const { return _isFired; }
    bool IsFrozen() const { return _isFrozen; }
    EffectsPool* BloodEffects() const { return _bloodEffects; }
    // The enemy-bullet pool Initialize handed over (to the weapon holder, when there is one).
    BulletsPool* ArrowsPool() const { return _arrowsPool; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    eng::Routine InvulnerableAfterSpawn();
    eng::Routine SetInvulnerableState();
    eng::Routine Burn();
    eng::Routine Slowdown();
    void Die();
    void SlideBack();
    // Switches off everything on the enemy that attacks or chases.
    void StopAttacking();

    Settings _settings;
    Links _links;
    eng::Ref<DamageAnimation> _colorAnimation;
    eng::Ref<EntityAudio> _audio;
    eng::Ref<eng::GameObject> _centerPoint;
    eng::Ref<EnemyMovement> _enemyMovement;
    eng::Ref<Movement> _steering;  // a steering chaser's, when it has no EnemyMovement
    eng::Ref<EnemyLoot> _loot;
    eng::Ref<EnemyAnimator> _enemyAnimator;
    // Scene services and pools outlive every enemy of their scene.
    EnemiesCounter* _enemiesCounter = nullptr;
    PlayerHealth* _playerHealth = nullptr;
    ActiveAbilities* _activeAbilities = nullptr;
    EffectsPool* _bloodEffects = nullptr;
    BulletsPool* _arrowsPool = nullptr;
    int _hp = 0;
    bool _isInvulnerable = false;
    bool _isFrozen = false;
    bool _isFired = false;
    bool _dead = false;
    eng::WaitSeconds _invulnerableDelay;
};

}  // namespace game
