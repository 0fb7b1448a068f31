/*
 * Checks the steering arithmetic on hand-made maps first, then the solver component that runs a
 * list of behaviours over such maps. A map has eight slots, 45 degrees apart and clockwise from
 * up: slot 0 is up, 2 right, 4 down and 6 left. Behaviours raise slots in a danger and an interest
 * map, and Solve takes danger from interest, limits each slot to the range 0 to 1 and turns the
 * sum into a unit direction. The map tests need no scene; the solver test does.
 */
#include <cmath>

#include "SteeringTestSupport.h"
#include "game/steering/AIData.h"
#include "game/steering/ContextSolver.h"
#include "game/steering/Directions.h"
#include "game/steering/SteeringMath.h"

using namespace game;

namespace {

// One over the square root of two: both the x and y size of a diagonal unit vector and the cosine
// of the 45 degrees between neighbouring slots.
constexpr float S = 0.70710677f;

void ExpectVector(eng::Vector2 actual, eng::Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
}

// Fixed interest and danger maps, with the direction and the clamped interest worked out by hand.
TEST(SolverMaps, TheDirectionIsTheUnitSumOfInterestLessDanger) {
    struct Case {
        std::string Name;
        ContextMap Interest, Danger;
        eng::Vector2 Direction;
        ContextMap Clamped;
    };
    const float n = 1 / std::sqrt(1.25f);  // the length of (1, 0.5) is sqrt(1.25)
    // An empty map is all zeros. In the clamping case right drops from 3 to 1 and up stays 0.5, so
    // the direction is (1, 0.5) over 1.118, about (0.894, 0.447). Where the sum is zero, as with
    // 0.7 up against 0.7 down, the result is a zero vector and not a division by zero.
    const Case cases[] = {
        {"nothing wanted", {}, {}, {0, 0}, {}},
        {"one axis", {0, 0, 1, 0, 0, 0, 0, 0}, {}, {1, 0}, {0, 0, 1, 0, 0, 0, 0, 0}},
        {"one diagonal", {0, 0, 0, 0, 0, 0.4f, 0, 0}, {}, {-S, -S}, {0, 0, 0, 0, 0, 0.4f, 0, 0}},
        {"opposite and equal", {0.7f, 0, 0, 0, 0.7f, 0, 0, 0}, {}, {0, 0}, {0.7f, 0, 0, 0, 0.7f, 0, 0, 0}},
        {"cancelled by danger", {1, 0.5f, 0, 0, 0, 0, 0, 0.5f}, {1, 0.7f, 0, 0, 0, 0, 0, 0.9f}, {0, 0}, {}},
        {"above one is clamped", {0.5f, 0, 3, 0, 0, 0, 0, 0}, {}, {n, 0.5f * n}, {0.5f, 0, 1, 0, 0, 0, 0, 0}},
        {"more danger than interest is zero, not negative",
         {0, 0.3f, 0.5f, 0, 0, 0, 0, 0},
         {0, 0, 0.9f, 0, 0, 0, 0, 0},
         {S, S},
         {0, 0.3f, 0, 0, 0, 0, 0, 0}},
        {"danger where nothing is wanted changes nothing",
         {0, 0, 0, 0, 0, 0, 0.2f, 0},
         {1, 1, 1, 1, 1, 1, 0, 1},
         {-1, 0},
         {0, 0, 0, 0, 0, 0, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        // Solve writes the clamped values back into the interest map it is given, so it works on a
        // copy and that copy is checked as a second result.
        ContextMap interest = c.Interest;
        eng::Vector2 direction = SteeringMath::Solve(interest, c.Danger);
        ExpectVector(direction, c.Direction, c.Name);
        for (int i = 0; i < Directions::Count; ++i) EXPECT_NEAR(interest[i], c.Clamped[i], 1e-6) << c.Name << " slot " << i;
    }
}

TEST(SolverMaps, InterestTowardATargetRaisesTheSlotsWithinAQuarterTurn) {
    struct Case {
        eng::Vector2 Offset;
        ContextMap Expected;
    };
    // A slot's value is the cosine between its direction and the offset, whatever the offset's
    // length. For (0, 3) up gets 1, its two neighbours S, and left and right, a full quarter turn
    // away, stay at 0.
    const Case cases[] = {
        {{0, 3}, {1, S, 0, 0, 0, 0, 0, S}},
        {{2, 2}, {S, 1, S, 0, 0, 0, 0, 0}},  // exactly on a diagonal
        {{-0.5f, 0}, {0, 0, 0, 0, 0, S, 1, S}},
        {{0, 0}, {}},  // standing on the goal wants nothing
    };
    for (const Case& c : cases) {
        ContextMap interest{};
        SteeringMath::RaiseInterest(interest, c.Offset);
        for (int i = 0; i < Directions::Count; ++i)
            EXPECT_NEAR(interest[i], c.Expected[i], 1e-6) << c.Offset.x << "," << c.Offset.y << " slot " << i;
    }
    // On the diagonal the result is the diagonal itself.
    ContextMap interest{};
    // Up adds (0, S), the diagonal (S, S) and right (S, 0). The sum (2S, 2S) has the unit vector
    // (S, S).
    SteeringMath::RaiseInterest(interest, {2, 2});
    ExpectVector(SteeringMath::Solve(interest, {}), {S, S}, "diagonal");

    // Raising keeps what is already higher, and never lowers a slot.
    ContextMap raised{0.9f, 0.1f, 0, 0, 0, 0, 0, 0.95f};
    // Up offers 1 to slot 0 and S to slots 1 and 7: 0.9 rises to 1, 0.1 rises to S, and 0.95 stays
    // because S is lower.
    SteeringMath::RaiseInterest(raised, {0, 1});
    ContextMap expected{1, S, 0, 0, 0, 0, 0, 0.95f};
    for (int i = 0; i < Directions::Count; ++i) EXPECT_NEAR(raised[i], expected[i], 1e-6) << i;
}

TEST(SolverMaps, ObstacleWeightIsFullUpToTheAgentsSizeThenFallsThroughZero) {
    struct Case {
        float Distance, Weight;
    };
    // Past the agent's size of 0.6 the weight is (2 - distance) / 2, so 0.61 gives 1.39 / 2 =
    // 0.695. At 0.6 itself it is still 1, which makes a step at that edge rather than a smooth
    // fall.
    for (Case c : {Case{0, 1}, Case{0.6f, 1}, Case{0.61f, 0.695f}, Case{1, 0.5f}, Case{2, 0}, Case{3, -0.5f}})
        EXPECT_NEAR(SteeringMath::ObstacleWeight(c.Distance, 0.6f, 2), c.Weight, 1e-6) << c.Distance;

    // A far obstacle's negative weight turns into danger pointing away from it.
    ContextMap danger{};
    // The obstacle lies to the right, so slot 2 would get 1 * -0.5, which loses to the zero
    // already there. Slot 6 gets -1 * -0.5 = 0.5, and its neighbours 0.5 * S.
    SteeringMath::RaiseDanger(danger, {3, 0}, -0.5f);
    ContextMap expected{0, 0, 0, 0, 0, 0.5f * S, 0.5f, 0.5f * S};
    for (int i = 0; i < Directions::Count; ++i) EXPECT_NEAR(danger[i], expected[i], 1e-6) << i;
}

TEST(SolverMaps, TheNearestPositionWinsAndTheEarlierAmongEquals) {
    const eng::Vector2 from{1, 1};
    EXPECT_EQ(SteeringMath::NearestIndex({}, from), -1);
    // The distances from (1, 1) are 3, 2, 2 and 2, so the first of the three equals wins. The
    // point added below is 0.5 away and takes over although it comes last.
    std::vector<eng::Vector2> positions{{4, 1}, {1, 3}, {-1, 1}, {1, -1}};
    EXPECT_EQ(SteeringMath::NearestIndex(positions, from), 1);
    positions.push_back({1, 1.5f});
    EXPECT_EQ(SteeringMath::NearestIndex(positions, from), 4);
}

TEST(SolverMaps, TheOrbitPointStartsAboveTheCentreAndGoesClockwise) {
    // The result is the way from the agent to the orbit point, not the point itself. With the
    // agent at the origin the two are the same; the last check puts the agent on the point and
    // gets zero.
    const eng::Vector2 center{2, 1}, agent{0, 0};
    ExpectVector(SteeringMath::OrbitOffset(center, 1.5f, 0, agent), {2, 2.5f}, "angle 0");
    ExpectVector(SteeringMath::OrbitOffset(center, 1.5f, eng::Pi / 2, agent), {3.5f, 1}, "a quarter turn");
    ExpectVector(SteeringMath::OrbitOffset(center, 1.5f, eng::Pi, {2, -0.5f}), {0, 0}, "on the point");
}

// A behaviour that raises fixed values and notes what it was handed.
class FixedBehaviour : public SteeringBehavior {
public:
    ContextMap Danger{}, Interest{};
    ContextMap SeenInterest{};
    // Shared by several behaviours to record who ran when; null means no record is kept.
    std::vector<std::string>* Order = nullptr;
    void GetSteering(ContextMap& danger, ContextMap& interest, AIData&) override {
        // Copied before anything is raised, so it shows what earlier behaviours left and not this
        // one's own values.
        SeenInterest = interest;
        if (Order) Order->push_back(Name());
        for (int i = 0; i < Directions::Count; ++i) {
            danger[i] = std::max(danger[i], Danger[i]);
            interest[i] = std::max(interest[i], Interest[i]);
        }
    }
};

class SolverTest : public testsupport::SceneTest {};

TEST_F(SolverTest, TheSolverRunsItsBehavioursInOrderOnFreshMapsAndKeepsItsLastResult) {
    ContextSolver* solver = nullptr;
    AIData* aiData = nullptr;
    FixedBehaviour *first = nullptr, *second = nullptr, *gone = nullptr;
    std::vector<std::string> order;
    LoadScene([&](eng::Scene& s) {
        auto& o = s.CreateObject("Agent");
        solver = &o.AddComponent<ContextSolver>();
        aiData = &o.AddComponent<AIData>();
        // The behaviours sit on objects of their own, so the solver can only reach them through
        // the list it is handed.
        first = &s.CreateObject("First").AddComponent<FixedBehaviour>();
        second = &s.CreateObject("Second").AddComponent<FixedBehaviour>();
        gone = &s.CreateObject("Gone").AddComponent<FixedBehaviour>();
    });
    first->Order = second->Order = gone->Order = &order;
    first->Interest = {0, 0, 0.8f, 0, 0, 0, 0, 0};
    second->Danger = {0, 0, 0.3f, 0, 0, 0, 0, 0};
    second->Interest = {0.5f, 0, 0, 0, 0, 0, 0, 0};
    // The destroyed behaviour stands in the middle, so the solver has to skip a dead reference and
    // still go on to the one after it.
    std::vector<eng::Ref<SteeringBehavior>> behaviours{first, gone, second};
    gone->GetScene().Destroy(gone->GetGameObject());
    RunFrames(1);

    EXPECT_EQ(solver->GetDirectionToMove({}, *aiData), eng::Vector2(0, 0)) << "no behaviour wants anything";
    // The second pass shows that maps are not carried over: the first solve ends with 0.5 in slot
    // 2, which the first behaviour would then see.
    for (int pass = 0; pass < 2; ++pass) {
        order.clear();
        eng::Vector2 direction = solver->GetDirectionToMove(behaviours, *aiData);
        EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"})) << "in list order, the gone one passed by";
        EXPECT_NEAR(second->SeenInterest[2], 0.8f, 1e-6) << "the second gets the first one's maps";
        EXPECT_NEAR(first->SeenInterest[2], 0, 1e-6) << "each solve starts from zeros, pass " << pass;
        const float len = std::sqrt(0.5f * 0.5f + 0.5f * 0.5f);
        ExpectVector(direction, {0.5f / len, 0.5f / len}, "interest 0.8 - 0.3 right, 0.5 up");
        EXPECT_EQ(solver->ResultDirection(), direction);
        // The kept map is the interest after danger was taken off, so slot 2 reads 0.8 - 0.3 = 0.5
        // and not the 0.8 that was raised.
        EXPECT_NEAR(solver->InterestGizmo()[2], 0.5f, 1e-6);
        EXPECT_NEAR(solver->InterestGizmo()[0], 0.5f, 1e-6);
    }
}

}  // namespace
