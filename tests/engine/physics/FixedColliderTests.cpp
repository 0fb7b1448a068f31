// Colliders without a rigidbody: wherever their transforms move them, queries and contacts follow,
// though a step looks only at the colliders that moved (the same with the shortcuts off).
#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsTestScene.h"
#include "engine/core/FastPaths.h"

using namespace eng;
using namespace physics_test;

namespace {

// Runs its tests with the shortcuts on and with them off, as the parameter says. The expected
// results are the same for both, so a shortcut that passes over a collider it should have looked
// at shows up as a failure of the On run alone.
class FixedColliders : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Set before the test body builds its scene, so the scene is both built and stepped under
        // the chosen setting.
        FastPaths::Set(GetParam());
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        // The switch is global and not part of the fixture, so it goes back to on for the tests
        // that run next.
        FastPaths::Set(true);
    }

    // A 2 x 2 trigger at the origin without a body: it spans -1 to 1 on both axes.
    GameObject& Zone(Scene& s, std::vector<std::string>& log, const std::string& layer = "Default") {
        auto& o = Make(s, "zone", {0, 0}, layer);
        o.AddComponent<BoxCollider2D>(Vector2{2, 2}).SetIsTrigger(true);
        o.AddComponent<ContactRecorder>(log, "zone");
        return o;
    }
    // A ball at rest on the zone's centre. It brings the body that the pair needs, since two fixed
    // colliders make no contact.
    GameObject& Ball(Scene& s, std::vector<std::string>& log, const std::string& layer = "Default") {
        auto& o = Make(s, "ball", {0, 0}, layer);
        o.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        o.AddComponent<CircleCollider2D>(0.25f);
        o.AddComponent<ContactRecorder>(log, "ball");
        return o;
    }
};

TEST_P(FixedColliders, AreFoundWhereTheirTransformsNowPutThem) {
    // One way to bring the box elsewhere. The move function gets the parent, a second possible
    // parent and the box, and uses what it needs.
    struct Case {
        const char* what;
        std::function<void(GameObject& parent, GameObject& other, GameObject& box)> move;
        Vector2 now;  // a point inside the box after the move and outside it before
        // True where the box grows instead of moving, so that its first centre stays covered.
        bool stillOverOldPlace = false;
    };
    // The box: 1 x 1, at local (1, 0) under a parent at the origin.
    const std::vector<Case> cases = {
        {"its own position", [](GameObject&, GameObject&, GameObject& b) { b.GetTransform().SetPosition({4, 4}); },
         {4, 4}},
        {"its parent's position", [](GameObject& p, GameObject&, GameObject&) { p.GetTransform().SetPosition({0, 3}); },
         {1, 3}},
        {"its parent's turn",
         [](GameObject& p, GameObject&, GameObject&) { p.GetTransform().SetEulerAngles({0, 0, 90}); }, {0, 1}},
        {"its parent's scale",
         [](GameObject& p, GameObject&, GameObject&) { p.GetTransform().SetLocalScale({3, 3, 1}); }, {4, 0}},
        {"a new parent", [](GameObject&, GameObject& o, GameObject& b) { b.GetTransform().SetParent(&o.GetTransform(), false); },
         {-4, 0}},
        {"its offset", [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<BoxCollider2D>()->SetOffset({0, 2}); },
         {1, 2}},
        {"its size", [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<BoxCollider2D>()->SetSize({4, 1}); },
         {2.7f, 0}, true},
    };
    // The points follow from the box's first place. A quarter turn takes (1, 0) to (0, 1). Scale 3
    // stretches the box over x from 1.5 to 4.5, which holds 4 but no longer 1. The new parent at
    // (-5, 0) keeps the local (1, 0), which gives -4. A width of 4 spans -1 to 3, which holds both
    // 2.7 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject *parent = nullptr, *other = nullptr, *box = nullptr;
        Load([&](Scene& s) {
            parent = &Make(s, "parent", {0, 0});
            // Has no collider; it is there for the case that gives the box a new parent.
            other = &Make(s, "other", {-5, 0});
            box = &s.CreateObject("box", &parent->GetTransform());
            box->GetTransform().SetLocalPosition({1, 0});
            box->AddComponent<BoxCollider2D>();
        });
        Frames(1);
        // Hit at the old point and nothing at the new one, so a later hit at the new point can
        // only come from the move.
        ASSERT_EQ(World().OverlapPoint({1, 0}), box->GetComponent<Collider2D>());
        ASSERT_EQ(World().OverlapPoint(c.now), nullptr);
        c.move(*parent, *other, *box);
        // Takes over the changed transforms without a step, so the query can answer for the new
        // place already.
        World().SyncTransforms();
        EXPECT_EQ(World().OverlapPoint(c.now), box->GetComponent<Collider2D>());
        // The steps that follow must leave the box where the sync put it.
        Frames(2);
        EXPECT_EQ(World().OverlapPoint(c.now), box->GetComponent<Collider2D>());
        // Guards against a shape that is found at the new place but was also left behind at the
        // old one.
        EXPECT_EQ(World().OverlapPoint({1, 0}) != nullptr, c.stillOverOldPlace) << "the old place";
    }
}

