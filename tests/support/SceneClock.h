#pragma once
#include <functional>

#include "engine/core/Component.h"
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

// Runs a piece of work once in Update, where game code does it (sets parameters, raises impulses,
// makes tweens).
class OnUpdate : public eng::Component {
public:
    std::function<void()> Work;
    void Update() override {
        if (auto w = std::move(Work)) {
            Work = nullptr;
            w();
        }
    }
};
