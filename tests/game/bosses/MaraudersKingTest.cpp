#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BossRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossPrefabs.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/bosses/MarodeurBossMovement.h"
#include "game/bosses/RemoteMine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/steering/AIData.h"
#include "game/steering/Movement.h"
#include "game/weapons/EffectPrefabs.h"

using namespace game;
using eng::GameObject;
using eng::Vector2;
using testsupport::LogCapture;

namespace {

// The king's abilities on a gun in a hand of a king at the origin, with the pools, the mines and the
// reinforcements' template and points of the shipped king.
class MaraudersKingTest : public testsupport::GameSceneTest {
protected:
    void Rig(float handAngle = 0, int explosions = 4) {
        LoadScene([&, handAngle, explosions](eng::Scene& s) {
            level = bosstest::AddLevel(s, 60, {-5, 0});
            king = &s.CreateObject("MaraudersKing");
            king->AddComponent<eng::Rigidbody2D>();
            motion = &king->AddComponent<Movement>();
            aiData = &king->AddComponent<AIData>();
            auto& hand = king->CreateChild("Hand");
            hand.GetTransform().SetLocalEulerAngles({0, 0, handAngle});
            auto& gun = hand.CreateChild("Gun");
            MarodeurAbilities::Links links;
            links.AiData = aiData;
            links.ShootingPoint = &gun.CreateChild("ShootingPoint");
            links.BulletsPool = level.Bullets;
            links.DamageEffetsPool = level.Hits;
            links.ExplosionsPool = blasts = &s.CreateObject("Blasts").AddComponent<EffectsPool>(
                eng::Prefabs::Get(BossPrefabNames::MineExplosion), explosions);
            links.SpawnEffectsPool = &s.CreateObject("Spawns").AddComponent<EffectsPool>(
                eng::Prefabs::Get(EffectPrefabNames::SpawnEffect), 2);
            links.EnemyPrefab = BossLevelEnemyPrefab("FrostArcher");
            links.EnemyPoints = {{4, 4}, {4, -4}};
            links.MinePrefab = eng::Prefabs::Get(BossPrefabNames::RemoteMine);
            links.Movement = motion;
            // A cast time of 4 s, and no cast of the king's own after the one a test calls.
            MarodeurAbilities::Settings settings;
            settings.Times = {4, 4, 1000, 1000};
            abilities = &gun.AddComponent<MarodeurAbilities>("MaraudersKing", settings, links);
        });
        RunFrames(1);
    }

    int MinesOut() const {
        int out = 0;
        for (const auto& mine : abilities->Mines()) out += mine->GetGameObject().ActiveSelf();
        return out;
    }

