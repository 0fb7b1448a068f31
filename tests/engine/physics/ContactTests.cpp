/*
 * Drives small physics scenes frame by frame and checks who hears which contact, and when. Each
 * test builds its scene in Load and moves it on with Frames, while ContactRecorder components
 * append lines to a log that the test owns. A line such as "zone trigger+ ball" gives the
 * listener, the event and the other object: + is a begin, - an end, "hit" a solid contact. Begins
 * wait for a step; ends also come at once when something is switched off or changes to a layer
 * that does not touch. The distances count on one step of 0.02 s a frame.
 */
#include <algorithm>

#include "PhysicsTestScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// Notes the frame phases around the contacts it hears.
class PhaseRecorder : public Component {
public:
    // Holds a bare pointer to the caller's vector, so the vector has to outlive the last callback.
    explicit PhaseRecorder(std::vector<std::string>& log) : _log(&log) {}
    void FixedUpdate() override { _log->push_back("fixed"); }
    void Update() override { _log->push_back("update"); }
    // Asks the clock at the moment of the call, so the log tells a contact delivered inside the
    // fixed step from one put off until later in the frame.
    void OnTriggerEnter2D(Collider2D&) override {
        _log->push_back(Time::InFixedStep() ? "enter in fixed step" : "enter outside fixed step");
    }

private:
    std::vector<std::string>* _log;
};

// A bullet's way: switches its own object off at the first thing it touches.
class SwitchOffOnContact : public Component {
public:
    // This switches the object off in the middle of delivery, while its other components and other
    // pairs may still be waiting for their turn. Two tests below depend on that.
    void OnCollisionEnter2D(const Collision2D&) override { GetGameObject().SetActive(false); }
    void OnTriggerEnter2D(Collider2D&) override { GetGameObject().SetActive(false); }
};

// Builds a moving object: a body, a solid circle, and a recorder that goes by the object's name.
// Until it hits something its place follows from the velocity: 5 units a second is 0.1 a step, 10
// is 0.2.
GameObject& Ball(Scene& s, const std::string& name, Vector2 at, Vector2 velocity, std::vector<std::string>& log,
                 const std::string& layer = "Default", float radius = 0.25f) {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(LayerMask::NameToLayer(layer));
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetVelocity(velocity);
    // A contact may push the object but not turn it.
    rb.SetFreezeRotation(true);
    o.AddComponent<CircleCollider2D>(radius);
    o.AddComponent<ContactRecorder>(log, name);
    return o;
}

// Builds an object without a rigidbody, so its collider is a fixed one. Its recorder still hears
// contacts as long as the other side brings a body.
GameObject& Box(Scene& s, const std::string& name, Vector2 at, Vector2 size, bool trigger,
                std::vector<std::string>& log, const std::string& layer = "Default") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(LayerMask::NameToLayer(layer));
    o.AddComponent<BoxCollider2D>(size).SetIsTrigger(trigger);
    o.AddComponent<ContactRecorder>(log, name);
    return o;
}

}  // namespace

