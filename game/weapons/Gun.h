#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/weapons/BulletType.h"

namespace eng {
class AudioClip;
class AudioSource;
class CameraImpulseSource;
class LineRenderer;
}  // namespace eng

namespace game {

class BulletsPool;
class FirePoint;
class GunAnimations;
class GunFieldOfView;
class Inventory;
class PlayerWeaponHolder;
class PlayerBullet;

// The ranged part of a weapon: the bullet counter and the volleys of pooled player bullets.
// Bullets come from the pool of the nearest Inventory on the gun's object or its ancestors (looked up
// when the gun is created), or from a pool given with SetArrowsPool (a gun outside an inventory).
// The holder's bonuses (spread, extra damage, bandana, bullet perks) apply when a PlayerWeaponHolder
// is found on the gun's object or its ancestors; without one they count as nothing.
class Gun : public eng::Component {
public:
    struct Settings {
        bool ShootSplitBullets = false;
        bool ShootBounceBullets = false;
        int BulletsPerShoot = 1;
        int BulletsLeft = 1;
        int MaxBullets = 100;
        float ShootingSpeed = 1.5f;  // seconds; a laser beam shows for half of it
        float Spread = 0.1f;         // largest sideways offset of a direction, in muzzle-axis units
        float MinBulletSpeed = 5;
        float MaxBulletSpeed = 10;  // every laser bullet flies at it
        // The looks a bullet is drawn from; entry 0 being Lazer makes a laser gun. At least one.
        std::vector<BulletType> BulletTypes{BulletType::RectangleBig};
        std::vector<const eng::AudioClip*> GunSounds;  // one is drawn per shot
        int Damage = 1;
    };
    // Parts of the gun's template; null ones are looked up on the gun's object and its children.
    struct Links {
        FirePoint* ShootingPoint = nullptr;
        GunAnimations* Animations = nullptr;
        eng::LineRenderer* LazerTrail = nullptr;
        eng::CameraImpulseSource* Impulse = nullptr;
        eng::AudioSource* Audio = nullptr;
        Inventory* OwnerInventory = nullptr;
        PlayerWeaponHolder* Holder = nullptr;
    };

    Gun();
    explicit Gun(Settings settings);
    Gun(Settings settings, Links links);

    // Raised on every write of the counter, with (BulletsLeft, MaxBullets).
    eng::Event<int, int> BulletsLeftChanged;

    GunFieldOfView* FieldOfView() const;
    void SetFieldOfView(GunFieldOfView* fieldOfView);

    int BulletsLeft() const { return _bulletsLeft; }
    // Stores the value clamped to 0..MaxBullets and raises BulletsLeftChanged, changed or not.
    void SetBulletsLeft(int bullets);
    int MaxBullets() const { return _maxBullets; }
    bool IsBulletsFull() const { return _bulletsLeft == _maxBullets; }
    // Adds (int)(MaxBullets * percent), clamped, and raises BulletsLeftChanged.
    void RechargeAmmo(float percent);

    // One shot: nothing at all with 0 bullets; otherwise a volley, sound, shake, one bullet taken,
    // muzzle flash and recoil, and perhaps a free second volley.
    void Shoot();
    // The two volleys. Each returns false when the pool ran dry before the last bullet.
    bool Shot();
    bool LazerShot();

    bool IsLazerGun() const;
    const Settings& GetSettings() const { return _settings; }
    // The beam of a laser gun is showing.
    bool IsLazerVisible() const;

    BulletsPool* ArrowsPool() const;
    void SetArrowsPool(BulletsPool* pool);
    void SetHolder(PlayerWeaponHolder* holder);
    PlayerWeaponHolder* Holder() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine HideLazerLater(float delay);
    void ShowLazer(bool show);
    float SpreadThreshold() const;
    int RangeExtraDamage() const;
    int BandanaDamage() const;
    // Arms a pooled bullet with the holder's perks, drawing its three perk rolls.
    void ArmBullet(PlayerBullet* bullet, bool triggerBullet);

    Settings _settings;
    eng::Ref<eng::LineRenderer> _lazerTrail;
    eng::Ref<GunAnimations> _gunAnimations;
    eng::Ref<GunFieldOfView> _fieldOfView;
    int _bulletsLeft;
    int _maxBullets;
    eng::Ref<FirePoint> _shootingPoint;
    eng::Ref<eng::CameraImpulseSource> _impulse;
    eng::Ref<eng::AudioSource> _audioSource;
    eng::Ref<PlayerWeaponHolder> _weaponHolder;
    eng::Ref<Inventory> _inventory;
    eng::Ref<BulletsPool> _ownPool;
};

}  // namespace game
