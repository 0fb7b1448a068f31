#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/BonusFlags.h"  // complete, for the injection of Construct
#include "game/weapons/WeaponHolder.h"

namespace eng {
class GameObject;
}

namespace game {

class BulletModifiers;
class GunFieldOfView;
class Inventory;
class PlayerHealth;

// The player's weapon holder: carries the weapons (its object's children, placed by the Inventory on
// the same object), picks a target from the enemy sensor, or a stone from the stone sensor while the
// pickaxe is selected, turns to an enemy and attacks by the selected weapon's kind when its timer is
// due. Reads the weapon bonuses from the level's bonus flags and does what a broken stone gives.
class PlayerWeaponHolder : public WeaponHolder {
public:
    struct Links {
        GunFieldOfView* EnemySensor = nullptr;
        GunFieldOfView* StonesSensor = nullptr;
        float AddAngleRight = 0;
        float AddAngleLeft = 180;
    };

    PlayerWeaponHolder() : PlayerWeaponHolder(Settings{}, Links{}) {}
    PlayerWeaponHolder(Settings settings, Links links);

    void Construct(Inventory& inventory, BulletModifiers* bulletModifiers, PlayerHealth* health, BonusFlags* bonusFlags);

    // Never raised; the status panel listens to it.
    eng::Event<int, int> BulletsLeftChanged;

    static constexpr float StoneRageTime = 4;
    static constexpr float ExtraAmmoChance = 0.25f;

    game::Inventory* GetInventory() const { return _inventory; }
    game::BulletModifiers* GetBulletModifiers() const { return _bulletModifiers; }
    // What the holder attacks: an enemy's aiming point or a stone; null when none or gone.
    eng::GameObject* Target() const { return _target.Get(); }
    bool HasTarget() const;
    GunFieldOfView* EnemySensor() const { return _gunFieldOfView.Get(); }
    GunFieldOfView* StonesSensor() const { return _stonesFieldOfView.Get(); }
    void SetSensors(GunFieldOfView* enemies, GunFieldOfView* stones);

    // Sensor listeners.
    void SetTarget(eng::GameObject* target);
    void ResetTarget();
    void ResetStonesTarget();
    // Back to the rest position with the timer restarted for the selected weapon.
    void SetDefaultRotation();

    using WeaponHolder::Attack;
    void Attack() override;

    // The bonuses, with the stone rage's +1 on both extra damages while it runs.
    bool BiggerCollider() const override;
    int RangeExtraDamage() const override;
    int MeleeExtraDamage() const override;
    float SpreadThreshold() const;
    // 1 while the bandana is on and hit points are at half or less, else 0 (also at 0 hit points).
    int BandanaDamage() const;
    // A stone broke: ammunition and the rage, as far as the bonuses say.
    void OnStoneBroken();
    // A quarter of the time, every ranged weapon carried gets `ammo` more bullets.
    void AddExtraAmmo(int ammo);
    void AddAmmoToEquippedGun(float percent);
    // 4 s of +1 ranged and melee damage; a rage does not stack or extend.
    void StartStoneRage();
    bool IsStoneRageActive() const { return _stoneRageIsActive; }
    void DecreaseTimeBetweenAttack(float amount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine StoneRageRoutine();
    const BonusFlags& Flags() const;

    game::Inventory* _inventory = nullptr;
    game::BulletModifiers* _bulletModifiers = nullptr;
    eng::Ref<GunFieldOfView> _gunFieldOfView;
    eng::Ref<GunFieldOfView> _stonesFieldOfView;
    float _addAngleRight;
    float _addAngleLeft;
    bool _stoneRageIsActive = false;
    eng::RoutineHandle _stoneRage;
    PlayerHealth* _health = nullptr;
    BonusFlags* _bonusFlags = nullptr;
    eng::Ref<eng::GameObject> _target;
    eng::Connection _weaponSelected;
    eng::Connection _targetDetected;
    eng::Connection _targetHidden;
    eng::Connection _stonesTargetHidden;
};

}  // namespace game
