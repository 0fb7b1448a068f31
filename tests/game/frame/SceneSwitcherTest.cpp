#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/frame/Analytics.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerDataManager.h"
#include "support/GameTestSupport.h"

using namespace game;
using testsupport::FakeAnalyticsService;
using testsupport::LogCapture;

namespace {

class SceneSwitcherTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        analytics = std::make_shared<FakeAnalyticsService>();
        // Set before any load, because the first scene change already sends an event; the fixture
        // keeps its own pointer to read Events.
        eng::AnalyticsService::SetInstance(analytics);
        RegisterGame();
        // Stand-ins for the level scenes of the shipped chain and a secret room.
        for (LevelSettings* level : LevelsConfig::Default().Levels())
            eng::SceneManager::Instance().Register(level->LevelBuildId(), "Level", [](eng::Scene&) {});
        eng::SceneManager::Instance().Register(12, "Secret", [](eng::Scene&) {});
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::AnalyticsService::SetInstance(nullptr);
    }

    // Starts the program as the app does and lets the first load happen.
    void StartProgram() {
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
        RunFrames(1);
    }

    // Looked up on each call, since a load replaces the active scene; a reference kept across
    // RunFrames could point into a scene that is gone.
    SceneSwitcher& Switcher() {
        auto* s = eng::SceneManager::Instance().ActiveScene()->FindObjectOfType<SceneSwitcher>();
        EXPECT_NE(s, nullptr);
        return *s;
    }

    std::shared_ptr<FakeAnalyticsService> analytics;
};

TEST_F(SceneSwitcherTest, StartGameFollowsTutorialDone) {
    struct Case {
        std::optional<int> stored;
        int scene;
        const char* event;
    };
    for (Case c : {Case{std::nullopt, BuildIndex::Tutorial, "start_tutorial"}, Case{0, BuildIndex::Tutorial, "start_tutorial"},
                   Case{1, BuildIndex::MainMenu, "open_menu"}, Case{2, BuildIndex::Tutorial, "start_tutorial"}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        ResetWorld();
        analytics->Events.clear();
        eng::SettingsStore::DeleteAll();
        if (c.stored) eng::SettingsStore::SetInt("TutorialDone", *c.stored);
        eng::Time::SetTimeScale(0.5f);
        StartProgram();
        EXPECT_EQ(ActiveIndex(), c.scene);
        // The tutorial's first step begins with its scene and says so too.
        std::vector<std::string> expected{c.event};
        if (c.scene == BuildIndex::Tutorial) expected.push_back("tutorial_step_done_0");
        EXPECT_EQ(analytics->Events, expected);
        // Only the hub branch sets the time scale.
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), c.scene == BuildIndex::MainMenu ? 1.0f : 0.5f);
    }
}

TEST_F(SceneSwitcherTest, TutorialEndStoresDoneAndOpensHub) {
    StartProgram();
    ASSERT_EQ(ActiveIndex(), BuildIndex::Tutorial);
    // A paused game must still be able to leave the tutorial: the load goes through at scale 0,
    // and the scale is back at 1 in the hub.
    eng::Time::SetTimeScale(0);
    Switcher().StartGameAfterTutorial();
    EXPECT_EQ(ActiveIndex(), BuildIndex::Tutorial) << "loads wait for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), BuildIndex::MainMenu);
    EXPECT_EQ(eng::SettingsStore::GetInt("TutorialDone"), 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
}

TEST_F(SceneSwitcherTest, PlayLevelAndSecretLevelSendTheirNumbers) {
    StartProgram();
    auto& levels = LevelsConfig::Default();
    // Levels count from 0, so 4 picks the fifth level, and the event carries the same 4.
    levels.CurrentLevel = 4;
    analytics->Events.clear();
    Switcher().PlayLevel();
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), levels.Levels()[4]->LevelBuildId());
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"level_start_4"});

    // The level scene opened above is registered with an empty builder and has no switcher, so a
    // scene that has one must be active before the next call.
    eng::SceneManager::Instance().LoadSceneNow(BuildIndex::LevelMap);
    analytics->Events.clear();
    Switcher().PlaySecretLevel(12);
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), 12);
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"secret_level_start_12"});
}

