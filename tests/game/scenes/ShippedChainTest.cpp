#include <gtest/gtest.h>

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/LevelsMap.h"
#include "game/bosses/BaseBoss.h"
#include "game/level/BossTransition.h"
#include "game/level/LevelTransition.h"
#include "game/level/SecretLevelExit.h"
#include "game/level/SecretLevelTransition.h"
#include "game/level/ShopTransition.h"
#include "game/player/Player.h"
#include "game/scenes/Scenes.h"
#include "support/GameSceneTest.h"

using namespace game;
using testsupport::LogCapture;

namespace {

using ShippedChainTest = testsupport::GameSceneTest;

// Every scene the chain names is built and stands with its player and its way out; a boss level's exit
// ends the game exactly on the chain's last level.
TEST_F(ShippedChainTest, EveryLevelOfTheChainIsARealSceneOfItsKind) {
    EXPECT_NO_THROW(CheckLevelScenes(levels, "levels/LevelsConfig"));
    eng::Random::InitState(3);
    std::map<int, int> loaded;  // scene -> times
    const int last = static_cast<int>(levels.Levels().size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const LevelSettings& level = *levels.Levels()[i];
        SCOPED_TRACE("level " + std::to_string(i) + ", scene " + std::to_string(level.LevelBuildId()));
        auto kind = LevelSceneKindOf(level.LevelBuildId());
        ASSERT_TRUE(kind && *kind != LevelSceneKind::SecretRoom);
        // One load per scene, and every boss level, whose exit depends on where it stands.
        if (loaded[level.LevelBuildId()]++ && *kind != LevelSceneKind::Boss) continue;
        ResetWorld();
        levels.CurrentLevel = i;
        LogCapture log;
        eng::SceneManager::Instance().LoadSceneNow(level.LevelBuildId());
        RunFrames(2);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        ASSERT_NE(Active().FindObjectOfType<Player>(), nullptr);
        switch (*kind) {
            case LevelSceneKind::Cave:
                EXPECT_NE(Active().FindObjectOfType<LevelTransition>(true), nullptr);
                EXPECT_NE(Active().FindObjectOfType<SecretLevelTransition>(true), nullptr);
                break;
            case LevelSceneKind::Shop:
                EXPECT_NE(Active().FindObjectOfType<ShopTransition>(), nullptr);
                break;
            case LevelSceneKind::Boss: {
                ASSERT_NE(Active().FindObjectOfType<BaseBoss>(), nullptr) << "a boss level without its boss";
                // Hidden until the boss dies.
                auto* exit = Active().FindObjectOfType<BossTransition>(true);
                ASSERT_NE(exit, nullptr);
                EXPECT_FALSE(exit->GetGameObject().ActiveSelf());
                EXPECT_EQ(exit->SwitchesToEndScreen(), i == last);
                break;
            }
            case LevelSceneKind::SecretRoom:
                break;
        }
        if (!level.HasSecretRoom()) continue;
        ASSERT_EQ(LevelSceneKindOf(level.SecretRoomId()), LevelSceneKind::SecretRoom);
        if (loaded[level.SecretRoomId()]++) continue;
        ResetWorld();
        levels.CurrentLevel = i + 1;  // the entrance counts the level before the room loads
        eng::SceneManager::Instance().LoadSceneNow(level.SecretRoomId());
        RunFrames(2);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_NE(Active().FindObjectOfType<SecretLevelExit>(), nullptr);
    }
}

// Two locations of one map each: a location's levels share its look, hold a shop and end in a boss.
TEST_F(ShippedChainTest, TheChainCrossesTwoLocationsEachWithAShopAndABoss) {
    const int perLocation = LevelsMap::Default().LevelsOnLocation;
    const auto& chain = levels.Levels();
    ASSERT_EQ(static_cast<int>(chain.size()), 2 * perLocation);
    int secretRooms = 0;
    for (int location = 0; location < 2; ++location) {
        SCOPED_TRACE("location " + std::to_string(location));
        const LevelType type = chain[location * perLocation]->LevelType;
        int shops = 0;
        for (int step = 0; step < perLocation; ++step) {
            const LevelSettings& level = *chain[location * perLocation + step];
            EXPECT_EQ(level.LevelType, type) << "step " << step;
            shops += LevelSceneKindOf(level.LevelBuildId()) == LevelSceneKind::Shop;
            secretRooms += level.HasSecretRoom();
        }
        EXPECT_GE(shops, 1);
        EXPECT_EQ(LevelSceneKindOf(chain[(location + 1) * perLocation - 1]->LevelBuildId()), LevelSceneKind::Boss);
    }
    EXPECT_EQ(chain[0]->LevelType, LevelType::Caves);
    EXPECT_EQ(chain.back()->LevelType, LevelType::Snow);
    EXPECT_GE(secretRooms, 2);
}

TEST_F(ShippedChainTest, AChainNamingAMissingOrWrongSceneIsRefusedNamingTheField) {
    struct Case {
        int build;
        bool secret;
        int room;
        bool last;  // the level with the room ends the chain
        const char* file;  // that holds the fault
        const char* field;
    };
    const Case cases[] = {
        {7, false, 0, false, "levels/Cave1", "_levelBuildId"},       // the final scene is no level
        {99, false, 0, false, "levels/Cave1", "_levelBuildId"},      // no such scene
        {10, false, 0, false, "levels/Cave1", "_levelBuildId"},      // a secret room is no level of the chain
        {2, true, 4, false, "levels/Cave1", "_secretRoomSceneId"},   // a shop is no secret room
        {2, true, 10, true, "levels/Bad", "_levels[0]._hasSecretRoom"},  // the room would have no level to lead on to
    };
    for (const Case& c : cases) {
        LevelSettings level, next;
        level._file = "levels/Cave1";
        level._levelBuildId = c.build;
        level._hasSecretRoom = c.secret;
        level._secretRoomSceneId = c.room;
        next._levelBuildId = 2;
        LevelsConfig chain;
        chain._levels = {&level};
        if (!c.last) chain._levels.push_back(&next);
        try {
            CheckLevelScenes(chain, "levels/Bad");
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, c.file);
            EXPECT_EQ(e.Field, c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find("levels/Bad: field '_levels[0]"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
