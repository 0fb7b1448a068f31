#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/SceneClock.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

class CameraRigTest : public ::testing::Test {
protected:
    // Frames(n) without a step length runs frames of 0.1 s; the blend and damping numbers below
    // depend on that.
    SceneClock clock;
    CameraRig& rig() { return clock.Scene().System<CameraRig>(); }
    // Puts each camera on an object of its own at the given point, which is where it looks from
    // until SetFollow or SetLookAt gives it a target.
    VirtualCamera& Camera(const char* name, int priority, Vector2 at, float size = 5) {
        auto& o = clock.Scene().CreateObject(name);
        o.GetTransform().SetPosition(at);
        VirtualCamera::Settings s;
        s.Priority = priority;
        s.OrthographicSize = size;
        return o.AddComponent<VirtualCamera>(s);
    }
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheLastRaisedWinsATie) {
    // A blend of 0 makes a change of camera a cut, so one frame is enough for the view to match
    // the new camera exactly.
    rig().SetDefaultBlend(0);
    auto& follow = Camera("follow", 10, {0, 0});
    auto& target = Camera("target", 0, {5, 0});
    auto& death = Camera("death", 0, {9, 0});
    // Rows build on the priorities left by the rows before, so their order matters. In the sixth
    // row follow drops to 0 while death still holds 1 from the fifth, so death goes live.
    struct Step {
        VirtualCamera* camera;
        int priority;
        VirtualCamera* live;
    } steps[] = {
        {nullptr, 0, &follow},   // designer priorities
        {&target, 100, &target}, // an enemy in sight
        {&target, 100, &target}, // a new follow point re-raises it
        {&target, 0, &follow},   // sight lost
        {&death, 1, &follow},    // below the follow camera's 10
        {&follow, 0, &death},
        {&target, 0, &death},
        {&follow, 1, &follow},   // a tie at 1: the one raised last wins
        {&death, 1, &death},
        {&target, 100, &target},
    };
    for (auto& s : steps) {
        // The first row has no camera and checks the priorities given at creation.
        if (s.camera) s.camera->SetPriority(s.priority);
        clock.Frames(1);
        EXPECT_EQ(rig().LiveCamera(), s.live) << s.live->Name();
        EXPECT_TRUE(s.live->IsLive());
        EXPECT_EQ(rig().View().Position, s.live->GetTransform().Position());
    }
}

TEST_F(CameraRigTest, OnlyEnabledCamerasOnActiveObjectsCompete) {
    rig().SetDefaultBlend(0);
    auto& low = Camera("low", 1, {1, 1});
    auto& high = Camera("high", 5, {2, 2});
    clock.Frames(1);
    EXPECT_EQ(rig().LiveCamera(), &high);
    // high keeps its priority of 5 but drops out while its object is inactive.
    high.GetGameObject().SetActive(false);
    clock.Frames(1);
    EXPECT_EQ(rig().LiveCamera(), &low);
    high.GetGameObject().SetActive(true);  // enabling counts as the latest raise
    low.SetEnabled(false);
    clock.Frames(1);
    EXPECT_EQ(rig().LiveCamera(), &high);
    clock.Scene().Destroy(high.GetGameObject());
    clock.Frames(2);
    // Nothing left: the view stays where it last was.
    EXPECT_EQ(rig().LiveCamera(), nullptr);
    EXPECT_EQ(rig().View().Position, (Vector2{2, 2}));
}

TEST_F(CameraRigTest, ChangeOfLiveCameraBlendsPositionAndSize) {
    // Four frames of 0.1 s.
    rig().SetDefaultBlend(0.4f);
    auto& a = Camera("a", 10, {0, 0}, 5);
    auto& b = Camera("b", 0, {10, 0}, 3);
    clock.Frames(1);
    EXPECT_EQ(rig().View().Position, (Vector2{0, 0}));  // the first camera cuts in
    EXPECT_FALSE(rig().IsBlending());

    b.SetPriority(20);
    clock.Frames(1);
    EXPECT_TRUE(rig().IsBlending());
    // The frame that changes the camera shows the blend at its start, so nothing has moved yet.
    EXPECT_EQ(rig().View().Position, (Vector2{0, 0}));
    clock.Frames(2);  // halfway through the blend, eased in and out
    // 0.2 of 0.4 s. Easing is symmetric, so half the time is half the way: x at 5 and size between
    // 5 and 3 at 4.
    EXPECT_NEAR(rig().View().Position.x, 5, 1e-4);
    EXPECT_NEAR(rig().View().OrthographicSize, 4, 1e-4);
    clock.Frames(1);
    float x3 = rig().View().Position.x;
    EXPECT_GT(x3, 5);
    clock.Frames(1);
    EXPECT_FALSE(rig().IsBlending());
    EXPECT_EQ(rig().View().Position, (Vector2{10, 0}));
    EXPECT_FLOAT_EQ(rig().View().OrthographicSize, 3);

    // Back to a mid-way: the new blend leaves from where the view is, not from b.
    b.SetPriority(0);
    clock.Frames(1);
    a.SetPriority(30);
    b.SetPriority(40);
    // a was live for a single frame, whose blend had not yet moved the view; now b at 40 beats a
    // at 30.
    clock.Frames(1);
    EXPECT_NEAR(rig().View().Position.x, 10, 1e-4);
    a.SetPriority(50);
    // The first of these frames starts the blend at x = 10 and the other two carry it to the
    // middle.
    clock.Frames(3);
    float mid = rig().View().Position.x;
    clock.Frames(1);
    EXPECT_LT(rig().View().Position.x, mid);
    // Six frames after the change, more than the four steps the blend needs.
    clock.Frames(2);
    EXPECT_EQ(rig().View().Position, (Vector2{0, 0}));
    EXPECT_FALSE(rig().IsBlending());
}