TEST_F(PhysicsTest, TriggerContactsArriveAfterTheStepAndBeforeUpdate) {
    std::vector<std::string> log, phases;
    Load([&](Scene& s) {
        Box(s, "zone", {0, 0}, {1, 1}, true, log);
        Ball(s, "ball", {-1.5f, 0}, {5, 0}, log).AddComponent<PhaseRecorder>(phases);
    });
    // 0.75 to the zone's edge at 0.1 a step: the 8th step touches it.
    Frames(7);
    // Seven steps cover 0.7 of the 0.75, so nothing may be heard yet.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger+ ball"), 1);
    EXPECT_EQ(Count(log, "ball trigger+ zone"), 1);
    // The frame of the contact adds three notes: FixedUpdate, the contact after the step, then
    // Update. Taking the last three leaves out the earlier frames, which had no contact to note.
    std::vector<std::string> lastFrame(phases.end() - 3, phases.end());
    EXPECT_EQ(lastFrame, (std::vector<std::string>{"fixed", "enter in fixed step", "update"}));

    // After 28 steps the ball has gone 2.8, from -1.5 to 1.3. Its trailing edge at 1.05 is then
    // past the zone's far side at 0.5.
    Frames(20);  // through and out the far side
    EXPECT_EQ(Count(log, "zone trigger- ball"), 1);
    EXPECT_EQ(Count(log, "ball trigger- zone"), 1);
    // Two begins and two ends: the many steps spent inside the zone add no lines.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(PhysicsTest, SolidContactNamesTheObjectOwningTheOtherBody) {
    std::vector<std::string> log;
    Collider2D* feet = nullptr;
    Load([&](Scene& s) {
        auto& player = s.CreateObject("player");
        player.GetTransform().SetPosition({-2, 0});
        auto& rb = player.AddComponent<Rigidbody2D>();
        rb.SetVelocity({5, 0});
        rb.SetFreezeRotation(true);
        player.AddComponent<ContactRecorder>(log, "player");
        // The collider sits on the child, which has no body of its own, so it attaches to the
        // parent's.
        auto& child = player.CreateChild("feet");
        feet = &child.AddComponent<CircleCollider2D>(0.25f);
        child.AddComponent<ContactRecorder>(log, "feet");
        Box(s, "wall", {0, 0}, {1, 1}, false, log);
    });
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_NE(feet->AttachedRigidbody(), nullptr);
    EXPECT_EQ(&feet->AttachedRigidbody()->GetGameObject(), Active().Find("player"));

    // The leading edge of the feet starts at -1.75 and the wall's face is at -0.5. That gap of
    // 1.25, at 0.1 a step, is closed on the 13th step.
    Frames(30);
    // The wall is told of the player, whose body carries the child collider; both the collider's
    // object and the body's object hear of the wall.
    EXPECT_EQ(Count(log, "wall hit+ player"), 1);
    EXPECT_EQ(Count(log, "feet hit+ wall"), 1);
    EXPECT_EQ(Count(log, "player hit+ wall"), 1);
    auto* wallRecorder = Active().Find("wall")->GetComponent<ContactRecorder>();
    // Seen from the listener, Collider is the other side's and OtherCollider is the listener's
    // own.
    EXPECT_EQ(wallRecorder->LastCollision().Collider, feet);
    EXPECT_EQ(&wallRecorder->LastCollision().OtherCollider->GetGameObject(), Active().Find("wall"));
    // The wall stopped the player short of it.
    EXPECT_LT(Active().Find("player")->GetTransform().Position().x, -0.7f);
}

TEST_F(PhysicsTest, TriggerContactNamesTheOtherCollidersOwnObjectAndReachesOnlyIt) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        auto& player = s.CreateObject("player");
        player.GetTransform().SetPosition({-2, 0});
        player.AddComponent<Rigidbody2D>().SetVelocity({5, 0});
        player.AddComponent<ContactRecorder>(log, "player");
        auto& weapon = player.CreateChild("weapon");
        // The weapon is a trigger and the stone is solid: one trigger side is enough to make the
        // pair a trigger contact.
        weapon.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f}).SetIsTrigger(true);
        weapon.AddComponent<ContactRecorder>(log, "weapon");
        Box(s, "stone", {0, 0}, {1, 1}, false, log);
    });
    // The weapon's leading edge goes from -1.75 to the stone's face at -0.5 on the 13th step.
    // After 16 steps the weapon is still inside, so no end is due yet.
    Frames(16);
    EXPECT_EQ(Count(log, "stone trigger+ weapon"), 1);
    EXPECT_EQ(Count(log, "weapon trigger+ stone"), 1);
    // Unlike a solid contact, a trigger contact is not passed on to the object that owns the body.
    EXPECT_EQ(Count(log, "player trigger+ stone"), 0);
}

TEST_F(PhysicsTest, TriggerTouchingTriggerCounts) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        Box(s, "zone", {0, 0}, {1, 1}, true, log);
        auto& ball = Ball(s, "laser", {-1, 0}, {5, 0}, log);
        // Ball makes a solid circle, so it is turned into a trigger here. Its edge starts 0.25
        // from the zone and gets in on the 3rd step.
        ball.GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    });
    Frames(10);
    EXPECT_EQ(Count(log, "zone trigger+ laser"), 1);
    EXPECT_EQ(Count(log, "laser trigger+ zone"), 1);
}

TEST_F(PhysicsTest, EveryComponentHearsTheContactEvenAfterOneSwitchesTheObjectOff) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        auto& bullet = s.CreateObject("bullet");
        bullet.GetTransform().SetPosition({-1, 0});
        bullet.AddComponent<Rigidbody2D>().SetVelocity({10, 0});
        bullet.AddComponent<CircleCollider2D>(0.1f);
        // Shares the object with the recorder below, which must hear the contact whichever of the
        // two is called first.
        bullet.AddComponent<SwitchOffOnContact>();
        // Disabled components hear contacts too.
        bullet.AddComponent<ContactRecorder>(log, "bullet").SetEnabled(false);
        Box(s, "wall", {0, 0}, {1, 1}, false, log);
    });
    // The gap to the wall is 0.4 at 0.2 a step, so ten frames leave ample time for the hit.
    Frames(10);
    auto* bullet = Active().Find("bullet");
    EXPECT_FALSE(bullet->ActiveSelf());
    EXPECT_EQ(Count(log, "bullet hit+ wall"), 1);
    // The wall hears the hit, then the end of it as the bullet went away; the bullet, off, hears no end.
    EXPECT_EQ(Count(log, "wall hit+ bullet"), 1);
    EXPECT_EQ(Count(log, "wall hit- bullet"), 1);
    EXPECT_EQ(Count(log, "bullet hit- wall"), 0);
    // The counts do not show the order, so the places of the two lines in the log are compared.
    auto first = std::find(log.begin(), log.end(), "wall hit+ bullet");
    auto end = std::find(log.begin(), log.end(), "wall hit- bullet");
    EXPECT_LT(first, end);
}

