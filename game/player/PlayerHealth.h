#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/frame/FollowCamera.h"
#include "game/weapons/IDamagable.h"

namespace eng {
class Animator;
class Vignette;
}

namespace game {

class EntityAudio;

class FollowCamera;

// The player's hit points: kept between a floor and the maximum, at most one lost per hit, and a short
// invulnerability after each hit shown by the screen vignette. At 0 the player is dead.
class PlayerHealth : public eng::Component, public IDamagable {
public:
    struct Settings {
        // Start at full hit points without run data; also raises the floor to 1 so the player cannot die.
        bool InitWithoutPlayerData = false;
        int MaxHp = 0;
        float InvulnerableTime = 1;
        eng::Vignette* Volume = nullptr;  // the hit effect's vignette
        float VampirismChance = 0.05f;
    };

    PlayerHealth() = default;
    explicit PlayerHealth(Settings settings);

    void Construct(FollowCamera* followCamera) { _followCamera = followCamera; }

    static constexpr const char* DeathKey = "Death";

    eng::Event<int, int> HpChanged;  // (hp, maxHp)
    eng::Event<> PlayerDead;

    int ExtraHpOnHeal = 0;
    bool Vampirism = false;  // skill: an enemy's death may heal one point

    int HP() const { return _hp; }
    // Clamps to the floor..MaxHp, then raises HpChanged once.
    void SetHP(int hp);
    int MaxHp() const { return _maxHp; }
    void SetMaxHp(int maxHp) { _maxHp = maxHp; }
    bool HPIsFull() const { return _hp == _maxHp; }
    bool IsInvulnerable() const { return _isInvulnerable; }
    bool IsDead() const { return _dead; }
    // 1 with InitWithoutPlayerData, else 0.
    int MinHp() const { return _initWithoutPlayerData ? 1 : 0; }

    void TakeDamage(int damage, DamageType damageType = DamageType::None) override;
    void Invulnerability() override;
    // The player's own position.
    eng::Transform& CenterPoint() override;

    void TakeHeal(int heal);
    void IncreaseMaxHp(int amount);
    // An enemy died: with the vampirism skill, a chance of one hit point back.
    void TryToStealEnemyHealth();

protected:
    // After injection, so the listeners that subscribed there hear the starting value.
    void Start() override;

private:
    void TakeHit(int damage);
    void Die();
    eng::Routine InvulnerabilityRoutine();
    void RaiseHpChanged();

    bool _initWithoutPlayerData = false;
    int _maxHp = 0;
    float _invulnerableTime = 1;
    float _vampirismChance = 0.05f;
    eng::Vignette* _volume = nullptr;
    FollowCamera* _followCamera = nullptr;
    eng::Ref<eng::Animator> _animator;
    eng::Ref<EntityAudio> _entityAudio;  // hit sounds
    bool _isInvulnerable = false;
    bool _dead = false;
    int _hp = 0;
};

}  // namespace game
