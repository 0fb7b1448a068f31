#include "WeaponsTestRig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace game;
using namespace weapons_test;

namespace {

// An enemy that aims at its own position.
class TestEnemy : public eng::Component, public IDamagable {
public:
    // Adds the damage up, whatever its type.
    void TakeDamage(int damage, DamageType) override { Damage += damage; }
    void Invulnerability() override {}
    // The point that aiming code asks for. Here it is the object's own transform, so distances in
    // the tests can be read straight from the positions.
    eng::Transform& CenterPoint() override { return GetTransform(); }
    int Damage = 0;
};

eng::GameObject& Enemy(eng::Scene& s, eng::Vector2 at, const std::string& name = "Enemy") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Enemy"));
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    o.AddComponent<TestEnemy>();
    return o;
}

// What a sensor said, and on which frame.
struct SensorLog {
    struct Entry {
        std::string What;
        long Frame;
        eng::GameObject* Target;
    };
    std::vector<Entry> Entries;
    // The handlers hold a pointer to this log, so it must stay where it is for as long as the
    // sensor can raise events, or until the sensor's lists are cleared.
    void Listen(GunFieldOfView& sensor) {
        // The frame is stored with the event because the order of entries alone cannot tell one
        // check from two.
        sensor.TargetDetected.Add([this](eng::GameObject* t) { Entries.push_back({"detected", eng::Time::FrameCount(), t}); });
        sensor.TargetHidden.Add([this] { Entries.push_back({"hidden", eng::Time::FrameCount(), nullptr}); });
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : Entries) n += e.What == what ? 1 : 0;
        return n;
    }
    void Clear() { Entries.clear(); }
};

class FieldOfViewTest : public WeaponsTest {
protected:
    Rig rig;
    SensorLog log;
};

TEST_F(FieldOfViewTest, TheNearestIsTakenAndATieKeepsTheOneListedFirst) {
    eng::GameObject *a = nullptr, *b = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        // A and B are both exactly 2 units away. Far is there to show that distance is compared at
        // all.
        a = &Enemy(s, {2, 0}, "A");
        b = &Enemy(s, {-2, 0}, "B");
        Enemy(s, {0, 4}, "Far");
    });
    // Subscribed before any frame runs, since the very first check already raises the event.
    log.Listen(*rig.EnemySensor);
    RunFrames(1);
    ASSERT_EQ(log.Count("detected"), 1) << "the first check comes on the frame after the start";
    EXPECT_EQ(log.Entries[0].Target, a);
    EXPECT_EQ(rig.EnemySensor->Target(), a);
    EXPECT_TRUE(rig.Crosshair->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.Crosshair->Target(), a);
    RunFrames(10);
    EXPECT_EQ(log.Count("detected"), 1) << "a kept target raises nothing";

    auto& world = a->GetScene().System<eng::PhysicsWorld2D>();
    auto listed = world.OverlapCircleAll({0, 0}, 5, Mask({"Enemy"}));
    // Reversing the list puts B ahead of A, and the result changes with it. A later candidate must
    // be strictly nearer to replace an earlier one.
    std::reverse(listed.begin(), listed.end());
    EXPECT_EQ(rig.EnemySensor->GetNearestTarget(listed), b) << "ties keep whichever the list names first";
}

TEST_F(FieldOfViewTest, ANearestEnemyBehindAWallBlocksEveryOtherCandidate) {
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        // The nearest enemy is chosen first and tested for sight afterwards. At 2 units it beats
        // the visible one at 3, and when the wall blocks it the sensor does not fall back to the
        // next.
        Enemy(s, {2, 0}, "Hidden");
        Wall(s, {1, 0});
        Enemy(s, {0, 3}, "InSight");
    });
    log.Listen(*rig.EnemySensor);
    RunSeconds(0.5f);
    EXPECT_EQ(log.Count("detected"), 0);
    EXPECT_FALSE(rig.EnemySensor->IsTargetDetected());
    EXPECT_FALSE(rig.Holder->HasTarget());
}