TEST_F(SceneSwitcherTest, RestartResetsTheRunToTheChosenCharacter) {
    StartProgram();
    auto* manager = PlayerDataManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto& miner = eng::Assets::Get<PlayerData>("characters/Miner");
    manager->SetPlayerData(miner);
    manager->PlayerData->CurrentHP = 3;
    manager->PlayerData->Coins = 42;
    auto& levels = LevelsConfig::Default();
    levels.CurrentLevel = 5;
    eng::Time::SetTimeScale(0);

    Switcher().Restart();
    RunFrames(1);
    EXPECT_EQ(levels.CurrentLevel, 0);
    EXPECT_EQ(manager->PlayerData->CurrentHP, miner.CurrentHP);
    EXPECT_EQ(manager->PlayerData->Coins, miner.Coins);
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(PlayerDataManager::Instance(), manager) << "the manager lives across loads";
}

TEST_F(SceneSwitcherTest, RestartWithoutAChosenCharacterLogsAndGoesOn) {
    StartProgram();
    LogCapture log;
    Switcher().Restart();
    RunFrames(1);
    EXPECT_TRUE(log.ErrorContains("before any character was chosen"));
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
}

TEST_F(SceneSwitcherTest, PlayLevelPastTheEndOfTheChainGoesHome) {
    StartProgram();
    auto& levels = LevelsConfig::Default();
    levels.CurrentLevel = static_cast<int>(levels.Levels().size());
    LogCapture log;
    analytics->Events.clear();
    Switcher().PlayLevel();
    RunFrames(1);
    EXPECT_TRUE(log.ErrorContains("past the end of the chain"));
    EXPECT_EQ(ActiveIndex(), BuildIndex::MainMenu);
    // Neither a level_start event nor the open_menu event of a normal start is sent on this way
    // home.
    EXPECT_TRUE(analytics->Events.empty());
    // Two ways to ask for the same missing level: the Try form answers null, the plain form
    // throws.
    EXPECT_EQ(levels.TryCurrentLevelSettings(), nullptr);
    EXPECT_THROW(levels.CurrentLevelSettings(), std::out_of_range);
}

TEST_F(SceneSwitcherTest, FinalSceneKeepsTimeScaleAndLevel) {
    StartProgram();
    auto& levels = LevelsConfig::Default();
    levels.CurrentLevel = 7;
    eng::Time::SetTimeScale(0.25f);
    // Unlike Restart, this switch touches neither value, so both numbers set above must survive
    // the load.
    Switcher().ToFinalScene();
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), BuildIndex::Final);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.25f);
    EXPECT_EQ(levels.CurrentLevel, 7);
}

TEST(LevelSettingsTest, EnemiesCountStaysBelowTheMaximum) {
    LevelSettings level;
    level._minEnemiesCount = {2, 3};
    level._maxEnemiesCount = {4, 3};
    std::set<int> seen;
    // The maximum is exclusive: 2 and 4 allow 2 or 3. With 500 draws, missing one of the two is
    // practically impossible for an even draw.
    for (int i = 0; i < 500; ++i) seen.insert(level.EnemiesCount(0));
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    EXPECT_EQ(level.EnemiesCount(1), 3) << "an empty range gives the minimum";
    EXPECT_THROW(level.EnemiesCount(2), std::out_of_range);
}

TEST(LevelDataTest, ShippedChainLoadsAndIsShared) {
    auto& a = LevelsConfig::Default();
    auto& b = eng::Assets::Get<LevelsConfig>("levels/LevelsConfig.json");
    EXPECT_EQ(&a, &b) << "every reader holds the same chain";
    ASSERT_GE(a.Levels().size(), 2u);
    for (LevelSettings* level : a.Levels()) {
        ASSERT_NE(level->Palette, nullptr);
        EXPECT_FALSE(level->Palette->_mainFloorTiles.empty());
    }
}

}  // namespace
