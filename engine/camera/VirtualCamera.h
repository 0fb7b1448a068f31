#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

class CameraRig;

// One candidate view of the camera rig. The rig shows the enabled camera on an active object with the
// highest priority; among equal priorities the one whose priority was set (or that was enabled) last.
// The view centres on the look-at target when there is one, else on the follow target plus the offset,
// else on the camera's own object.
class VirtualCamera : public Component {
public:
    struct Settings {
        int Priority = 10;
        float OrthographicSize = 5;  // half the view's height in world units
        float Damping = 0;           // seconds to close most of the gap to the target; 0 follows rigidly
        Vector2 FollowOffset{};
        float BlendIn = -1;          // seconds to blend in when this camera goes live; < 0: the rig's default
    };

    VirtualCamera() = default;
    explicit VirtualCamera(Settings settings) : _settings(settings) {}

    int Priority() const { return _settings.Priority; }
    void SetPriority(int priority);

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    float OrthographicSize() const { return _settings.OrthographicSize; }
    void SetOrthographicSize(float size) { _settings.OrthographicSize = size; }
    float Damping() const { return _settings.Damping; }
    void SetDamping(float seconds) { _settings.Damping = seconds; }
    Vector2 FollowOffset() const { return _settings.FollowOffset; }
    void SetFollowOffset(Vector2 offset) { _settings.FollowOffset = offset; }
    float BlendIn() const { return _settings.BlendIn; }

    // Where this camera looks now (damped), as the rig last updated it.
    Vector2 StatePosition() const { return _state; }
    // The next update jumps straight to the target.
    void SnapToTarget() { _hasState = false; }
    // The order of the last priority change or enabling; larger is more recent.
    unsigned long RaiseOrder() const { return _raiseOrder; }
    bool IsLive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    Vector2 Desired() const;
    void UpdateState(float dt);

    Settings _settings;
    Ref<GameObject> _follow;
    Ref<GameObject> _lookAt;
    Vector2 _state{};
    bool _hasState = false;
    unsigned long _raiseOrder = 0;
};

}  // namespace eng
