/*
 * Checks how the level map finds the step a level stands on, shows the chosen figure there and
 * goes on to the level, and how a room picks the place of its exit. The plain tests call the step
 * arithmetic and the data readers directly. The scene tests build the long-lived objects first,
 * set the current level, load the map and let time run, then compare the active scene and the
 * logged errors. Bad data must be refused on reading, while a bad path inside a scene is only
 * logged and the level still loads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/frame/Analytics.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/LevelsMap.h"
#include "game/frame/LevelsPath.h"
#include "game/frame/SceneSwitcher.h"
#include "game/frame/SecretExitRandomizer.h"
#include "game/level/ArenaLayout.h"
#include "game/player/PlayerDataManager.h"
#include "support/GameSceneTest.h"

using namespace game;
using testsupport::LogCapture;

namespace {

TEST(LevelsPathTest, EachLevelStandsOnItsStepOfTheLocation) {
    struct Case {
        int level, perLocation;
        std::optional<int> step;
    };
    // The step is the level's remainder within its location: 9 with 8 per location gives 1, and 15
    // gives 7. A count of zero or below, or a negative level, has no step, so nullopt is expected
    // rather than 0, which is a real step.
    const Case cases[] = {{0, 8, 0}, {7, 8, 7}, {8, 8, 0}, {9, 8, 1}, {15, 8, 7}, {4, 1, 0},
                          {3, 0, std::nullopt}, {3, -2, std::nullopt}, {-1, 8, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelsPath::StepIndex(c.level, c.perLocation), c.step) << c.level << " of " << c.perLocation;
}

TEST(LevelsMapDataTest, BrokenMapAndRoomDataIsRefusedNamingTheField) {
    struct Case {
        const char* Json;
        const char* Field;
    };
    // Each row breaks one rule, and Field is the name the error must carry. Three levels with two
    // steps are refused as a whole, whereas a step with one coordinate is named by its index, as
    // _levelsSteps[1].
    const Case maps[] = {
        {R"({"_levelsOnLocation": 0, "_levelsSteps": [[0, 0]]})", "_levelsOnLocation"},
        {R"({"_levelsOnLocation": 3, "_levelsSteps": [[0, 0], [1, 0]]})", "_levelsSteps"},
        {R"({"_levelsOnLocation": 1})", "_levelsSteps"},
        {R"({"_levelsOnLocation": 2, "_levelsSteps": [[0, 0], [1]]})", "_levelsSteps[1]"},
        {R"({"_levelsOnLocation": 1, "_levelsSteps": [[0, 0]], "_transitionDuration": -1})", "_transitionDuration"},
    };
    for (const Case& c : maps) {
        LevelsMap map;
        eng::Json json = eng::Json::parse(c.Json);
        try {
            LevelsMap::Read(map, eng::AssetReader(json, "levels/BadMap"));
            ADD_FAILURE() << c.Json << " was accepted";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, "levels/BadMap");
            EXPECT_EQ(e.Field, c.Field) << e.what();
        }
    }
    // Cells count from 0, so in a room 5 wide x = 5 is already outside. An exit on the player's
    // start is refused too, as [2, 2] shows, and so is a width of 2.
    const Case rooms[] = {
        {R"({"_width": 5, "_height": 5, "_playerStart": [2, 2], "_exitPoints": []})", "_exitPoints"},
        {R"({"_width": 5, "_height": 5, "_playerStart": [2, 2]})", "_exitPoints"},
        {R"({"_width": 5, "_height": 5, "_playerStart": [2, 2], "_exitPoints": [[1, 1], [5, 1]]})", "_exitPoints[1]"},
        {R"({"_width": 5, "_height": 5, "_playerStart": [2, 2], "_exitPoints": [[2, 2]]})", "_exitPoints[0]"},
        {R"({"_width": 5, "_height": 5, "_playerStart": [-1, 2], "_exitPoints": [[1, 1]]})", "_playerStart"},
        {R"({"_width": 2, "_height": 5, "_playerStart": [0, 0], "_exitPoints": [[1, 1]]})", "_width"},
    };
    for (const Case& c : rooms) {
        ArenaLayout layout;
        eng::Json json = eng::Json::parse(c.Json);
        try {
            ArenaLayout::Read(layout, eng::AssetReader(json, "levels/arenas/Bad"));
            ADD_FAILURE() << c.Json << " was accepted";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.Field, c.Field) << e.what();
        }
    }
    // The shipped map has a step for every level of a location.
    const LevelsMap& shipped = LevelsMap::Default();
    EXPECT_GE(static_cast<int>(shipped.LevelsSteps.size()), shipped.LevelsOnLocation);
}

// The real map of levels; the level scenes it loads are empty stand-ins.
class LevelsMapSceneTest : public testsupport::GameSceneTest {
protected:
    static constexpr int Lobby = 901;

    // Gives every level's scene an empty builder, so a switch to a level can complete and be seen
    // through ActiveIndex without building the real room.
    void SetUp() override {
        GameSceneTest::SetUp();
        for (LevelSettings* level : levels.Levels())
            eng::SceneManager::Instance().Register(level->LevelBuildId(), "Level", [](eng::Scene&) {});
    }

    // The objects that live across loads, as the start scene makes them; with `chosen` a character is
    // chosen as the hub would.
    void StartProgram(bool chosen) {
        LoadScene(
            [this, chosen](eng::Scene& scene) {
                scene.CreateObject("Analytics").AddComponent<Analytics>(&levels);
                auto& manager = scene.CreateObject("PlayerDataManager")
                                    .AddComponent<PlayerDataManager>(&eng::Assets::Get<PlayerData>("characters/RunData"));
                if (chosen) manager.SetPlayerData(eng::Assets::Get<PlayerData>("characters/Miner"));
            },
            Lobby);
        RunFrames(1);
        // Drops what starting up recorded, so a test sees only the events that follow.
        analytics->Events.clear();
    }

    eng::Vector2 StepPosition(int step) const { return LevelsMap::Default().LevelsSteps.at(step); }
    eng::GameObject& Figure() const { return *Active().Find("Character"); }
};

TEST_F(LevelsMapSceneTest, TheFigureStandsOnTheLevelsStepAndTheLevelLoadsThreeSecondsLater) {
    struct Case {
        int level, step;
    };
    for (Case c : {Case{0, 0}, Case{9, 1}, Case{15, 7}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // StartProgram makes objects that outlive scene loads, so the world is reset before each
        // case makes them again.
        ResetWorld();
        StartProgram(true);
        levels.CurrentLevel = c.level;
        // Captures from here on, so the first info line is the map's own and not one from starting
        // up.
        LogCapture log;
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::LevelMap);
        EXPECT_EQ(log.Infos().front(), LevelsPath::OpenedLog);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(Figure().GetComponent<eng::SpriteRenderer>()->GetSprite(), eng::SpriteLibrary::Find("Miner_idle"))
            << "the chosen character's figure";

        // The clock runs on across the checks: 1.6 s for the figure to arrive, 2.9 s with the map
        // still open, then 3.1 s, just past the three-second switch. The margins on both sides
        // keep the frame length from deciding the result.
        RunSeconds(1.6f);
        EXPECT_EQ(Figure().GetTransform().Position(), StepPosition(c.step));
        RunSeconds(1.3f);
        EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
        EXPECT_TRUE(analytics->Events.empty());
        RunSeconds(0.2f);
        EXPECT_EQ(ActiveIndex(), levels.Levels()[c.level]->LevelBuildId());
        EXPECT_EQ(analytics->Events, std::vector<std::string>{"level_start_" + std::to_string(c.level)});
    }
}

TEST_F(LevelsMapSceneTest, WithoutAChosenCharacterTheMapSaysSoAndStillPlaysTheLevel) {
    StartProgram(false);
    levels.CurrentLevel = 2;
    LogCapture log;
    eng::SceneManager::Instance().LoadSceneNow(BuildIndex::LevelMap);
    EXPECT_TRUE(log.ErrorContains("no chosen character"));
    RunSeconds(3.1f);
    EXPECT_EQ(ActiveIndex(), levels.Levels()[2]->LevelBuildId());
}

TEST_F(LevelsMapSceneTest, APathThatCannotShowTheLevelSaysSoAndStillPlaysIt) {
    struct Case {
        int perLocation;
        int steps;
    };
    // With 0 per location StepIndex gives no step. With 8 per location level 5 belongs on step 5,
    // but only steps 0 and 1 exist.
    for (Case c : {Case{0, 3}, Case{8, 2}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps for " + std::to_string(c.perLocation));
        ResetWorld();
        StartProgram(true);
        levels.CurrentLevel = 5;
        LogCapture log;
        eng::GameObject* figure = nullptr;
        LoadScene([&](eng::Scene& scene) {
            auto& switcher = scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&levels);
            LevelsPath::Settings path;
            for (int i = 0; i < c.steps; ++i) {
                path.LevelsSteps.push_back(&scene.CreateObject("Step"));
                // Steps lie at y = 1, so a figure moved to one of them would no longer be at the
                // origin.
                path.LevelsSteps.back()->GetTransform().SetPosition({float(i), 1});
            }
            figure = &scene.CreateObject("Figure");
            path.Character = figure;
            path.Levels = &levels;
            path.SceneSwitcher = &switcher;
            path.LevelsOnLocation = c.perLocation;
            path.TransitionDuration = 0.5f;
            scene.CreateObject("Path").AddComponent<LevelsPath>(path);
        });
        EXPECT_TRUE(log.ErrorContains("cannot show level 5"));
        EXPECT_EQ(figure->GetTransform().Position(), eng::Vector2{}) << "the figure stays";
        // Just past the 0.5 s transition set above, by when the level must have loaded.
        RunSeconds(0.6f);
        EXPECT_EQ(ActiveIndex(), levels.Levels()[5]->LevelBuildId());
    }
}

TEST(SecretExitRandomizerTest, TheExitStandsOnOneOfThePointsDrawnAnewEachTime) {
    testsupport::LogCapture log;
    const std::vector<eng::Vector2> points{{1, 1}, {5, 1}, {3, 4}};
    std::set<std::pair<float, float>> seen;
    // Seeded once, outside the loop: seeding inside would repeat the same draw on every entry. The
    // fixed seed also keeps the result the same from run to run.
    eng::Random::InitState(11);
    for (int entry = 0; entry < 40; ++entry) {
        eng::SceneManager::Instance().Reset();
        eng::GameObject* exit = nullptr;
        eng::SceneManager::Instance().Register(902, "Room", [&](eng::Scene& scene) {
            SecretExitRandomizer::Settings settings;
            for (eng::Vector2 p : points) {
                settings.EscapePoints.push_back(&scene.CreateObject("Point"));
                settings.EscapePoints.back()->GetTransform().SetPosition(p);
            }
            exit = &scene.CreateObject("Exit");
            settings.ExitZone = exit;
            scene.CreateObject("Randomizer").AddComponent<SecretExitRandomizer>(settings);
        });
        eng::SceneManager::Instance().LoadSceneNow(902);
        // No frame has run yet, so the exit must be placed during the load itself.
        eng::Vector2 at = exit->GetTransform().Position();
        ASSERT_NE(std::find(points.begin(), points.end(), at), points.end());
        seen.insert({at.x, at.y});
    }
    // Each position was checked to be one of the points, so three distinct places mean each point
    // was drawn at least once.
    EXPECT_EQ(seen.size(), points.size());

    // Without points the exit stays where it stands.
    eng::SceneManager::Instance().Reset();
    eng::GameObject* exit = nullptr;
    eng::SceneManager::Instance().Register(902, "Room", [&](eng::Scene& scene) {
        exit = &scene.CreateObject("Exit");
        exit->GetTransform().SetPosition({2, 2});
        scene.CreateObject("Randomizer").AddComponent<SecretExitRandomizer>(SecretExitRandomizer::Settings{{}, exit});
    });
    eng::SceneManager::Instance().LoadSceneNow(902);
    EXPECT_EQ(exit->GetTransform().Position(), (eng::Vector2{2, 2}));
    EXPECT_TRUE(log.ErrorContains("no escape point"));
    // No fixture tidies up after this plain TEST, so it resets the scene manager itself before the
    // next test.
    eng::SceneManager::Instance().Reset();
}

}  // namespace
