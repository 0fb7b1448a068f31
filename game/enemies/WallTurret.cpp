#include "game/enemies/WallTurret.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletsPool.h"

namespace game {

namespace {
constexpr int ShotDamage = 1;
}

WallTurret::WallTurret(Settings settings, Links links)
    : _settings(settings), _bullets(links.Bullets), _shootingPoint(links.ShootingPoint) {}

eng::Transform& WallTurret::Muzzle() const {
    eng::GameObject* point = _shootingPoint.Get();
    return point ? point->GetTransform() : GetTransform();
}

eng::Vector2 WallTurret::ShotDirection() const { return -Muzzle().Up(); }

void WallTurret::Update() {
    // Time past the interval is not carried over: with frames of 0.5 s and an interval of 2 s,
    // every sixth frame fires, 3 s apart.
    if (_timer > _settings.TimeBetweenShot) {
        Shoot();
        // Reset even when no bullet was free, so a lost shot is not retried until the next
        // interval.
        _timer = 0;
        return;
    }
    _timer += eng::Time::DeltaTime();
}

void WallTurret::Shoot() {
    auto* pool = _bullets.Get();
    if (!pool) return;
    // An exhausted pool costs that one shot.
    if (Bullet* bullet = pool->GetArrow(Muzzle().Position(), {}))
        bullet->Shoot(ShotDirection(), ShotDamage, _settings.BulletSpeed, BulletType::RoundExtraBig);
}

}  // namespace game
