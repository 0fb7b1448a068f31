#include "game/weapons/Gun.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/PlayerBullet.h"

namespace game {

namespace {

// R plus r times R turned a quarter counter-clockwise: not normalised, its length is sqrt(1 + r^2).
eng::Vector2 Spread(eng::Vector2 axis, float r) { return {axis.x - axis.y * r, axis.y + axis.x * r}; }

// The angle in degrees between the muzzle axis and a spread direction.
float AngleBetween(eng::Vector2 a, eng::Vector2 b) {
    double q = std::sqrt((double(a.x) * a.x + double(a.y) * a.y) * (double(b.x) * b.x + double(b.y) * b.y));
    // A zero-length vector has no direction; returning 0 also avoids dividing by zero.
    if (q < 1e-15) return 0;
    // Rounding can push the cosine slightly past 1, where acos would give NaN.
    double cosine = std::clamp((double(a.x) * b.x + double(a.y) * b.y) / q, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 57.29578);
}

}  // namespace

Gun::Gun() : Gun(Settings{}, Links{}) {}
Gun::Gun(Settings settings) : Gun(std::move(settings), Links{}) {}

Gun::Gun(Settings settings, Links links)
    : _settings(std::move(settings)),
      _lazerTrail(links.LazerTrail),
      _gunAnimations(links.Animations),
      _bulletsLeft(_settings.BulletsLeft),
      _maxBullets(_settings.MaxBullets),
      _shootingPoint(links.ShootingPoint),
      _impulse(links.Impulse),
      _audioSource(links.Audio),
      _weaponHolder(links.Holder),
      _inventory(links.OwnerInventory) {
    // The laser test reads the first entry and each ordinary bullet draws from the list, so it
    // must not be empty.
    if (_settings.BulletTypes.empty()) _settings.BulletTypes.push_back(BulletType::RectangleBig);
}

// Links given at construction win; only the null ones are looked up.
void Gun::Awake() {
    if (!_inventory) _inventory = GetGameObject().GetComponentInParent<Inventory>();
    if (!_shootingPoint) _shootingPoint = GetGameObject().GetComponentInChildren<FirePoint>(true);
    if (!_gunAnimations) _gunAnimations = GetComponent<GunAnimations>();
    if (!_lazerTrail) _lazerTrail = GetGameObject().GetComponentInChildren<eng::LineRenderer>(true);
    if (!_impulse) _impulse = GetComponent<eng::CameraImpulseSource>();
    if (!_audioSource) _audioSource = GetComponent<eng::AudioSource>();
    ShowLazer(false);
}

void Gun::OnEnable() {
    // Looked up on enabling rather than in Awake, so a gun that had no holder can find one when it
    // is enabled again under a new parent. A holder already known is kept.
    if (!_weaponHolder) _weaponHolder = GetGameObject().GetComponentInParent<PlayerWeaponHolder>();
}

void Gun::OnDisable() { ShowLazer(false); }

GunFieldOfView* Gun::FieldOfView() const { return _fieldOfView.Get(); }
void Gun::SetFieldOfView(GunFieldOfView* fieldOfView) { _fieldOfView = fieldOfView; }
BulletsPool* Gun::ArrowsPool() const {
    // A pool set directly takes precedence over the inventory's. With neither the result is null,
    // which both volleys treat like a pool that ran dry.
    if (auto* own = _ownPool.Get()) return own;
    auto* inventory = _inventory.Get();
    return inventory ? inventory->ArrowsPool() : nullptr;
}
void Gun::SetArrowsPool(BulletsPool* pool) { _ownPool = pool; }
void Gun::SetHolder(PlayerWeaponHolder* holder) { _weaponHolder = holder; }
PlayerWeaponHolder* Gun::Holder() const { return _weaponHolder.Get(); }
bool Gun::IsLazerGun() const { return _settings.BulletTypes.front() == BulletType::Lazer; }
bool Gun::IsLazerVisible() const {
    auto* trail = _lazerTrail.Get();
    return trail && trail->Enabled();
}

void Gun::SetBulletsLeft(int bullets) {
    // The upper bound is kept at 0 or more because std::clamp needs its low limit not to exceed
    // the high one.
    _bulletsLeft = std::clamp(bullets, 0, std::max(_maxBullets, 0));
    BulletsLeftChanged.Raise(_bulletsLeft, _maxBullets);
}

void Gun::RechargeAmmo(float percent) {
    // The fraction is cut off: 25% of 100 adds 25, while 25% of 3 adds 0 and still raises the
    // event. From 90 of 100, adding 25 stops at 100.
    int added = static_cast<int>(static_cast<float>(_maxBullets) * percent);
    SetBulletsLeft(_bulletsLeft + added);
}

float Gun::SpreadThreshold() const {
    auto* holder = _weaponHolder.Get();
    return holder ? holder->SpreadThreshold() : 0;
}
int Gun::RangeExtraDamage() const {
    auto* holder = _weaponHolder.Get();
    return holder ? holder->RangeExtraDamage() : 0;
}
int Gun::BandanaDamage() const {
    auto* holder = _weaponHolder.Get();
    return holder ? holder->BandanaDamage() : 0;
}

void Gun::Shoot() {
    if (_bulletsLeft <= 0) return;
    bool complete = IsLazerGun() ? LazerShot() : Shot();
    // A pool that ran dry ends the shot where it stood: no sound, no shake, no bullet taken.
    if (!complete) return;
    if (auto* audio = _audioSource.Get(); audio && !_settings.GunSounds.empty())
        audio->PlayOneShot(_settings.GunSounds[eng::Random::Range(0, static_cast<int>(_settings.GunSounds.size()))]);
    if (auto* impulse = _impulse.Get()) impulse->GenerateImpulse();
    // Cannot go below 0, as the count was tested on entry.
    _bulletsLeft -= 1;
    BulletsLeftChanged.Raise(_bulletsLeft, _maxBullets);
    if (auto* point = _shootingPoint.Get()) point->PlayShotAnimation();
    if (auto* recoil = _gunAnimations.Get()) recoil->RotateAndBack();
    // The free second volley of the double-shot perk: always an ordinary one, costing nothing.
    if (auto* holder = _weaponHolder.Get())
        if (auto* modifiers = holder->GetBulletModifiers(); modifiers && modifiers->DoubleShot()) Shot();
}

void Gun::ArmBullet(PlayerBullet* bullet, bool triggerBullet) {
    // Rolled before the null test, so every call uses up three random values even when the pooled
    // bullet is not a player bullet.
    float u1 = eng::Random::Value();
    float u2 = eng::Random::Value();
    float u3 = eng::Random::Value();
    if (!bullet) return;
    auto* holder = _weaponHolder.Get();
    if (auto* modifiers = holder ? holder->GetBulletModifiers() : nullptr) {
        modifiers->InitBullet(*bullet, 1, u1, u2, u3, triggerBullet, _settings.ShootSplitBullets,
                              _settings.ShootBounceBullets);
    } else {
        // No perks without the player's holder, but the gun's own modes still apply.
        bullet->InitBullet(holder, _inventory.Get(), nullptr, ArrowsPool(), false, false, false, triggerBullet,
                           _settings.ShootSplitBullets, _settings.ShootBounceBullets);
    }
}

// Bullets launched before the pool runs dry stay in flight; the false result only tells Shoot to
// charge nothing. In the free second volley that result is ignored.
bool Gun::Shot() {
    BulletsPool* pool = ArrowsPool();
    const eng::Transform& muzzle = _shootingPoint ? _shootingPoint->GetTransform() : GetTransform();
    eng::Vector2 axis = muzzle.Right();
    eng::Vector2 origin = muzzle.Position();
    const eng::Transform* parent = GetTransform().Parent();
    float z = parent ? parent->LocalEulerAngles().z : 0;
    auto* sensor = _fieldOfView.Get();
    bool left = sensor && sensor->RotateLeft();
    for (int i = 0; i < _settings.BulletsPerShoot; ++i) {
        // The holder's threshold narrows the spread but never below 0: spread 0.1 with threshold
        // 0.04 draws r from -0.06 to 0.06.
        float m = std::max(_settings.Spread - SpreadThreshold(), 0.0f);
        float r = eng::Random::Range(-m, m);
        eng::Vector2 direction = Spread(axis, r);
        float angle = AngleBetween(axis, direction);
        float sign = direction.y > axis.y ? 1.0f : -1.0f;
        // The angle has no sign of its own, so it is taken from whether the direction rises above
        // the axis. With axis (1, 0), r 0.1 and z 0 the direction is (1, 0.1), about 5.7 degrees,
        // so the sprite turns to 5.7. Facing left, the angle is mirrored through 180: axis (-1, 0)
        // with the same r gives (-1, -0.1), sign -1 and rotation 185.7.
        float rotation = left ? 180 - z - sign * angle : z + sign * angle;
        Bullet* bullet = pool ? pool->GetArrow(origin, {0, 0, rotation}) : nullptr;
        if (!bullet) return false;
        ArmBullet(dynamic_cast<PlayerBullet*>(bullet), IsLazerGun());
        const auto& looks = _settings.BulletTypes;
        BulletType look = looks[eng::Random::Range(0, static_cast<int>(looks.size()))];
        float speed = eng::Random::Range(_settings.MinBulletSpeed, _settings.MaxBulletSpeed);
        int damage = _settings.Damage + RangeExtraDamage() + BandanaDamage();
        bullet->Shoot(direction, damage, speed, look);
    }
    return true;
}

bool Gun::LazerShot() {
    BulletsPool* pool = ArrowsPool();
    const eng::Transform& muzzle = _shootingPoint ? _shootingPoint->GetTransform() : GetTransform();
    eng::Vector2 axis = muzzle.Right();
    eng::Vector2 origin = muzzle.Position();
    auto* sensor = _fieldOfView.Get();
    // Without a field of view the reach is 0 and both ends of the beam lie on the muzzle.
    float reach = sensor ? sensor->VisionRadius() : 0;
    auto* trail = _lazerTrail.Get();
    ShowLazer(true);
    if (trail) trail->SetPosition(0, origin);
    int launched = 0;
    bool complete = true;
    for (int i = 0; i < _settings.BulletsPerShoot; ++i) {
        float r = eng::Random::Range(-_settings.Spread, _settings.Spread);
        eng::Vector2 direction = Spread(axis, r);
        Bullet* bullet = pool ? pool->GetArrow(origin, {0, 0, 0}) : nullptr;
        if (!bullet) {
            complete = false;
            break;
        }
        ArmBullet(dynamic_cast<PlayerBullet*>(bullet), true);
        // Each bullet moves the same end point, so the beam shows the last one's direction. The
        // direction is not normalised: reach 10 with r 0.1 draws about 10.05 units.
        if (trail) trail->SetPosition(1, origin + direction * reach);
        bullet->Shoot(direction, _settings.Damage + RangeExtraDamage(), _settings.MaxBulletSpeed, BulletType::Lazer);
        ++launched;
    }
    // A beam with no bullet behind it is not shown; one that fired goes out on its own timer.
    if (launched == 0)
        ShowLazer(false);
    else
        StartRoutine(HideLazerLater(_settings.ShootingSpeed * 0.5f));
    return complete;
}

// The delay is half the shooting interval: 1.5 seconds gives a beam of 0.75.
eng::Routine Gun::HideLazerLater(float delay) {
    co_await eng::WaitForSeconds(delay);
    ShowLazer(false);
}

void Gun::ShowLazer(bool show) {
    if (auto* trail = _lazerTrail.Get()) trail->SetEnabled(show);
}

}  // namespace game
