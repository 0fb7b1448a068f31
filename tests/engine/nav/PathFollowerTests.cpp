/*
 * Tests how a PathFollower steers an object along a route, with a PathDestination feeding it the
 * position of a target. An agent is built in Load, given a destination, and then advanced frame by
 * frame while its velocity, position and path state are read. The follower drives the Rigidbody2D
 * if there is one and otherwise moves the transform. Routes come from the last scan of the grid,
 * so walls have to be scanned after they are created.
 */
#include "NavTestScene.h"
#include "engine/nav/PathDestination.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;
using namespace nav_test;

namespace {
// Pointers into the scene, which owns the object and its components; they must not be used after
// that scene is gone. Body stays null for an agent made without one.
struct Agent {
    GameObject* Object = nullptr;
    PathFollower* Follower = nullptr;
    PathDestination* Destination = nullptr;
    Rigidbody2D* Body = nullptr;
};

// Without a body the agent gets no collider either, so walls can stop it only through its route.
// Rotation is frozen so that contacts cannot spin it.
Agent MakeAgent(Scene& s, Vector2 at, bool withBody = true) {
    auto& o = s.CreateObject("enemy");
    o.GetTransform().SetPosition(at);
    o.SetLayer(LayerMask::NameToLayer("Enemy"));
    Agent a;
    a.Object = &o;
    if (withBody) {
        a.Body = &o.AddComponent<Rigidbody2D>();
        a.Body->SetFreezeRotation(true);
        o.AddComponent<CircleCollider2D>(0.3f);
    }
    a.Follower = &o.AddComponent<PathFollower>();
    a.Destination = &o.AddComponent<PathDestination>();
    return a;
}

// The target has no collider, so the agent can walk right up to its position.
GameObject& Target(Scene& s, Vector2 at) {
    auto& o = s.CreateObject("player");
    o.GetTransform().SetPosition(at);
    return o;
}

float Speed(Vector2 v) { return v.Magnitude(); }
}  // namespace

TEST_F(NavTest, AnAgentWalksRoundAWallToItsTarget) {
    Agent a;
    Load([&](Scene& s) {
        Grid(s, 10, 10).Scan();
        for (int y = 0; y <= 7; ++y) Stone(s, 5, y);  // a wall with a gap at the top
        a = MakeAgent(s, {2, 2});
        a.Follower->MaxSpeed = 3;
    });
    // The scan in Load ran before the stones existed and saw open ground; this one finds the wall.
    Pathfinder::Of(Active())->Scan();
    a.Destination->SetTarget(&Target(Active(), {8, 2}).GetTransform());
    float highest = 0;
    int frames = 0;
    // The cap of 600 frames is 12 seconds of game time, so a stuck agent fails the test instead of
    // hanging it.
    for (; frames < 600 && !a.Follower->ReachedEndOfPath(); ++frames) {
        Frames(1);
        Vector2 p = a.Object->GetTransform().Position();
        highest = std::max(highest, p.y);
        EXPECT_LE(Speed(a.Body->Velocity()), 3.0f + 1e-3f);
    }
    ASSERT_TRUE(a.Follower->ReachedEndOfPath()) << "stuck at " << a.Object->GetTransform().Position().x << ","
                                                << a.Object->GetTransform().Position().y;
    // The top stone ends at y = 7.5, so a lower peak would mean the agent had passed through the
    // wall.
    EXPECT_GE(highest, 7.5f);  // it went through the gap
    EXPECT_LT(Vector2::Distance(a.Object->GetTransform().Position(), {8, 2}), 0.25f);
    EXPECT_EQ(a.Follower->DesiredVelocity(), Vector2(0, 0));
    EXPECT_TRUE(a.Follower->PathComplete());
    Frames(1);
    EXPECT_LT(Speed(a.Body->Velocity()), 1e-4f);
}

