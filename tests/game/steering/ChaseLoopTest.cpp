#include <algorithm>

#include "SteeringTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/steering/AIData.h"
#include "game/steering/ContextSolver.h"
#include "game/steering/EnemyAI.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/SteeringAgent.h"

using namespace game;
using namespace steeringtest;

namespace {

// Notes each call, so the loop's periods can be read off.
class CountingDetector : public Detector {
public:
    EventLog* Log = nullptr;
    void Detect(AIData&) override { Log->Note("detect"); }
};
class CountingBehaviour : public SteeringBehavior {
public:
    EventLog* Log = nullptr;
    void GetSteering(ContextMap&, ContextMap&, AIData&) override { Log->Note("behaviour"); }
};

class ChaseLoopTest : public testsupport::SceneTest {
protected:
    eng::AnimatorController controller = RunController();
    eng::GameObject* agentObject = nullptr;
    eng::GameObject* player = nullptr;
    SteeringAgent agent;
    EventLog log;

    // An agent on the enemy layer and a player it can pass through (a trigger), on open ground.
    void Build(eng::Vector2 playerAt, SteeringAgentSettings settings = {}, eng::Vector2 agentAt = {0, 0}) {
        LoadScene([&](eng::Scene& s) {
            agentObject = &s.CreateObject("Chaser");
            agentObject->GetTransform().SetPosition(agentAt);
            agentObject->SetLayer(Layer("Enemy"));
            agentObject->AddComponent<eng::CircleCollider2D>(0.3f);
            agentObject->AddComponent<eng::Animator>(&controller);
            agent = AddSteeringAgent(*agentObject, settings);
            player = &Player(s, playerAt);
            player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        });
        agent.Chase->TargetReached.Add([this] { log.Note("reached"); });
        agent.Chase->TargetLost.Add([this] { log.Note("lost"); });
    }
    eng::Vector2 Position() const { return agentObject->GetTransform().Position(); }
    eng::Vector2 Velocity() const { return agent.Motion->Velocity(); }
    void MovePlayer(eng::Vector2 to) {
        player->GetTransform().SetPosition(to);
        player->GetScene().System<eng::PhysicsWorld2D>().SyncTransforms();
    }
    // Runs frames until the condition holds; false after `seconds`.
    template <class F>
    bool RunUntil(F condition, float seconds, float dt = 0.02f) {
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            RunFrames(1, dt);
            if (condition()) return true;
        }
        return false;
    }
};

// One trace of the loop's clocks: a pass of the detectors and behaviours at once and every 0.05 s, the
// chase from the frame the target is first held, a step at once and every 0.06 s, and the behaviours
// run once more inside every step's solve.
TEST_F(ChaseLoopTest, DetectionPassesAndChaseStepsKeepTheirOwnPeriods) {
    const float dt = 0.01f;
    LoadScene([&](eng::Scene& s) {
        agentObject = &s.CreateObject("Chaser");
        agentObject->AddComponent<eng::Rigidbody2D>();
        agentObject->AddComponent<EnemyAnimator>();
        auto& aiData = agentObject->AddComponent<AIData>();
        TargetDetector::Settings t;
        t.PlayerLayer = Mask({"Player"});
        auto& targets = agentObject->AddComponent<TargetDetector>(t);
        auto& counting = agentObject->AddComponent<CountingDetector>();
        auto& behaviour = agentObject->AddComponent<CountingBehaviour>();
        counting.Log = behaviour.Log = &log;
        auto& seek = agentObject->AddComponent<SeekBehavior>();
        EnemyAI::Links links;
        links.MovementDirectionSolver = &agentObject->AddComponent<ContextSolver>();
        links.SteeringBehaviours = {&seek, &behaviour};
        links.Detectors = {&targets, &counting};
        links.AiData = &aiData;
        agentObject->AddComponent<EnemyRotation>();
        agentObject->AddComponent<Movement>();
        agent.Chase = &agentObject->AddComponent<EnemyAI>(EnemyAI::Settings{}, links);
        player = &Player(s, {4, 0});
        player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    });
    agent.Chase->TargetLost.Add([this] { log.Note("step"); });
    RunSeconds(1.0f, dt);

    std::vector<double> passes, steps, behaviours;
    for (auto& e : log.Entries) {
        if (e.What == "detect") passes.push_back(e.Time);
        if (e.What == "step") steps.push_back(e.Time);
        if (e.What == "behaviour") behaviours.push_back(e.Time);
    }
    ASSERT_GE(passes.size(), 2u);
    EXPECT_NEAR(passes[0], dt, 1e-6) << "the first pass comes in the first frame";
    for (size_t i = 1; i < passes.size(); ++i) EXPECT_NEAR(passes[i], 0.05 * i, 1e-6) << "every 0.05 s from 0: " << i;
    EXPECT_EQ(passes.size(), 21u);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_NEAR(steps[0], 2 * dt, 1e-6) << "the chase starts the frame after the first pass held the target";
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.06, dt + 1e-6) << i;
    EXPECT_EQ(steps.size(), 17u);
    EXPECT_EQ(behaviours.size(), passes.size() + steps.size()) << "once per pass and once per solve";
}