TEST_F(CameraRigTest, FollowLookAtOffsetAndDamping) {
    rig().SetDefaultBlend(0);
    auto& player = clock.Scene().CreateObject("player");
    auto& aim = clock.Scene().CreateObject("aim");
    aim.GetTransform().SetPosition({4, 4});
    auto& cam = Camera("cam", 10, {100, 100});
    cam.SetFollow(&player.GetTransform());
    cam.SetFollowOffset({0, 1});
    clock.Frames(1);
    // The follow target at 0, 0 plus the offset replaces the object's own 100, 100.
    EXPECT_EQ(rig().View().Position, (Vector2{0, 1}));

    cam.SetDamping(0.1f);
    player.GetTransform().SetPosition({10, 0});
    clock.Frames(1);  // one time constant: about 63 % of the way
    // exp(-0.1 / 0.1) of the distance is left after the frame, so x is about 6.32.
    EXPECT_NEAR(rig().View().Position.x, 10 * (1 - std::exp(-1.0f)), 1e-3);
    // Sixty time constants, after which the distance left is far below the tolerance.
    clock.Frames(60);
    EXPECT_NEAR(rig().View().Position.x, 10, 1e-3);

    cam.SetDamping(0);
    cam.SetLookAt(&aim.GetTransform());
    clock.Frames(1);
    // Neither the follow target at 10, 0 nor the follow offset counts while a look-at target is
    // set.
    EXPECT_EQ(rig().View().Position, (Vector2{4, 4}));  // the aim point wins

    clock.Scene().Destroy(aim);
    clock.Scene().Destroy(player);
    clock.Frames(2);
    EXPECT_EQ(cam.Follow(), nullptr);
    // Following moved the view and not the camera's object, which still stands at 100, 100.
    EXPECT_EQ(rig().View().Position, (Vector2{100, 100}));  // back on its own object
}

TEST_F(CameraRigTest, RigSeesWhatLateUpdateMovedThisFrame) {
    // Moves its object one unit per frame, as late as a component can.
    struct MoveLate : Component {
        void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + Vector2{1, 0}); }
    };
    auto& player = clock.Scene().CreateObject("player");
    player.AddComponent<MoveLate>();
    auto& cam = Camera("cam", 10, {});
    cam.SetFollow(&player.GetTransform());
    clock.Frames(3);
    EXPECT_EQ(rig().View().Position, player.GetTransform().Position());
    // A rig that read the target before LateUpdate would lag one frame behind and show 2.
    EXPECT_FLOAT_EQ(rig().View().Position.x, 3);
}

