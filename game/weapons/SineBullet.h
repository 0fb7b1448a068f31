#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Makes an enemy bullet weave about a straight path, phased by the game clock.
class SineBullet : public eng::Component {
public:
    float MoveSpeed = 5;
    float frequency = 20;  // radians per second
    float magnitude = 0.5f;

    void SetDirection(eng::Vector2 direction);
    eng::Vector2 Velocity() const { return _velocity; }
    eng::Vector3 Axis() const { return axis; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Vector2 _velocity{};
    eng::Vector3 axis{};
    eng::Vector3 pos{};
};

}  // namespace game
