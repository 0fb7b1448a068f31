#pragma once
#include "engine/core/Object.h"
#include "game/weapons/WeaponHolder.h"

namespace game {

class BulletsPool;
class EnemyMovement;
class Weapon;

// The enemies' weapon holder: swings its melee weapon whenever the chased player is within attack
// range, and carries the enemy-bullet pool that every weapon of the enemy shoots from.
class EnemyWeaponsHolder : public WeaponHolder {
public:
    struct Links {
        Weapon* EnemyWeapon = nullptr;      // null: guns only, nothing to swing
        EnemyMovement* Movement = nullptr;  // null: the one on this object or its parents
    };

    EnemyWeaponsHolder() : EnemyWeaponsHolder(Settings{}, Links{}) {}
    EnemyWeaponsHolder(Settings settings, Links links);

    // Set by Enemy::Initialize.
    BulletsPool* ArrowsPool = nullptr;

    Weapon* EnemyWeapon() const { return _enemyWeapon.Get(); }
    void SetEnemyWeapon(Weapon* weapon);

    // A melee weapon swings; a ranged one does nothing here (guns fire by themselves).
    void Attack() override;
    using WeaponHolder::Attack;

    // Animation-event hooks.
    void PerformAttack();
    void StopAttack();
    bool Attacking() const { return _attacking; }

    const eng::MethodTableBase* Methods() const override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Ref<Weapon> _enemyWeapon;
    eng::Ref<EnemyMovement> _enemyMovement;
    bool _attacking = false;
};

}  // namespace game
