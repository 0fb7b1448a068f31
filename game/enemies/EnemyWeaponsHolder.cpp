/*
 * Times the enemy's melee swings. Each frame Update asks the linked movement whether the target
 * can be attacked, lets the timer grow, and calls Attack once it passes the limit. The weapon and
 * movement are held as references that are fetched and checked for null at each use.
 */
#include "game/enemies/EnemyWeaponsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyMovement.h"
#include "game/weapons/Weapon.h"

namespace game {

EnemyWeaponsHolder::EnemyWeaponsHolder(Settings settings, Links links)
    : WeaponHolder(settings), _enemyWeapon(links.EnemyWeapon), _enemyMovement(links.Movement) {}

const eng::MethodTableBase* EnemyWeaponsHolder::Methods() const {
    // Lets the two hooks be found by name, so these strings must match the names used by the
    // animation events.
    static const eng::MethodTable<EnemyWeaponsHolder> table{{"PerformAttack", &EnemyWeaponsHolder::PerformAttack},
                                                            {"StopAttack", &EnemyWeaponsHolder::StopAttack}};
    return &table;
}

void EnemyWeaponsHolder::SetEnemyWeapon(Weapon* weapon) { _enemyWeapon = weapon; }

void EnemyWeaponsHolder::Start() {
    if (!_enemyMovement) _enemyMovement = GetGameObject().GetComponentInParent<EnemyMovement>();
}

void EnemyWeaponsHolder::Update() {
    auto* movement = _enemyMovement.Get();
    // Without a target in reach the timer stands still.
    if (!movement || !movement->CanAttack()) return;
    // Strictly greater, and a swinging frame adds no time. With a limit of 1 and frames of 0.25,
    // the timer reaches 1.25 after five frames and the sixth swings.
    if (_attackTimer > _nextTimeToAttack) {
        Attack();
        _attackTimer = 0;
    } else {
        _attackTimer += eng::Time::DeltaTime();
    }
}

void EnemyWeaponsHolder::Attack() {
    auto* weapon = _enemyWeapon.Get();
    if (weapon && weapon->WeaponType() != WeaponType::Range) WeaponHolder::Attack(*weapon);
}

void EnemyWeaponsHolder::OnDisable() {
    // A swing under way ends with the holder: its hit window shuts at once.
    if (auto* weapon = _enemyWeapon.Get()) weapon->Attack(false);
    _attacking = false;
}

void EnemyWeaponsHolder::PerformAttack() {
    eng::Log::Info("Perform attack");
    _attacking = true;
}

void EnemyWeaponsHolder::StopAttack() { _attacking = false; }

}  // namespace game
