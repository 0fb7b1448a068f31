/*
 * Checks which virtual camera the rig shows while a FollowCamera director reacts to enemies, hits
 * and a zoom on the player. Build loads a scene with a player, two enemies and up to three
 * cameras; the tests call the director and, where the live camera matters, run a frame before
 * reading it back from the scene's CameraRig. Control works through priorities: the director
 * raises and lowers numbers, and the rig shows the camera with the highest one.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "game/frame/FollowCamera.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::FollowCamera;

namespace {

class FollowCameraTest : public testsupport::SceneTest {
protected:
    VirtualCamera* follow = nullptr;
    VirtualCamera* target = nullptr;
    VirtualCamera* death = nullptr;
    CameraImpulseSource* impulse = nullptr;
    FollowCamera* director = nullptr;
    GameObject* player = nullptr;
    GameObject* enemyA = nullptr;
    GameObject* enemyB = nullptr;

    // Designer priorities: the follow camera above the other two and below 100.
    void Build(bool withTargetCamera = true) {
        LoadScene([&, withTargetCamera](Scene& s) {
            // With a blend time of zero the picture cuts at once, so a single frame is enough for
            // the view to reach the new camera's position.
            s.System<CameraRig>().SetDefaultBlend(0);
            player = &s.CreateObject("Player");
            player->GetTransform().SetPosition({3, 4});
            enemyA = &s.CreateObject("EnemyA");
            enemyA->GetTransform().SetPosition({-6, 1});
            enemyB = &s.CreateObject("EnemyB");
            enemyB->GetTransform().SetPosition({8, -2});
            impulse = &s.CreateObject("Impulse").AddComponent<CameraImpulseSource>();
            // Starts at 5, under the follow camera's 10, so it is not live until a detection
            // raises it to 100.
            if (withTargetCamera) target = &s.CreateObject("TargetCam").AddComponent<VirtualCamera>(VirtualCamera::Settings{5});
            death = &s.CreateObject("DeathCam").AddComponent<VirtualCamera>(VirtualCamera::Settings{0, 2});
            auto& followObject = s.CreateObject("FollowCam");
            follow = &followObject.AddComponent<VirtualCamera>(VirtualCamera::Settings{10});
            follow->SetFollow(&player->GetTransform());
            // The director is given the target and death cameras but not the follow camera, which
            // it finds on its own object.
            director = &followObject.AddComponent<FollowCamera>(
                FollowCamera::Settings{&player->GetTransform(), impulse, target, death});
        });
        RunFrames(1);
    }
    VirtualCamera* Live() { return SceneManager::Instance().ActiveScene()->System<CameraRig>().LiveCamera(); }
};

TEST_F(FollowCameraTest, PrioritySequencesPickTheCameraTheDirectorMeans) {
    Build();
    enum class Op { None, Detect, DetectB, Hide, Zoom, OnPlayer };
    // Each step starts from the priorities the step before left, so the order of the rows matters.
    // After Zoom the death camera stands at 1 and the others at 0: a detection at 100 beats it,
    // and Hide puts the target back to 0, which leaves the death camera live again.
    struct Step {
        Op op;
        const char* live;
        Vector2 view;
        int targetPriority;
    } steps[] = {
        {Op::None, "FollowCam", {3, 4}, 5},
        {Op::Detect, "TargetCam", {-6, 1}, 100},
        {Op::DetectB, "TargetCam", {8, -2}, 100},  // a new follow point re-targets it
        {Op::Hide, "FollowCam", {3, 4}, 0},
        {Op::DetectB, "TargetCam", {8, -2}, 100},  // detected again after hidden
        {Op::Zoom, "DeathCam", {3, 4}, 0},        // zoom while an enemy is in sight
        {Op::Hide, "DeathCam", {3, 4}, 0},        // nothing lowers the death camera
        {Op::Detect, "TargetCam", {-6, 1}, 100},   // only a later follow point beats it
        {Op::Hide, "DeathCam", {3, 4}, 0},
        {Op::OnPlayer, "FollowCam", {3, 4}, 0},
    };
    int i = 0;
    for (const Step& step : steps) {
        switch (step.op) {
            case Op::None: break;
            case Op::Detect: director->OnTargetDetected(enemyA->GetTransform()); break;
            case Op::DetectB: director->OnTargetDetected(enemyB->GetTransform()); break;
            case Op::Hide: director->OnTargetHidden(); break;
            case Op::Zoom: director->ZoomOnPlayer(); break;
            case Op::OnPlayer: director->SetCameraOnPlayer(); break;
        }
        RunFrames(1);
        SCOPED_TRACE("step " + std::to_string(i++));
        ASSERT_NE(Live(), nullptr);
        EXPECT_EQ(Live()->Name(), step.live);
        EXPECT_EQ(target->Priority(), step.targetPriority);
        Vector2 view = SceneManager::Instance().ActiveScene()->System<CameraRig>().View().Position;
        EXPECT_NEAR(view.x, step.view.x, 1e-4);
        EXPECT_NEAR(view.y, step.view.y, 1e-4);
    }
}

TEST_F(FollowCameraTest, ZoomFramesThePlayerWithTheDeathCameraAndDropsTheOthers) {
    Build();
    director->OnTargetDetected(enemyA->GetTransform());
    RunFrames(1);
    director->ZoomOnPlayer();
    // 1 is enough to win because the two others go down to 0 in the same call.
    EXPECT_EQ(death->Priority(), 1);
    EXPECT_EQ(follow->Priority(), 0);
    EXPECT_EQ(target->Priority(), 0);
    EXPECT_EQ(death->Follow(), &player->GetTransform());
    EXPECT_EQ(death->LookAt(), &player->GetTransform());
    EXPECT_EQ(director->Follow(), follow);  // its own object's camera
}

TEST_F(FollowCameraTest, EveryHitShakesOnce) {
    Build();
    auto& rig = SceneManager::Instance().ActiveScene()->System<CameraRig>();
    director->GenerateHitImpulse();
    EXPECT_EQ(rig.RunningImpulses(), 1);
    director->GenerateHitImpulse();
    EXPECT_EQ(rig.RunningImpulses(), 2);
    // Both impulses, started with no frame between them, have run out within this second.
    RunSeconds(1);
    EXPECT_EQ(rig.RunningImpulses(), 0);
}

TEST_F(FollowCameraTest, MissingLinksAreSkipped) {
    Build(/*withTargetCamera=*/false);
    director->OnTargetDetected(enemyA->GetTransform());
    // Neither call may use the null target link; the follow camera, still at 10, stays live.
    director->OnTargetHidden();
    RunFrames(1);
    EXPECT_EQ(Live(), follow);
    director->ZoomOnPlayer();
    RunFrames(1);
    EXPECT_EQ(Live(), death);
}

TEST_F(FollowCameraTest, ADestroyedTargetCameraIsNotTouched) {
    Build();
    SceneManager::Instance().ActiveScene()->Destroy(target->GetGameObject());
    // The camera object is gone after this frame, so the test no longer uses target, while the
    // director still has to cope with its own link to it.
    RunFrames(1);
    director->OnTargetDetected(enemyA->GetTransform());
    director->ZoomOnPlayer();
    RunFrames(1);
    EXPECT_EQ(Live(), death);
}

}  // namespace
