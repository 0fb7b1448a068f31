// The order of one frame, fixed steps of 0.02 s, time scale 0 and the callback error boundary.
#include "CoreTestSupport.h"

#include "engine/core/FastPaths.h"
#include "engine/core/SceneSystem.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

class PhaseRecorder : public SceneSystem {
public:
    explicit PhaseRecorder(Scene&) {}
    void OnFixedStep() override { Note("sys.FixedStep"); }
    void OnTweens() override { Note("sys.Tweens"); }
    void OnCameraRig() override { Note("sys.CameraRig"); }
    void OnDraw() override { Note("sys.Draw"); }
};

class FrameLoop : public CoreTest {};

TEST_F(FrameLoop, OneFrameRunsThePhasesInOrder) {
    auto& sm = SceneManager::Instance();
    sm.Register(2, "Next", [](Scene&) { Note("load.next"); });
    Scene& scene = LoadEmpty();
    scene.System<PhaseRecorder>();
    auto& probe = scene.CreateObject("P").AddComponent<Probe>("P");
    probe.NoteFixedSteps = true;
    auto& doomed = scene.CreateObject("D").AddComponent<Probe>("D");
    GameLoop::RunFrame(0.001f);  // starts everything, no fixed step yet
    probe.StartRoutine([]() -> Routine {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }());
    probe.OnUpdated = [&] {
        scene.Destroy(doomed.GetGameObject());
        sm.LoadScene(2);
    };
    auto input = GameLoop::InputPhase().Add([] { Note("input"); });
    auto draw = GameLoop::DrawPhase().Add([] { Note("draw"); });
    Trace().clear();
    GameLoop::RunFrame(0.02f);
    input.Remove();
    draw.Remove();
    EXPECT_EQ(Trace(), (Lines{"input", "P.FixedUpdate", "sys.FixedStep", "P.Update", "routine", "sys.Tweens",
                              "P.LateUpdate", "sys.CameraRig", "sys.Draw", "draw", "D.OnDisable", "D.OnDestroy",
                              "P.OnDisable", "P.OnDestroy", "load.next"}));
}

TEST_F(FrameLoop, FixedStepsAreTwoHundredthsOfScaledTime) {
    Scene& scene = LoadEmpty();
    int steps = 0;
    float fixedDelta = -1;
    struct Stepper : Component {
        int* count;
        float* delta;
        Stepper(int* c, float* d) : count(c), delta(d) {}
        void FixedUpdate() override {
            ++*count;
            *delta = Time::DeltaTime();
        }
    };
    scene.CreateObject("S").AddComponent<Stepper>(&steps, &fixedDelta);
    GameLoop::RunFrame(0.05f);  // 2 steps, 0.01 carried over
    EXPECT_EQ(steps, 2);
    GameLoop::RunFrame(0.05f);  // 0.06: 3 steps
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(fixedDelta, 0.02f);  // DeltaTime inside a step is the step
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);

    steps = 0;
    GameLoop::ResetClock();
    Frames(60, 1.0f / 60);
    EXPECT_EQ(steps, 50);

    steps = 0;
    GameLoop::ResetClock();
    Time::SetTimeScale(0.5f);
    Frames(10, 0.04f);  // 0.2 s of game time
    EXPECT_EQ(steps, 10);
}

