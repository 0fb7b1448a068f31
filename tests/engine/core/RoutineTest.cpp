// Timed routines: first step at once, scaled/unscaled/next-frame waits, what ends them, nesting, errors.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

// A component that routines run on; counts the frames it has seen.
class Runner : public Component {
public:
    // Frames since ResetFrames, so expected values do not depend on how many frames earlier tests
    // have run.
    long Frame() const { return Time::FrameCount() - _startFrame; }
    void ResetFrames() { _startFrame = Time::FrameCount(); }

private:
    long _startFrame = 0;
};

// The tag is taken by value, because the routine's frame outlives the call that made it. The two
// pointers are not owned: their targets must live until the routine ends. Callers set *endedAt to
// -1 to tell a wait that is still going from one that has ended.
Routine WaitThenNote(std::string tag, double seconds, const Runner* runner, long* endedAt) {
    Note(tag + ".begin");
    co_await WaitForSeconds(seconds);
    *endedAt = runner->Frame();
    Note(tag + ".end");
}

class Routines : public CoreTest {
protected:
    // Reuses the active scene, so that several runners in one test share it; loading an empty
    // scene each time would replace the one the earlier runners live in.
    Runner& MakeRunner(const std::string& name = "Runner") {
        Scene* scene = SceneManager::Instance().ActiveScene();
        if (!scene) scene = &LoadEmpty();
        auto& r = scene->CreateObject(name).AddComponent<Runner>();
        r.ResetFrames();
        return r;
    }
};

// StartRoutine runs the first step itself, so whatever stands before the first wait has happened
// when the caller gets its handle.
TEST_F(Routines, StartingRunsToTheFirstWaitBeforeReturning) {
    Runner& runner = MakeRunner();
    long endedAt = -1;
    RoutineHandle h = runner.StartRoutine(WaitThenNote("r", 0.3, &runner, &endedAt));
    Note("returned");
    EXPECT_EQ(Trace(), (Lines{"r.begin", "returned"}));
    EXPECT_TRUE(runner.IsRunning(h));
}

// A wait of N s ends on the first frame at which the scaled time gathered since it began reaches N.
struct WaitCase {
    double seconds;
    float frameTime;
    float timeScale;
    // Counted from the frame in which the wait began, which is 0.
    long endFrame;
};
class WaitForSecondsEnds : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForSecondsEnds, OnTheFirstFrameThatReachesTheDuration) {
    const WaitCase c = GetParam();
    Runner& runner = MakeRunner();
    Time::SetTimeScale(c.timeScale);
    long endedAt = -1;
    runner.StartRoutine(WaitThenNote("r", c.seconds, &runner, &endedAt));
    // The limit turns a wait that never ends into a failed comparison with -1 instead of a hang.
    // It lies well above the largest expected frame, 50.
    for (int i = 0; i < 200 && endedAt < 0; ++i) GameLoop::RunFrame(c.frameTime);
    EXPECT_EQ(endedAt, c.endFrame);
}

// At half speed a frame of 0.1 adds 0.05, so 0.3 takes 6 frames. The row with 0.02f is the
// delicate one: the float lies slightly below 0.02, and fifty of them make about 0.99999998, yet
// frame 50 is expected, so the wait has to absorb the rounding.
INSTANTIATE_TEST_SUITE_P(Table, WaitForSecondsEnds,
                         ::testing::Values(WaitCase{0.3, 0.1f, 1, 3},         // exactly reached
                                           WaitCase{0.25, 0.1f, 1, 3},        // passed on the third
                                           WaitCase{0.5, 1.0f / 60, 1, 30},   // float frame times add up
                                           WaitCase{1.0, 0.02f, 1, 50},
                                           WaitCase{0.3, 0.1f, 0.5f, 6},      // half speed
                                           WaitCase{0.0, 0.1f, 1, 1},         // a zero wait still yields a frame
                                           WaitCase{0.2, 0.5f, 1, 1}));       // one long frame

// With the scale at 0 the scaled wait gathers nothing for ten frames, while the other two kinds go
// on as usual.
TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsWhileUnscaledWaitsAndNextFrameGoOn) {
    Runner& runner = MakeRunner();
    Time::SetTimeScale(0);
    long scaledEnd = -1, unscaledEnd = -1;
    std::vector<long> nextFrames;
    runner.StartRoutine(WaitThenNote("scaled", 0.1, &runner, &scaledEnd));
    // The lambda captures nothing and takes its pointers as parameters. Parameters are copied into
    // the coroutine's frame, but captures stay in the lambda object, a temporary that is gone once
    // this statement ends and before the routine resumes.
    runner.StartRoutine([](const Runner* r, long* end) -> Routine {
        co_await WaitForSecondsRealtime(0.2);
        *end = r->Frame();
    }(&runner, &unscaledEnd));
    runner.StartRoutine([](const Runner* r, std::vector<long>* seen) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            seen->push_back(r->Frame());
        }
    }(&runner, &nextFrames));
    Frames(10);
    EXPECT_EQ(scaledEnd, -1);
    EXPECT_EQ(unscaledEnd, 2);
    EXPECT_EQ(nextFrames, (std::vector<long>{1, 2, 3}));
    Time::SetTimeScale(1);
    Frames(1);
    // Ten frames held at 0 and then one at normal speed, which alone covers the 0.1 s.
    EXPECT_EQ(scaledEnd, 11);
}

