#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BossRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/DuckBossAnimator.h"
#include "game/enemies/EnemyMovement.h"
#include "game/weapons/EnemyBullet.h"
#include "game/weapons/SineBullet.h"
#include "game/weapons/SplitBullet.h"

using namespace game;
using eng::GameObject;
using eng::Vector2;
using testsupport::LogCapture;

namespace {

float AngleOf(Vector2 v) {
    float a = std::atan2(v.y, v.x) * eng::Rad2Deg;
    return a < -0.01f ? a + 360 : a;
}

// The drill boss's abilities on a boss that stands at the origin, with its rows, its muzzles, a path
// follower whose speed the stopping abilities hold, and the player below it.
class DrillBossTest : public testsupport::GameSceneTest {
protected:
    // A cast time of 4 s, and no cast of the boss's own after the one a test calls.
    static DuckBossAbilities::Settings Quiet(int fireballs = 8) {
        DuckBossAbilities::Settings settings;
        settings.Times = {4, 4, 1000, 1000};
        settings.FireballsToShot = fireballs;
        return settings;
    }
    void Rig(int rows = 3, int bullets = 40, DuckBossAbilities::Settings settings = Quiet()) {
        LoadScene([&, rows, bullets, settings](eng::Scene& s) {
            level = bosstest::AddLevel(s, bullets, {3, -4});
            boss = &s.CreateObject("DrillBoss");
            follower = &boss->AddComponent<eng::PathFollower>(eng::PathFollower::Settings{1.5f});
            auto& movement = boss->AddComponent<EnemyMovement>(EnemyMovement::Links{nullptr, nullptr, follower});
            auto& animator = boss->AddComponent<DuckBossAnimator>();
            DuckBossAbilities::Links links;
            links.ShootingPoint = &boss->CreateChild("ShootingPoint");
            links.ShootingPoint->GetTransform().SetLocalPosition({0, 1});
            links.BulletsFirePoint = muzzle = &boss->CreateChild("BulletsFirePoint");
            links.BulletsFirePoint->GetTransform().SetLocalPosition({0.5f, 0.5f});
            links.BulletsPool = level.Bullets;
            links.Movement = &movement;
            links.Animator = &animator;
            for (int i = 0; i < rows; ++i) {
                auto& row = s.CreateObject("Row" + std::to_string(i));
                row.SetActive(false);
                links.DrillRows.push_back(&row);
            }
            abilities = &boss->AddComponent<DuckBossAbilities>("DrillBoss", settings, links);
        });
        RunFrames(1);
    }

    std::string RowsOn() const {
        std::string on;
        for (const auto& row : abilities->DrillRows()) on += row->ActiveSelf() ? "1" : "0";
        return on;
    }

    std::vector<EnemyBullet*> Flying() const {
        std::vector<EnemyBullet*> out;
        for (Bullet* b : level.Bullets->Pool())
            if (b->GetGameObject().ActiveSelf()) out.push_back(b->GetGameObject().GetComponent<EnemyBullet>());
        return out;
    }

