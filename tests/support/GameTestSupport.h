#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace testsupport {

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture() {
        _id = eng::Log::AddListener([this](eng::LogLevel level, const std::string& m) {
            std::lock_guard lock(_mutex);
            (level == eng::LogLevel::Error ? _errors : _infos).push_back(m);
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(_id); }
    std::vector<std::string> Errors() {
        std::lock_guard lock(_mutex);
        return _errors;
    }
    std::vector<std::string> Infos() {
        std::lock_guard lock(_mutex);
        return _infos;
    }
    // The errors that do not contain `text` (a first start's missing save files, say).
    std::vector<std::string> ErrorsWithout(const std::string& text) {
        std::vector<std::string> out;
        for (auto& e : Errors())
            if (e.find(text) == std::string::npos) out.push_back(e);
        return out;
    }
    bool ErrorContains(const std::string& text) {
        for (auto& e : Errors())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

private:
    int _id;
    std::mutex _mutex;
    std::vector<std::string> _errors, _infos;
};

// An analytics service that records events and reports readiness when told (or at once).
class FakeAnalyticsService : public eng::AnalyticsService {
public:
    explicit FakeAnalyticsService(bool readyAtOnce = true, int status = 0) : _readyAtOnce(readyAtOnce), _status(status) {}
    void CheckReadiness(std::function<void(int)> done) override {
        if (_readyAtOnce) {
            done(_status);
        } else {
            _pending.push_back(std::move(done));
        }
    }
    void RecordEvent(const std::string& name) override { Events.push_back(name); }
    // Completes every waiting check with the given status.
    void Complete(int status = 0) {
        // The list is moved out first, so a callback that asks for readiness again is queued for
        // the next Complete and doesn't disturb this loop.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& p : pending) p(status);
    }
    size_t PendingChecks() const { return _pending.size(); }
    std::vector<std::string> Events;

private:
    bool _readyAtOnce;
    int _status;
    std::vector<std::function<void(int)>> _pending;
};

// A key pressed and let go, as a player at the keyboard would (the number keys pick weapon slots).
inline void PressKey(eng::Key key) {
    // Both changes happen before another frame runs, so the key is already up when the next one
    // starts.
    eng::Input::SetKeyDown(key, true);
    eng::Input::SetKeyDown(key, false);
}

// Fresh scene manager and clock for each test; builds scenes from lambdas.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    static void ResetWorld() {
        eng::SceneManager::Instance().Reset();
        eng::Time::Reset();
        eng::GameLoop::ResetClock();
    }

    eng::Scene& LoadScene(std::function<void(eng::Scene&)> builder, int buildIndex = 900) {
        eng::SceneManager::Instance().Register(buildIndex, "Test" + std::to_string(buildIndex), std::move(builder));
        eng::SceneManager::Instance().LoadSceneNow(buildIndex);
        // The reference holds only until another scene is loaded or the world is reset.
        return *eng::SceneManager::Instance().ActiveScene();
    }

    static void RunFrames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) eng::GameLoop::RunFrame(dt);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under 50 for one second at 0.02
    // still gives 50 frames.
    static void RunSeconds(float seconds, float dt = 0.02f) { RunFrames(static_cast<int>(seconds / dt + 0.5f), dt); }

    static eng::Scene& Active() { return *eng::SceneManager::Instance().ActiveScene(); }

    static int ActiveIndex() {
        auto* s = eng::SceneManager::Instance().ActiveScene();
        // -1 stands for no active scene.
        return s ? s->BuildIndex() : -1;
    }
};

}  // namespace testsupport
