#pragma once
// Shared helpers of the engine core tests: a trace of callbacks, a log catcher and a fixture that
// leaves the scene manager, the clock and the generator as a fresh program has them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"

namespace coretest {

using namespace eng;

// What happened, in order, as "Tag.Callback" lines.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(const std::string& line) { Trace().push_back(line); }
inline std::vector<std::string> TraceOf(const std::string& tag) {
    std::vector<std::string> out;
    for (auto& l : Trace())
        if (l.rfind(tag + ".", 0) == 0) out.push_back(l);
    return out;
}

// Collects error lines while it lives.
class LogCatcher {
public:
    LogCatcher() {
        _id = Log::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error) Errors.push_back(message);
        });
    }
    ~LogCatcher() { Log::RemoveListener(_id); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;
    bool Has(const std::string& part) const {
        for (auto& e : Errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Errors;

private:
    int _id = 0;
};

// Records every callback under its tag; hooks let a test act inside a callback.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;
    std::function<void()> OnAwake, OnEnabled, OnStarted, OnUpdated, OnLate;
    int Updates = 0;
    float LastDeltaTime = -1;
    bool NoteFixedSteps = false;  // off by default: the step count depends on the frame times

protected:
    void Awake() override { Hook("Awake", OnAwake); }
    void OnEnable() override { Hook("OnEnable", OnEnabled); }
    void Start() override { Hook("Start", OnStarted); }
    void Update() override {
        ++Updates;
        LastDeltaTime = Time::DeltaTime();
        Hook("Update", OnUpdated);
    }
    void FixedUpdate() override {
        if (NoteFixedSteps) Note(Tag + ".FixedUpdate");
    }
    void LateUpdate() override { Hook("LateUpdate", OnLate); }
    void OnDisable() override { Note(Tag + ".OnDisable"); }
    void OnDestroy() override { Note(Tag + ".OnDestroy"); }

private:
    void Hook(const char* what, const std::function<void()>& fn) {
        Note(Tag + "." + what);
        if (fn) fn();
    }
};

// A scene service that injected components ask for.
struct Service {
    int Value = 7;
};

// A probe with an injection method; notes whether the service was there when it was enabled.
class InjectedProbe : public Probe {
public:
    using Probe::Probe;
    void Construct(Service& service) {
        Note(Tag + ".Construct");
        Injected = &service;
    }
    Service* Injected = nullptr;
    bool HadServiceOnEnable = false;

protected:
    void OnEnable() override {
        HadServiceOnEnable = Injected != nullptr;
        Probe::OnEnable();
    }
};

class ServiceInstaller : public MonoInstaller {
public:
    explicit ServiceInstaller(Service& service) : _service(&service) {}
    void InstallBindings(Container& container) override { container.BindInstance<Service>(*_service); }

private:
    Service* _service;
};

// Fresh scenes, clock, time scale and generator for every test.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    static void ResetWorld() {
        SceneManager::Instance().Reset();
        Time::Reset();
        GameLoop::ResetClock();
        Trace().clear();
    }

    // Registers `build` as scene `index` and loads it at once.
    static Scene& Load(int index, std::function<void(Scene&)> build) {
        SceneManager::Instance().Register(index, "Scene" + std::to_string(index), std::move(build));
        SceneManager::Instance().LoadSceneNow(index);
        return *SceneManager::Instance().ActiveScene();
    }
    static Scene& LoadEmpty() {
        return Load(100, [](Scene&) {});
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) GameLoop::RunFrame(dt);
    }
};

}  // namespace coretest