TEST_F(NavTest, SpeedIsCappedAndFallsOffNearTheEnd) {
    Agent a;
    Load([&](Scene& s) {
        Grid(s, 20, 3);
        a = MakeAgent(s, {0, 1});
        a.Follower->SlowDownDistance = 2;
        a.Follower->EndReachedDistance = 0.1f;
    });
    a.Follower->SetDestination({10, 1});
    Frames(1);
    // The end is 10 units off, well beyond the slow-down distance, so the agent runs at its full
    // default speed.
    EXPECT_NEAR(Speed(a.Follower->DesiredVelocity()), 2.0f, 1e-4f);
    EXPECT_NEAR(a.Follower->DesiredVelocity().x, 2.0f, 1e-4f);
    // Put it one unit short of the end: half the slow-down distance, half the speed.
    a.Object->GetTransform().SetPosition({9, 1});
    // The agent was moved by hand, so a search is forced from its new place instead of waiting for
    // the next timed one.
    a.Follower->SearchPath();
    Frames(1);
    // The wide tolerance allows for the frame's own movement: about 0.02 units at this speed,
    // which lowers the speed by as much.
    EXPECT_NEAR(Speed(a.Follower->DesiredVelocity()), 1.0f, 0.03f);
    // A maximum speed of 0 holds it where it is.
    a.Follower->MaxSpeed = 0;
    Frames(1);
    EXPECT_EQ(a.Follower->DesiredVelocity(), Vector2(0, 0));
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 0));
    // Standing still because of the speed limit does not count as having arrived.
    EXPECT_FALSE(a.Follower->ReachedEndOfPath());
}

TEST_F(NavTest, IsStoppedHoldsTheBodyAndCanMoveLetsGoOfIt) {
    Agent a;
    Load([&](Scene& s) {
        Grid(s, 20, 3);
        a = MakeAgent(s, {0, 1});
    });
    a.Follower->SetDestination({15, 1});
    Frames(2);
    EXPECT_GT(a.Body->Velocity().x, 1.9f);

    a.Follower->IsStopped = true;
    Frames(1);
    // A stopped follower actively writes zero to the body, whereas one that may not move leaves
    // the body's velocity alone.
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 0));
    EXPECT_EQ(a.Follower->DesiredVelocity(), Vector2(0, 0));

    // Not moving: it still plans, and something else may push the body.
    a.Follower->IsStopped = false;
    a.Follower->CanMove = false;
    // This sideways velocity would be overwritten in the next frame if the follower still drove
    // the body.
    a.Body->SetVelocity({0, 1});
    Frames(1);
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 1));
    EXPECT_GT(a.Follower->DesiredVelocity().x, 1.9f);

    a.Follower->CanMove = true;
    Frames(1);
    EXPECT_GT(a.Body->Velocity().x, 1.9f);
    // Switched off, it stills the body; back on, it goes again.
    a.Follower->SetEnabled(false);
    // Read without running a frame: switching off stills the body at once.
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 0));
    a.Body->AddForce({0, 3}, ForceMode2D::Impulse);  // a roll while the follower is off
    Frames(1);
    EXPECT_NEAR(a.Body->Velocity().y, 3.0f, 1e-4f);
    a.Follower->SetEnabled(true);
    Frames(1);
    EXPECT_GT(a.Body->Velocity().x, 0.5f);
}

TEST_F(NavTest, TheRouteFollowsAMovingTargetAtTheRepathRate) {
    Agent a;
    GameObject* player = nullptr;
    Load([&](Scene& s) {
        Grid(s, 20, 20);
        a = MakeAgent(s, {1, 1});
        // Half a second is 25 frames, so the first wait below ends before the next search and the
        // second one after it.
        a.Follower->RepathRate = 0.5f;
        player = &Target(s, {10, 1});
        a.Destination->SetTarget(&player->GetTransform());
    });
    Frames(1);
    ASSERT_TRUE(a.Follower->HasPath());
    EXPECT_EQ(a.Follower->Path().back(), Vector2(10, 1));
    player->GetTransform().SetPosition({10, 10});
    Frames(10);  // 0.2 s
    EXPECT_EQ(a.Follower->Path().back(), Vector2(10, 1));
    // The destination follows the target straight away; only the route waits for the timer.
    EXPECT_EQ(a.Follower->Destination(), Vector2(10, 10));
    Frames(16);  // past 0.5 s since the last search
    EXPECT_EQ(a.Follower->Path().back(), Vector2(10, 10));
}

