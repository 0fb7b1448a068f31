#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/weapons/BulletType.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BulletsPool;
class EnemyWeaponsHolder;
class FirePoint;
class GunAnimations;
class IEnemyWeapon;
class TargetDetector;

// An enemy's ranged weapon on a turning pivot (its parent): while the player is in range it turns the
// pivot toward the player and fires volleys, of single bullets or, through the pattern emitter on the
// same object, of whole patterns. It fires from the enemy weapon holder's bullet pool.
class EnemyGun : public eng::Component {
public:
    struct Settings {
        bool ShootWithPattern = false;
        float MinShootingSpeed = 1.5f;  // bounds of the random pause between volleys, seconds
        float MaxShootingSpeed = 3;
        float BulletFlySpeed = 6;
        float AddAngleRight = 0;
        float AddAngleLeft = 180;
        int BulletsPerShoot = 1;
        int ShotsCount = 1;
        float Spread = 0.04f;
        float TimeBetweenShots = 0.3f;
        BulletType Type = BulletType::RectangleBig;
        std::vector<const eng::AudioClip*> GunSounds;  // one is picked per shot
    };
    struct Links {
        TargetDetector* Detector = nullptr;
        GunAnimations* Animations = nullptr;
        FirePoint* ShootingPoint = nullptr;
        eng::AudioSource* Audio = nullptr;
    };

    EnemyGun() : EnemyGun(Settings{}, Links{}) {}
    EnemyGun(Settings settings, Links links);

    // Animation-event hooks of a bow's draw.
    void SetBowAttackState();
    void SetDefaultBowState();

    const eng::MethodTableBase* Methods() const override;

    float Timer() const { return _timer; }
    float TimeToShot() const { return _timeToShot; }
    // Volleys under way.
    int VolleysFiring() const { return _volleys; }
    eng::Transform* Target() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine Shooting(bool lookRight);
    void Shoot(bool lookRight);
    void ShootWithPattern();
    void ShotEffects();
    BulletsPool* Pool();
    eng::Transform& Pivot() const;

    Settings _settings;
    eng::Ref<TargetDetector> _targetDetector;
    eng::Ref<GunAnimations> _gunAnimations;
    eng::Ref<FirePoint> _shootingPoint;
    eng::Ref<eng::AudioSource> _audioSource;
    eng::Ref<EnemyWeaponsHolder> _weaponsHolder;
    IEnemyWeapon* _bulletEmitter = nullptr;  // on this object: lives as long as the gun
    eng::Ref<eng::GameObject> _target;
    float _timer = 0;
    float _timeToShot = 0;
    int _volleys = 0;
    bool _attacking = false;
    bool _reportedNoPool = false;
};

}  // namespace game