    bosstest::Level level;
    GameObject* king = nullptr;
    Movement* motion = nullptr;
    AIData* aiData = nullptr;
    EffectsPool* blasts = nullptr;
    MarodeurAbilities* abilities = nullptr;
};

// A fan holds 2 * (n / 2) + 1 bullets spread evenly about the aim; each bullet turns from the hand's
// angle by its angle off the aim, up or down.
TEST_F(MaraudersKingTest, TheFansSpreadAboutTheAimAndTurnFromTheHand) {
    struct Size {
        int Wave;
        int Bullets;
    };
    for (Size c : {Size{8, 9}, Size{9, 9}, Size{7, 7}, Size{0, 1}}) {
        MarodeurAbilities::Settings settings;
        settings.WaveBulletsToShot = c.Wave;
        const int h = settings.WaveBulletsToShot / 2;
        EXPECT_EQ(2 * h + 1, c.Bullets) << c.Wave;
    }
    struct Case {
        Vector2 Right;
        int I;
        float Angle;  // of the direction, degrees
        float Parent;
        float Rotation;
    };
    const float wide = std::atan(0.8f) * eng::Rad2Deg;  // i = 4
    const Case cases[] = {
        {{1, 0}, 0, 0, 0, 0},
        {{1, 0}, 4, wide, 0, wide},
        {{1, 0}, -4, -wide, 0, -wide},
        {{1, 0}, 2, std::atan(0.4f) * eng::Rad2Deg, 30, 30 + std::atan(0.4f) * eng::Rad2Deg},
        // Aiming left (a mirrored king): the fan's sides swap, and a bullet turns up when it flies above the aim.
        {{-1, 0}, 4, 180 + wide, 0, -wide},
        {{-1, 0}, -4, 180 - wide, 0, wide},
    };
    for (const Case& c : cases) {
        const Vector2 d = MarodeurAbilities::FanDirection(c.Right, c.I);
        float a = std::atan2(d.y, d.x) * eng::Rad2Deg;
        if (a < -90) a += 360;
        EXPECT_NEAR(a, c.Angle, 1e-3f) << "i " << c.I;
        EXPECT_NEAR(d.Magnitude(), std::sqrt(1 + 0.04f * c.I * c.I), 1e-5f) << "not normalised";
        EXPECT_NEAR(MarodeurAbilities::FanAngle(c.Right, d, c.Parent), c.Rotation, 1e-3f) << "i " << c.I;
    }

    // In the scene: one fan a second while the king stands, four to eight in all.
    eng::Random::InitState(2);
    Rig(15);
    abilities->ShootHalfCircle();
    EXPECT_FALSE(motion->CanMove);
    EXPECT_TRUE(abilities->IsStay());
    RunSeconds(1.05f);
    EXPECT_EQ(bosstest::BulletsOut(*level.Bullets), 9);
    float lowest = 1000, highest = -1000;
    for (Bullet* b : level.Bullets->Pool())
        if (b->GetGameObject().ActiveSelf()) {
            lowest = std::min(lowest, b->GetTransform().LocalEulerAngles().z);
            highest = std::max(highest, b->GetTransform().LocalEulerAngles().z);
        }
    EXPECT_NEAR(lowest, 15 - wide, 0.01f);
    EXPECT_NEAR(highest, 15 + wide, 0.01f);
    RunSeconds(8);
    EXPECT_TRUE(motion->CanMove) << "released";
    EXPECT_FALSE(abilities->IsStay());
}

// The volley fires every 0.25 s of the cast time while the king goes on moving.
TEST_F(MaraudersKingTest, TheBurstFiresFourTimesASecondWhileTheKingMoves) {
    Rig();
    abilities->ShootInBurst();
    EXPECT_TRUE(motion->CanMove);
    EXPECT_FALSE(abilities->IsStay());
    RunSeconds(1.1f);
    EXPECT_EQ(bosstest::BulletsOut(*level.Bullets), 4);
    RunSeconds(4);
    EXPECT_FALSE(abilities->Attacking());
    EXPECT_EQ(bosstest::BulletsOut(*level.Bullets), 16) << "a cast time of 4 s";
}

// Each mine lands where the target stands at its own moment, 0.5 s apart; a mine is busy for 3 s and
// then laid again; with no free mine or no target the trail goes on without it.
TEST_F(MaraudersKingTest, TheMinesFollowTheTargetAndAreLaidAgainOnceFree) {
    Rig();
    ASSERT_EQ(abilities->Mines().size(), 10u);
    EXPECT_EQ(MinesOut(), 0);
    aiData->currentTarget = TransformRef(level.Player->GetTransform());
    // A long trail: the budget the king drew, set to 8 s.
    abilities->SpawnMines();
    EXPECT_FALSE(motion->CanMove);
    std::vector<Vector2> laid;
    std::vector<size_t> which;
    std::vector<bool> before(10, false);
    for (int step = 0; step < 46 && abilities->Attacking(); ++step) {
        level.Player->GetTransform().SetPosition({-5, static_cast<float>(step) * 0.1f});
        RunSeconds(0.1f);
        for (size_t i = 0; i < 10; ++i) {
            const bool on = abilities->Mines()[i]->GetGameObject().ActiveSelf();
            if (on && !before[i]) {
                laid.push_back(abilities->Mines()[i]->GetTransform().Position());
                which.push_back(i);
            }
            before[i] = on;
        }
        EXPECT_LE(MinesOut(), 6) << "at most six busy at once";
    }
    ASSERT_GE(laid.size(), 8u) << "one every 0.5 s";
    for (size_t i = 1; i < laid.size(); ++i) EXPECT_GT(laid[i].y, laid[i - 1].y) << "mine " << i << " follows the target";
    EXPECT_EQ(which.front(), 0u);
    EXPECT_NE(std::count(which.begin(), which.end(), which.front()), 1) << "the first mine is laid again once free";
    // They explode, the pool's blasts hurting the player's layer only, and are free again.
    RunSeconds(4);
    EXPECT_EQ(MinesOut(), 0);
    EXPECT_FALSE(abilities->Attacking());

    // Every mine busy (a long fuse): the trail is laid with none and still ends.
    Rig();
    for (const auto& mine : abilities->Mines()) mine->GetGameObject().SetActive(true);
    LogCapture log;
    abilities->SpawnMines();
    RunSeconds(9);
    EXPECT_FALSE(abilities->Attacking());
    EXPECT_TRUE(motion->CanMove);
    for (const auto& mine : abilities->Mines()) mine->GetGameObject().SetActive(false);

    // No target on the blackboard: the mines go where the player is.
    Rig();
    level.Player->GetTransform().SetPosition({-3, -3});
    abilities->SpawnMines();
    RunSeconds(0.55f);
    ASSERT_EQ(MinesOut(), 1);
    for (const auto& mine : abilities->Mines())
        if (mine->GetGameObject().ActiveSelf()) {
            EXPECT_EQ(mine->GetTransform().Position(), Vector2(-3, -3));
        }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A mine whose blast finds the explosions all out still frees itself.
TEST_F(MaraudersKingTest, AMineWithNoBlastLeftStillFreesItself) {
    Rig(0, 1);
    RemoteMine* first = abilities->Mines()[0].Get();
    RemoteMine* second = abilities->Mines()[1].Get();
    for (RemoteMine* mine : {first, second}) {
        mine->GetGameObject().SetActive(true);
        mine->Explode();
    }
    RunSeconds(2.05f);
    EXPECT_EQ(blasts->Pool().size(), 1u);
    RunSeconds(1.1f);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
}

// Alone, the king calls two marauders, who count on the map; while they live it only stands 3 s.
TEST_F(MaraudersKingTest, ReinforcementsComeOnlyToAKingLeftAloneAndAreCounted) {
    Rig();
    LogCapture log;
    abilities->SpawnHelpers();
    RunSeconds(2.05f);
    EXPECT_EQ(level.Counter->EnemiesOnMap(), 2);
    EXPECT_EQ(level.Counter->TotalEnemies(), 2);
    auto enemies = Active().FindObjectsOfType<Enemy>();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->GetTransform().Position(), Vector2(4, 4));
    EXPECT_EQ(enemies[1]->GetTransform().Position(), Vector2(4, -4));
    for (Enemy* enemy : enemies) EXPECT_EQ(enemy->ArrowsPool(), level.Bullets) << "they shoot from the king's pool";
    EXPECT_TRUE(enemies[0]->GetSettings().OnBossLevel) << "they drop nothing on a boss level";
    RunSeconds(1);
    EXPECT_FALSE(abilities->Attacking());

    abilities->SpawnHelpers();
    EXPECT_FALSE(motion->CanMove);
    RunSeconds(3.05f);
    EXPECT_EQ(level.Counter->EnemiesOnMap(), 2) << "nobody new while others live";
    EXPECT_TRUE(motion->CanMove);
    bool counted = false;
    for (const auto& line : log.Infos()) counted = counted || line == "enemies left 2/2";
    EXPECT_TRUE(counted);
}

// The king follows the player's height and no other: held by an ability or near enough, it stands.
TEST_F(MaraudersKingTest, TheTrackingMovesUpAndDownTowardThePlayerOnly) {
    const MarodeurBossMovement::Settings tracking{2, 0.2f};
    struct Case {
        float Boss, Player;
        bool Stay;
        Vector2 Velocity;
    };
    const Case cases[] = {
        {0, 3, false, {0, 2}}, {0, -3, false, {0, -2}}, {0, 0.19f, false, {0, 0}},
        {0, 0.2f, false, {0, 2}}, {0, 3, true, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarodeurBossMovement::TrackingVelocity(tracking, c.Boss, c.Player, c.Stay), c.Velocity) << c.Boss << " to " << c.Player;
}

}  // namespace
