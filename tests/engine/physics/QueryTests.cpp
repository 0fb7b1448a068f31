/*
 * Checks the world's spatial queries (overlaps, rays, closest points) against small scenes whose
 * edges are easy to work out by hand. Each test builds its colliders with Circle and Square, then
 * queries World or the static Physics2D front directly, without running a frame in between. Lists
 * are compared in order, so the tests pin down the order of results as well as their content.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

using namespace eng;
using namespace physics_test;

namespace {
// Returns the collider, from which a test can still reach its object, to switch it off or give it
// a body.
Collider2D& Circle(Scene& s, const std::string& name, Vector2 at, float radius, const std::string& layer = "Default",
                   bool trigger = false) {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(LayerMask::NameToLayer(layer));
    auto& c = o.AddComponent<CircleCollider2D>(radius);
    c.SetIsTrigger(trigger);
    return c;
}

// The side is the full edge, not the half: a side of 1 at y = 1.4 spans 0.9 to 1.9.
Collider2D& Square(Scene& s, const std::string& name, Vector2 at, float side, const std::string& layer = "Default",
                   bool trigger = false) {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(LayerMask::NameToLayer(layer));
    auto& c = o.AddComponent<BoxCollider2D>(Vector2{side, side});
    c.SetIsTrigger(trigger);
    return c;
}

// Keeps the order of the query's answer, so comparing names also checks the order.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->GetGameObject().Name);
    return out;
}
}  // namespace

TEST_F(PhysicsTest, CircleOverlapReachesWhatTheCircleTouches) {
    // An explosion of radius 1.5 at the origin.
    Load([](Scene& s) {
        Circle(s, "near enemy", {1, 0}, 0.4f, "Enemy");
        Square(s, "stone", {0, 1.4f}, 1, "Walls");
        // Its near edge is at x = 1.6, so radius 1.5 misses it and radius 1.6 finds it by touching
        // alone.
        Circle(s, "far enemy", {2, 0}, 0.4f, "Enemy");
        Square(s, "far stone", {0, 2.05f}, 1, "Walls");  // its edge at 1.55
    });
    int mask = LayerMask::GetMask({"Enemy", "Walls"});
    EXPECT_EQ(Names(World().OverlapCircleAll({0, 0}, 1.5f, mask)), (std::vector<std::string>{"near enemy", "stone"}));
    EXPECT_EQ(Names(World().OverlapCircleAll({0, 0}, 1.6f, mask)),
              (std::vector<std::string>{"near enemy", "stone", "far enemy", "far stone"}));
    EXPECT_EQ(Names(World().OverlapCircleAll({0, 0}, 1.5f, LayerMask::GetMask({"Walls"}))),
              (std::vector<std::string>{"stone"}));
    EXPECT_TRUE(World().OverlapCircleAll({0, 0}, 1.5f, LayerMask::GetMask({"Player"})).empty());
}

TEST_F(PhysicsTest, OverlapsListTriggersTooInCreationOrder) {
    Collider2D *first = nullptr, *second = nullptr, *third = nullptr;
    Load([&](Scene& s) {
        // All three shapes cover the origin (this one spans x from -0.3 to 0.7), so the point
        // queries must give the same list as the circle queries.
        first = &Circle(s, "first", {0.2f, 0}, 0.5f, "Enemy", true);
        second = &Square(s, "second", {-0.2f, 0}, 1, "Enemy");
        third = &Circle(s, "third", {0, 0}, 0.1f, "Enemy");
    });
    // The nearest is listed last: the order is that of creation, not of distance.
    EXPECT_EQ(World().OverlapCircle({0, 0}, 1), first);
    EXPECT_EQ(World().OverlapCircleAll({0, 0}, 1), (std::vector<Collider2D*>{first, second, third}));
    EXPECT_EQ(World().OverlapPoint({0, 0}), first);
    EXPECT_EQ(World().OverlapPointAll({0, 0}), (std::vector<Collider2D*>{first, second, third}));
    // Switched-off colliders are not there.
    first->SetEnabled(false);
    // One collider goes by its own switch and the other through its object. No frame runs before
    // the next query, so both changes must count at once.
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(World().OverlapCircle({0, 0}, 1), third);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), third);
}

TEST_F(PhysicsTest, OverlapPointFindsTheObjectUnderATap) {
    Load([](Scene& s) {
        Square(s, "character", {0, 0}, 1);
        Circle(s, "coin", {3, 0}, 0.5f, "Loot", true);
    });
    EXPECT_EQ(World().OverlapPoint({0.49f, 0.49f})->GetGameObject().Name, "character");
    // The offset (0.3, 0.3) is 0.42 from the centre, within the radius of 0.5; (0.4, 0.4) is 0.57
    // away.
    EXPECT_EQ(World().OverlapPoint({3.3f, 0.3f})->GetGameObject().Name, "coin");
    EXPECT_EQ(World().OverlapPoint({3.4f, 0.4f}), nullptr);  // outside the circle, inside its bounds
    EXPECT_EQ(World().OverlapPoint({0.51f, 0}), nullptr);
}

TEST_F(PhysicsTest, RayHitsTheNearestByMaskWithinItsDistance) {
    Load([](Scene& s) {
        // Created before the nearer wall, so an answer in creation order would fail the test.
        Square(s, "far wall", {6, 0}, 1, "Walls");
        Square(s, "wall", {3, 0}, 1, "Walls");
        Circle(s, "enemy", {1.5f, 0}, 0.25f, "Enemy");
    });
    int walls = LayerMask::GetMask({"Walls"});
    // The direction has length 2 but the distance is still in world units: the wall's face is at 3
    // - 0.5 = 2.5. Measured in direction lengths it would be 1.25.
    auto hit = World().Raycast({0, 0}, {2, 0}, 10, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider->GetGameObject().Name, "wall");
    EXPECT_NEAR(hit.Distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.Point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-4f);
    // Without a mask the enemy counts too, and its edge at 1.25 comes before the wall.
    EXPECT_EQ(World().Raycast({0, 0}, {1, 0}, 10).Collider->GetGameObject().Name, "enemy");
    // The limit ends 0.1 short of the wall's face.
    EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}, 2.4f, walls));
    EXPECT_FALSE(World().Raycast({0, 0}, {0, 1}, 10));
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(World().Raycast({0, 0}, {0, 0}, 10));
    // Unbounded: reaches the far side of the world.
    EXPECT_EQ(Physics2D::Raycast({-100, 0}, {1, 0}, Physics2D::Unbounded, walls).Collider->GetGameObject().Name,
              "wall");
}

TEST_F(PhysicsTest, RaycastAllIsSortedAndHitsTheShapeHoldingItsOriginFirst) {
    // A bouncing bullet's ray along its velocity: its own collider, then the wall ahead.
    Load([](Scene& s) {
        Square(s, "wall", {0, 3}, 1, "Walls");
        // The centre is 0.1 from the ray's origin and the radius is 0.2, so the ray starts inside
        // this circle.
        auto& bullet = Circle(s, "bullet", {0.1f, 0}, 0.2f, "PlayerBullet", true);
        bullet.GetGameObject().AddComponent<Rigidbody2D>();
        Circle(s, "enemy behind", {0, 5}, 0.3f, "Enemy");
        Square(s, "ignored", {0, 4}, 0.5f, "IgnoreRaycast");
    });
    // With no mask given, "ignored" is left out; its face at 3.75 would otherwise come between the
    // wall at 2.5 and the enemy at 4.7.
    auto hits = World().RaycastAll({0, 0}, {0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Collider->GetGameObject().Name, "bullet");
    // A shape holding the origin has no entry point, so the hit reports distance 0, the origin
    // itself and a normal facing back along the ray.
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, Vector2(0, 0));
    EXPECT_EQ(hits[0].Normal, Vector2(0, -1));
    EXPECT_EQ(hits[1].Collider->GetGameObject().Name, "wall");
    EXPECT_NEAR(hits[1].Distance, 2.5f, 1e-4f);
    EXPECT_EQ(hits[2].Collider->GetGameObject().Name, "enemy behind");
    EXPECT_NEAR(hits[2].Distance, 4.7f, 1e-4f);
    // An explicit mask can take in what the default leaves out.
    EXPECT_EQ(World().RaycastAll({0, 0}, {0, 1}, 10, PhysicsLayers::AllLayers).size(), 4u);
    EXPECT_EQ(Physics2D::DefaultRaycastLayers() & LayerMask::GetMask({"IgnoreRaycast"}), 0);
}

TEST_F(PhysicsTest, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
    Collider2D *box = nullptr, *circle = nullptr;
    Load([&](Scene& s) {
        box = &Square(s, "box", {0, 0}, 2);
        circle = &Circle(s, "circle", {10, 0}, 1);
        auto& turned = Square(s, "turned", {0, 10}, 2);
        // Turned after the collider was added, so the collider has to follow its transform.
        turned.GetTransform().SetEulerAngles({0, 0, 45});
    });
    struct Case {
        Vector2 point;
        Vector2 expected;
    };
    // The box spans -1 to 1. A point beside a face lands on that face, one past both edges lands
    // on the corner, and one inside comes back unchanged.
    for (Case c : {Case{{3, 0}, {1, 0}}, Case{{3, 3}, {1, 1}}, Case{{0.5f, -0.2f}, {0.5f, -0.2f}}}) {
        Vector2 got = Physics2D::ClosestPoint(c.point, *box);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    }
    Vector2 onCircle = circle->ClosestPoint({10, 4});
    EXPECT_NEAR(onCircle.x, 10.0f, 1e-4f);
    EXPECT_NEAR(onCircle.y, 1.0f, 1e-4f);
    EXPECT_EQ(circle->ClosestPoint({10.2f, 0.3f}), Vector2(10.2f, 0.3f));
    // The turned box's corner points straight up.
    Vector2 top = World().OverlapPoint({0, 10})->ClosestPoint({0, 13});
    // Half the diagonal of a side of 2 is the square root of 2, which puts the top corner at about
    // 11.414.
    EXPECT_NEAR(top.y, 10 + std::sqrt(2.0f), 1e-3f);
    // A collider out of the world answers with the point itself.
    box->SetEnabled(false);
    EXPECT_EQ(box->ClosestPoint({3, 0}), Vector2(3, 0));
}

TEST_F(PhysicsTest, BoxOverlapAndAreaQueries) {
    Load([](Scene& s) {
        Square(s, "a", {0, 0}, 1, "Walls");
        Square(s, "b", {1, 0}, 1, "Walls");
        Circle(s, "c", {5, 5}, 0.5f, "Walls");
    });
    // A box just inside the cell of b does not reach its neighbour a.
    EXPECT_EQ(Names(World().OverlapBoxAll({1, 0}, {0.9f, 0.9f})), (std::vector<std::string>{"b"}));
    // This box spans x from 0.4 to 0.6, across the edge that a and b share at 0.5.
    EXPECT_EQ(Names(World().OverlapBoxAll({0.5f, 0}, {0.2f, 0.2f})), (std::vector<std::string>{"a", "b"}));
    // The turned box faces the circle along the diagonal: the centres are 0.71 apart, less than
    // 0.5 of box plus 0.5 of radius.
    EXPECT_EQ(Names(World().OverlapBoxAll({4.5f, 4.5f}, {1, 1}, 45)), (std::vector<std::string>{"c"}));
    // The two arguments are opposite corners. The area ends at x = 0.2, before b begins at 0.5.
    EXPECT_EQ(World().CollidersInArea({-0.2f, -0.2f}, {0.2f, 0.2f}).size(), 1u);
}
