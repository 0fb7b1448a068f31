#include "game/enemies/EnemyGun.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/enemies/IEnemyWeapon.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/GunAnimations.h"

namespace game {

namespace {

// The unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
float UnsignedAngle(eng::Vector2 a, eng::Vector2 b) {
    const double lengths = static_cast<double>(a.Magnitude()) * b.Magnitude();
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN; the clamp prevents that.
    const double cosine = std::clamp(static_cast<double>(eng::Vector2::Dot(a, b)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

}  // namespace

EnemyGun::EnemyGun(Settings settings, Links links)
    : _settings(std::move(settings)),
      _targetDetector(links.Detector),
      _gunAnimations(links.Animations),
      _shootingPoint(links.ShootingPoint),
      _audioSource(links.Audio) {}

const eng::MethodTableBase* EnemyGun::Methods() const {
    // Static, so the guns share one table and the returned pointer stays valid. The strings are
    // the names the hooks are looked up by, so renaming a method must not change them by accident.
    static const eng::MethodTable<EnemyGun> table{{"SetBowAttackState", &EnemyGun::SetBowAttackState},
                                                  {"SetDefaultBowState", &EnemyGun::SetDefaultBowState}};
    return &table;
}

eng::Transform& EnemyGun::Pivot() const {
    eng::Transform* parent = GetTransform().Parent();
    return parent ? *parent : GetTransform();
}

eng::Transform* EnemyGun::Target() const {
    auto* target = _target.Get();
    return target ? &target->GetTransform() : nullptr;
}

void EnemyGun::Start() {
    _weaponsHolder = GetGameObject().GetComponentInParent<EnemyWeaponsHolder>();
    if (!_settings.ShootWithPattern) return;
    _bulletEmitter = GetComponent<IEnemyWeapon>();
    if (!_bulletEmitter) {
        eng::Log::Error("enemy gun \"" + GetGameObject().Name + "\" shoots patterns but has no pattern emitter");
        return;
    }
    // The enemy has handed its holder the pool by now: Initialize runs before any creation step.
    _bulletEmitter->Init(Pool());
}

void EnemyGun::OnEnable() {
    // A gun that is switched on again waits a full new pause before its first volley.
    _timer = 0;
    _timeToShot = eng::Random::Range(_settings.MinShootingSpeed, _settings.MaxShootingSpeed);
}

void EnemyGun::OnDisable() {
    // A switched-off gun (a dead enemy's) stops mid-volley.
    StopAllRoutines();
    // Stopped routines never reach their own decrement, so the count is cleared by hand.
    _volleys = 0;
}

void EnemyGun::Update() {
    auto* detector = _targetDetector.Get();
    // Out of range the timer stands still.
    if (!detector || !detector->PlayerInFov()) return;
    eng::Transform* player = detector->Target();
    if (!player) return;
    _target = &player->GetGameObject();

    eng::Transform& pivot = Pivot();
    const eng::Vector2 to = player->Position() - pivot.Position();
    const float a = std::atan2(to.y, to.x) * eng::Rad2Deg;
    const bool lookRight = player->Position().x > GetTransform().Position().x;
    eng::Vector3 euler = pivot.LocalEulerAngles();
    // The left side mirrors the angle, using the default offsets of 0 and 180. A player up and to
    // the right at 45 degrees gives z = 45; one up and to the left at 135 degrees gives 180 - 135
    // = 45 as well.
    euler.z = lookRight ? a + _settings.AddAngleRight : _settings.AddAngleLeft - a;
    pivot.SetLocalEulerAngles(euler);

    if (_timer > _timeToShot) {
        _timer = 0;
        _timeToShot = eng::Random::Range(_settings.MinShootingSpeed, _settings.MaxShootingSpeed);
        // The timer keeps running during a volley, so volleys can overlap: six shots 0.3 seconds
        // apart occupy 1.8 seconds, longer than the shortest default pause of 1.5. The facing side
        // is fixed here for the whole volley.
        StartRoutine(Shooting(lookRight));
    }
    _timer += eng::Time::DeltaTime();
}

eng::Routine EnemyGun::Shooting(bool lookRight) {
    // Each volley counts its own shots, so volleys that overlap each fire them all.
    ++_volleys;
    // A shot count of zero or less still fires once.
    for (int left = std::max(1, _settings.ShotsCount); left > 0; --left) {
        if (_settings.ShootWithPattern) {
            ShootWithPattern();
        } else {
            Shoot(lookRight);
        }
        co_await eng::WaitForSeconds(_settings.TimeBetweenShots);
    }
    --_volleys;
}

BulletsPool* EnemyGun::Pool() {
    auto* holder = _weaponsHolder.Get();
    BulletsPool* pool = holder ? holder->ArrowsPool : nullptr;
    // Reported once per gun, since this is asked again for every shot.
    if (!pool && !_reportedNoPool) {
        _reportedNoPool = true;
        eng::Log::Error("enemy gun \"" + GetGameObject().Name + "\" has no bullet pool: it fires nothing");
    }
    return pool;
}

void EnemyGun::Shoot(bool lookRight) {
    auto* muzzle = _shootingPoint.Get();
    if (!muzzle) return;
    const eng::Vector2 r = muzzle->GetTransform().Right();
    muzzle->PlayShotAnimation();
    if (BulletsPool* pool = Pool()) {
        const float pivotZ = Pivot().LocalEulerAngles().z;
        const eng::Vector2 perp{-r.y, r.x};
        for (int i = 0; i < _settings.BulletsPerShoot; ++i) {
            const float s = eng::Random::Range(-_settings.Spread, _settings.Spread);
            // Spread is a sideways offset, not an angle: an s of 0.04 turns the shot by about 2.3
            // degrees and makes the vector about 1.0008 long.
            const eng::Vector2 d = r + perp * s;  // not normalised
            const float theta = UnsignedAngle(r, d);
            const float sigma = d.y > r.y ? theta : -theta;
            // The bullet's angle undoes the mirroring of the pivot. With the pivot at 45 the base
            // is 45 facing right and 180 - 45 = 135 facing left. The sign of sigma follows whether
            // the shot went higher, which means a larger angle on the right but a smaller one on
            // the left, so it is subtracted there.
            const float z = lookRight ? pivotZ + sigma : 180 - pivotZ - sigma;
            Bullet* bullet = pool->GetArrow(muzzle->GetTransform().Position(), {0, 0, z});
            if (!bullet) continue;  // an exhausted pool costs that one bullet
            bullet->Shoot(d, 1, _settings.BulletFlySpeed, _settings.Type);
        }
    }
    ShotEffects();
}

void EnemyGun::ShootWithPattern() {
    auto* muzzle = _shootingPoint.Get();
    if (_bulletEmitter && muzzle) _bulletEmitter->Shoot(muzzle->GetTransform().Right());
    ShotEffects();
}

void EnemyGun::ShotEffects() {
    if (!_settings.GunSounds.empty())
        if (auto* source = _audioSource.Get())
            source->PlayOneShot(_settings.GunSounds[eng::Random::Range(0, static_cast<int>(_settings.GunSounds.size()))]);
    if (auto* muzzle = _shootingPoint.Get()) muzzle->PlayShotAnimation();
    if (auto* kick = _gunAnimations.Get()) kick->RotateAndBack();
}

void EnemyGun::SetBowAttackState() { _attacking = true; }

void EnemyGun::SetDefaultBowState() {
    _attacking = false;
    _target.Reset();
    // Puts the pivot back to rest; the next Update with the player in range aims it again and sets
    // the target anew.
    Pivot().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace game
