#include "game/skills/DroidGuard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/skills/CompanionBullet.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/GunFieldOfView.h"

namespace game {

DroidGuard::DroidGuard(Settings settings) : _settings(settings), _fieldOfView(settings.FieldOfView) {}

void DroidGuard::OnEnable() {
    // Connects only if not connected yet, so one event never resets the droid twice.
    if (auto* sensor = _fieldOfView.Get(); sensor && !_targetHidden.Connected())
        _targetHidden = sensor->TargetHidden.Add(this, &DroidGuard::SetDefaultRotation);
}

void DroidGuard::OnDisable() { _targetHidden.Remove(); }

void DroidGuard::SetDefaultRotation() {
    _target.Reset();
    GetTransform().SetLocalScale({1, 1, 1});
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void DroidGuard::ScaleByRotation(bool rotateLeft) { GetTransform().SetLocalScale({1, rotateLeft ? -1.0f : 1.0f, 1}); }

void DroidGuard::Update() {
    auto* sensor = _fieldOfView.Get();
    eng::GameObject* target = sensor ? sensor->Target() : nullptr;
    if (!target) return;
    _target = target;
    const eng::Vector2 own = GetTransform().Position();
    const eng::Vector2 aim = target->GetTransform().Position();
    const float angle = std::atan2(aim.y - own.y, aim.x - own.x) * eng::Rad2Deg;
    // With the default angles, a target up and to the left at 135 degrees gives 180 - 135 = 45,
    // and one up and to the right at 45 degrees also gives 45.
    const float z = sensor->RotateLeft() ? _settings.AddAngleLeft - angle : angle + _settings.AddAngleRight;
    GetTransform().SetLocalEulerAngles({0, 0, z});
    ScaleByRotation(aim.x < own.x);
    if (_timer > _settings.ShootingSpeed) {
        // At an interval of 0.6 and frames of 0.25 s the timer reaches 0.75 on the third frame and
        // the fourth one fires. The timer restarts even if Shoot then finds no bullet.
        _timer = 0;
        Shoot();
    } else {
        _timer += eng::Time::DeltaTime();
    }
}

void DroidGuard::Shoot() {
    if (!_settings.Bullets || !_settings.ShootingPoint) return;
    Bullet* bullet = _settings.Bullets->GetArrow(_settings.ShootingPoint->Position(), {0, 0, 0});
    // An exhausted pool has said so; this shot is skipped.
    if (!bullet) return;
    CompanionBullet::Mark(*bullet, "droid");
    bullet->Shoot(_settings.ShootingPoint->Right(), ShotDamage,
                  eng::Random::Range(_settings.MinBulletSpeed, _settings.MaxBulletSpeed), _settings.Look);
}

}  // namespace game
