#include "game/weapons/VampireBullet.h"

#include "engine/core/GameObject.h"
#include "game/core/IDamagable.h"
#include "game/player/Inventory.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

void VampireBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!_applyEffect || !_inventory || !collision.Other) return;
    if (!collision.Other->GetComponent<IDamagable>()) return;
    Weapon* weapon = _inventory->CurrentWeapon();
    if (auto* gun = weapon ? weapon->GetGun() : nullptr) gun->SetBulletsLeft(gun->BulletsLeft() + BulletsOnHit);
}

}  // namespace game
