#pragma once

namespace game {

// Every flag and number that the player's skills set, in one place for the level: the skills write
// here and the player's parts (weapon holder, guns, melee weapons, bullets, health, money, the exits
// and the shop) read here, so that a new skill is a field and a reader rather than a public field on
// some component. One instance per level scene, bound by the player installer; the level's scene is
// made anew for every level, so whatever is set here lasts until the level ends.
struct BonusFlags {
    // Weapons.
    // A broken stone may add a bullet to every gun carried. Off as the levels ship it, so that the
    // enchanted-pickaxe card is what turns it on.
    bool ExtraAmmoOnMine = false;
    bool BandanaEquipped = false;   // bullets gain 1 damage at half health or less
    bool StoneRage = false;         // a broken stone starts a short rage of extra damage
    float SpreadThreshold = 0;      // taken off the spread of the player's guns
    bool BiggerCollider = false;    // a swing enlarges the melee weapon's hit box
    int RangeExtraDamage = 0;
    int MeleeExtraDamage = 0;

    // Hit points.
    int ExtraHpOnHeal = 0;
    bool AddAmmoOnDamage = false;          // a hit may refill part of the selected gun
    bool Vampirism = false;                // an enemy's death may heal one point
    bool SpawnMysteriousStranger = false;  // a hit may call the helping stranger

    // Bullet perks.
    bool VampirismEffect = false;
    bool ExplosionEffect = false;
    bool FreezeEffect = false;
    bool DoubleShotEffect = false;

    // Money.
    bool Discount = false;                 // the merchant's prices × 3/4
    bool AddExtraMoneyOnLevelEnd = false;  // the level exits add coins
    bool AddExtraMoneyOnMine = false;      // a broken stone may give a coin

    bool operator==(const BonusFlags&) const = default;

    // What a part reads when it has no flags injected (it is not a level player's part): the defaults.
    static const BonusFlags& OrDefaults(const BonusFlags* flags) {
        static const BonusFlags defaults;
        return flags ? *flags : defaults;
    }
};

}  // namespace game
