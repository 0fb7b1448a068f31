#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class Scene;

// Advances the scene's enabled animators once a frame, after routines and before LateUpdate.
// An animator switched on this frame shows its first frame and starts counting time from the next.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene&) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    int Count() const { return static_cast<int>(_animators.size()); }

    void OnTweens() override;
    void OnSceneClosing() override { _animators.clear(); }

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace eng
