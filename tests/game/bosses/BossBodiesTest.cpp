#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/bosses/Boss.h"
#include "game/bosses/DuckBoss.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/DuckBossAnimator.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/bosses/MarodeurBossMovement.h"
#include "game/enemies/EnemyMovement.h"
#include "game/level/BossTransition.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/CreditsChest.h"

using namespace game;
using eng::GameObject;
using testsupport::LogCapture;

namespace {

// A boss of either kind, with its level's exit, chest, ammunition point, drill rows and a bullet in
// flight, each noting what the death has done by the time it reaches them.
class BossBodiesTest : public testsupport::GameSceneTest {
protected:
    std::string Snapshot() const {
        std::string s = ammo->SpawnAmmo ? "ammo" : "-";
        s += exit->GetGameObject().ActiveSelf() ? " exit" : " -";
        s += chest->GetGameObject().ActiveSelf() ? " chest" : " -";
        s += abilities->Enabled() ? " abilities" : " -";
        s += boss->GetGameObject().Layer() == eng::LayerMask::NameToLayer("TransparentObjects") ? " dead" : " -";
        return s;
    }

    void AddLevelParts(eng::Scene& s) {
        level = bosstest::AddLevel(s);
        ammo = &s.CreateObject("Ammo").AddComponent<AmmoSpawner>(AmmoSpawner::Settings{});
        auto& e = s.CreateObject("Exit");
        exit = &e.AddComponent<BossTransition>();
        e.AddComponent<bosstest::Recorder>(&log, "exit", [this] { return Snapshot(); });
        e.SetActive(false);
        auto& c = s.CreateObject("Chest");
        chest = &c.AddComponent<CreditsChest>();
        c.AddComponent<bosstest::Recorder>(&log, "chest", [this] { return Snapshot(); });
        c.SetActive(false);
    }

    // A bullet of the level's pool in flight, which the death clears.
    void FireABullet() {
        Bullet* bullet = level.Bullets->GetArrow({5, 5}, {});
        ASSERT_NE(bullet, nullptr);
        bullet->GetGameObject().AddComponent<bosstest::Recorder>(&log, "bullet", [this] { return Snapshot(); });
        log.clear();
    }

    void DrillBoss(int hp = 10) {
        LoadScene([&, hp](eng::Scene& s) {
            AddLevelParts(s);
            auto& row = s.CreateObject("Row");
            row.AddComponent<bosstest::Recorder>(&log, "rows", [this] { return Snapshot(); });
            auto& second = s.CreateObject("Row2");
            second.SetActive(false);
            auto& o = s.CreateObject("DrillBoss");
            o.SetLayer(eng::LayerMask::NameToLayer("Enemy"));
            auto& animator = o.AddComponent<DuckBossAnimator>();
            auto& movement = o.AddComponent<EnemyMovement>();
            movementPart = &movement;
            DuckBossAbilities::Links parts;
            parts.DrillRows = {&row, &second};
            parts.BulletsPool = level.Bullets;
            parts.Movement = &movement;
            parts.Animator = &animator;
            abilities = &o.AddComponent<DuckBossAbilities>("DrillBoss", DuckBossAbilities::Settings{}, parts);
            DuckBoss::Links links;
            links.Body.HitEffects = level.Hits;
            links.Movement = &movement;
            links.AmmoSpawner = ammo;
            links.Bullets = level.Bullets;
            links.Animator = &animator;
            links.CreditsChest = chest;
            links.BossTransition = exit;
            boss = &o.AddComponent<DuckBoss>("DrillBoss", hp, links);
        });
        RunFrames(1);
        log.clear();
    }