TEST_F(FieldOfViewTest, AHeldEnemyJustOutOfReachIsLostAndRetakenOnlyWhileItOverlaps) {
    struct Case {
        float X;
        bool Retaken;
    };
    // The reach is 5. With a radius of 0.3 an enemy at 5.01 still has its edge at 4.71 inside the
    // circle, so the search finds it again, while at 5.5 the edge is at 5.2 and outside.
    for (Case c : {Case{5.01f, true}, Case{5.5f, false}}) {
        eng::GameObject* enemy = nullptr;
        LoadScene([&](eng::Scene& s) {
            rig = BuildRig(s);
            enemy = &Enemy(s, {3, 0});
        });
        rig.Inventory->TakeWeapon("Pistol", 10);
        ASSERT_TRUE(rig.Inventory->SelectWeapon(1));  // no pickaxe rule
        RunFrames(2);
        ASSERT_TRUE(rig.EnemySensor->IsTargetDetected());
        // The log starts after the first detection, so its first entry belongs to the move below.
        log.Clear();
        log.Listen(*rig.EnemySensor);
        enemy->GetTransform().SetPosition({c.X, 0});
        RunSeconds(0.1f);
        ASSERT_GE(log.Entries.size(), 1u) << c.X;
        EXPECT_EQ(log.Entries[0].What, "hidden");
        if (c.Retaken) {
            // ...and so on at every check while it stands there.
            ASSERT_GE(log.Entries.size(), 2u);
            EXPECT_EQ(log.Entries[1].What, "detected");
            EXPECT_EQ(log.Entries[1].Frame, log.Entries[0].Frame) << "retaken in the same check";
        } else {
            EXPECT_EQ(log.Entries.size(), 1u);
        }
        // The fixture's log serves both cases. Taking the handlers off keeps the old scene's
        // sensor from writing into it while the next scene loads.
        rig.EnemySensor->TargetDetected.Clear();
        rig.EnemySensor->TargetHidden.Clear();
        log.Clear();
    }
}

// The keep rules: with the pickaxe a target inside the reach is kept through walls; at the reach's
// very edge only a clear sight keeps it.
TEST_F(FieldOfViewTest, ThePickaxeRuleAndTheSightRule) {
    struct Case {
        bool Pickaxe;
        float Distance;
        bool Wall;
        bool Kept;
    };
    // 4.9 is inside the reach, where the pickaxe keeps the target whatever stands between. 5.0 is
    // not less than the reach, so sight decides there as well. With the gun sight decides in both
    // places.
    for (Case c : {Case{true, 4.9f, true, true}, Case{true, 5.0f, true, false}, Case{true, 5.0f, false, true},
                   Case{false, 4.9f, true, false}, Case{false, 5.0f, false, true}}) {
        eng::GameObject *enemy = nullptr, *wall = nullptr;
        LoadScene([&](eng::Scene& s) {
            rig = BuildRig(s);
            enemy = &Enemy(s, {3, 0});
            wall = &Wall(s, {2, 0.3f});
            // Off at first, so the sensor can detect the enemy in the clear. Switching it on later
            // blocks the view of a target already held.
            wall->SetActive(false);
        });
        rig.Inventory->TakeWeapon("Pistol", 10);
        ASSERT_TRUE(rig.Inventory->SelectWeapon(c.Pickaxe ? 0 : 1));
        RunFrames(2);
        ASSERT_TRUE(rig.EnemySensor->IsTargetDetected());
        log.Listen(*rig.EnemySensor);
        enemy->GetTransform().SetPosition({c.Distance, 0});
        if (c.Wall) wall->SetActive(true);
        RunSeconds(0.2f);
        SCOPED_TRACE(std::string(c.Pickaxe ? "pickaxe" : "gun") + " at " + std::to_string(c.Distance) +
                     (c.Wall ? " behind a wall" : ""));
        EXPECT_EQ(log.Count("hidden") == 0, c.Kept);
        // A target that was lost is not taken again either: it still overlaps the circle, but the
        // wall that cost the sensor its target also fails the new search.
        EXPECT_EQ(rig.EnemySensor->IsTargetDetected(), c.Kept);
        log.Clear();
    }
}

