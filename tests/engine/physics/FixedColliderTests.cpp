// Colliders without a rigidbody: wherever their transforms move them, queries and contacts follow,
// though a step looks only at the colliders that moved (the same with the shortcuts off).
#include <algorithm>
#include <functional>

#include "PhysicsTestScene.h"
#include "engine/core/FastPaths.h"

using namespace eng;
using namespace physics_test;

namespace {

class FixedColliders : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        FastPaths::Set(GetParam());
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        FastPaths::Set(true);
    }

    GameObject& Zone(Scene& s, std::vector<std::string>& log, const std::string& layer = "Default") {
        auto& o = Make(s, "zone", {0, 0}, layer);
        o.AddComponent<BoxCollider2D>(Vector2{2, 2}).SetIsTrigger(true);
        o.AddComponent<ContactRecorder>(log, "zone");
        return o;
    }
    GameObject& Ball(Scene& s, std::vector<std::string>& log, const std::string& layer = "Default") {
        auto& o = Make(s, "ball", {0, 0}, layer);
        o.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        o.AddComponent<CircleCollider2D>(0.25f);
        o.AddComponent<ContactRecorder>(log, "ball");
        return o;
    }
};

TEST_P(FixedColliders, AreFoundWhereTheirTransformsNowPutThem) {
    struct Case {
        const char* what;
        std::function<void(GameObject& parent, GameObject& other, GameObject& box)> move;
        Vector2 now;  // a point inside the box after the move and outside it before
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject *parent = nullptr, *other = nullptr, *box = nullptr;
        Load([&](Scene& s) {
            parent = &Make(s, "parent", {0, 0});
            other = &Make(s, "other", {-5, 0});
            box = &s.CreateObject("box", &parent->GetTransform());
            box->GetTransform().SetLocalPosition({1, 0});
            box->AddComponent<BoxCollider2D>();
        });
        Frames(1);
        ASSERT_EQ(World().OverlapPoint({1, 0}), box->GetComponent<Collider2D>());
        ASSERT_EQ(World().OverlapPoint(c.now), nullptr);
        c.move(*parent, *other, *box);
        World().SyncTransforms();
        EXPECT_EQ(World().OverlapPoint(c.now), box->GetComponent<Collider2D>());
        Frames(2);
        EXPECT_EQ(World().OverlapPoint(c.now), box->GetComponent<Collider2D>());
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
    ASSERT_EQ(log, (std::vector<std::string>{"zone trigger+ ball", "ball trigger+ zone"}));
    zone->GetTransform().SetPosition({0.3f, 0});
    Frames(3);
    zone->GetComponent<BoxCollider2D>()->SetSize({2.5f, 2.5f});
    Frames(3);
    EXPECT_EQ(log.size(), 2u) << "still touching: nothing new is heard";
    EXPECT_EQ(World().TouchingPairs(), 1u);

    zone->GetTransform().SetPosition({10, 0});
    EXPECT_EQ(log.size(), 2u) << "the end comes with the next step";
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger- ball"), 1);
    EXPECT_EQ(Count(log, "ball trigger- zone"), 1);
    zone->GetTransform().SetPosition({0, 0});
    Frames(1);
    EXPECT_EQ(Count(log, "zone trigger+ ball"), 2);
    EXPECT_EQ(log.size(), 6u);
}

TEST_P(FixedColliders, AContactCarriedByAMoveEndsAtOnceWhenEitherSideLeavesBeforeTheNextStep) {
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
            zone = &Zone(s, log, "Loot");
            ball = &Ball(s, log, "PlayerZone");
        });
        Frames(1);
        ASSERT_EQ(Count(log, "zone trigger+ ball"), 1);
        zone->GetTransform().SetPosition({0.2f, 0});
        World().SyncTransforms();
        c.leave(*zone, *ball);
        std::vector<std::string> heard(log.begin() + 2, log.end());
        std::sort(heard.begin(), heard.end());
        std::vector<std::string> expected = c.exits;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(World().TouchingPairs(), 0u);
        Frames(2);
        EXPECT_EQ(log.size(), 2 + c.exits.size()) << "nothing more";
    }
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, FixedColliders, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
