#pragma once
#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

// An empty loaded scene and a fixed frame clock.
class SceneClock {
public:
    static constexpr float Dt = 0.1f;

    SceneClock() {
        eng::SceneManager::Instance().Reset();
        eng::Time::Reset();
        eng::GameLoop::ResetClock();
        eng::SceneManager::Instance().Register(900, "ClockTest", [](eng::Scene&) {});
        eng::SceneManager::Instance().LoadSceneNow(900);
    }
    ~SceneClock() {
        eng::SceneManager::Instance().Reset();
        eng::Time::Reset();
    }
    eng::Scene& Scene() { return *eng::SceneManager::Instance().ActiveScene(); }
    void Frames(int n, float dt = Dt) {
        for (int i = 0; i < n; ++i) eng::GameLoop::RunFrame(dt);
    }
};