TEST_P(FixedColliders, OneMovedWithinABodyKeepsItsContactAndLosesItWhenMovedAway) {
    std::vector<std::string> log;
    GameObject* zone = nullptr;
    Load([&](Scene& s) {
        zone = &Zone(s, log);
        Ball(s, log);
    });
    Frames(1);
    // Compares the whole list: one begin for each side and nothing else.
    ASSERT_EQ(log, (std::vector<std::string>{"zone trigger+ ball", "ball trigger+ zone"}));
    // The zone now spans x from -0.7 to 1.3, so the ball, from -0.25 to 0.25, is still inside.
    zone->GetTransform().SetPosition({0.3f, 0});
    Frames(3);
    // A width of 2.5 around 0.3 spans -0.95 to 1.55. The new size must not be heard as an end and
    // a fresh begin.
    zone->GetComponent<BoxCollider2D>()->SetSize({2.5f, 2.5f});
    Frames(3);
    EXPECT_EQ(log.size(), 2u) << "still touching: nothing new is heard";
    EXPECT_EQ(World().TouchingPairs(), 1u);

    // The zone's near edge is now at 8.75, far from the ball. A plain move is taken in by the
    // step, unlike switching off, which ends the contact at once.
    zone->GetTransform().SetPosition({10, 0});
    EXPECT_EQ(log.size(), 2u) << "the end comes with the next step";
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger- ball"), 1);
    EXPECT_EQ(Count(log, "ball trigger- zone"), 1);
    zone->GetTransform().SetPosition({0, 0});
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger+ ball"), 2);
    // Three rounds of two lines each: begin, end, begin.
    EXPECT_EQ(log.size(), 6u);
}

TEST_P(FixedColliders, AContactCarriedByAMoveEndsAtOnceWhenEitherSideLeavesBeforeTheNextStep) {
    // The leave function breaks the contact from one side, and exits lists the lines that must be
    // in the log as soon as it returns.
    struct Case {
        const char* what;
        std::function<void(GameObject& zone, GameObject& ball)> leave;
        std::vector<std::string> exits;  // a switched-off object hears nothing
    };
    const std::vector<std::string> both = {"zone trigger- ball", "ball trigger- zone"};
    const std::vector<Case> cases = {
        {"the zone switched off", [](GameObject& z, GameObject&) { z.SetActive(false); }, {"ball trigger- zone"}},
        {"the ball's collider disabled",
         [](GameObject&, GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); }, both},
        {"the ball on a layer the zone's does not meet",
         [](GameObject&, GameObject& b) { b.SetLayer(LayerMask::NameToLayer("Enemy")); }, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        GameObject *zone = nullptr, *ball = nullptr;
        Load([&](Scene& s) {
            // Loot and PlayerZone touch, so the pair can begin; the last case then moves the ball
            // to Enemy, which Loot does not meet.
            zone = &Zone(s, log, "Loot");
            ball = &Ball(s, log, "PlayerZone");
        });
        Frames(1);
        ASSERT_EQ(Count(log, "zone trigger+ ball"), 1);
        // Moves the zone to span -0.8 to 1.2, still over the ball, and syncs without a step. The
        // world must go on knowing the pair after this, or the leave below would find no contact
        // to end.
        zone->GetTransform().SetPosition({0.2f, 0});
        World().SyncTransforms();
        c.leave(*zone, *ball);
        // Skips the two begins of the first frame.
        std::vector<std::string> heard(log.begin() + 2, log.end());
        // The order in which the two sides hear the end is left open, so both lists are sorted
        // before they are compared.
        std::sort(heard.begin(), heard.end());
        std::vector<std::string> expected = c.exits;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(World().TouchingPairs(), 0u);
        // Later steps must neither repeat the end nor begin the pair again.
        Frames(2);
        EXPECT_EQ(log.size(), 2 + c.exits.size()) << "nothing more";
    }
}

