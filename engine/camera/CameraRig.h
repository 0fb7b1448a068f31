#pragma once
#include <vector>

#include "engine/camera/CameraView.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class Scene;

// The scene's camera: picks the live virtual camera, blends between cameras when that changes, adds
// the impulses' shake, and publishes the result as View(). Runs after every LateUpdate.
class CameraRig : public SceneSystem {
public:
    explicit CameraRig(Scene& scene) : _scene(&scene) {}

    const CameraView& View() const { return _view; }
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }

    // Seconds a change of live camera takes, unless the incoming camera sets its own.
    float DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(float seconds) { _defaultBlend = seconds < 0 ? 0 : seconds; }
    void SetBackground(Color color) { _view.Background = color; }

    struct Impulse {
        float Amplitude;
        float Duration;
        float Frequency;
        Vector2 Direction;
    };
    void AddImpulse(const Impulse& impulse);
    int RunningImpulses() const { return static_cast<int>(_impulses.size()); }

    // Keeps a target clear of what the screen covers: after the live camera and any blend, the view
    // moves the least it must so that the target's position lies within `viewport` (fractions of the
    // view, (0, 0) bottom left). A null target keeps nothing; an empty frame keeps nothing along its
    // empty axis.
    void SetKeepInView(Transform* target, Rect viewport);
    // Width over height of the screen the view fills (the renderer sets it each frame).
    void SetAspect(float aspect) {
        if (aspect > 0) _aspect = aspect;
    }
    float Aspect() const { return _aspect; }

    // Recomputes the view now (the loop calls it after LateUpdate).
    void OnCameraRig() override;
    void OnSceneClosing() override { _cameras.clear(); }

private:
    friend class VirtualCamera;
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    unsigned long NextOrder() { return ++_order; }
    VirtualCamera* PickLive() const;
    Vector2 Shake(float dt);
    Vector2 KeptInView(Vector2 position, float size) const;

    struct RunningImpulse {
        Impulse impulse;
        double elapsed;
        long createdFrame;
    };

    Scene* _scene;
    std::vector<Ref<VirtualCamera>> _cameras;
    CameraView _view;
    Ref<VirtualCamera> _live;
    bool _hasView = false;
    bool _blending = false;
    Vector2 _blendFromPosition{};
    float _blendFromSize = 5;
    double _blendElapsed = 0;
    float _blendDuration = 0;
    float _defaultBlend = 0.5f;
    std::vector<RunningImpulse> _impulses;
    unsigned long _order = 0;
    Ref<GameObject> _keepTarget;
    Rect _keepViewport{0, 0, 1, 1};
    float _aspect = 16.0f / 9.0f;
};

}  // namespace eng
