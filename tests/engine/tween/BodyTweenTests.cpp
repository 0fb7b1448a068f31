/*
 * Checks that a tween moves a physics body in step with the fixed time step, holds it during a
 * pause and ends without completing when the body is destroyed. The fixture makes a body at (1, 1)
 * and creates the tween and physics systems in either order; each test runs once for both orders.
 * Frames last one fixed step, so positions can be worked out step by step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/SceneClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/BodyTweens.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

constexpr float Step = Time::FixedDeltaTime;

class BodyTweenTest : public ::testing::TestWithParam<bool> {
protected:
    SceneClock clock;
    Rigidbody2D* body = nullptr;

    void SetUp() override {
        // The body's moves must land in the same step whichever of the two systems the scene made first.
        if (GetParam()) clock.Scene().System<TweenSystem>();
        auto& o = clock.Scene().CreateObject("loot");
        o.GetTransform().SetPosition({1, 1});
        body = &o.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
        clock.Scene().System<PhysicsWorld2D>();
        clock.Scene().System<TweenSystem>();
        clock.Frames(1, Step);
    }
};

TEST_P(BodyTweenTest, BodyTravelsStepByStepAndStopsOnTarget) {
    bool done = false;
    BodyTweens::Move(*body, {3, 1}, 5 * Step).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        clock.Frames(1, Step);
        xs.push_back(body->Position().x);
    }
    // 2 units in 5 steps are 0.4 a step: 1.4, 1.8, 2.2, 2.6, 3. The sixth step shows that the body
    // then stays.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], 1 + 0.4f * (i + 1), 1e-4) << i;
    EXPECT_NEAR(xs[5], 3, 1e-4);
    EXPECT_NEAR(body->GetTransform().Position().x, 3, 1e-4);
    EXPECT_TRUE(done);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-5);  // the move leaves no speed behind
}

TEST_P(BodyTweenTest, PauseHoldsTheBodyAndADestroyedBodyEndsTheTween) {
    bool done = false;
    Ref<Tween> t = BodyTweens::Move(*body, {1, 5}, 10 * Step).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    clock.Frames(2, Step);
    Time::SetTimeScale(0);
    clock.Frames(5, Step);
    // 4 units in 10 steps are 0.4 a step, so two steps give 1.8 and the five paused frames add
    // nothing.
    EXPECT_NEAR(body->Position().y, 1.8f, 1e-4);
    Time::SetTimeScale(1);
    clock.Scene().Destroy(body->GetGameObject());
    clock.Frames(3, Step);
    EXPECT_FALSE(t);
    EXPECT_FALSE(done);
}

INSTANTIATE_TEST_SUITE_P(SystemOrder, BodyTweenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TweensMadeFirst" : "PhysicsMadeFirst"; });

}  // namespace
