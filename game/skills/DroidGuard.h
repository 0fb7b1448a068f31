#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/weapons/BulletType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BulletsPool;
class GunFieldOfView;

// The companion droid: turns to what its own sensor holds and fires one bullet whenever its timer
// passes its shooting interval. Without a target it rests and its timer waits.
class DroidGuard : public eng::Component {
public:
    static constexpr int ShotDamage = 1;

    struct Settings {
        GunFieldOfView* FieldOfView = nullptr;
        float AddAngleRight = 0;   // added to the aim angle while the sensor faces right
        float AddAngleLeft = 180;  // the base angle while it faces left
        float ShootingSpeed = 0.6f;
        eng::Transform* ShootingPoint = nullptr;  // its right axis is the shot's direction
        BulletsPool* Bullets = nullptr;
        BulletType Look = BulletType::RoundSmall;
        float MinBulletSpeed = 9;
        float MaxBulletSpeed = 10;
    };

    explicit DroidGuard(Settings settings);

    // Drops the target and stands upright, unturned.
    void SetDefaultRotation();
    // Draws the droid mirrored top to bottom while it aims to the left, so it is never upside down.
    void ScaleByRotation(bool rotateLeft);

    float Timer() const { return _timer; }
    eng::GameObject* TrackedTarget() const { return _target.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Shoot();

    Settings _settings;
    eng::Ref<GunFieldOfView> _fieldOfView;
    eng::Ref<eng::GameObject> _target;
    float _timer = 0;
    eng::Connection _targetHidden;
};

}  // namespace game
