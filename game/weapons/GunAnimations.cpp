/*
 * Plays a gun's recoil as four overlapping local tweens, with the x ones returning to a rest
 * position recorded only once, at Start or the first shot.
 */
#include "game/weapons/GunAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void GunAnimations::Start() { RecordStartPosition(); }

void GunAnimations::RecordStartPosition() {
    if (!_startPositionX) _startPositionX = GetTransform().LocalPosition().x;
}

float GunAnimations::StartPositionX() const {
    return _startPositionX ? *_startPositionX : GetTransform().LocalPosition().x;
}

void GunAnimations::RotateAndBack() {
    // A shot before the first frame still finds the gun at rest.
    RecordStartPosition();
    eng::Transform& t = GetTransform();
    const float time = _settings.AnimationTime;
    const float rest = t.LocalEulerAngles().z;
    const float x0 = *_startPositionX;
    // With T = 0.1 the gun is back at 0.03 s, returns from 0.05 to 0.1, and its tilt ends at 0.09.
    eng::Tweens::MoveLocalX(t, x0 - _settings.BackOffset, 0.3f * time);
    eng::Tweens::MoveLocalX(t, x0, 0.5f * time).SetDelay(0.5f * time);
    eng::Tweens::RotateLocal(t, rest + _settings.Rotation, 0.3f * time);
    eng::Tweens::RotateLocal(t, rest, 0.6f * time).SetDelay(0.3f * time);
}

}  // namespace game
