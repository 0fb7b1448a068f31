/*
 * Drives tweens frame by frame on a scene clock and compares the animated values with ones worked
 * out by hand. A frame is 0.1 s unless told otherwise, so a 0.5 s tween takes 5 frames. A test
 * makes objects and tweens through the fixture, advances the clock and then reads transforms,
 * callbacks and the number of active tweens. Easing curves are checked by themselves, without a
 * scene. Most tests use the linear ease, which makes the expected value a plain fraction of the
 * way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/SceneClock.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteFade.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

class TweenTest : public ::testing::Test {
protected:
    SceneClock clock;
    // Looked up in the clock's scene at each call, so no reference to a system is kept in the
    // fixture.
    TweenSystem& tweens() { return clock.Scene().System<TweenSystem>(); }
    GameObject& Object(const char* name = "thing") { return clock.Scene().CreateObject(name); }
};

TEST_F(TweenTest, MoveCountsFromTheNextFrameAndLandsExactlyOnTime) {
    auto& o = Object();
    o.GetTransform().SetPosition({1, 0});
    tweens().Move(o.GetTransform(), {3, 4}, 0.5f).SetEase(Ease::Linear);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        clock.Frames(1);
        xs.push_back(o.GetTransform().Position().x);
    }
    // Made before the first frame: that frame is the first to count.
    EXPECT_NEAR(xs[0], 1.4f, 1e-4);
    EXPECT_NEAR(xs[2], 2.2f, 1e-4);
    // Compared exactly: the last frame has to write the target itself, without a rounding error
    // from adding up five steps. Before that, 2 units in 5 frames give 1.4 and then 2.2 after
    // three.
    EXPECT_EQ(o.GetTransform().Position(), (Vector2{3, 4}));
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweenMadeInUpdateMovesFromTheNextFrame) {
    auto& o = Object();
    auto& runner = o.AddComponent<OnUpdate>();
    clock.Frames(1);
    // The tween is made while the frame is being updated. That frame must not count for it, so x
    // is still 0 afterwards; the next one covers 0.1 of 0.2 s, which is 0.5.
    runner.Work = [&] { Tweens::MoveLocalX(o.GetTransform(), 1, 0.2f).SetEase(Ease::Linear); };
    clock.Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 0);
    clock.Frames(1);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 0.5f, 1e-4);
    clock.Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 1);
}

// The start is read when the delay ends, not when the tween is made. From 5 to 10 in 1 s, five
// frames give 7.5; a start read at creation would give 5.
TEST_F(TweenTest, DelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    auto& o = Object();
    bool done = false;
    tweens().MoveLocal(o.GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.3f).OnComplete([&] {
        done = true;
    });
    clock.Frames(2);
    o.GetTransform().SetLocalPosition({5, 0});  // moved during the delay
    clock.Frames(1);                            // delay over: start read at 5
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 5);
    clock.Frames(5);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 7.5f, 1e-3);
    EXPECT_FALSE(done);
    clock.Frames(5);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 10);
    EXPECT_TRUE(done);
}

TEST(EaseTest, EndsAndKnownPoints) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::OutBounce,
                   Ease::OutCirc, Ease::Flash, Ease::InFlash}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6) << static_cast<int>(e);
        // Times past the end are held at 1, so a frame that overshoots the duration does not
        // overshoot the target.
        EXPECT_NEAR(EaseValue(e, 2), 1, 1e-6) << "clamped";
    }
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 1 / 2.75f, 1},  {Ease::OutBounce, 2 / 2.75f, 1},
    };
    for (auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5) << static_cast<int>(c.ease);
    // Out-back overshoots before it settles; out-bounce dips between its landings.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseValue(Ease::OutBounce, 1.5f / 2.75f), 1.0f);
}

// By default a rotation takes the shorter way: from 350 to 10 is 20 degrees forward, so the angle
// passes 360 and ends at 370. Beyond360 takes the number as written and makes a full turn, where
// the short way would be no turn at all.
TEST_F(TweenTest, RotationTakesTheShortWayOrTurnsBeyond360) {
    auto& a = Object("a");
    auto& b = Object("b");
    a.GetTransform().SetLocalEulerAngles({0, 180, 350});
    tweens().RotateLocal(a.GetTransform(), 10, 0.2f).SetEase(Ease::Linear);
    tweens().RotateLocal(b.GetTransform(), -360, 0.4f, RotateMode::Beyond360).SetEase(Ease::Linear);
    clock.Frames(1);
    EXPECT_NEAR(a.GetTransform().LocalEulerAngles().z, 360, 1e-3);  // through 0, not back through 180
    // A quarter of 0.4 s has passed, so a quarter of -360.
    EXPECT_NEAR(b.GetTransform().LocalEulerAngles().z, -90, 1e-3);
    clock.Frames(3);
    // Wrapped before comparing, because the angle is left at 370 and not brought back to 10.
    EXPECT_NEAR(Mathf::WrapAngle(a.GetTransform().LocalEulerAngles().z), 10, 1e-3);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalEulerAngles().y, 180);  // the mirror stays
    EXPECT_FLOAT_EQ(b.GetTransform().LocalEulerAngles().z, -360);
}

// At exactly half a turn both ways are equally long, so the sign of the target minus the start
// decides. For 10 to 550 the difference is 540; without its full turn 180 remain, which ends at
// 190.
TEST_F(TweenTest, HalfTurnsGoTheWayTheTargetIsWritten) {
    struct Case {
        float from, to, end;
    } cases[] = {
        {0, -180, -180},  // a swing to the right turns clockwise
        {0, 180, 180},
        {-180, 0, 0},
        {180, 360, 360},  // and on round to a full turn
        {10, 550, 190},
    };
    for (auto& c : cases) {
        auto& o = Object();
        o.GetTransform().SetLocalEulerAngles({0, 0, c.from});
        tweens().RotateLocal(o.GetTransform(), c.to, 0.2f).SetEase(Ease::Linear);
        clock.Frames(1);
        // One of two frames has passed, so the angle is midway. This tells the directions apart
        // where the end alone might not: 0 to -180 must be at -90 here, not at 90.
        EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, (c.from + c.end) / 2, 1e-3) << c.from << " to " << c.to;
        clock.Frames(1);
        EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, c.end, 1e-3) << c.from << " to " << c.to;
    }
}

TEST_F(TweenTest, SwingHalvesContinueTheSameWayFromWhereTheFirstEnded) {
    // Two rotations from one read angle; the second starts after the first, the short way from there.
    auto& w = Object();
    w.GetTransform().SetLocalEulerAngles({0, 0, 30});
    float z = 30;
    tweens().RotateLocal(w.GetTransform(), z + 117, 0.2f).SetEase(Ease::Flash);
    // Its start is read after the delay, at 147, so the way to 265 is 118 degrees forward.
    // Measured from the 30 at creation it would be 235 forward, and the short way would turn back
    // by 125.
    tweens().RotateLocal(w.GetTransform(), z + 235, 0.2f).SetEase(Ease::OutCirc).SetDelay(0.2f);
    clock.Frames(2);
    EXPECT_NEAR(w.GetTransform().LocalEulerAngles().z, 147, 1e-3);
    clock.Frames(1);
    EXPECT_GT(w.GetTransform().LocalEulerAngles().z, 147);
    clock.Frames(1);
    EXPECT_NEAR(w.GetTransform().LocalEulerAngles().z, 265, 1e-3);
}

TEST_F(TweenTest, EndlessRestartSpinKeepsTurningAndNeverCompletes) {
    auto& p = Object();
    bool completed = false;
    tweens()
        .RotateLocal(p.GetTransform(), -360, 0.5f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .OnComplete([&] { completed = true; });
    clock.Frames(7);  // 0.7 s: 0.2 s into the second turn
    // 0.2 of 0.5 s is 0.4 of a turn, and 0.4 * -360 = -144; the restart has put the angle back to
    // its start.
    EXPECT_NEAR(p.GetTransform().LocalEulerAngles().z, -144, 1e-2);
    clock.Frames(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().ActiveCount(), 1);
}

// Yoyo runs every second pass backwards, so two passes end at 0 and three at 1. Incremental starts
// a pass where the last one ended, so three passes reach 3, while Restart ends at 1 however many
// there are.
TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float atOnePointFive;  // after 1.5 passes
        float end;
    } cases[] = {
        {LoopType::Restart, 2, 0.5f, 1},
        {LoopType::Yoyo, 2, 0.5f, 0},
        {LoopType::Yoyo, 3, 0.5f, 1},
        {LoopType::Incremental, 3, 1.5f, 3},
    };
    for (auto& c : cases) {
        auto& o = Object();
        int completions = 0;
        tweens()
            .MoveLocalX(o.GetTransform(), 1, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        clock.Frames(15);
        EXPECT_NEAR(o.GetTransform().LocalPosition().x, c.atOnePointFive, 1e-3) << static_cast<int>(c.type);
        // The rest of the passes and five frames more: 2 loops need 20 frames, so 20 - 15 + 5 =
        // 10. The spare frames would show a value that drifts on or a second completion.
        clock.Frames(c.loops * 10 - 15 + 5);
        EXPECT_NEAR(o.GetTransform().LocalPosition().x, c.end, 1e-5) << static_cast<int>(c.type);
        // Once for the whole tween, not once a pass.
        EXPECT_EQ(completions, 1);
        clock.Scene().Destroy(o);
    }
}

TEST_F(TweenTest, YoyoForeverBobsBetweenTheTwoEnds) {
    auto& finger = Object();
    tweens().MoveY(finger.GetTransform(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Both begin outside the range of the motion, so the first sample replaces them.
    float lo = 10, hi = -10;
    // 40 frames are 4 s, or eight passes of 0.5 s, so both ends are reached several times.
    for (int i = 0; i < 40; ++i) {
        clock.Frames(1);
        float y = finger.GetTransform().Position().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    EXPECT_NEAR(lo, 0, 1e-3);
    EXPECT_NEAR(hi, 1, 1e-3);
    EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, PausedGameStopsScaledTweensButNotUnscaledOnes) {
    auto& a = Object("a");
    auto& b = Object("b");
    tweens().MoveLocalX(a.GetTransform(), 1, 1).SetEase(Ease::Linear);
    tweens().MoveLocalX(b.GetTransform(), 1, 1).SetEase(Ease::Linear).SetUnscaled();
    clock.Frames(2);
    Time::SetTimeScale(0);
    clock.Frames(3);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.2f, 1e-4);
    // Two frames at normal speed and three paused ones all count for the unscaled tween: 5 * 0.1 =
    // 0.5. The scaled one stays at 0.2.
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 0.5f, 1e-4);
    Time::SetTimeScale(0.5f);
    clock.Frames(2);
    // At half speed two frames count as 0.1 s, so 0.2 becomes 0.3.
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.3f, 1e-4);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    auto& o = Object();
    auto& owner = o.AddComponent<OnUpdate>();
    bool completed = false;
    float value = 0;
    Ref<Tween> move = tweens().MoveLocal(o.GetTransform(), {5, 5}, 1.0f).OnComplete([&] { completed = true; });
    // This tween animates a plain variable and has no transform to watch. Its owner component ties
    // it to the object, so destroying the object ends it too.
    Ref<Tween> fade =
        tweens().Float(owner, [&] { return value; }, [&](float v) { value = v; }, 1, 1.0f).OnComplete([&] {
            completed = true;
        });
    clock.Frames(2);
    EXPECT_TRUE(move);
    clock.Scene().Destroy(o);
    clock.Frames(1);  // destroyed at the end of this frame
    // Taken after the frame in which the object goes, since the tween may still take a step during
    // that frame.
    float frozen = value;
    clock.Frames(10);
    EXPECT_FALSE(move);
    EXPECT_FALSE(fade);
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    auto& a = Object("a");
    auto& b = Object("b");
    int completions = 0;
    Ref<Tween> ta = tweens().MoveLocalX(a.GetTransform(), 1, 1).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Ref<Tween> tb = tweens()
                        .MoveLocalX(b.GetTransform(), 1, 1)
                        .SetDelay(5)
                        .SetLoops(2, LoopType::Yoyo)
                        .OnComplete([&] { ++completions; });
    clock.Frames(3);
    ta->Kill();
    b.GetTransform().SetLocalPosition({0.25f, 0});
    tb->Kill(true);  // still in its delay: starts from here and ends where its last pass ends
    clock.Frames(2);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 0.25f);
    // A plain Kill does not call the completion callback; Kill(true) does.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ta);
    EXPECT_FALSE(tb);
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyLastMadeWinsAndBothComplete) {
    auto& o = Object();
    int completions = 0;
    tweens().MoveLocalX(o.GetTransform(), 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    tweens().MoveLocalX(o.GetTransform(), -10, 0.3f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    clock.Frames(1);
    // Both tweens start from 0 and write x in the order they were made. The first writes 2, then
    // the second overwrites it with -10 / 3. Had the second read its start after that write, x
    // would be 2 - 12 / 3 = -2.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, -10.0f / 3, 1e-3);
    clock.Frames(3);  // the second is over; the first goes on from its own start
    // The second ended a frame earlier. The first kept its own progress all along, so it shows 0.4
    // / 0.5 * 10 = 8 at once and does not resume from where the second stopped.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 8, 1e-3);
    clock.Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 10);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, OnCompleteCanChainTheNextTween) {
    auto& o = Object();
    auto& t = o.GetTransform();
    tweens().MoveLocalX(t, 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        // A new tween is added while the system is still finishing another, so adding from a
        // callback has to work. It takes its first step in the next frame: x is still 1 after
        // frame 2 and 0.5 after frame 3.
        tweens().MoveLocalX(t, 0, 0.2f).SetEase(Ease::Linear);
    });
    clock.Frames(2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
    clock.Frames(1);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-4);
    clock.Frames(1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);
}

TEST_F(TweenTest, WorldMovesOfAChildEndAtTheWorldTarget) {
    auto& parent = Object("parent");
    parent.GetTransform().SetPosition({10, 0});
    // Mirrored, turned by 90 degrees and scaled by 2, the parent makes local and world axes
    // differ, so a world target written as a local position would land elsewhere.
    parent.GetTransform().SetLocalEulerAngles({0, 180, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 1});
    float y0 = child.GetTransform().Position().y;
    tweens().Move(child.GetTransform(), {3, -2}, 0.3f);
    // Under the turned parent a move along world x changes the child's local y, so holding world y
    // still needs the conversion too.
    tweens().MoveX(parent.CreateChild("other").GetTransform(), 7, 0.3f);
    clock.Frames(3);
    Vector2 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, -2, 1e-4);
    auto* other = clock.Scene().Find("other");
    EXPECT_NEAR(other->GetTransform().Position().x, 7, 1e-4);
    EXPECT_NEAR(other->GetTransform().Position().y, parent.GetTransform().Position().y, 1e-4);  // x only
    (void)y0;
}

TEST_F(TweenTest, ScaleAndAlphaFades) {
    auto& o = Object();
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetAlpha(0);
    o.GetTransform().SetLocalScale({1, 1, 1});
    Tweens::Scale(o.GetTransform(), 0.0f, 0.75f).SetEase(Ease::Linear);
    SpriteFade::Fade(sprite, 1, 0.1f).SetEase(Ease::Linear);
    clock.Frames(1);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 1);
    // 0.1 of 0.75 s has passed, so the scale is about 0.867.
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1 - 0.1f / 0.75f, 1e-4);
    // 0.75 s is seven and a half frames; the eighth ends past the duration and must still land on
    // exactly 0.
    clock.Frames(7);
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(sprite.GetColor().r, 1);  // only alpha moved
}

TEST_F(TweenTest, ZeroDurationLandsAtOnceAndSceneCloseKillsEverything) {
    auto& o = Object();
    bool completed = false;
    tweens().MoveLocalX(o.GetTransform(), 4, 0).OnComplete([&] { completed = true; });
    // A zero duration must not lead to a division by zero: the first frame sets the target and
    // completes the tween.
    clock.Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 4);
    EXPECT_TRUE(completed);

    bool lateCompletion = false;
    // Lasts 10 s so that it is certainly still running when the next scene loads. Closing its
    // scene must end it without calling the callback, as with a destroyed target.
    tweens().MoveLocalX(o.GetTransform(), 0, 10).OnComplete([&] { lateCompletion = true; });
    SceneManager::Instance().Register(901, "Next", [](Scene&) {});
    SceneManager::Instance().LoadSceneNow(901);
    clock.Frames(3);
    EXPECT_FALSE(lateCompletion);
}

}  // namespace
