/*
 * Keeps the scene's list of animators, each at most once, and ticks those that are active and
 * enabled.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

void AnimatorSystem::Add(Animator& animator) {
    for (auto& a : _animators)
        if (a.Raw() == &animator) return;
    _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return a.Raw() == &animator; });
}

void AnimatorSystem::OnTweens() {
    long frame = Time::FrameCount();
    float dt = Time::DeltaTime();
    // Events may switch animators on or off: walk a copy.
    auto animators = _animators;
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        // A step of 0 still shows the first frame; with dt, an animator enabled this frame would
        // skip time that passed before it was on.
        a->Tick(a->EnabledFrame() == frame ? 0 : dt);
    }
    std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace eng