TEST_F(FrameLoop, TimeScaleZeroRunsUpdateWithZeroDeltaAndNoFixedStep) {
    Scene& scene = LoadEmpty();
    auto& probe = scene.CreateObject("P").AddComponent<Probe>("P");
    probe.NoteFixedSteps = true;
    Frames(1);
    Time::SetTimeScale(0);
    Trace().clear();
    double timeBefore = Time::TimeSinceStart();
    double unscaledBefore = Time::UnscaledTime();
    Frames(5);
    Lines expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"P.Update", "P.LateUpdate"});
    EXPECT_EQ(TraceOf("P"), expected);  // no FixedUpdate among them
    EXPECT_EQ(probe.LastDeltaTime, 0.0f);
    EXPECT_EQ(Time::TimeSinceStart(), timeBefore);
    EXPECT_NEAR(Time::UnscaledTime() - unscaledBefore, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(FrameLoop, AThrowingCallbackIsLoggedWithTheObjectsNameAndTheFrameGoesOn) {
    LogCatcher log;
    Scene& scene = LoadEmpty();
    auto& bad = scene.CreateObject("Troll").AddComponent<Probe>("Troll");
    bad.OnUpdated = [] { throw std::runtime_error("bridge out"); };
    auto& sameObject = bad.GetGameObject().AddComponent<Probe>("Neighbour");
    auto& other = scene.CreateObject("Elf").AddComponent<Probe>("Elf");
    Frames(2, 0.01f);
    EXPECT_EQ(log.Errors.size(), 2u);
    EXPECT_TRUE(log.Has("Troll"));
    EXPECT_TRUE(log.Has("Update"));
    EXPECT_TRUE(log.Has("bridge out"));
    EXPECT_EQ(bad.Updates, 2);  // still called every frame
    EXPECT_EQ(sameObject.Updates, 2);
    EXPECT_EQ(other.Updates, 2);
    EXPECT_EQ(TraceOf("Elf").back(), "Elf.LateUpdate");

    // Also for the build callbacks: a throwing Awake does not stop the others.
    LogCatcher buildLog;
    Load(3, [](Scene& s) {
        s.CreateObject("Broken").AddComponent<Probe>("Broken").OnAwake = [] { throw std::logic_error("no"); };
        s.CreateObject("Fine").AddComponent<Probe>("Fine");
    });
    EXPECT_TRUE(buildLog.Has("Broken"));
    EXPECT_EQ(TraceOf("Fine"), (Lines{"Fine.Awake", "Fine.OnEnable", "Fine.Start"}));
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

// A component with no per-frame work of its own, as most stones are.
class Idle : public Component {};

TEST_F(FrameLoop, ObjectsWithNothingToDoStillWakeForNewWork) {
    Scene& scene = LoadEmpty();
    auto& object = scene.CreateObject("Stone");
    auto& idle = object.AddComponent<Idle>();
    GameLoop::RunFrame(0.02f);
    GameLoop::RunFrame(0.02f);  // the loop has learnt that the object has nothing to do

    // A routine started on it runs.
    int ticks = 0;
    idle.StartRoutine([](int& t) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++t;
        }
    }(ticks));
    GameLoop::RunFrame(0.02f);
    GameLoop::RunFrame(0.02f);
    EXPECT_EQ(ticks, 2);

    // A component added later with an Update of its own gets it.
    auto& probe = object.AddComponent<Probe>("P");
    GameLoop::RunFrame(0.02f);
    GameLoop::RunFrame(0.02f);
    EXPECT_EQ(probe.Updates, 2);
    EXPECT_EQ(ticks, 4);

    // Once the routine ends, the remaining work still runs.
    idle.StopAllRoutines();
    GameLoop::RunFrame(0.02f);
    EXPECT_EQ(probe.Updates, 3);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

// The frame loop keeps a list of the objects with work to do; objects join it again when they get work,
// are switched back on or move out from under a switched-off parent. Either way, Update runs in the order
// the objects were made, as a pass over every object would (the same with the shortcuts off).
class FrameLoopOrder : public CoreTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        FastPaths::Set(GetParam());
    }
    void TearDown() override {
        FastPaths::Set(true);
        CoreTest::TearDown();
    }
    static Lines Updates() {
        Lines out;
        for (auto& line : Trace())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.find('.')));
        return out;
    }
    static Lines FrameUpdates() {
        Trace().clear();
        GameLoop::RunFrame(0.02f);
        return Updates();
    }
};

TEST_P(FrameLoopOrder, ObjectsBackFromIdleOrSwitchedOffUpdateInTheOrderTheyWereMade) {
    GameObject *a, *b, *c, *off, *e, *f;
    Scene& scene = Load(1, [&](Scene& s) {
        a = &s.CreateObject("A");
        a->AddComponent<Probe>("A");
        b = &s.CreateObject("B");
        b->AddComponent<Probe>("B");
        c = &s.CreateObject("C");
        c->AddComponent<Idle>();
        off = &s.CreateObject("Off");
        off->SetActive(false);
        s.CreateObject("D", &off->GetTransform()).AddComponent<Probe>("D");
        e = &s.CreateObject("E");
        e->AddComponent<Probe>("E");
        f = &s.CreateObject("F");
        f->AddComponent<Probe>("F");
    });
    FrameUpdates();
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "B", "E", "F"}));

    b->SetActive(false);
    f->GetTransform().SetParent(&off->GetTransform());
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "E"}));

    b->SetActive(true);
    off->SetActive(true);
    c->AddComponent<Probe>("C");
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "B", "C", "D", "E", "F"}));

    off->SetActive(false);
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "B", "C", "E"}));
    f->GetTransform().SetParent(nullptr);
    scene.Destroy(*c);
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "B", "E", "F"}));
    EXPECT_EQ(FrameUpdates(), (Lines{"A", "B", "E", "F"}));

    // The destroyed object leaves no gap in the scene's lists.
    EXPECT_EQ(scene.Find("C"), nullptr);
    EXPECT_EQ(scene.Find("F"), f);
    Lines probes;
    for (Probe* p : scene.FindObjectsOfType<Probe>()) probes.push_back(p->Tag);
    EXPECT_EQ(probes, (Lines{"A", "B", "E", "F"}));
    Lines names;
    for (auto& o : scene.Objects()) names.push_back(o->Name);
    EXPECT_EQ(names, (Lines{"A", "B", "Off", "D", "E", "F"}));
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, FrameLoopOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace coretest