// Waiting routines resume between Update and LateUpdate. One started during Update begins just
// ahead of that pass in the same frame, and must be left out of it or NextFrame would take no
// time.
TEST_F(Routines, NextFrameStartedDuringUpdateResumesOnTheFollowingFrame) {
    Scene& scene = LoadEmpty();
    auto& probe = scene.CreateObject("P").AddComponent<Probe>("P");
    probe.OnUpdated = [&] {
        // Update runs in both frames; without this check the second one would start another
        // routine.
        if (probe.Updates != 1) return;
        probe.StartRoutine([]() -> Routine {
            Note("r.first");
            co_await NextFrame();
            Note("r.second");
        }());
    };
    Trace().clear();
    Frames(2, 0.01f);
    EXPECT_EQ(Trace(), (Lines{"P.Start", "P.Update", "r.first", "P.LateUpdate", "P.Update", "r.second",
                              "P.LateUpdate"}));
}

// Never ends by itself. It ticks once inside StartRoutine and then once per frame, so its ticks
// show how long it was kept going.
Routine Forever(std::string tag) {
    for (;;) {
        Note(tag + ".tick");
        co_await NextFrame();
    }
}

// Routines hang on the object's active state, not on the component's enabled flag.
TEST_F(Routines, DeactivatingOrDestroyingTheObjectEndsThemDisablingTheComponentDoesNot) {
    Runner& off = MakeRunner("Off");
    Runner& gone = MakeRunner("Gone");
    Runner& disabled = MakeRunner("Disabled");
    RoutineHandle hOff = off.StartRoutine(Forever("off"));
    RoutineHandle hGone = gone.StartRoutine(Forever("gone"));
    RoutineHandle hDisabled = disabled.StartRoutine(Forever("disabled"));
    Frames(1);
    Trace().clear();

    off.GetGameObject().SetActive(false);
    EXPECT_FALSE(off.IsRunning(hOff));  // at once, not at the end of the frame
    // The object itself goes at the end of the next frame, but its routine must not tick in that
    // frame either.
    gone.GetScene().Destroy(gone.GetGameObject());
    disabled.SetEnabled(false);
    Frames(1);
    off.GetGameObject().SetActive(true);  // switching back on does not bring them back
    Frames(2);
    // One tick for the single frame and two for the pair after the reactivation, none of them from
    // the other two runners.
    EXPECT_EQ(Trace(), (Lines{"disabled.tick", "disabled.tick", "disabled.tick"}));
    EXPECT_TRUE(disabled.IsRunning(hDisabled));
    EXPECT_FALSE(off.IsRunning(hOff));
    (void)hGone;
}

// A coroutine may be destroyed only while it is suspended, so a running one cannot be dropped on
// the spot. It goes on to its next wait and is discarded there.
TEST_F(Routines, ARoutineThatSwitchesItsOwnObjectOffFinishesItsStepThenEnds) {
    // The pooled-effect pattern: wait, then switch yourself off.
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner* r) -> Routine {
        co_await WaitForSeconds(0.1);
        r->GetGameObject().SetActive(false);
        Note("after SetActive");
        co_await NextFrame();
        Note("never");
    }(&runner));
    Frames(3);
    // Switched on again so that a routine that was merely paused would show itself by noting
    // "never".
    runner.GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Trace(), (Lines{"after SetActive"}));
    EXPECT_EQ(runner.RunningRoutines(), 0u);
}

// Here the object goes inactive inside StartRoutine, before that call has returned. The routine
// must not be kept afterwards, or it would run again once the object is active.
TEST_F(Routines, AFirstStepThatSwitchesTheObjectOffDoesNotLeaveTheRoutineBehind) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner* r) -> Routine {
        r->GetGameObject().SetActive(false);
        co_await NextFrame();
        Note("never");
    }(&runner));
    runner.GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(runner.RunningRoutines(), 0u);
}

TEST_F(Routines, StopRoutineAndStopAllRoutinesIncludingFromInsideARoutine) {
    Runner& runner = MakeRunner();
    RoutineHandle a = runner.StartRoutine(Forever("a"));
    RoutineHandle b = runner.StartRoutine(Forever("b"));
    // Drops the tick that each routine made when it started.
    Trace().clear();
    runner.StopRoutine(a);
    Frames(1);
    EXPECT_EQ(Trace(), (Lines{"b.tick"}));
    EXPECT_FALSE(runner.IsRunning(a));
    EXPECT_TRUE(runner.IsRunning(b));
    runner.StopRoutine(RoutineHandle{9999});  // unknown: nothing happens

    runner.StopAllRoutines();
    EXPECT_EQ(runner.RunningRoutines(), 0u);  // at once, not at the next pass

    // A routine that stops everything, itself included, runs on to its next wait and no further.
    Trace().clear();
    runner.StartRoutine(Forever("c"));
    runner.StartRoutine([](Runner* r) -> Routine {
        co_await NextFrame();
        r->StopAllRoutines();
        Note("stopper.after");
        co_await NextFrame();
        Note("stopper.never");
    }(&runner));
    Frames(3);
    // The first tick is from starting c, the second from the first frame, where c resumes before
    // the stopper because it was started earlier. The other two frames add nothing.
    EXPECT_EQ(Trace(), (Lines{"c.tick", "c.tick", "stopper.after"}));
    EXPECT_EQ(runner.RunningRoutines(), 0u);
}

