#pragma once
#include "engine/core/Component.h"
#include "game/core/BonusFlags.h"  // complete, for the injection of Construct

namespace game {

class EffectsPool;
class Inventory;
class PlayerBullet;
class PlayerWeaponHolder;

// The player's four bullet perks, switched on by skills in the level's bonus flags, with their chances;
// rolls them for each gun bullet and arms the bullet.
class BulletModifiers : public eng::Component {
public:
    struct Settings {
        EffectsPool* ExplosionsPool = nullptr;
        float BulletVampirismChance = 0.1f;
        float BulletExplosionChance = 0.1f;
        float FreezeChance = 0.1f;
        float DoubleShotChance = 0.1f;
    };

    BulletModifiers() : BulletModifiers(Settings{}) {}
    explicit BulletModifiers(Settings settings) : _settings(settings) {}

    void Construct(PlayerWeaponHolder* weaponsHolder, Inventory* inventory, BonusFlags* bonusFlags) {
        _weaponHolder = weaponsHolder;
        _inventory = inventory;
        _bonusFlags = bonusFlags;
    }

    // The three floats are the gun's draws in [0, 1]; `damage` is not used.
    void InitBullet(PlayerBullet& bullet, int damage, float vampirismChance, float explosionChance,
                    float freezeChance, bool triggerBullet, bool split, bool bounce);
    // Asked once per shot; draws only while the switch is on.
    bool DoubleShot();

    const Settings& GetSettings() const { return _settings; }
    void SetExplosionsPool(EffectsPool* pool) { _settings.ExplosionsPool = pool; }

private:
    Settings _settings;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    Inventory* _inventory = nullptr;
    BonusFlags* _bonusFlags = nullptr;
};

}  // namespace game