TEST_F(ChaseLoopTest, TheAgentRunsTowardASeenTargetAndFacesIt) {
    Build({-3, 0.2f});
    auto* animator = agentObject->GetComponent<eng::Animator>();
    EXPECT_FALSE(animator->GetBool("Run"));
    RunSeconds(0.5f);
    EXPECT_TRUE(agent.Chase->Following());
    EXPECT_EQ(agent.Blackboard->currentTarget.Get(), &player->GetTransform());
    EXPECT_EQ(agentObject->GetTransform().EulerAngles(), eng::Vector3(0, 180, 0)) << "faces left, toward it";
    EXPECT_NEAR(Velocity().Magnitude(), 2, 1e-4) << "a unit direction times the speed";
    EXPECT_LT(Velocity().x, -1.9f);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_GT(log.Count("lost"), 0);
    EXPECT_EQ(log.Count("reached"), 0);
    EXPECT_LT(Position().x, -0.7f);
}

// With orbiting off, a step inside the stop distance keeps the last input: the agent runs on past
// the target and turns back only at the first step that finds it that far again. (The seek here never
// counts its target as reached, so only the stop distance is at work.)
TEST_F(ChaseLoopTest, InsideTheStopDistanceTheAgentKeepsItsLastInputAndOvershoots) {
    SteeringAgentSettings settings;
    settings.Chase.StopDistance = 1;
    settings.Seek.TargetRechedThreshold = 0;
    Build({3, 0}, settings);
    float furthest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            furthest = std::max(furthest, Position().x);
            return Velocity().x < 0;
        },
        4));
    EXPECT_GT(furthest, 4.0f) << "it turned only once the target lay behind it by the stop distance";
    EXPECT_LT(furthest, 4.0f + 2 * 0.08f) << "and at the first step that found it so";
    EXPECT_GE(log.Count("reached"), 15) << "raised at every step inside, not once";
    // Every step inside raised reached, every step outside lost: none was skipped or doubled.
    int steps = log.Count("reached") + log.Count("lost");
    EXPECT_NEAR(steps, eng::Time::TimeSinceStart() / 0.06, 2);
}

// Orbiting on: inside the stop distance the input is the offset to a point creeping round the target,
// its angle growing by one frame's time times the speed at each step.
TEST_F(ChaseLoopTest, AnOrbitingAgentMakesForAPointOnTheCircleAboutTheTarget) {
    SteeringAgentSettings settings;
    settings.Chase.TryToMoveNearToPlayer = true;
    settings.Chase.StopDistance = 2;
    settings.Seek.TargetRechedThreshold = 0;
    Build({3, 0}, settings);
    ASSERT_NE(agent.Orbit, nullptr);
    RunSeconds(3);
    int inside = log.Count("reached");
    ASSERT_GT(inside, 20);
    EXPECT_NEAR(agent.Orbit->Angle(), inside * 0.02f * 0.02f, 1e-5);
    EXPECT_NEAR(Position().x, 3 + 1.5f * std::sin(agent.Orbit->Angle()), 0.1f);
    EXPECT_NEAR(Position().y, 1.5f * std::cos(agent.Orbit->Angle()), 0.1f);
}

