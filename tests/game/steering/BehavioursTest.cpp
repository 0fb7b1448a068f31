/*
 * Calls the seek and avoidance behaviours by hand and compares the eight-slot maps they fill with
 * values worked out from geometry. Slots run clockwise from up, so 2 is right, 4 is down and 6 is
 * left. The seek tests write the target list on the shared AIData themselves and build on state
 * kept between calls, so the order of calls matters. The avoidance tests have a detector fill the
 * obstacle list first, and the last one also runs both behaviours through the solver.
 */
#include <cmath>
#include <memory>

#include "SteeringTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/steering/AIData.h"
#include "game/steering/ContextSolver.h"
#include "game/steering/ObstacleAvoidanceBehavior.h"
#include "game/steering/ObstacleDetector.h"
#include "game/steering/SeekBehavior.h"

using namespace game;
using namespace steeringtest;

namespace {

// The cosine of 45 degrees: a pull straight along one slot gives it 1 and each diagonal neighbour
// S.
constexpr float S = 0.70710677f;

void ExpectMap(const ContextMap& actual, const ContextMap& expected, const std::string& what) {
    for (int i = 0; i < Directions::Count; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << " slot " << i;
}

// Entries refer to live transforms, so moving an object changes where an existing list leads;
// changing who is seen takes a new list.
std::shared_ptr<const TargetList> ListOf(std::initializer_list<eng::GameObject*> objects) {
    TargetList list;
    for (auto* o : objects) list.push_back(TransformRef(o->GetTransform()));
    return std::make_shared<const TargetList>(std::move(list));
}

class SeekTest : public testsupport::SceneTest {
protected:
    eng::GameObject* agent = nullptr;
    AIData* aiData = nullptr;
    SeekBehavior* seek = nullptr;

    void Build(eng::Scene& s) {
        agent = &s.CreateObject("Agent");
        aiData = &agent->AddComponent<AIData>();
        seek = &agent->AddComponent<SeekBehavior>();
    }
    static eng::GameObject& Mark(eng::Scene& s, eng::Vector2 at, const char* name) {
        auto& o = s.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    }
    // Both maps start at zero, so the result is this call's interest alone. The call also updates
    // currentTarget and the remembered position, which later calls in the same test rely on.
    ContextMap Steer() {
        ContextMap danger{}, interest{};
        seek->GetSteering(danger, interest, *aiData);
        ExpectMap(danger, {}, "seek never touches danger");
        return interest;
    }
};

TEST_F(SeekTest, WithoutATargetListNothingIsChosenAndNothingWanted) {
    LoadScene([&](eng::Scene& s) { Build(s); });
    ExpectMap(Steer(), {}, "no list");
    EXPECT_FALSE(aiData->currentTarget);
    EXPECT_TRUE(seek->ReachedLastTarget());
    aiData->targets = std::make_shared<const TargetList>();
    ExpectMap(Steer(), {}, "an empty list");
    EXPECT_FALSE(aiData->currentTarget);
}

TEST_F(SeekTest, TheNearestLiveTargetIsChosenTheEarlierAmongEquals) {
    eng::GameObject *far = nullptr, *a = nullptr, *b = nullptr, *gone = nullptr;
    LoadScene([&](eng::Scene& s) {
        Build(s);
        gone = &Mark(s, {0.8f, 0}, "Gone");
        far = &Mark(s, {0, 5}, "Far");
        a = &Mark(s, {-2, 0}, "A");
        b = &Mark(s, {2, 0}, "B");
    });
    // Gone is nearest at 0.8 but is destroyed before the call, so it must be skipped. Far is
    // listed before A yet loses at 5 against 2, and A beats B, also at 2, by its earlier place.
    aiData->targets = ListOf({gone, far, a, b});
    gone->GetScene().Destroy(*gone);
    RunFrames(1);
    ExpectMap(Steer(), {0, 0, 0, 0, 0, S, 1, S}, "toward A");
    EXPECT_EQ(aiData->currentTarget.Get(), &a->GetTransform());
    EXPECT_FALSE(seek->ReachedLastTarget());
    EXPECT_EQ(seek->TargetPositionCached(), eng::Vector2(-2, 0));

    // Once chosen, a target is kept even when another comes nearer.
    b->GetTransform().SetPosition({1, 0});
    aiData->targets = ListOf({b, a});
    Steer();
    EXPECT_EQ(aiData->currentTarget.Get(), &a->GetTransform());
}

// The target leaves the detectors' sight: the agent heads for where it was last seen, lets it go
// there, and waits for a new one.
TEST_F(SeekTest, ALostTargetIsSoughtWhereItWasLastSeen) {
    eng::GameObject* target = nullptr;
    LoadScene([&](eng::Scene& s) {
        Build(s);
        target = &Mark(s, {0, 3}, "Target");
    });
    aiData->targets = ListOf({target});
    ExpectMap(Steer(), {1, S, 0, 0, 0, 0, 0, S}, "seen above");
    // From the origin, (4, 3) lies 0.8 right and 0.6 up, and each slot takes its dot product with
    // that. Up-right gets about 0.99, down-right about 0.14, and slots pointing away stay at 0
    // rather than going negative.
    target->GetTransform().SetPosition({4, 3});
    ExpectMap(Steer(), {0.6f, 0.6f * S + 0.8f * S, 0.8f, 0.8f * S - 0.6f * S, 0, 0, 0, 0}, "followed while seen");

    // The remembered spot (4, 3) is straight above the agent's new place. Reading the target's own
    // transform would pull down and left instead.
    aiData->targets = nullptr;
    target->GetTransform().SetPosition({-9, -9});
    agent->GetTransform().SetPosition({4, 1});
    ExpectMap(Steer(), {1, S, 0, 0, 0, 0, 0, S}, "toward the last seen spot, not the target");
    EXPECT_EQ(aiData->currentTarget.Get(), &target->GetTransform());

    // Being 0.45 short of the remembered spot counts as arrival.
    agent->GetTransform().SetPosition({4, 2.55f});
    ExpectMap(Steer(), {}, "there");
    EXPECT_FALSE(aiData->currentTarget);
    EXPECT_TRUE(seek->ReachedLastTarget());
    ExpectMap(seek->InterestsTemp(), {1, S, 0, 0, 0, 0, 0, S}, "the last call that steered");

    aiData->targets = ListOf({target});
    Steer();
    EXPECT_EQ(aiData->currentTarget.Get(), &target->GetTransform()) << "a new target at the next call";
}

class AvoidanceTest : public testsupport::SceneTest {};

// One obstacle at a time to the agent's right (or round it), and the danger it gives.
TEST_F(AvoidanceTest, DangerFollowsTheObstaclesNearestPointAndDistance) {
    struct Case {
        std::string Name;
        eng::Vector2 At, Size;
        ContextMap Danger;
    };
    const float w = (2 - std::sqrt(2.0f)) / 2;  // the corner (1, 1) lies sqrt(2) away
    // The weight is (2 - distance) / 2, with distance taken to the box's nearest point, and
    // becomes 1 once that point is within the agent's size. The box at 1.5 has its near face at 1,
    // giving 0.5; the one at 1 has it at 0.5, giving 1 and not 0.75. Inside the box there is no
    // direction to the nearest point, so no slot gets danger.
    const Case cases[] = {
        {"closer than the agent's size", {1, 0}, {1, 1}, {0, S, 1, S, 0, 0, 0, 0}},
        {"halfway to the radius", {1.5f, 0}, {1, 1}, {0, 0.5f * S, 0.5f, 0.5f * S, 0, 0, 0, 0}},
        {"the nearest point, not the centre", {1.5f, 1.5f}, {1, 1}, {w * S, w, w * S, 0, 0, 0, 0, 0}},
        {"the agent inside it", {0.2f, 0}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        ObstacleAvoidanceBehavior* avoidance = nullptr;
        ObstacleDetector* detector = nullptr;
        AIData* aiData = nullptr;
        LoadScene([&](eng::Scene& s) {
            auto& agent = s.CreateObject("Agent");
            aiData = &agent.AddComponent<AIData>();
            avoidance = &agent.AddComponent<ObstacleAvoidanceBehavior>();
            ObstacleDetector::Settings o;
            o.ObstacleLayer = Mask({"Walls"});
            o.DetectionRadius = 2.5f;
            detector = &agent.AddComponent<ObstacleDetector>(o);
            Block(s, c.At, c.Size);
        });
        // The first call comes before any detection and leaves both maps at zero, so the second
        // can reuse them.
        ContextMap danger{}, interest{};
        avoidance->GetSteering(danger, interest, *aiData);
        ExpectMap(danger, {}, c.Name + ": no list, no danger");
        detector->Detect(*aiData);
        ASSERT_EQ(aiData->obstacles->size(), 1u) << c.Name;
        avoidance->GetSteering(danger, interest, *aiData);
        ExpectMap(danger, c.Danger, c.Name);
        ExpectMap(interest, {}, c.Name + ": interest untouched");
        ExpectMap(avoidance->DangersResultTemp(), c.Danger, c.Name);
    }
}

// Several obstacles: each slot keeps the largest; a far one (past the radius) adds danger on the
// side away from it; a collider destroyed since the detection adds nothing; and a seek straight into a close
// wall is cancelled altogether.
TEST_F(AvoidanceTest, SeveralObstaclesKeepTheLargestAndAWallAheadStopsTheSeek) {
    ObstacleAvoidanceBehavior* avoidance = nullptr;
    SeekBehavior* seek = nullptr;
    ContextSolver* solver = nullptr;
    ObstacleDetector* detector = nullptr;
    AIData* aiData = nullptr;
    eng::GameObject *gone = nullptr, *target = nullptr;
    LoadScene([&](eng::Scene& s) {
        auto& agent = s.CreateObject("Agent");
        aiData = &agent.AddComponent<AIData>();
        seek = &agent.AddComponent<SeekBehavior>();
        avoidance = &agent.AddComponent<ObstacleAvoidanceBehavior>();
        solver = &agent.AddComponent<ContextSolver>();
        ObstacleDetector::Settings o;
        o.ObstacleLayer = Mask({"Walls", "Obstacle"});
        // Wider than the avoidance radius of 2, so that the block 3 away is listed at all.
        o.DetectionRadius = 4;
        detector = &agent.AddComponent<ObstacleDetector>(o);
        Block(s, {1, 0}, {1, 1});                         // right, closer than the agent's size
        Block(s, {0, 1.5f}, {1, 1}, "Obstacle");          // above, weight 0.5
        Block(s, {3.5f, 0}, {1, 1});                      // right, 3 away: weight -0.5
        gone = &Block(s, {0, -0.7f}, {1, 0.2f});          // below, would be full danger
        target = &s.CreateObject("Target");
        target->GetTransform().SetPosition({5, 0});
    });
    detector->Detect(*aiData);
    ASSERT_EQ(aiData->obstacles->size(), 4u);
    // Destroyed after detection, so its entry is still listed but dead. Alive, it would put 1 in
    // slot 4, where 0 is expected.
    gone->GetScene().Destroy(*gone);
    RunFrames(1);

    ContextMap danger{}, interest{};
    avoidance->GetSteering(danger, interest, *aiData);
    // Slot 1 is offered S by the right block and 0.5S by the upper one, and keeps S. Slot 6 points
    // away from the far block, so -1 times its weight of -0.5 gives 0.5.
    ExpectMap(danger, {0.5f, S, 1, S, 0, 0.5f * S, 0.5f, 0.5f * S}, "the largest per slot");

    aiData->targets = ListOf({target});
    // The seek wants S, 1, S in slots 1 to 3, exactly the danger found there, so nothing remains.
    // Slot 0 has danger but no interest and must also end at zero, not below.
    std::vector<eng::Ref<SteeringBehavior>> behaviours{seek, avoidance};
    EXPECT_EQ(solver->GetDirectionToMove(behaviours, *aiData), eng::Vector2(0, 0)) << "every wanted way is blocked";
    ExpectMap(solver->InterestGizmo(), {}, "nothing left");
}

}  // namespace