TEST_F(FieldOfViewTest, ADestroyedTargetIsLetGoWithoutASearchInThatCheck) {
    eng::GameObject *near = nullptr, *far = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        near = &Enemy(s, {1, 0}, "Near");
        far = &Enemy(s, {0, 3}, "Far");
    });
    RunFrames(2);
    ASSERT_EQ(rig.EnemySensor->Target(), near);
    ASSERT_EQ(rig.Holder->Target(), near);
    log.Listen(*rig.EnemySensor);
    // Both the sensor and the holder point at this enemy when it goes, so both have to let go of
    // it and move on to the far one.
    near->GetScene().Destroy(*near);
    RunSeconds(0.2f);
    ASSERT_EQ(log.Entries.size(), 2u);
    EXPECT_EQ(log.Entries[0].What, "hidden");
    EXPECT_EQ(log.Entries[1].What, "detected");
    EXPECT_EQ(log.Entries[1].Target, far);
    // This differs from an enemy that moves out of reach, where the loss and the new search share
    // one check.
    EXPECT_GT(log.Entries[1].Frame, log.Entries[0].Frame) << "the search waits for the next check";
    EXPECT_EQ(rig.Crosshair->Target(), far);
    EXPECT_EQ(rig.Holder->Target(), far);
}

TEST_F(FieldOfViewTest, OnlyASensorWithTheCrosshairTouchesIt) {
    eng::GameObject* stone = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        stone = &Stone(s, {1, 0}).GetGameObject();
    });
    RunFrames(2);
    ASSERT_TRUE(rig.StonesSensor->IsTargetDetected());
    testsupport::LogCapture capture;
    rig.Crosshair->GetGameObject().SetActive(true);
    stone->GetScene().Destroy(*stone);
    RunSeconds(0.2f);
    EXPECT_FALSE(rig.StonesSensor->IsTargetDetected());
    for (auto& line : capture.Infos()) EXPECT_EQ(line.find("NO TARGET"), std::string::npos);
    EXPECT_TRUE(rig.Crosshair->GetGameObject().ActiveSelf()) << "the stone sensor leaves the crosshair alone";
}

TEST_F(FieldOfViewTest, SwitchedOffAndOnASensorSearchesAfresh) {
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        Enemy(s, {2, 0});
    });
    RunFrames(2);
    ASSERT_TRUE(rig.EnemySensor->IsTargetDetected());
    log.Listen(*rig.EnemySensor);
    rig.EnemySensor->SetEnabled(false);
    RunSeconds(0.2f);
    EXPECT_TRUE(log.Entries.empty()) << "switching off hides nothing";
    // Switching on drops the old target at once and without an event, so listeners get a second
    // detection with no hidden before it.
    rig.EnemySensor->SetEnabled(true);
    EXPECT_FALSE(rig.EnemySensor->IsTargetDetected());
    RunSeconds(0.1f);
    EXPECT_EQ(log.Count("detected"), 1);
    EXPECT_EQ(log.Count("hidden"), 0);
}

TEST_F(FieldOfViewTest, FacingLeftTurnsTheViewAngle) {
    GunFieldOfView::Settings settings;
    settings.VisionAngle = 40;
    GunFieldOfView* sensor = nullptr;
    LoadScene([&](eng::Scene& s) { sensor = &s.CreateObject("Sensor").AddComponent<GunFieldOfView>(settings); });
    // The angle changes its sign and keeps its size, and facing right again restores 40.
    sensor->SetRotateLeft(true);
    EXPECT_TRUE(sensor->RotateLeft());
    EXPECT_FLOAT_EQ(sensor->VisionAngle(), -40);
    sensor->SetRotateLeft(false);
    EXPECT_FLOAT_EQ(sensor->VisionAngle(), 40);
    EXPECT_FLOAT_EQ(sensor->DistanceToTarget(), 0) << "no target: the reach";
}

}  // namespace