TEST_F(ChaseLoopTest, ALostTargetIsFollowedToWhereItWasLastSeenAndThenTheChaseEnds) {
    Build({3, 0});
    RunSeconds(0.3f);
    ASSERT_TRUE(agent.Chase->Following());
    MovePlayer({30, 30});
    // Seen at once to be gone; until a pass says so the held list still leads to the target itself.
    agent.Chase->PerformDetection();
    ASSERT_EQ(agent.Blackboard->targets, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !agent.Chase->Following(); }, 3));
    EXPECT_LT(eng::Vector2::Distance(Position(), {3, 0}), 0.6f) << "it went where the target was";
    EXPECT_EQ(agent.Chase->MovementInput(), eng::Vector2(0, 0));
    RunFrames(1);
    EXPECT_EQ(Velocity(), eng::Vector2(0, 0));
    EXPECT_FALSE(agentObject->GetComponent<eng::Animator>()->GetBool("Run"));
    EXPECT_FALSE(agent.Blackboard->currentTarget);
    RunSeconds(0.5f);
    EXPECT_FALSE(agent.Chase->Following()) << "nothing seen, nothing chased";

    MovePlayer({3, -3});
    RunSeconds(0.3f);
    EXPECT_TRUE(agent.Chase->Following()) << "a target seen again is chased again";
    EXPECT_LT(Velocity().y, -1);
}

TEST_F(ChaseLoopTest, WhileItCannotMoveTheBodyKeepsWhateverVelocityItHas) {
    Build({-4, 0});
    RunSeconds(0.2f);
    ASSERT_LT(Velocity().x, -1.9f);
    agent.Motion->CanMove = false;
    agentObject->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0.5f});
    RunSeconds(0.3f);
    EXPECT_NEAR(Velocity().x, 0, 1e-5);
    EXPECT_NEAR(Velocity().y, 0.5f, 1e-5);
    agent.Motion->CanMove = true;
    RunFrames(1);
    EXPECT_LT(Velocity().x, -1.9f);

    agent.Motion->Slowdown();
    RunFrames(1);
    EXPECT_NEAR(Velocity().Magnitude(), 2 * 0.6f, 1e-4);
    agent.Motion->Slowdown();
    agent.Motion->SetOriginalMoveSpeed();
    EXPECT_TRUE(agent.Motion->CallMethod("Slowdown")) << "designer hooks are callable by name";
    EXPECT_NEAR(agent.Motion->MoveSpeed(), 2 * 0.6f, 1e-5) << "back to the speed it was made with, then slowed once";
}

// Switched off (as a dead agent's body does), the loop stops the agent and its detection rests;
// switched on again, the chase goes on. The same for the whole object switched off and on.
TEST_F(ChaseLoopTest, ASwitchedOffLoopStopsTheAgentUntilSwitchedOnAgain) {
    enum class Way { Component, Object };
    for (Way way : {Way::Component, Way::Object}) {
        Build({-4, 0});
        auto switchTo = [&](bool on) {
            if (way == Way::Component) agent.Chase->SetEnabled(on);
            else agentObject->SetActive(on);
        };
        RunSeconds(0.2f);
        ASSERT_LT(Velocity().x, -1.9f);
        switchTo(false);
        EXPECT_FALSE(agent.Chase->Following());
        RunSeconds(0.2f);
        EXPECT_EQ(Velocity(), eng::Vector2(0, 0)) << "it does not slide on its last input";
        float x = Position().x;
        auto seen = agent.Blackboard->targets;
        MovePlayer({-4, 20});
        RunSeconds(0.3f);
        EXPECT_EQ(agent.Blackboard->targets, seen) << "no detection pass while off";
        EXPECT_NEAR(Position().x, x, 1e-4);

        MovePlayer({-4, 0});
        switchTo(true);
        RunSeconds(0.2f);
        EXPECT_TRUE(agent.Chase->Following());
        EXPECT_LT(Velocity().x, -1.9f) << "the chase goes on";
        EXPECT_NE(agent.Blackboard->targets, seen) << "detection runs again";
    }
}

// A wall running alongside: avoidance tips the agent away from it while it heads for the target.
TEST_F(ChaseLoopTest, AvoidanceTurnsTheAgentAwayFromAWallBesideIt) {
    for (float side : {1.0f, -1.0f}) {
        Build({0, 4.5f});
        LoadScene([&](eng::Scene& s) {
            agentObject = &s.CreateObject("Chaser");
            agentObject->SetLayer(Layer("Enemy"));
            agentObject->AddComponent<eng::CircleCollider2D>(0.3f);
            agent = AddSteeringAgent(*agentObject);
            player = &Player(s, {0, 4.5f});
            player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
            Block(s, {0.9f * side, 2}, {0.6f, 6});
        });
        RunSeconds(0.3f);
        EXPECT_LT(Velocity().x * side, -0.3f) << side;
        EXPECT_GT(Velocity().y, 1) << side;
        EXPECT_LT(Position().x * side, 0) << side;
    }
}

}  // namespace
