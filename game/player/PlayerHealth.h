#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/IDamagable.h"
// Complete types for the injection of Construct.
#include "game/core/BonusFlags.h"  // complete, for the injection of Construct
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerWeaponHolder.h"

namespace eng {
class Animator;
class GameObject;
class Vignette;
}  // namespace eng

namespace game {

class DamageAnimation;
class EntityAudio;
class PlayerDeath;

// The player's hit points: kept between a floor and the maximum, at most one lost per hit, and a short
// invulnerability after each hit shown by the screen vignette. A hit also plays the hit effects and
// may trigger the ammunition and stranger skills. At 0 the player dies, once.
class PlayerHealth : public eng::Component, public IDamagable {
public:
    struct Settings {
        // Start at full hit points without run data; also raises the floor to 1 so the player cannot die.
        bool InitWithoutPlayerData = false;
        int MaxHp = 0;
        float InvulnerableTime = 1;
        eng::Vignette* Volume = nullptr;  // the hit effect's vignette
        float VampirismChance = 0.05f;
        float AmmoOnDamageChance = 0.2f;
        float MysteriousStrangerSpawnChance = 0.4f;
        DamageAnimation* ColorAnimation = nullptr;  // the hit flash on the player's sprites
        EntityAudio* Audio = nullptr;               // null: the first one among the children
        // The helping stranger, inactive until a hit calls it; scenes without companions leave it null.
        eng::GameObject* MysteriousStranger = nullptr;
    };

    static constexpr const char* DeathKey = "Death";
    static constexpr float AmmoOnDamagePercent = 0.25f;
    static constexpr float HitVignetteIntensity = 0.2f;

    PlayerHealth() : PlayerHealth(Settings{}) {}
    explicit PlayerHealth(Settings settings);

    void Construct(FollowCamera* followCamera, PlayerWeaponHolder* weaponHolder, BonusFlags* bonusFlags);

    eng::Event<int, int> HpChanged;  // (hp, maxHp)
    eng::Event<> PlayerDead;

    int HP() const { return _hp; }
    // Clamps to the floor..MaxHp, then raises HpChanged once.
    void SetHP(int hp);
    int MaxHp() const { return _maxHp; }
    void SetMaxHp(int maxHp) { _maxHp = maxHp; }
    bool HPIsFull() const { return _hp == _maxHp; }
    // At most half of the maximum left; 0 hit points count as less than half.
    bool HpIsLessThanHalf() const;
    bool IsInvulnerable() const { return _isInvulnerable; }
    bool IsDead() const { return _dead; }
    // 1 with InitWithoutPlayerData, else 0.
    int MinHp() const { return _settings.InitWithoutPlayerData ? 1 : 0; }

    void TakeDamage(int damage, DamageType damageType = DamageType::None) override;
    void Invulnerability() override;
    // The player's own position.
    eng::Transform& CenterPoint() override;

    void TakeHeal(int heal);
    // An enemy died: with the vampirism skill, a chance of one hit point back.
    void TryToStealEnemyHealth();
    void IncreaseMaxHp(int amount);
    // A fire effect costs one more complete hit; other kinds do nothing.
    void SetEffectOnDamage(DamageType damageType);
    // The stranger's chance of a hit.
    void SpawnStranger();

protected:
    // After injection, so the listeners that subscribed there hear the starting value.
    void Start() override;

private:
    void TakeHit(int damage);
    void Die();
    eng::Routine InvulnerabilityRoutine();
    void RaiseHpChanged();
    const BonusFlags& Flags() const;
    // Clamps to floor..MaxHp; a maximum below the floor leaves the floor.
    int ClampToBounds(int hp) const;

    Settings _settings;
    int _maxHp = 0;
    FollowCamera* _followCamera = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    BonusFlags* _bonusFlags = nullptr;  // the skills' extra heal, ammunition, vampirism and stranger
    eng::Ref<eng::Animator> _animator;
    eng::Ref<EntityAudio> _entityAudio;
    eng::Ref<DamageAnimation> _colorAnimation;
    eng::Ref<eng::GameObject> _mysteriousStranger;
    eng::Ref<PlayerDeath> _playerDeath;
    bool _isInvulnerable = false;
    bool _dead = false;
    int _hp = 0;
};

}  // namespace game
