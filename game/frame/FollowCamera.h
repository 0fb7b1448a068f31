#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class CameraImpulseSource;
class Transform;
class VirtualCamera;
}  // namespace eng

namespace game {

// The camera director of a level: sets the priorities and targets of its three virtual cameras (follow
// the player, follow the aiming point, frame one object closely) and fires the hit shake. The rig shows
// the highest priority, so the aiming camera's 100 beats the follow camera while a target is in sight,
// and the death camera's 1 wins once the other two are dropped to 0.
class FollowCamera : public eng::Component {
public:
    static constexpr int TargetPriority = 100;

    struct Settings {
        eng::Transform* Player = nullptr;                    // what ZoomOnPlayer frames
        eng::CameraImpulseSource* PlayerHitImpulse = nullptr;
        eng::VirtualCamera* TargetFollowCamera = nullptr;
        eng::VirtualCamera* DeathCamera = nullptr;
    };

    FollowCamera() = default;
    explicit FollowCamera(Settings settings);

    // One shake of a player hit.
    void GenerateHitImpulse();
    // The aiming sensor's follow point: the target camera goes to 100 and follows it.
    void OnTargetDetected(eng::Transform& target);
    void OnTargetHidden();
    // The death camera frames `target`; the other two drop to 0.
    void SetTarget(eng::Transform& target);
    void SetCameraOnPlayer();
    void ZoomOnPlayer();

    eng::VirtualCamera* Follow() const;
    eng::VirtualCamera* TargetFollow() const;
    eng::VirtualCamera* Death() const;

protected:
    void Awake() override;

private:
    eng::Ref<eng::GameObject> _player;
    eng::Ref<eng::CameraImpulseSource> _playerHitImpulse;
    eng::Ref<eng::VirtualCamera> _followCamera;
    eng::Ref<eng::VirtualCamera> _targetFollowCamera;
    eng::Ref<eng::VirtualCamera> _deathCamera;
};

}  // namespace game
