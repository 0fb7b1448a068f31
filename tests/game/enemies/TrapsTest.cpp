#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EnemyFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DamagableTrigger.h"
#include "game/enemies/Trap.h"
#include "game/enemies/WallTurret.h"

using namespace enemytest;

namespace {

// Quarter seconds add up exactly, so every frame of the trace is certain.
constexpr float Quarter = 0.25f;

class Traps : public EnemyScene {
protected:
};

// A delay of 2 s in quarter-second frames: the timer reaches the delay after eight frames but passes
// it only after nine, and the frame after that fires without adding time: ten frames an interval.
TEST_F(Traps, ATrapAndATurretFireTheFrameAfterTheirTimerPassesTheDelayAndThenEveryIntervalAndAFrame) {
    PlayerStart = {30, 30};  // far off: neither cares whether anyone is near
    game::BulletsPool* turretBullets = nullptr;
    Load({}, {}, [&](eng::Scene& s) { turretBullets = &game::AddEnemyBulletPool(s, nullptr, 10, "TurretBullets"); });
    // Both start with the next frame, frame 1.
    int activations = 0;
    Active().CreateObject("Trap").AddComponent<game::Trap>(game::Trap::Settings{2}).OnActivate.Add([&] { ++activations; });
    Active().CreateObject("Turret").AddComponent<game::WallTurret>(game::WallTurret::Settings{2, 5},
                                                                   game::WallTurret::Links{turretBullets, nullptr});
    const std::vector<int> expected{10, 20, 30};
    std::vector<int> shots;
    int lastShots = Flying(*turretBullets);
    int lastActivations = activations;
    std::vector<int> trapFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        RunFrames(1, Quarter);
        if (activations > lastActivations) trapFrames.push_back(frame);
        if (Flying(*turretBullets) > lastShots) shots.push_back(frame);
        lastActivations = activations;
        lastShots = Flying(*turretBullets);
    }
    EXPECT_EQ(trapFrames, expected);
    EXPECT_EQ(shots, expected);
}

TEST_F(Traps, ATurretShootsAlongItsMuzzlesNegativeYAxisWhereverItIsTurned) {
    struct Case {
        float degrees;
        eng::Vector2 direction;
    };
    const Case cases[] = {{0, {0, -1}}, {90, {1, 0}}, {180, {0, 1}}, {-90, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        PlayerStart = {30, 30};
        game::BulletsPool* pool = nullptr;
        Load({}, {}, [&](eng::Scene& s) {
            pool = &game::AddEnemyBulletPool(s, nullptr, 4, "TurretBullets");
            auto& turret = s.CreateObject("Turret");
            turret.GetTransform().SetEulerAngles({0, 0, c.degrees});
            auto& muzzle = turret.CreateChild("Muzzle");
            muzzle.GetTransform().SetLocalPosition({0, -1});
            turret.AddComponent<game::WallTurret>(game::WallTurret::Settings{0.5f, 5},
                                                  game::WallTurret::Links{pool, &muzzle});
        });
        RunSeconds(0.6f);
        game::Bullet* shot = nullptr;
        for (auto* bullet : pool->Pool())
            if (bullet->GetGameObject().ActiveSelf()) shot = bullet;
        ASSERT_NE(shot, nullptr);
        const eng::Vector2 v = shot->Body()->Velocity();
        EXPECT_NEAR(v.x, 5 * c.direction.x, 1e-3f);
        EXPECT_NEAR(v.y, 5 * c.direction.y, 1e-3f);
        // It left from the muzzle, one unit out along the same axis.
        const eng::Vector2 at = shot->GetTransform().Position();
        EXPECT_NEAR(eng::Vector2::SignedAngle(c.direction, at), 0, 0.5f);
        EXPECT_GE(at.Magnitude(), 1 - 1e-3f);
        EXPECT_LT(at.Magnitude(), 2);
    }
}

TEST_F(Traps, ADamagableTriggerHurtsThePlayerOncePerEntryAndNothingElse) {
    PlayerStart = {5, 0};
    Load();
    auto& pad = Active().CreateObject("Pad");  // on a layer that touches everything
    pad.AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1}).SetIsTrigger(true);
    pad.AddComponent<game::DamagableTrigger>();
    game::Enemy& enemy = SpawnTest({}, {0, 0});
    enemy.GetComponent<eng::PathFollower>()->CanMove = false;
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.Hp(), 3);

    Player->GetTransform().SetPosition({0, 0});
    RunSeconds(3);  // standing in it, well past the player's moment of immunity
    EXPECT_EQ(Player->HP(), 9);
    Player->GetTransform().SetPosition({5, 0});
    RunSeconds(0.2f);
    Player->GetTransform().SetPosition({0, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(Player->HP(), 8);
}

// The shipped spike plate: its clock raises the spikes, which hurt whoever stands on them as they
// come up, and nobody while they are down.
TEST_F(Traps, TheSpikePlateHurtsAPlayerStandingOnItAtEveryActivationOnly) {
    PlayerStart = {0, 0};
    Load();
    auto& plate = Active().GetContainer().Instantiate(eng::Prefabs::Get("SpikeTrap"), eng::Vector2{0, 0});
    auto* clock = plate.GetComponent<game::Trap>();
    ASSERT_NE(clock, nullptr);
    auto* hurts = plate.GetComponentInChildren<game::DamagableTrigger>(true);
    ASSERT_NE(hurts, nullptr);
    eng::GameObject* spikes = &hurts->GetGameObject();
    int activations = 0;
    clock->OnActivate.Add([&] { ++activations; });
    std::vector<int> hits;
    int lastHp = Player->HP();
    bool spikesSeen = false;
    for (int frame = 0; frame < 50 * 7; ++frame) {
        RunFrames(1);
        spikesSeen = spikesSeen || spikes->ActiveSelf();
        if (Player->HP() < lastHp) hits.push_back(activations);
        lastHp = Player->HP();
    }
    EXPECT_TRUE(spikesSeen);
    EXPECT_FALSE(spikes->ActiveSelf()) << "down again between activations";
    EXPECT_EQ(activations, 3);
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 3}));
}

}  // namespace