    bosstest::Level level;
    GameObject* boss = nullptr;
    GameObject* muzzle = nullptr;
    eng::PathFollower* follower = nullptr;
    DuckBossAbilities* abilities = nullptr;
};

// One row after another, a second each: the first step switches row 1 off and row 0 on.
TEST_F(DrillBossTest, TheDrillSwitchesItsRowsOnOneAfterAnother) {
    struct Case {
        int Rows;
        std::vector<std::string> Seconds;  // the rows after 0.5 s, 1.5 s, ...
    };
    const Case cases[] = {
        {2, {"00", "10", "01", "01", "00"}},
        {3, {"000", "100", "010", "001", "001", "000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Rows) + " rows");
        Rig(c.Rows);
        abilities->Drill();
        EXPECT_TRUE(abilities->IsStay());
        EXPECT_FLOAT_EQ(follower->MaxSpeed, 0) << "the boss stands while it drills";
        RunSeconds(0.5f);
        for (const std::string& expected : c.Seconds) {
            EXPECT_EQ(RowsOn(), expected);
            RunSeconds(1);
        }
        EXPECT_FALSE(abilities->Attacking());
        EXPECT_FALSE(abilities->IsStay());
        EXPECT_FLOAT_EQ(follower->MaxSpeed, 1.5f) << "it walks on at the speed it had";
    }
}

// The fireballs spread round the shooting point's right axis in whole degrees.
TEST_F(DrillBossTest, TheFireballsRingTurnsInWholeDegrees) {
    struct Case {
        int Count;
        std::vector<int> Angles;
    };
    const Case cases[] = {
        {7, {0, 51, 102, 154, 205, 257, 308}},
        {8, {0, 45, 90, 135, 180, 225, 270, 315}},
        {1, {0}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.Count; ++i)
            EXPECT_NEAR(AngleOf(DuckBossAbilities::FireballDirection({1, 0}, i, c.Count)), c.Angles[i], 1e-3f)
                << c.Count << " fireballs, #" << i;
    // From a turned axis the ring turns with it.
    EXPECT_NEAR(AngleOf(DuckBossAbilities::FireballDirection({0, 1}, 1, 4)), 180, 1e-3f);
}

// The jump's animation throws the fireballs; without it, they go after the jump's time all the same.
TEST_F(DrillBossTest, TheJumpThrowsWeavingFireballsAtItsLandingOrAfterItsTime) {
    Rig();
    abilities->ShootFireballs();
    EXPECT_TRUE(abilities->Attacking());
    EXPECT_FALSE(abilities->IsStay()) << "the boss walks on through its jump";
    EXPECT_TRUE(Flying().empty());
    abilities->CallMethod(DuckBossAbilities::AfterJumpName);  // the animation event
    ASSERT_EQ(Flying().size(), 8u);
    for (EnemyBullet* fireball : Flying()) EXPECT_TRUE(fireball->IsSineBullet());
    EXPECT_FALSE(abilities->Attacking());
    abilities->CallMethod(DuckBossAbilities::AfterJumpName);  // a second landing throws nothing
    EXPECT_EQ(Flying().size(), 8u);

    // This jump's animation never calls back.
    level.Bullets->DisableAll();
    abilities->ShootFireballs();
    RunSeconds(abilities->GetSettings().JumpTimeout - 0.1f);
    EXPECT_TRUE(abilities->Attacking());
    RunSeconds(0.2f);
    EXPECT_FALSE(abilities->Attacking()) << "the cast timer runs again";
    EXPECT_EQ(Flying().size(), 8u);

    // None to throw: the jump ends at its landing.
    Rig(3, 40, Quiet(0));
    abilities->ShootFireballs();
    abilities->CallMethod(DuckBossAbilities::AfterJumpName);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(abilities->Attacking());
}

// The rockets fly along the boss's up axis and its three quarter turns, wherever the player is, and
// split on what they hit.
TEST_F(DrillBossTest, TheRocketsFlyCrosswiseFromTheBossesUpAxis) {
    Rig();
    abilities->ShootSingalRockets();
    EXPECT_TRUE(abilities->IsStay());
    RunSeconds(1.01f);
    std::vector<float> angles;
    for (int rocket = 0; rocket < 4; ++rocket) {
        auto flying = Flying();
        ASSERT_EQ(static_cast<int>(flying.size()), rocket + 1);
        EnemyBullet* newest = nullptr;
        for (EnemyBullet* b : flying)
            if (b->GetComponent<SplitBullet>()->Enabled() && b->Body()->Velocity().Magnitude() > 0 &&
                std::find_if(angles.begin(), angles.end(), [&](float a) {
                    return std::fabs(a - AngleOf(b->Body()->Velocity())) < 1;
                }) == angles.end())
                newest = b;
        ASSERT_NE(newest, nullptr);
        EXPECT_TRUE(newest->IsSplitBullet());
        EXPECT_EQ(newest->GetComponent<SplitBullet>()->BulletsToSplit(), 8);
        angles.push_back(AngleOf(newest->Body()->Velocity()));
        RunSeconds(0.5f);
    }
    const std::vector<float> expected = {90, 180, 270, 0};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(angles[i], expected[i], 1) << "rocket " << i;
    EXPECT_FALSE(abilities->Attacking());
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 1.5f);
}

// The muzzle turns to the player whichever way the boss faces: its world right axis points at the
// player under a mirrored parent too.
TEST_F(DrillBossTest, TheStreamAimsAtThePlayerUnderAMirroredParent) {
    struct Case {
        Vector2 Player;
        float BossYaw;  // 180: the boss faces left
    };
    const Case cases[] = {{{3, -4}, 0}, {{-3, -4}, 180}, {{-4, 2}, 180}, {{4, 3}, 0}};
    for (const Case& c : cases) {
        Rig();
        level.Player->GetTransform().SetPosition(c.Player);
        boss->GetTransform().SetEulerAngles({0, c.BossYaw, 0});
        const Vector2 from = muzzle->GetTransform().Position();
        muzzle->GetTransform().SetLocalEulerAngles(DuckBossAbilities::AimAngles(from, c.Player));
        const Vector2 right = muzzle->GetTransform().Right();
        const Vector2 to = (c.Player - from).Normalized();
        EXPECT_NEAR(right.x, to.x, 1e-4f) << c.Player.x << "," << c.Player.y;
        EXPECT_NEAR(right.y, to.y, 1e-4f) << c.Player.x << "," << c.Player.y;
    }
}

// The stream spreads across the shooting point's right axis, goes on through a pool that runs dry,
// and releases the boss at its end.
TEST_F(DrillBossTest, TheStreamGoesOnThroughADryPoolAndReleasesTheBoss) {
    eng::Random::InitState(5);
    Rig(3, 3);
    LogCapture log;
    abilities->BulletsFire();
    RunSeconds(0.9f);
    EXPECT_TRUE(Flying().empty()) << "a second's wind-up";
    RunSeconds(1.0f);
    EXPECT_EQ(Flying().size(), 3u) << "the pool is dry after three";
    EXPECT_TRUE(log.ErrorContains("exhausted"));
    RunSeconds(9);
    EXPECT_FALSE(abilities->Attacking());
    EXPECT_FALSE(abilities->IsStay());
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 1.5f);
}

}  // namespace
