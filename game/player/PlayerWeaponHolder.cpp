#include "game/player/PlayerWeaponHolder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/BonusFlags.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/Weapon.h"

namespace game {

PlayerWeaponHolder::PlayerWeaponHolder(Settings settings, Links links)
    : WeaponHolder(settings),
      _gunFieldOfView(links.EnemySensor),
      _stonesFieldOfView(links.StonesSensor),
      _addAngleRight(links.AddAngleRight),
      _addAngleLeft(links.AddAngleLeft) {}

void PlayerWeaponHolder::Construct(Inventory& inventory, BulletModifiers* bulletModifiers, PlayerHealth* health,
                                   BonusFlags* bonusFlags) {
    _inventory = &inventory;
    _bulletModifiers = bulletModifiers;
    _health = health;
    _bonusFlags = bonusFlags;
}

const BonusFlags& PlayerWeaponHolder::Flags() const { return BonusFlags::OrDefaults(_bonusFlags); }

// Stores the links without subscribing; OnEnable does that, so the sensors have to be set before
// it runs.
void PlayerWeaponHolder::SetSensors(GunFieldOfView* enemies, GunFieldOfView* stones) {
    _gunFieldOfView = enemies;
    _stonesFieldOfView = stones;
}

bool PlayerWeaponHolder::HasTarget() const {
    auto* sensor = _gunFieldOfView.Get();
    return sensor && sensor->IsTargetDetected();
}

void PlayerWeaponHolder::OnEnable() {
    if (_inventory) _weaponSelected = _inventory->WeaponSelected.Add(this, &PlayerWeaponHolder::SetDefaultRotation);
    // The sensor links outlast a switch-off; a second enabling does not add them twice.
    if (auto* enemies = _gunFieldOfView.Get(); enemies && !_targetDetected.Connected()) {
        _targetDetected = enemies->TargetDetected.Add(this, &PlayerWeaponHolder::SetTarget);
        _targetHidden = enemies->TargetHidden.Add(this, &PlayerWeaponHolder::ResetTarget);
    }
    if (auto* stones = _stonesFieldOfView.Get(); stones && !_stonesTargetHidden.Connected())
        _stonesTargetHidden = stones->TargetHidden.Add(this, &PlayerWeaponHolder::ResetStonesTarget);
}

void PlayerWeaponHolder::OnDisable() {
    for (eng::Transform* child : GetTransform().Children()) child->GetGameObject().SetActive(false);
    _weaponSelected.Remove();
    // Switching the object off ends the rage's routine, so the rage ends here too.
    if (_stoneRageIsActive) {
        StopRoutine(_stoneRage);
        _stoneRageIsActive = false;
    }
}

void PlayerWeaponHolder::Update() {
    eng::GameObject* target = _target.Get();
    if (!target) {
        _target.Reset();
        if (!_inventory || !_inventory->PickaxeEquipped()) return;
        // A stone found here is attacked from the next Update on at the earliest, since this one
        // returns without touching the timer.
        if (auto* stones = _stonesFieldOfView.Get(); stones && stones->IsTargetDetected()) _target = stones->Target();
        return;
    }
    auto* enemies = _gunFieldOfView.Get();
    if (enemies && enemies->IsTargetDetected()) {
        eng::Vector2 own = GetTransform().Position();
        eng::Vector2 aim = target->GetTransform().Position();
        float a = std::atan2(aim.y - own.y, aim.x - own.x) * eng::Rad2Deg;
        // An enemy up and to the right at an offset of (1, 1) gives an angle of 45, plus the right
        // offset. Facing left the angle is subtracted: (-1, 1) gives 135, and an _addAngleLeft of
        // 180, for example, would turn it into 45.
        float z = enemies->RotateLeft() ? _addAngleLeft - a : a + _addAngleRight;
        GetTransform().SetLocalEulerAngles({0, 0, z});
    }
    if (_attackTimer >= _nextTimeToAttack) {
        Attack();
        _attackTimer = 0;
    } else {
        _attackTimer += eng::Time::DeltaTime();
    }
}

void PlayerWeaponHolder::Attack() {
    Weapon* weapon = _inventory ? _inventory->CurrentWeapon() : nullptr;
    if (!weapon) return;
    if (weapon->WeaponType() != game::WeaponType::Range) {
        WeaponHolder::Attack(*weapon);
        return;
    }
    // A gun fires at enemies only: with a stone as target the timer runs and nothing is shot.
    if (!HasTarget()) return;
    if (auto* gun = weapon->GetGun()) gun->Shoot();
}

void PlayerWeaponHolder::SetTarget(eng::GameObject* target) {
    // An enemy takes precedence: the stone sensor is switched off here and back on in ResetTarget.
    if (auto* stones = _stonesFieldOfView.Get()) stones->SetEnabled(false);
    _target = target;
}

void PlayerWeaponHolder::ResetTarget() {
    if (auto* stones = _stonesFieldOfView.Get()) stones->SetEnabled(true);
    _target.Reset();
    SetDefaultRotation();
}

void PlayerWeaponHolder::ResetStonesTarget() {
    auto* enemies = _gunFieldOfView.Get();
    // A stone going out of reach changes _target only while no enemy is detected, so an enemy
    // being fought is not lost.
    if (enemies && !enemies->IsTargetDetected()) _target = enemies->Target();
}

void PlayerWeaponHolder::SetDefaultRotation() {
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    _attackTimer = 0;
    Weapon* weapon = _inventory ? _inventory->CurrentWeapon() : nullptr;
    // AttackSpeed serves as the time between attacks, compared with the timer in Update, so a
    // larger value means slower attacks; with no weapon it is 1.
    _nextTimeToAttack = weapon ? weapon->AttackSpeed() : 1;
}

bool PlayerWeaponHolder::BiggerCollider() const { return Flags().BiggerCollider; }
int PlayerWeaponHolder::RangeExtraDamage() const { return Flags().RangeExtraDamage + (_stoneRageIsActive ? 1 : 0); }
int PlayerWeaponHolder::MeleeExtraDamage() const { return Flags().MeleeExtraDamage + (_stoneRageIsActive ? 1 : 0); }
float PlayerWeaponHolder::SpreadThreshold() const { return Flags().SpreadThreshold; }

int PlayerWeaponHolder::BandanaDamage() const {
    if (!Flags().BandanaEquipped || !_health) return 0;
    int hp = _health->HP();
    if (hp <= 0) return 0;
    // Integer division grants the bonus at half or less: a maximum of 5 with 3 left gives 1 and no
    // bonus, with 2 left it gives 2 and one extra point.
    return _health->MaxHp() / hp > 1 ? 1 : 0;
}

void PlayerWeaponHolder::AddExtraAmmo(int ammo) {
    // One draw decides for all the guns together, not one draw per gun.
    if (eng::Random::Value() >= ExtraAmmoChance || !_inventory) return;
    for (Weapon* weapon : _inventory->Weapons()) {
        if (!weapon || weapon->WeaponType() != game::WeaponType::Range) continue;
        if (auto* gun = weapon->GetGun()) gun->SetBulletsLeft(gun->BulletsLeft() + ammo);
    }
}

void PlayerWeaponHolder::AddAmmoToEquippedGun(float percent) {
    if (!_inventory || _inventory->PickaxeEquipped()) return;
    Weapon* weapon = _inventory->CurrentWeapon();
    if (auto* gun = weapon ? weapon->GetGun() : nullptr) gun->RechargeAmmo(percent);
}

void PlayerWeaponHolder::OnStoneBroken() {
    if (Flags().ExtraAmmoOnMine) AddExtraAmmo(1);
    if (Flags().StoneRage) StartStoneRage();
}

void PlayerWeaponHolder::StartStoneRage() {
    // Breaking another stone during the rage neither restarts nor extends it.
    if (_stoneRageIsActive) return;
    _stoneRage = StartRoutine(StoneRageRoutine());
}

eng::Routine PlayerWeaponHolder::StoneRageRoutine() {
    _stoneRageIsActive = true;
    co_await eng::WaitForSeconds(StoneRageTime);
    _stoneRageIsActive = false;
}

void PlayerWeaponHolder::DecreaseTimeBetweenAttack(float amount) {
    // The reduction is a fraction and repeated calls multiply: 0.2 leaves 0.8 of the value, a
    // second 0.2 leaves 0.64.
    _maxAttackTime *= 1 - amount;
    _attackSpeed *= 1 - amount;
    _nextTimeToAttack = DrawInterval();
    _attackTimer = 0;
}

}  // namespace game