TEST_F(PhysicsTest, APairBrokenOffBeforeItsTurnIsNeverHeard) {
    std::vector<std::string> log;
    Collider2D* bulletCollider = nullptr;
    Load([&](Scene& s) {
        // The first zone spans y from -0.5 to 0.5 and the second from -0.3 to 0.7, so a bullet of
        // radius 0.1 at the origin lies in both.
        Box(s, "first", {0, 0}, {1, 1}, true, log);
        Box(s, "second", {0, 0.2f}, {1, 1}, true, log);
        auto& bullet = s.CreateObject("bullet");
        bullet.AddComponent<Rigidbody2D>();
        bulletCollider = &bullet.AddComponent<CircleCollider2D>(0.1f);
        bullet.AddComponent<SwitchOffOnContact>();
        // Kept off while the scene is built, so that neither pair begins before the step under
        // test.
        bulletCollider->SetEnabled(false);
    });
    // Switched on over both zones: both pairs begin in the same step, and the first one heard
    // switches the bullet off.
    bulletCollider->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(Active().Find("bullet")->ActiveSelf());
    // Which zone is told first is left open, so the lines of both are added up.
    int heard = Count(log, "first trigger+ bullet") + Count(log, "second trigger+ bullet");
    EXPECT_EQ(heard, 1);
    int ended = Count(log, "first trigger- bullet") + Count(log, "second trigger- bullet");
    EXPECT_EQ(ended, 1);
    // The bullet has no recorder, so both lines come from the zones: one begin and one end. The
    // pair that lost its turn leaves neither.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTest, AColliderSwitchedOnOverAnOverlapEntersAtTheNextStep) {
    std::vector<std::string> log;
    Collider2D* zone = nullptr;
    Load([&](Scene& s) {
        zone = Box(s, "zone", {0, 0}, {2, 2}, true, log).GetComponent<BoxCollider2D>();
        zone->SetEnabled(false);
        // The ball rests at the zone's centre, so only the switch can start the contact.
        Ball(s, "ball", {0, 0}, {0, 0}, log);
    });
    Frames(3);
    EXPECT_TRUE(log.empty());
    zone->SetEnabled(true);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger+ ball"), 1);
    EXPECT_EQ(Count(log, "ball trigger+ zone"), 1);
}

TEST_F(PhysicsTest, SwitchingOffDeliversTheExitsAtOnce) {
    // The off function breaks the contact and on undoes that; what labels a failure.
    struct Case {
        const char* what;
        std::function<void(GameObject& ball)> off;
        std::function<void(GameObject& ball)> on;
    };
    std::vector<Case> cases = {
        {"object deactivated", [](GameObject& b) { b.SetActive(false); }, [](GameObject& b) { b.SetActive(true); }},
        {"collider disabled", [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); },
         [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(true); }},
        {"body disabled, collider stays on as a fixed one", [](GameObject& b) {
             // Without its body the ball's collider counts as fixed, and two fixed colliders make
             // no pair. The contact ends although both shapes stay in place.
             b.GetComponent<Rigidbody2D>()->SetEnabled(false);
         }, [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetEnabled(true); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        Load([&](Scene& s) {
            Box(s, "zone", {0, 0}, {2, 2}, true, log);
            Ball(s, "ball", {0, 0}, {0, 0}, log);
        });
        Frames(1);
        ASSERT_EQ(Count(log, "zone trigger+ ball"), 1);
        GameObject& ball = *Active().Find("ball");
        c.off(ball);
        // Only the zone's line is checked, since a deactivated ball does not hear the end.
        EXPECT_EQ(Count(log, "zone trigger- ball"), 1);
        c.on(ball);
        // Still 1: switching on again brings nothing back until a step has run.
        EXPECT_EQ(Count(log, "zone trigger+ ball"), 1);
        Frames(1);
        EXPECT_EQ(Count(log, "zone trigger+ ball"), 2);
        // One pair, not two: the broken one must not stay behind beside the new one.
        EXPECT_EQ(World().TouchingPairs(), 1u);
    }
}

TEST_F(PhysicsTest, DestroyingDeliversTheExitsWhenTheDestroyTakesEffect) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        Box(s, "zone", {0, 0}, {2, 2}, true, log);
        Ball(s, "ball", {0, 0}, {0, 0}, log);
    });
    Frames(1);
    Active().Destroy(*Active().Find("zone"));
    EXPECT_EQ(Count(log, "ball trigger- zone"), 0);  // destroys wait for the end of the frame
    Frames(1);
    EXPECT_EQ(Count(log, "ball trigger- zone"), 1);
    EXPECT_EQ(Active().Find("zone"), nullptr);
    EXPECT_EQ(World().TouchingPairs(), 0u);
    // The ball's collider is the one that is left.
    EXPECT_EQ(World().ColliderCount(), 1u);
}

