#include "PhysicsTestScene.h"

using namespace eng;
using namespace physics_test;

namespace {
// The object is placed before its body is added, so the body starts out at that position. The mass
// is left at its default, which the tests below take to be 1 whatever the radius.
GameObject& Body(Scene& s, const std::string& name, Vector2 at, float radius = 0.5f,
                 RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<Rigidbody2D>(type);
    o.AddComponent<CircleCollider2D>(radius);
    return o;
}
}  // namespace

TEST_F(PhysicsTest, TheBodyMovesTheTransformAndAWrittenTransformMovesTheBody) {
    Load([](Scene& s) { Body(s, "ball", {0, 0}).GetComponent<Rigidbody2D>()->SetVelocity({2, 0}); });
    auto& ball = *Active().Find("ball");
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    Frames(10);
    // Ten steps of 0.02 s at 2 units a second make 0.4.
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(rb.Position().x, 0.4f, 1e-4f);

    // Code puts the object elsewhere: the body jumps there and keeps its velocity.
    ball.GetTransform().SetPosition({5, 5});
    Frames(1);
    // The written position is taken over before the step, which then adds 2 * 0.02 = 0.04. Reading
    // it after the step would lose either the jump or the movement.
    EXPECT_NEAR(ball.GetTransform().Position().x, 5.04f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-4f);
    // The collider has to have jumped too, not just the transform.
    EXPECT_EQ(World().OverlapPoint({5.04f, 5.0f}), ball.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, AnImpulseChangesTheVelocityByItOverTheMassWhateverTheColliderSize) {
    struct Case {
        float mass, radius;
        Vector2 expected;
    };
    // The impulse is (30, 40), so mass 2 halves the result. The radii 0.1 and 3 share mass 1 and
    // must give the same velocity, which they would not if mass came from the collider's area.
    for (Case c : {Case{1, 0.1f, {30, 40}}, Case{1, 3.0f, {30, 40}}, Case{2, 0.5f, {15, 20}}}) {
        Load([&](Scene& s) { Body(s, "bullet", {0, 0}, c.radius).GetComponent<Rigidbody2D>()->SetMass(c.mass); });
        auto& rb = *Active().Find("bullet")->GetComponent<Rigidbody2D>();
        rb.AddForce(Vector2{3, 4} * 10, ForceMode2D::Impulse);
        // Checked before any frame: an impulse changes the velocity at once, while a plain force
        // waits for the step.
        EXPECT_NEAR(rb.Velocity().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(rb.Velocity().y, c.expected.y, 1e-3f);
        Frames(1);
        EXPECT_NEAR(Active().Find("bullet")->GetTransform().Position().x, c.expected.x * 0.02f, 1e-3f);
    }
}

TEST_F(PhysicsTest, ForceAndDragActOverTheStep) {
    Load([](Scene& s) {
        Body(s, "pushed", {0, 0});
        Body(s, "dragged", {0, 5}).GetComponent<Rigidbody2D>()->SetDrag(5);
    });
    auto& pushed = *Active().Find("pushed")->GetComponent<Rigidbody2D>();
    auto& dragged = *Active().Find("dragged")->GetComponent<Rigidbody2D>();
    pushed.AddForce({50, 0});
    dragged.SetVelocity({4, 0});
    Frames(1);
    EXPECT_NEAR(pushed.Velocity().x, 1.0f, 1e-4f);  // 50 N on 1 kg for 0.02 s
    Frames(1);
    EXPECT_NEAR(pushed.Velocity().x, 1.0f, 1e-4f);  // the force was for one step
    // Drag 5 over 0.02 s takes roughly a tenth of the speed in each step, leaving about 0.81 to
    // 0.83 after two. The bound of 0.85 accepts either common way of applying drag.
    EXPECT_LT(dragged.Velocity().x, 4.0f * 0.85f);
    EXPECT_GT(dragged.Velocity().x, 0.0f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndPushesDynamicBodies) {
    Load([](Scene& s) {
        Body(s, "door", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
        // Two radii of 0.5 leave a gap of 0.05, so a door that moves 0.3 must run into the crate.
        Body(s, "crate", {1.05f, 0}, 0.5f);
    });
    auto& door = *Active().Find("door")->GetComponent<Rigidbody2D>();
    door.MovePosition({0.3f, 0});
    Frames(1);
    EXPECT_NEAR(Active().Find("door")->GetTransform().Position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(door.Velocity().x, 0.0f, 1e-5f);  // the move lends its velocity for that step only
    Frames(1);
    // A second frame shows that the door stops at its goal instead of drifting on with the lent
    // velocity.
    EXPECT_NEAR(Active().Find("door")->GetTransform().Position().x, 0.3f, 1e-4f);
    EXPECT_GT(Active().Find("crate")->GetTransform().Position().x, 1.1f);
}

TEST_F(PhysicsTest, ATurningBodyTurnsItsTransformUnlessRotationIsFrozen) {
    Load([](Scene& s) {
        for (auto* o : {&Body(s, "spinner", {0, 0}), &Body(s, "frozen", {5, 0}), &Body(s, "mirrored", {10, 0})}) {
            o->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
            o->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
        }
        // Freezing comes after the spin was set, so it must also cancel rotation that is already
        // under way.
        s.Find("frozen")->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
        // Facing left; a turning body keeps the mirror.
        s.Find("mirrored")->GetTransform().SetEulerAngles({0, 180, 0});
    });
    // Fifty steps are one second, a quarter turn at 90 degrees a second.
    Frames(50);
    EXPECT_NEAR(Active().Find("spinner")->GetTransform().EulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(Active().Find("frozen")->GetTransform().EulerAngles().z, 0.0f, 1e-4f);
    auto& mirrored = Active().Find("mirrored")->GetTransform();
    EXPECT_FLOAT_EQ(mirrored.EulerAngles().y, 180.0f);
    // World up turned 90 degrees counter-clockwise, as the body did.
    EXPECT_NEAR(mirrored.Up().x, -1.0f, 1e-2f);
    // The body's own angle is plain counter-clockwise rotation; the mirror exists only in the
    // transform.
    EXPECT_NEAR(Active().Find("mirrored")->GetComponent<Rigidbody2D>()->Rotation(), 90.0f, 0.5f);
}

TEST_F(PhysicsTest, AMirroredTransformMirrorsColliderOffsets) {
    Collider2D *onBody = nullptr, *fixed = nullptr;
    Load([&](Scene& s) {
        auto& enemy = s.CreateObject("enemy");
        enemy.AddComponent<Rigidbody2D>();
        onBody = &enemy.AddComponent<CircleCollider2D>(0.25f, Vector2{1, 0});
        auto& turret = s.CreateObject("turret");
        turret.GetTransform().SetPosition({0, 5});
        // The turret has no body, so the mirror is tested on a fixed collider as well as on one
        // attached to a body.
        fixed = &turret.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f}, Vector2{1, 0});
    });
    EXPECT_EQ(World().OverlapPoint({1, 0}), onBody);
    EXPECT_EQ(World().OverlapPoint({1, 5}), fixed);

    Active().Find("enemy")->GetTransform().SetEulerAngles({0, 180, 0});
    Active().Find("turret")->GetTransform().SetEulerAngles({0, 180, 0});
    // No frame runs here, so the written rotations have to be passed to the world by hand before
    // it is queried.
    World().SyncTransforms();
    EXPECT_EQ(World().OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(World().OverlapPoint({-1, 0}), onBody);
    EXPECT_EQ(World().OverlapPoint({1, 5}), nullptr);
    EXPECT_EQ(World().OverlapPoint({-1, 5}), fixed);
    // Turning to face a target does not move the body itself.
    EXPECT_NEAR(onBody->AttachedRigidbody()->Position().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, ChildCollidersRideTheirParentsBodyAndFollowItsChildTransforms) {
    Collider2D* blade = nullptr;
    Load([&](Scene& s) {
        auto& player = s.CreateObject("player");
        player.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        auto& holder = player.CreateChild("holder");
        auto& weapon = holder.CreateChild("weapon");
        // The holder is the pivot and the weapon sits one unit out, so turning the holder by 90
        // degrees carries the box from (1, 0) to (0, 1).
        weapon.GetTransform().SetLocalPosition({1, 0});
        blade = &weapon.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.4f});
        blade->SetIsTrigger(true);
    });
    // The body is found two levels up, past a holder that has none.
    EXPECT_EQ(blade->AttachedRigidbody(), Active().Find("player")->GetComponent<Rigidbody2D>());
    // A swing turns the holder: the hit box sweeps round with it.
    Active().Find("holder")->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Frames(1);
    EXPECT_EQ(World().OverlapPoint({0, 1}), blade);
    EXPECT_EQ(World().OverlapPoint({1, 0}), nullptr);
    // The body moves, the child collider with it.
    Active().Find("player")->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Frames(10);
    // Ten steps at speed 5 move the player by 1, and the turned box keeps its offset: (0, 1)
    // becomes (1, 1).
    EXPECT_EQ(World().OverlapPoint({1, 1}), blade);
}

TEST_F(PhysicsTest, ReparentingMovesAColliderToItsNewBody) {
    Collider2D* field = nullptr;
    Load([&](Scene& s) {
        auto& dynamite = s.CreateObject("dynamite");
        dynamite.AddComponent<Rigidbody2D>().SetVelocity({5, 0});
        auto& fire = dynamite.CreateChild("fire");
        field = &fire.AddComponent<CircleCollider2D>(1.0f);
        field->SetIsTrigger(true);
    });
    Frames(1);
    ASSERT_NE(field->AttachedRigidbody(), nullptr);
    // Thrown loose into the world: a fixed field where it was dropped.
    field->GetTransform().SetParent(nullptr);
    // Still attached, the field would ride on by 5 * 0.2 = 1 unit in these frames; it must stay at
    // the 0.1 it had reached in the first one.
    Frames(10);
    EXPECT_EQ(field->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(field->GetTransform().Position().x, 0.1f, 1e-4f);
    EXPECT_EQ(World().OverlapPoint({0.1f, 0}), field);
    // Back under the item.
    field->GetTransform().SetParent(&Active().Find("dynamite")->GetTransform());
    Frames(1);
    EXPECT_EQ(field->AttachedRigidbody(), Active().Find("dynamite")->GetComponent<Rigidbody2D>());
}

TEST_F(PhysicsTest, CollidersChangedInCodeChangeAtOnce) {
    CircleCollider2D* circle = nullptr;
    BoxCollider2D* box = nullptr;
    Load([&](Scene& s) {
        auto& ball = Body(s, "ball", {0, 0});
        circle = &ball.AddComponent<CircleCollider2D>(0.1f, Vector2{0, 3});
        auto& wall = s.CreateObject("wall");
        wall.GetTransform().SetPosition({10, 0});
        box = &wall.AddComponent<BoxCollider2D>();
    });
    // The circle is centred on (0, 3) with radius 0.1, so this point is outside it until the
    // radius grows to 1.
    EXPECT_EQ(World().OverlapPoint({0, 3.5f}), nullptr);
    circle->SetRadius(1);
    EXPECT_EQ(World().OverlapPoint({0, 3.5f}), circle);
    circle->SetOffset({0, -3});
    EXPECT_EQ(World().OverlapPoint({0, -3.5f}), circle);
    box->SetSize({1.3f, 1.3f});
    // The new size puts the right edge at 10.65, just past the point queried.
    EXPECT_EQ(World().OverlapPoint({10.6f, 0}), box);
    box->SetIsTrigger(true);
    EXPECT_TRUE(box->IsTrigger());
    // Still in the world, and the body weighs what it did.
    Frames(1);
    auto& rb = *Active().Find("ball")->GetComponent<Rigidbody2D>();
    rb.AddForce({1, 0}, ForceMode2D::Impulse);
    // The added circle, its new radius and its new offset must not change the mass: an impulse of
    // 1 still gives a velocity of 1.
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, AnObjectScaledToNothingStaysInTheWorld) {
    Load([](Scene& s) {
        auto& player = Body(s, "player", {0, 0});
        player.AddComponent<BoxCollider2D>(Vector2{1, 2});
    });
    auto& t = Active().Find("player")->GetTransform();
    // The last step is exactly zero, where the shapes have no area left but the object must still
    // be found at its centre.
    for (float scale : {0.5f, 0.01f, 0.0f}) {
        t.SetLocalScale({scale, scale, 1});
        Frames(1);
    }
    EXPECT_EQ(World().OverlapPoint({0, 0}), Active().Find("player")->GetComponent<Collider2D>());
    t.SetLocalScale({1, 1, 1});
    Frames(1);
    // Only the box, 2 units high, reaches this point, as the circle ends at 0.5. Finding it shows
    // that the shape is rebuilt from its unscaled size, so shrinking to nothing loses no
    // dimensions.
    EXPECT_NE(World().OverlapPoint({0, 0.9f}), nullptr);
}

TEST_F(PhysicsTest, ABodySwitchedOffLosesItsVelocity) {
    Load([](Scene& s) { Body(s, "bullet", {0, 0}).GetComponent<Rigidbody2D>()->SetVelocity({10, 0}); });
    auto& bullet = *Active().Find("bullet");
    Frames(2);
    bullet.SetActive(false);
    bullet.GetTransform().SetPosition({0, 0});
    // Switching off, moving and switching on again is how an object can be reused, so no motion
    // may carry over.
    bullet.SetActive(true);
    auto& rb = *bullet.GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb.Velocity(), Vector2(0, 0));
    rb.AddForce({3, 0}, ForceMode2D::Impulse);
    Frames(1);
    // The new impulse alone gives 3 * 0.02 = 0.06; with the old velocity of 10 kept it would be
    // 0.26.
    EXPECT_NEAR(bullet.GetTransform().Position().x, 0.06f, 1e-4f);
}

// Destroyed while switched on (and moving), a body takes its colliders along, its own and its
// children's; a body removed on its own leaves its collider behind as a fixed one.
TEST_F(PhysicsTest, ABodyDestroyedWhileSwitchedOnTakesItsCollidersAlong) {
    Load([](Scene& s) {
        Body(s, "pickup", {0, 0}).GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
        Body(s, "carrier", {0, 4}).CreateChild("part").AddComponent<CircleCollider2D>(0.25f);
        Body(s, "stand", {0, -4});
    });
    Frames(2);
    Active().Destroy(*Active().Find("pickup"));
    Active().Destroy(*Active().Find("carrier"));
    auto& stand = *Active().Find("stand");
    Active().Destroy(*stand.GetComponent<Rigidbody2D>());
    Frames(2);
    EXPECT_EQ(Active().Find("pickup"), nullptr);
    EXPECT_EQ(World().OverlapPoint({0.12f, 0}), nullptr);
    EXPECT_EQ(World().OverlapPoint({0, 4}), nullptr);
    EXPECT_EQ(World().OverlapPoint({0, -4}), stand.GetComponent<Collider2D>()) << "kept as a fixed collider";
}

TEST_F(PhysicsTest, ObjectsKeptAcrossLoadsTakeTheirCollidersAlong) {
    Load([](Scene& s) { Body(s, "keeper", {0, 0}).GetComponent<Rigidbody2D>()->SetVelocity({1, 0}); });
    auto& keeper = *Active().Find("keeper");
    // The object has to be marked before the next Load, which replaces the scene it was created
    // in.
    SceneManager::Instance().DontDestroyOnLoad(keeper);
    Load([](Scene&) {});
    Frames(5);
    auto& persistent = SceneManager::Instance().Persistent();
    // The kept object now lives in the persistent scene, so it is that scene's physics world that
    // must be asked, not the active one.
    auto& world = persistent.System<PhysicsWorld2D>();
    // Exactly one collider means it was moved over, neither lost nor registered twice.
    EXPECT_EQ(world.ColliderCount(), 1u);
    // Five steps at speed 1 make 0.1, so the velocity survived the move and the persistent world
    // is stepped once a frame.
    EXPECT_NEAR(keeper.GetTransform().Position().x, 0.1f, 1e-4f);
    EXPECT_EQ(world.OverlapPoint(keeper.GetTransform().Position()), keeper.GetComponent<Collider2D>());
}
