#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BulletsPool;

// A gun set in a wall: it fires one bullet straight out of its muzzle (along the muzzle's negative
// y axis) at a fixed interval, whether or not the player is near. Nothing aims it.
class WallTurret : public eng::Component {
public:
    struct Settings {
        float TimeBetweenShot = 2;
        float BulletSpeed = 5;
    };
    struct Links {
        BulletsPool* Bullets = nullptr;             // the turret's own bullets
        eng::GameObject* ShootingPoint = nullptr;  // null: the turret's own object
    };

    WallTurret() : WallTurret(Settings{}, Links{}) {}
    WallTurret(Settings settings, Links links);

    float Timer() const { return _timer; }
    const Settings& GetSettings() const { return _settings; }
    // Where its bullets go: the muzzle's negative y axis in the world.
    eng::Vector2 ShotDirection() const;

protected:
    void Update() override;

private:
    eng::Transform& Muzzle() const;
    void Shoot();

    Settings _settings;
    eng::Ref<BulletsPool> _bullets;
    eng::Ref<eng::GameObject> _shootingPoint;
    float _timer = 0;
};

}  // namespace game