TEST_F(CameraRigTest, ImpulseKicksAtOnceDecaysAndEnds) {
    Camera("cam", 10, {});
    auto& src = clock.Scene().CreateObject("gun").AddComponent<CameraImpulseSource>(
        CameraImpulseSource::Settings{0.5f, 0.5f, 5, {1, 0}});
    auto& runner = src.GetGameObject().AddComponent<OnUpdate>();
    clock.Frames(1);
    EXPECT_EQ(rig().View().ShakeOffset, (Vector2{}));
    // Must fire just once: a runner that repeated its work each frame would keep the shake from
    // dying out below.
    runner.Work = [&] { src.GenerateImpulse(); };
    clock.Frames(1, 0.01f);
    EXPECT_NEAR(rig().View().ShakeOffset.x, 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(rig().View().ShakeOffset.y, 0);
    // Shake is kept apart from Position, so the followed point itself does not jitter.
    EXPECT_EQ(rig().View().Center(), rig().View().Position + rig().View().ShakeOffset);
    // The strongest swing of each 0.1 s window is weaker than the one before.
    float previous = 1;
    for (int w = 0; w < 4; ++w) {
        float peak = 0;
        for (int i = 0; i < 10; ++i) {
            clock.Frames(1, 0.01f);
            // The shake swings both ways, so its size is measured without the sign.
            peak = std::max(peak, std::fabs(rig().View().ShakeOffset.x));
        }
        EXPECT_LT(peak, previous) << w;
        EXPECT_GT(peak, 0) << w;
        previous = peak;
    }
    // With the first frame and the four windows this makes 0.51 s, just past the end of the
    // impulse.
    clock.Frames(10, 0.01f);
    EXPECT_EQ(rig().View().ShakeOffset, (Vector2{}));
    EXPECT_EQ(rig().RunningImpulses(), 0);
}

TEST_F(CameraRigTest, OverlappingImpulsesAddAndPauseFreezesThem) {
    Camera("cam", 10, {});
    auto& src = clock.Scene().CreateObject("hit").AddComponent<CameraImpulseSource>(
        CameraImpulseSource::Settings{0.2f, 1.0f, 0.5f, {0, -1}});
    auto& runner = src.GetGameObject().AddComponent<OnUpdate>();
    runner.Work = [&] {
        src.GenerateImpulse();
        src.GenerateImpulse(Vector2{0, 2});  // twice as strong, upward
    };
    clock.Frames(1);
    // The plain impulse gives 0.2 downward; the one with its own vector gives 2 times 0.2 upward.
    // Together they make 0.2.
    EXPECT_NEAR(rig().View().ShakeOffset.y, -0.2f + 0.4f, 1e-5);
    EXPECT_EQ(rig().RunningImpulses(), 2);
    Time::SetTimeScale(0);
    Vector2 held = rig().View().ShakeOffset;
    // Two seconds of frames, longer than the impulses last, so a shake that ignored the time scale
    // would have ended.
    clock.Frames(20);
    EXPECT_EQ(rig().View().ShakeOffset, held);
    // Needed for the impulses to run out below, and so that later tests do not start paused.
    Time::SetTimeScale(1);
    clock.Frames(10);
    EXPECT_EQ(rig().RunningImpulses(), 0);
}

TEST(CameraViewTest, ViewportMappingRoundTrips) {
    CameraView v;
    v.Position = {10, 5};
    v.OrthographicSize = 4;
    v.ShakeOffset = {0.5f, 0};
    EXPECT_EQ(v.WorldToViewport({10.5f, 5}, 2), (Vector2{0.5f, 0.5f}));
    // The shaken centre is 10.5, 5. Half the height is 4 and, at aspect 2, half the width is 8, so
    // 2.5, 1 is the lower left corner.
    EXPECT_EQ(v.WorldToViewport({10.5f - 8, 1}, 2), (Vector2{0, 0}));
    // At aspect 1.5 half the width is 6, so this is the world point 7.5, 7.
    Vector2 w = v.ViewportToWorld({0.25f, 0.75f}, 1.5f);
    Vector2 back = v.WorldToViewport(w, 1.5f);
    EXPECT_NEAR(back.x, 0.25f, 1e-5);
    EXPECT_NEAR(back.y, 0.75f, 1e-5);
}

}  // namespace

namespace {

TEST_F(CameraRigTest, AKeptTargetStaysInsideItsFrameWhereverTheLiveCameraLooks) {
    rig().SetDefaultBlend(0);
    rig().SetAspect(2);  // a view of 20 x 10 around its centre
    auto& player = clock.Scene().CreateObject("player");
    auto& camera = Camera("camera", 10, {0, 0});
    rig().SetKeepInView(&player.GetTransform(), Rect{0.1f, 0.2f, 0.8f, 0.5f});
    struct Case {
        Vector2 camera, player, view;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},      // in the middle: nothing moves
        {{0, 0}, {0, 1.9f}, {0, 0}},   // just inside the top edge (0.7 of 10 up from -5: 2)
        {{0, 0}, {0, 4}, {0, 2}},      // under the top band: the view rises with it
        {{0, 0}, {0, -4}, {0, -1}},    // the bottom edge at 0.2: -3
        {{0, 0}, {9.5f, 0}, {1.5f, 0}},  // the side edge at 0.9: +8
        {{3, 3}, {-8, -6}, {0, -3}},   // both axes at once
    };
    for (const Case& c : cases) {
        camera.GetTransform().SetPosition(c.camera);
        player.GetTransform().SetPosition(c.player);
        camera.SnapToTarget();
        clock.Frames(1);
        EXPECT_NEAR(rig().View().Position.x, c.view.x, 1e-4f) << c.player.x << "," << c.player.y;
        EXPECT_NEAR(rig().View().Position.y, c.view.y, 1e-4f) << c.player.x << "," << c.player.y;
    }
    rig().SetKeepInView(nullptr, {});
    clock.Frames(1);
    EXPECT_EQ(rig().View().Position, (Vector2{3, 3}));
}

}  // namespace
