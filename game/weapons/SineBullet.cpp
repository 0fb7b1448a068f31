#include "game/weapons/SineBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SineBullet::SetDirection(eng::Vector2 direction) {
    _velocity = direction;
    axis = eng::Vector3{-direction.y, direction.x, 0};
}

void SineBullet::OnEnable() {
    pos = eng::Vector3(GetTransform().Position());
    axis = eng::Vector3{-_velocity.y, _velocity.x, 0};
}

void SineBullet::Update() {
    float dt = eng::Time::DeltaTime();
    pos = pos + eng::Vector3{_velocity.x, _velocity.y, 0} * (dt * MoveSpeed);
    // The phase comes from the game clock, not from the bullet's own flight.
    float wave = std::sin(static_cast<float>(eng::Time::TimeSinceStart()) * frequency) * magnitude;
    eng::Vector3 at = pos + axis * wave;
    GetTransform().SetPosition(at.XY());
}

}  // namespace game
