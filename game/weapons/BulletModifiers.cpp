#include "game/weapons/BulletModifiers.h"

#include "engine/core/Random.h"
#include "game/core/BonusFlags.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/PlayerBullet.h"

namespace game {

void BulletModifiers::InitBullet(PlayerBullet& bullet, int damage, float vampirismChance, float explosionChance,
                                 float freezeChance, bool triggerBullet, bool split, bool bounce) {
    (void)damage;
    const BonusFlags& flags = BonusFlags::OrDefaults(_bonusFlags);
    // With a chance of 0.1, a draw of 0.05 arms the perk and a draw of 0.1 does not.
    bool vampirism = flags.VampirismEffect && vampirismChance < _settings.BulletVampirismChance;
    bool explosion = flags.ExplosionEffect && explosionChance < _settings.BulletExplosionChance;
    bool freeze = flags.FreezeEffect && freezeChance < _settings.FreezeChance;
    Inventory* holderInventory = _weaponHolder ? _weaponHolder->GetInventory() : nullptr;
    // The arrows pool comes from the holder's inventory first, else from the injected one; with
    // neither it is null.
    if (!holderInventory) holderInventory = _inventory;
    bullet.InitBullet(_weaponHolder, _inventory, _settings.ExplosionsPool,
                      holderInventory ? holderInventory->ArrowsPool() : nullptr, vampirism, explosion, freeze,
                      triggerBullet, split, bounce);
}

bool BulletModifiers::DoubleShot() {
    if (!BonusFlags::OrDefaults(_bonusFlags).DoubleShotEffect) return false;
    return eng::Random::Value() < _settings.DoubleShotChance;
}

}  // namespace game
