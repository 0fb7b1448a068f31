/*
 * Runs the player and obstacle detectors on one agent in a small physics scene and checks two ways
 * of asking them. The periodic checks run by themselves as frames pass and report through events,
 * which the log stamps with the game time; direct Detect calls write their findings into AIData at
 * once. Each test loads its scene through Build first, because the pointers and the event
 * listeners refer to objects of that scene.
 */
#include "SteeringTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/steering/AIData.h"
#include "game/steering/ObstacleDetector.h"
#include "game/steering/TargetDetector.h"

using namespace game;
using namespace steeringtest;

namespace {

class DetectorTest : public testsupport::SceneTest {
protected:
    // These point at objects the scene owns. Build sets them anew on each load, so after a second
    // load in one test the listeners have to be added again.
    eng::GameObject* agent = nullptr;
    eng::GameObject* player = nullptr;
    TargetDetector* targets = nullptr;
    ObstacleDetector* obstacles = nullptr;
    AIData* aiData = nullptr;
    EventLog log;

    // Only the layer masks are set here. Ranges and the check period stay at the Settings
    // defaults, so the distances and times in the tests depend on those defaults.
    void Build(eng::Scene& s, eng::Vector2 playerAt) {
        agent = &s.CreateObject("Agent");
        aiData = &agent->AddComponent<AIData>();
        TargetDetector::Settings t;
        t.PlayerLayer = Mask({"Player"});
        targets = &agent->AddComponent<TargetDetector>(t);
        ObstacleDetector::Settings o;
        o.ObstacleLayer = Mask({"Walls", "Obstacle"});
        obstacles = &agent->AddComponent<ObstacleDetector>(o);
        player = &Player(s, playerAt);
    }
    void Listen() {
        targets->TargetDetected.Add([this](eng::Transform& t) {
            // The player is read when the event fires, not when the listener is added, and each
            // hit must hand over this very transform.
            EXPECT_EQ(&t, &player->GetTransform());
            log.Note("detected");
        });
        targets->TargetHidden.Add([this] { log.Note("hidden"); });
    }
    void MovePlayer(eng::Vector2 to) {
        player->GetTransform().SetPosition(to);
        // Pushes the new position to the physics world at once, since some tests query straight
        // after the move without running a frame.
        player->GetScene().System<eng::PhysicsWorld2D>().SyncTransforms();
    }
};

// Every check raises one of the two events, the first one period after the start; a wall in between
// hides nothing, and a check that misses clears Target.
TEST_F(DetectorTest, EveryPeriodicCheckRaisesOneEventWhetherOrNotTheAnswerChanged) {
    LoadScene([&](eng::Scene& s) {
        Build(s, {3, 0});
        // The wall covers x from 1.25 to 1.75 and so stands across the straight line from the
        // agent at 0 to the player at 3.
        Block(s, {1.5f, 0}, {0.5f, 4});
    });
    Listen();
    RunFrames(4);
    EXPECT_TRUE(log.Entries.empty()) << "the first check waits one period";
    RunFrames(1);
    ASSERT_EQ(log.Entries.size(), 1u);
    EXPECT_EQ(log.Entries[0].What, "detected") << "walls do not hide the player";
    EXPECT_NEAR(log.Entries[0].Time, 0.1, 1e-6);
    EXPECT_EQ(targets->Target(), &player->GetTransform());

    RunSeconds(0.2f);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"detected", "detected", "detected"}));

    // The player's circle has a radius of 0.3, so its nearest edge is now at 5.1, which the checks
    // no longer reach. Three checks fit into the next 0.3 seconds.
    MovePlayer({5.4f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(log.Count("hidden"), 3) << "a lasting answer is repeated at every check";
    EXPECT_EQ(targets->Target(), nullptr);
    EXPECT_FALSE(targets->IsTargetDetected());
    // The log now holds three hits and three misses, so the spacing is also checked across the
    // change from one answer to the other.
    for (size_t i = 1; i < log.Entries.size(); ++i)
        EXPECT_NEAR(log.Entries[i].Time - log.Entries[i - 1].Time, 0.1, 1e-6);
}

TEST_F(DetectorTest, ABlackboardDetectionMakesAFreshOneEntryListOrNone) {
    eng::GameObject* second = nullptr;
    LoadScene([&](eng::Scene& s) {
        Build(s, {2, 0});
        // This player is nearer, at 1 against 2, but made second. It would be the entry if the
        // detector picked by distance.
        second = &Player(s, {1, 0}, "NearerButMadeLater");
    });
    targets->Detect(*aiData);
    ASSERT_EQ(aiData->GetTargetsCount(), 1) << "several player colliders still give one entry";
    EXPECT_EQ(aiData->targets->front().Get(), &player->GetTransform()) << "the first the query reports";
    // Kept to compare the lists themselves: both calls find the same player, so their contents
    // could not tell a new list from a reused one.
    auto first = aiData->targets;
    targets->Detect(*aiData);
    EXPECT_NE(aiData->targets, first) << "each hit makes a new list";
    EXPECT_EQ(first->size(), 1u) << "and the one a reader holds stays as it was";

    // Both players must be out of the way for a miss, as the second one at distance 1 would still
    // be found.
    second->SetActive(false);
    MovePlayer({6, 0});
    targets->Detect(*aiData);
    EXPECT_EQ(aiData->targets, nullptr) << "a miss gives none, not an empty list";
    EXPECT_EQ(aiData->GetTargetsCount(), 0);
    EXPECT_EQ(targets->Target(), &player->GetTransform()) << "the blackboard form keeps the last player";
    // PlayerInFov meets the same miss but clears Target, so the check that Detect left it alone
    // has to come before this call.
    EXPECT_FALSE(targets->PlayerInFov());
    EXPECT_EQ(targets->Target(), nullptr);
}

TEST_F(DetectorTest, TheObstacleDetectorListsTheObstacleLayersInReach) {
    eng::GameObject *wall = nullptr, *obstacle = nullptr;
    LoadScene([&](eng::Scene& s) {
        Build(s, {10, 10});
        // Nearest edges from the agent: the wall at 1, the obstacle at 1.55, the Enemy block at
        // 0.5 and the last wall at 2.5. The Enemy block is thus near enough but on the wrong
        // layer, and the last wall is on a right layer but too far.
        wall = &Block(s, {-1.5f, 0});
        obstacle = &Block(s, {0, 1.8f}, {0.5f, 0.5f}, "Obstacle");
        Block(s, {1, 0}, {1, 1}, "Enemy");
        Block(s, {3, 0});
        // Both start switched off so that the first detections find nothing, which tells the null
        // list before any detection from the empty one after it.
        wall->SetActive(false);
        obstacle->SetActive(false);
    });
    EXPECT_FALSE(obstacles->HasObstacles()) << "before any detection";
    EXPECT_EQ(obstacles->Colliders(), nullptr);

    EXPECT_FALSE(obstacles->Detect());
    ASSERT_NE(obstacles->Colliders(), nullptr);
    EXPECT_TRUE(obstacles->Colliders()->empty()) << "nothing found is an empty list";
    obstacles->Detect(*aiData);
    ASSERT_NE(aiData->obstacles, nullptr);
    EXPECT_TRUE(aiData->obstacles->empty());
    EXPECT_FALSE(obstacles->HasObstacles());

    wall->SetActive(true);
    obstacle->SetActive(true);
    RunFrames(1);
    obstacles->Detect(*aiData);
    EXPECT_TRUE(obstacles->HasObstacles());
    EXPECT_EQ(aiData->obstacles, obstacles->Colliders()) << "the blackboard holds the detector's own list";
    ASSERT_EQ(aiData->obstacles->size(), 2u) << "other layers and colliders out of reach are left out";
    // The entries are compared by position, so the test also relies on the wall being reported
    // before the obstacle, the order in which they were made.
    EXPECT_EQ(&(*aiData->obstacles)[0]->GetGameObject(), wall);
    EXPECT_EQ(&(*aiData->obstacles)[1]->GetGameObject(), obstacle);
}

// Switching the detector off, as a dead enemy's movement does, stops its checks; switching it on again
// starts them over, one period later.
TEST_F(DetectorTest, ASwitchedOffDetectorStopsScanningUntilSwitchedOnAgain) {
    enum class Way { Component, Object };
    for (Way way : {Way::Component, Way::Object}) {
        // The log belongs to the fixture and outlives the scene, so the entries of the first way
        // would otherwise be counted in the second.
        log.Entries.clear();
        LoadScene([&](eng::Scene& s) { Build(s, {3, 0}); });
        Listen();
        auto switchTo = [&](bool on) {
            if (way == Way::Component) targets->SetEnabled(on);
            else agent->SetActive(on);
        };
        RunSeconds(0.3f);
        ASSERT_EQ(log.Count("detected"), 3);
        switchTo(false);
        RunSeconds(1);
        EXPECT_EQ(log.Entries.size(), 3u) << "no check while off";
        switchTo(true);
        // The wait is measured from the moment of switching on, so a check that kept its old
        // rhythm or ran at once would show.
        double onAt = eng::Time::TimeSinceStart();
        RunSeconds(0.3f);
        ASSERT_EQ(log.Entries.size(), 6u);
        EXPECT_NEAR(log.Entries[3].Time - onAt, 0.1, 1e-6);
        // Off and on with no frame between them: a periodic check left over from before would run
        // beside the new one and give 12 entries instead of 9.
        switchTo(false);
        switchTo(true);
        RunSeconds(0.3f);
        EXPECT_EQ(log.Entries.size(), 9u) << "switching twice runs one check, not two";
    }
}

}  // namespace
