#pragma once

namespace eng {

// A per-scene service the loop drives at fixed points of the frame (physics, tweens, camera rig, drawing).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After every FixedUpdate of a fixed step, before any system's OnFixedStep (so before the physics
    // step, whichever system was made first): moves that the coming step should carry out.
    virtual void OnBeforeFixedStep() {}
    // After every FixedUpdate of a fixed step.
    virtual void OnFixedStep() {}
    // After routines, before LateUpdate.
    virtual void OnTweens() {}
    // After every LateUpdate.
    virtual void OnCameraRig() {}
    virtual void OnDraw() {}
    // Before the scene's objects are torn down.
    virtual void OnSceneClosing() {}
};

}  // namespace eng