// Bool() yields false and true, so every TEST_P above runs twice, with Off or On in its name.
INSTANTIATE_TEST_SUITE_P(Shortcuts, FixedColliders, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace

namespace {

// Turns hits into names, so that a failed comparison is readable. The order is kept, so two
// results are equal only if the names come in the same order too.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->GetGameObject().Name);
    return out;
}

// Queries for layers that no fixed collider is on pass over the fixed ones; they find what a search
// of every collider finds, also after fixed colliders move or change layer.
TEST_F(PhysicsTest, QueriesFindTheSameWhetherOrNotTheyPassOverTheFixedColliders) {
    std::vector<std::string> log;
    GameObject *post = nullptr, *coin = nullptr;
    Load([&](Scene& s) {
        // A 13 x 13 grid without its inner 5 x 5: 169 - 25 = 144 fixed stones around a clear room
        // that reaches from -2.5 to 2.5.
        for (int x = -6; x <= 6; ++x)
            for (int y = -6; y <= 6; ++y)
                if (std::abs(x) > 2 || std::abs(y) > 2) Make(s, "stone", {float(x), float(y)}, "Walls").AddComponent<BoxCollider2D>();
        // The player and the enemies have bodies, so their layers hold no fixed collider, and a
        // query for them can pass over the stones.
        auto& player = Make(s, "player", {0.4f, 0.2f}, "Player");
        player.AddComponent<Rigidbody2D>();
        player.AddComponent<CircleCollider2D>(0.3f);
        // Keeps its local (0, 0) under the player and gets its collider after that, so the
        // collider sits on the player and belongs to the player's body.
        Make(s, "zone", {0, 0}, "PlayerZone").GetTransform().SetParent(&player.GetTransform(), false);
        s.Find("zone")->AddComponent<CircleCollider2D>(1.5f).SetIsTrigger(true);
        for (int i = 0; i < 3; ++i) {
            auto& enemy = Make(s, "enemy " + std::to_string(i), {-1.5f + 1.5f * i, -1.6f}, "Enemy");
            enemy.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            enemy.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
        }
        // The post and the coin are fixed as well; the changes below move them or put the coin on
        // another layer.
        post = &Make(s, "post", {1.5f, 1.5f}, "Obstacle");
        post->AddComponent<CircleCollider2D>(0.25f);
        coin = &Make(s, "coin", {-1.2f, 1.2f}, "Walls");
        coin->AddComponent<CircleCollider2D>(0.2f).SetIsTrigger(true);
    });
    Frames(2);
    // Asks the same question twice of an unchanged world, first with the shortcuts and then
    // without, and leaves them on.
    auto all = [&](auto query) {
        auto fast = query();
        FastPaths::Set(false);
        auto full = query();
        FastPaths::Set(true);
        return std::make_pair(fast, full);
    };
    // Loot starts out empty, gains a fixed collider when the coin changes layer and loses it
    // again, so what a query may pass over changes on the way.
    const std::vector<std::pair<const char*, int>> masks = {
        {"player", LayerMask::GetMask({"Player"})},
        {"enemies", LayerMask::GetMask({"Enemy"})},
        {"zones and enemies", LayerMask::GetMask({"PlayerZone", "Enemy"})},
        {"loot", LayerMask::GetMask({"Loot"})},
        {"walls", LayerMask::GetMask({"Walls"})},
        {"everything", PhysicsWorld2D::DefaultLayers},
    };
    // Applied in this order, each on top of the ones before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"the post moved", [&] { post->GetTransform().SetPosition({-0.5f, -0.9f}); }},
        {"the coin on the loot layer", [&] { coin->SetLayer(LayerMask::NameToLayer("Loot")); }},
        {"the coin moved and back on the walls", [&] {
             coin->GetTransform().SetPosition({0.8f, 0.6f});
             coin->SetLayer(LayerMask::NameToLayer("Walls"));
         }},
    };
    for (auto& [what, change] : changes) {
        change();
        // Lets a step take in the moved transforms before the queries.
        Frames(1);
        for (auto& entry : masks) {
            const int mask = entry.second;  // a plain name: lambdas may not capture structured bindings everywhere
            SCOPED_TRACE(std::string(what) + ", " + entry.first);
            // From (0.2, 0), a radius of 1.6 gets to the middle enemy, whose top is at -1.35, but
            // not to the stones, which begin 2.3 away. A radius of 4 reaches into them.
            for (float radius : {0.5f, 1.6f, 4.0f}) {
                auto [fast, full] = all([&] { return World().OverlapCircleAll({0.2f, 0}, radius, mask); });
                EXPECT_EQ(Names(fast), Names(full)) << "radius " << radius;
            }
            // Turned by 20 degrees, to try a shape whose sides do not lie along the axes.
            auto [boxFast, boxFull] = all([&] { return World().OverlapBoxAll({-0.4f, -1.2f}, {3, 1.2f}, 20, mask); });
            EXPECT_EQ(Names(boxFast), Names(boxFull));
            // The centre of enemy 0.
            auto [pointFast, pointFull] = all([&] { return World().OverlapPointAll({-1.5f, -1.6f}, mask); });
            EXPECT_EQ(Names(pointFast), Names(pointFull));
        }
    }
    // A stone that never moved, put on a layer no fixed collider was on, is found on its shared body.
    const int loot = LayerMask::GetMask({"Loot"});
    // The coin is back on the walls, so Loot is empty again. The stone at (3, 0) spans x from 2.5
    // to 3.5 and holds the whole circle.
    EXPECT_EQ(World().OverlapCircleAll({3, 0}, 0.2f, loot).size(), 0u);
    Collider2D* stone = World().OverlapPoint({3, 0}, LayerMask::GetMask({"Walls"}));
    ASSERT_NE(stone, nullptr);
    // No frame runs between this change and the query, so the new layer has to count at once, and
    // so does the way back.
    stone->GetGameObject().SetLayer(LayerMask::NameToLayer("Loot"));
    EXPECT_EQ(World().OverlapCircleAll({3, 0}, 0.2f, loot), std::vector<Collider2D*>{stone});
    stone->GetGameObject().SetLayer(LayerMask::NameToLayer("Walls"));
    EXPECT_EQ(World().OverlapCircleAll({3, 0}, 0.2f, loot).size(), 0u);
}

}  // namespace