// With frames at 0 the loop never waits, so the routine ends within its first step.
Routine Child(std::string tag, int frames) {
    Note(tag + ".child.begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Note(tag + ".child.end");
}

// A child starts in the step that awaits it, and the parent goes on in the step in which the child
// ends, so nesting costs no frame of its own. "one" begins at frame 0 and waits twice, which puts
// the parent at 2; the 0.1 s wait then ends at 3.
TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](const Runner* r) -> Routine {
        Note("parent.begin");
        co_await Child("one", 2);
        Note("parent.after one at " + std::to_string(r->Frame()));
        co_await Child("zero", 0);  // ends without waiting: the parent goes straight on
        Note("parent.after zero at " + std::to_string(r->Frame()));
        co_await WaitForSeconds(0.1);
        Note("parent.end at " + std::to_string(r->Frame()));
    }(&runner));
    Frames(5);
    EXPECT_EQ(Trace(), (Lines{"parent.begin", "one.child.begin", "one.child.end", "parent.after one at 2",
                              "zero.child.begin", "zero.child.end", "parent.after zero at 2", "parent.end at 3"}));
}

// The test holds a handle to the parent alone. Stopping it after 2 of the child's 100 frames must
// end the child too.
TEST_F(Routines, StoppingTheParentEndsTheChildItWaitsOn) {
    Runner& runner = MakeRunner();
    RoutineHandle h = runner.StartRoutine([]() -> Routine {
        co_await Child("c", 100);
        Note("parent.never");
    }());
    Frames(2);
    runner.StopRoutine(h);
    // Far more than the 98 frames the child had left, so a surviving one would have noted its end.
    Frames(200);
    EXPECT_EQ(Trace(), (Lines{"c.child.begin"}));
}

// The child is the running part and finishes its step; the parent, suspended on it, must not take
// the child's end as a reason to go on.
TEST_F(Routines, AChildThatStopsItsParentsComponentEndsBoth) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner* r) -> Routine {
        co_await [](Runner* rr) -> Routine {
            co_await NextFrame();
            rr->GetGameObject().SetActive(false);
            Note("child.after");
            co_await NextFrame();
            Note("child.never");
        }(r);
        Note("parent.never");
    }(&runner));
    Frames(3);
    EXPECT_EQ(Trace(), (Lines{"child.after"}));
}

// The error ends just the routine that threw, and is logged once rather than on each later frame.
TEST_F(Routines, AThrowingRoutineIsLoggedWithTheObjectsNameAndTheFrameGoesOn) {
    LogCatcher log;
    Runner& bad = MakeRunner("Grumpy");
    Runner& good = MakeRunner("Calm");
    auto& probe = good.GetGameObject().AddComponent<Probe>("Calm");
    RoutineHandle h = bad.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("rock fell");
    }());
    good.StartRoutine(Forever("calm"));
    // The throw happens in this frame; the two after it show that the loop still works.
    Frames(1);
    Trace().clear();
    Frames(2);
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_TRUE(log.Has("Grumpy"));
    EXPECT_TRUE(log.Has("rock fell"));
    EXPECT_FALSE(bad.IsRunning(h));
    // Tags differ by case: "calm" is the routine, "Calm" the probe on the same object.
    EXPECT_EQ(TraceOf("calm"), (Lines{"calm.tick", "calm.tick"}));
    EXPECT_EQ(TraceOf("Calm").size(), 4u);  // Update and LateUpdate, two frames

    // Thrown in the first step: logged, no handle, nothing left running.
    RoutineHandle none = bad.StartRoutine([]() -> Routine {
        // The co_return below is never reached, but it makes the lambda a coroutine. Without it
        // the exception would leave the lambda call itself, before StartRoutine was entered.
        throw std::runtime_error("at once");
        co_return;
    }());
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Has("at once"));
    (void)probe;
}

// Making a Routine does not run it: Forever("x") would otherwise have noted a tick before
// StartRoutine could refuse it.
TEST_F(Routines, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    LogCatcher log;
    Runner& runner = MakeRunner("Sleeper");
    runner.GetGameObject().SetActive(false);
    RoutineHandle h = runner.StartRoutine(Forever("x"));
    EXPECT_FALSE(h);
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(log.Has("Sleeper"));
}

}  // namespace
}  // namespace coretest