TEST_F(NavTest, ARescanOpensANewRouteAtOnce) {
    Agent a;
    Load([&](Scene& s) {
        Grid(s, 9, 3);
        for (int y = 0; y < 3; ++y) Stone(s, 4, y);
        a = MakeAgent(s, {1, 1});
        a.Follower->RepathRate = 100;  // only the rescan may bring a new route
    });
    // Scanned after loading, so that the stones made in Load are on the grid.
    auto& pf = *Pathfinder::Of(Active());
    pf.Scan();
    a.Follower->SetDestination({7, 1});
    Frames(30);
    EXPECT_FALSE(a.Follower->PathComplete());
    EXPECT_LT(a.Object->GetTransform().Position().x, 3.4f);  // waits at the wall

    Active().Destroy(*Active().Find("stone 4,1"));
    Frames(1);
    pf.Scan();
    // One frame is far less than the repath rate of 100 seconds, so the new route can only come
    // from the rescan.
    Frames(1);
    EXPECT_TRUE(a.Follower->PathComplete());
    Frames(150);
    EXPECT_TRUE(a.Follower->ReachedEndOfPath());
    EXPECT_GT(a.Object->GetTransform().Position().x, 6.7f);
}

TEST_F(NavTest, NoTargetOrADestroyedOneStopsTheAgent) {
    Agent a;
    GameObject* player = nullptr;
    Load([&](Scene& s) {
        Grid(s, 20, 3);
        a = MakeAgent(s, {1, 1});
        player = &Target(s, {15, 1});
        a.Destination->SetTarget(&player->GetTransform());
    });
    Frames(5);
    EXPECT_GT(a.Body->Velocity().x, 1.0f);
    a.Destination->ClearTarget();
    // The destination is gone as soon as the target is cleared, but the body is stilled in the
    // next frame.
    EXPECT_FALSE(a.Follower->HasDestination());
    Frames(1);
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 0));

    a.Destination->SetTarget(&player->GetTransform());
    Frames(5);
    EXPECT_GT(a.Body->Velocity().x, 1.0f);
    Active().Destroy(*player);
    Frames(2);
    // A destroyed target reads as null, so the component keeps no dangling pointer to its
    // transform.
    EXPECT_EQ(a.Destination->Target(), nullptr);
    EXPECT_FALSE(a.Follower->HasDestination());
    EXPECT_EQ(a.Body->Velocity(), Vector2(0, 0));
}

TEST_F(NavTest, WithoutABodyTheAgentMovesItsTransform) {
    Agent a;
    Load([&](Scene& s) {
        Grid(s, 10, 10);
        a = MakeAgent(s, {0, 0}, false);
    });
    a.Follower->SetDestination({0, 5});
    Frames(50);  // one second at 2 units a second
    EXPECT_NEAR(a.Object->GetTransform().Position().y, 2.0f, 0.05f);
    // With no body to ask, the follower reports the velocity itself.
    EXPECT_NEAR(a.Follower->Velocity().y, 2.0f, 1e-3f);
    a.Follower->CanMove = false;
    Frames(10);
    EXPECT_NEAR(a.Object->GetTransform().Position().y, 2.0f, 0.05f);
}

TEST_F(NavTest, WithoutAPathfinderTheAgentWalksStraight) {
    Agent a;
    // No grid is made here, so the agent heads straight for the destination. It is 5 units away,
    // and at speed 2 that gives 2 * 3 / 5 = 1.2 and 2 * 4 / 5 = 1.6.
    Load([&](Scene& s) { a = MakeAgent(s, {0, 0}); });
    a.Follower->SetDestination({3, 4});
    Frames(1);
    EXPECT_NEAR(a.Follower->DesiredVelocity().x, 1.2f, 1e-4f);
    EXPECT_NEAR(a.Follower->DesiredVelocity().y, 1.6f, 1e-4f);
}
