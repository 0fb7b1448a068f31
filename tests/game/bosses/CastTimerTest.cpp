#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BossRig.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/MarodeurAbilities.h"

using namespace game;
using testsupport::LogCapture;

namespace {

class CastTimerTest : public testsupport::GameSceneTest {
protected:
    // The drill boss's abilities with nothing to act on: each still runs its timings to the end.
    DuckBossAbilities& Rig(DuckBossAbilities::Settings settings = {}) {
        DuckBossAbilities* abilities = nullptr;
        LoadScene([&](eng::Scene& s) {
            level = bosstest::AddLevel(s);
            abilities = &s.CreateObject("DrillBoss").AddComponent<DuckBossAbilities>("DrillBoss", settings,
                                                                                      DuckBossAbilities::Links{});
        });
        return *abilities;
    }
    static std::vector<std::string> Casts(LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.Infos())
            if (line.find(" casts ") != std::string::npos) out.push_back(line);
        return out;
    }

    bosstest::Level level;
};

// Each boss draws among its own four abilities, all of which it can be called by.
TEST_F(CastTimerTest, EachBossDrawsAmongItsOwnFourAbilitiesByName) {
    struct Case {
        const BossAbilities* Abilities;
        std::vector<std::string> Names;
    };
    DuckBossAbilities* drill = nullptr;
    MarodeurAbilities* king = nullptr;
    LoadScene([&](eng::Scene& s) {
        level = bosstest::AddLevel(s);
        drill = &s.CreateObject("DrillBoss").AddComponent<DuckBossAbilities>("DrillBoss", DuckBossAbilities::Settings{},
                                                                              DuckBossAbilities::Links{});
        auto& hand = s.CreateObject("Hand");
        king = &s.CreateObject("Gun", &hand.GetTransform())
                    .AddComponent<MarodeurAbilities>("MaraudersKing", MarodeurAbilities::Settings{},
                                                     MarodeurAbilities::Links{});
    });
    const Case cases[] = {
        {drill, {"Drill", "ShootFireballs", "ShootSingalRockets", "BulletsFire"}},
        {king, {"ShootInBurst", "ShootHalfCircle", "SpawnHelpers", "SpawnMines"}},
    };
    for (const Case& c : cases) {
        const auto& names = c.Abilities->AbilitiesName();
        ASSERT_EQ(names.size(), c.Names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i], c.Names[i]) << "index " << i;
            EXPECT_TRUE(c.Abilities->Methods()->Has(names[i])) << names[i];
        }
    }
    // Over many draws every one of the four comes up.
    std::set<int> drawn;
    eng::Random::InitState(4);
    for (int i = 0; i < 200; ++i) drawn.insert(eng::Random::Range(0, 4));
    EXPECT_EQ(drawn.size(), 4u);
}

// The wait runs down frame by frame, stands still while an ability runs, and after it is 1 to 2 s.
TEST_F(CastTimerTest, TheWaitRunsDownStandsStillDuringAnAbilityAndRestartsShort) {
    eng::Random::InitState(7);
    LogCapture log;
    DuckBossAbilities& abilities = Rig();
    RunFrames(1);
    const float first = abilities.Timer();
    EXPECT_GE(first, 4);
    EXPECT_LE(first, 8);
    RunFrames(10, 0.1f);
    EXPECT_NEAR(abilities.Timer(), first - 1.0f, 1e-3f) << "ten frames of 0.1 s";
    EXPECT_TRUE(Casts(log).empty());

    // On to the cast: the frame that finds the wait over draws the next cast time and casts.
    while (Casts(log).empty()) RunFrames(1, 0.1f);
    ASSERT_EQ(Casts(log).size(), 1u);
    EXPECT_EQ(Casts(log)[0].rfind("boss DrillBoss casts ", 0), 0u) << Casts(log)[0];
    EXPECT_TRUE(abilities.Attacking());
    const float budget = abilities.Timer();
    EXPECT_GE(budget, 4);
    EXPECT_LE(budget, 8);
    // Frozen for as long as the ability runs (the jump waits for its landing, the rest for their routine).
    int frozenFrames = 0;
    while (abilities.Attacking() && frozenFrames < 200) {
        EXPECT_FLOAT_EQ(abilities.Timer(), budget);
        RunFrames(1, 0.1f);
        ++frozenFrames;
    }
    ASSERT_FALSE(abilities.Attacking());
    EXPECT_GT(frozenFrames, 5);
    EXPECT_GE(abilities.Timer(), 1 - 0.1f);
    EXPECT_LE(abilities.Timer(), 2);
    EXPECT_FALSE(abilities.IsStay()) << "released at the end";
    // And the next cast comes 1 to 2 s later.
    int frames = 0;
    while (Casts(log).size() < 2 && frames < 40) RunFrames(1, 0.1f), ++frames;
    EXPECT_EQ(Casts(log).size(), 2u);
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 21);
}

// The player dies: the component switches off, a cast drawn that frame never starts and a running
// ability's routine ends where it stood, its hold kept.
TEST_F(CastTimerTest, ThePlayersDeathEndsTheCastsAPendingOneAmongThem) {
    eng::Random::InitState(3);
    LogCapture log;
    DuckBossAbilities& abilities = Rig();
    RunFrames(1);
    abilities.Cast();  // pending until after this callback
    abilities.OnPlayerDead();
    RunFrames(5, 0.1f);
    EXPECT_TRUE(Casts(log).empty()) << Casts(log).front();
    EXPECT_FALSE(abilities.Attacking());

    // Switched on again, a running stream is cut off by the player's death and stays as it was.
    abilities.SetEnabled(true);
    abilities.BulletsFire();
    EXPECT_TRUE(abilities.IsStay());
    level.Player->SetHP(1);
    abilities.OnPlayerDead();
    RunFrames(100, 0.1f);
    EXPECT_EQ(abilities.RunningRoutines(), 0u);
    EXPECT_TRUE(abilities.Attacking()) << "an ability cut short keeps its flags";
    EXPECT_TRUE(abilities.IsStay());
}

// The stream fires one shot per 0.1 s step that fits in its cast time: 40 to 80.
TEST_F(CastTimerTest, TheStreamShotCountFollowsTheCastTimeInWholeSteps) {
    struct Case {
        float CastTime;
        int Shots;
    };
    const Case cases[] = {{4, 40}, {8, 80}, {4.05f, 41}, {5.3f, 53}, {0.1f, 1}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(DuckBossAbilities::StreamShots(c.CastTime), c.Shots) << c.CastTime;
    // Adding 0.1 up in floats, as a literal loop would, lets one step too many fit at 4 s.
    float t = 0;
    int literal = 0;
    for (; t < 4.0f; t += 0.1f) ++literal;
    EXPECT_NE(literal, 40) << "the float walk this guards against";
}

}  // namespace
