/*
 * Drives a frame by running each phase over the scenes before the next phase begins. Scaled time
 * gathers in an accumulator that outlives the frame and is spent in fixed steps, so a frame may
 * run none or several.
 */
#include "engine/core/GameLoop.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

Event<>& GameLoop::InputPhase() {
    static Event<> e;
    return e;
}

Event<>& GameLoop::DrawPhase() {
    static Event<> e;
    return e;
}

void GameLoop::RunFrame(float unscaledDelta) {
    auto& sm = SceneManager::Instance();
    Time::BeginFrame(unscaledDelta);
    InputPhase().Raise();

    sm.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
    _accumulator += Time::DeltaTime();
    int steps = 0;
    // The tiny tolerance keeps rounding from delaying a step that is due. With 0.05 s gathered,
    // two steps run and 0.01 s carries over.
    while (_accumulator + 1e-7 >= Time::FixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        _accumulator -= Time::FixedDeltaTime;
        ++steps;
        Time::SetInFixedStep(true);
        sm.ForEachScene([](Scene& s) { s.RunFixedUpdate(); });
        sm.ForEachScene([](Scene& s) { s.RunSystems(&SceneSystem::OnBeforeFixedStep); });
        sm.ForEachScene([](Scene& s) { s.RunSystems(&SceneSystem::OnFixedStep); });
        Time::SetInFixedStep(false);
    }
    // Reaching the cap drops whatever time is left, so no backlog passes to the next frame.
    if (steps == MaxFixedStepsPerFrame) _accumulator = 0;

    sm.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
    sm.ForEachScene([](Scene& s) { s.RunUpdate(); });
    sm.ForEachScene([](Scene& s) { s.RunRoutines(); });
    sm.ForEachScene([](Scene& s) { s.RunSystems(&SceneSystem::OnTweens); });
    sm.ForEachScene([](Scene& s) { s.RunLateUpdate(); });
    sm.ForEachScene([](Scene& s) { s.RunSystems(&SceneSystem::OnCameraRig); });
    sm.ForEachScene([](Scene& s) { s.RunSystems(&SceneSystem::OnDraw); });
    DrawPhase().Raise();
    sm.ForEachScene([](Scene& s) { s.FlushDestroys(); });
    sm.ProcessPendingLoad();
}

}  // namespace eng