TEST_F(PhysicsTest, LayerChangeRefiltersAtOnce) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        Box(s, "coin", {0, 0}, {2, 2}, true, log, "Loot");
        Ball(s, "zone", {0, 0}, {0, 0}, log, "PlayerZone");
    });
    Frames(1);
    ASSERT_EQ(Count(log, "coin trigger+ zone"), 1);
    GameObject& zone = *Active().Find("zone");

    // Loot does not touch enemy bullets: the pair ends now, and queries see the new layer now.
    zone.SetLayer(LayerMask::NameToLayer("EnemyBullet"));
    EXPECT_EQ(Count(log, "coin trigger- zone"), 1);
    EXPECT_EQ(World().OverlapPoint({0, 0}, LayerMask::GetMask({"PlayerZone"})), nullptr);
    EXPECT_NE(World().OverlapPoint({0, 0}, LayerMask::GetMask({"EnemyBullet"})), nullptr);
    // The shapes still overlap, so these steps would take the pair up again if the layers were not
    // heeded.
    Frames(2);
    EXPECT_EQ(Count(log, "coin trigger+ zone"), 1);

    // Back to a layer that touches: taken up again at the next step.
    zone.SetLayer(LayerMask::NameToLayer("PlayerZone"));
    EXPECT_EQ(Count(log, "coin trigger+ zone"), 1);
    Frames(1);
    EXPECT_EQ(Count(log, "coin trigger+ zone"), 2);

    // Away and back before any step: one end now, one begin after the next step.
    zone.SetLayer(LayerMask::NameToLayer("EnemyBullet"));
    // The first call has already ended the pair and this one does not restore it. The ends go from
    // 1 to 2 now, the begins from 2 to 3 with the next step.
    zone.SetLayer(LayerMask::NameToLayer("PlayerZone"));
    EXPECT_EQ(Count(log, "coin trigger- zone"), 2);
    Frames(1);
    EXPECT_EQ(Count(log, "coin trigger+ zone"), 3);
    // More steps, to show that the begin is not repeated.
    Frames(3);
    EXPECT_EQ(Count(log, "coin trigger+ zone"), 3);
    EXPECT_EQ(Count(log, "coin trigger- zone"), 2);
}

TEST_F(PhysicsTest, LayersThatDoNotTouchPassThroughEachOther) {
    std::vector<std::string> log;
    Load([&](Scene& s) {
        Box(s, "player", {0, 0}, {1, 1}, false, log, "Player");
        Ball(s, "bullet", {-2, 0}, {10, 0}, log, "PlayerBullet");
    });
    // Thirty steps of 0.2 carry the bullet from -2 to 4, right through the solid box that spans
    // -0.5 to 0.5.
    Frames(30);
    EXPECT_TRUE(log.empty());
    auto* bullet = Active().Find("bullet");
    EXPECT_GT(bullet->GetTransform().Position().x, 3.0f);
    // An unchanged speed shows that there was no push either, not just no event.
    EXPECT_NEAR(bullet->GetComponent<Rigidbody2D>()->Velocity().x, 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, TimeScaleZeroHoldsThePhysics) {
    std::vector<std::string> log;
    Load([&](Scene& s) { Ball(s, "ball", {0, 0}, {5, 0}, log); });
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(Active().Find("ball")->GetTransform().Position().x, 0.0f);
    Time::SetTimeScale(1);
    // One step moves the ball 5 * 0.02 = 0.1. Had the five held frames saved up their time, it
    // would now be further on.
    Frames(1);
    EXPECT_NEAR(Active().Find("ball")->GetTransform().Position().x, 0.1f, 1e-4f);
}