    void King(int hp = 10) {
        LoadScene([&, hp](eng::Scene& s) {
            AddLevelParts(s);
            auto& o = s.CreateObject("MaraudersKing");
            o.SetLayer(eng::LayerMask::NameToLayer("Enemy"));
            auto& animator = o.AddComponent<MarodeurBossAnimator>();
            auto& hand = s.CreateObject("Hand", &o.GetTransform());
            auto& gun = s.CreateObject("Gun", &hand.GetTransform());
            MarodeurAbilities::Links parts;
            parts.BulletsPool = level.Bullets;
            parts.Animator = &animator;
            auto& skills = gun.AddComponent<MarodeurAbilities>("MaraudersKing", MarodeurAbilities::Settings{}, parts);
            abilities = &skills;
            tracking = &o.AddComponent<MarodeurBossMovement>(
                MarodeurBossMovement::Settings{}, MarodeurBossMovement::Links{&level.Player->GetTransform(), &skills});
            Boss::Links links;
            links.Body.HitEffects = level.Hits;
            links.AmmoSpawner = ammo;
            links.Bullets = level.Bullets;
            links.CreditsChest = chest;
            links.BossTransition = exit;
            links.Animator = &animator;
            links.Abilities = &skills;
            boss = &o.AddComponent<Boss>("MaraudersKing", hp, links);
        });
        RunFrames(1);
        log.clear();
    }

    std::vector<std::string> log;
    bosstest::Level level;
    BaseBoss* boss = nullptr;
    BossAbilities* abilities = nullptr;
    AmmoSpawner* ammo = nullptr;
    BossTransition* exit = nullptr;
    CreditsChest* chest = nullptr;
    EnemyMovement* movementPart = nullptr;
    MarodeurBossMovement* tracking = nullptr;
};

// The killing hit runs each boss's death in its own order; each recorder shows what was done when
// the death reached it.
TEST_F(BossBodiesTest, TheDeathRunsInEachBossesOrder) {
    DrillBoss();
    FireABullet();
    boss->TakeDamage(10);
    const std::vector<std::string> drill = {
        "bullet off ammo - - abilities -",  // the bullets go first, before the ammunition stops
        "exit on - exit - abilities -",     // the exit, then the chest
        "chest on - exit chest abilities -",
        "rows off - exit chest - -",  // the abilities' end switches the rows off, before the death pose
    };
    EXPECT_EQ(log, drill);
    EXPECT_FALSE(movementPart->Enabled()) << "the walk stops";
    EXPECT_EQ(Snapshot(), "- exit chest - dead");
    EXPECT_FALSE(boss->Enabled());

    log.clear();
    King();
    FireABullet();
    boss->TakeDamage(10);
    const std::vector<std::string> king = {
        "bullet off ammo - - abilities -",
        "exit on - exit - abilities -",
        "chest on - exit chest abilities -",
    };
    EXPECT_EQ(log, king);
    EXPECT_FALSE(tracking->Enabled()) << "the tracking stops, and with it the body";
    EXPECT_EQ(Snapshot(), "- exit chest - dead");
    EXPECT_FALSE(boss->Enabled());
}

// A hit past the hit points left: the event carries the negative value, the death runs once, and
// every later hit (the same frame's too) is ignored.
TEST_F(BossBodiesTest, AnOverkillHitCarriesItsNegativeValueAndKillsOnce) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind ? "king" : "drill boss");
        log.clear();
        kind ? King(10) : DrillBoss(10);
        std::vector<std::pair<int, int>> hits;
        boss->DamageReceived.Add([&](int hp, int max) { hits.emplace_back(hp, max); });
        LogCapture lines;
        boss->TakeDamage(3);
        boss->TakeDamage(20);
        boss->TakeDamage(5);
        boss->Invulnerability();  // nothing to switch on: no window, no failure
        boss->TakeDamage(1);
        const std::vector<std::pair<int, int>> expected = {{7, 10}, {-13, 10}};
        EXPECT_EQ(hits, expected);
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string("exit on - exit - abilities -")), 1);
        const auto infos = lines.Infos();
        const std::string name = kind ? "MaraudersKing" : "DrillBoss";
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "boss " + name + " dead"), 1);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "boss " + name + " hp -13/10"), 1);
        EXPECT_TRUE(lines.Errors().empty()) << lines.Errors().front();
    }
}

// With the hit effects all out the hits still land and the killing one still runs the death.
TEST_F(BossBodiesTest, AnExhaustedHitEffectsPoolCostsOnlyTheEffects) {
    DrillBoss(5);
    for (GameObject* effect : level.Hits->Pool()) effect->SetActive(true);
    LogCapture lines;
    for (int i = 0; i < 5; ++i) boss->TakeDamage(1);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(exit->GetGameObject().ActiveSelf());
    EXPECT_TRUE(chest->GetGameObject().ActiveSelf());
    EXPECT_TRUE(lines.ErrorContains("exhausted"));
}

}  // namespace
