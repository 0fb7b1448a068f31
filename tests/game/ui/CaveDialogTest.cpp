#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/hub/CharactersDatabase.h"
#include "game/level/MapGenerator.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/CaveLootParts.h"
#include "game/scenes/StartOptions.h"
#include "game/ui/DialogZone.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

constexpr int CavesScene = 2;
constexpr float Frame = 1.0f / 60;  // the headless game's frame

// Every character the game ships can say every line the scenes give it, in both languages.
TEST(CaveDialogLines, EveryCharacterHasTheCaveLinesInBothLanguages) {
    eng::Localization& package = eng::Localization::Shared();
    ASSERT_EQ(package.Languages().size(), 2u);
    int characters = 0;
    // The playable characters are the database's (the folder also holds the run's own copy).
    for (const PlayerData* playable : eng::Assets::Get<CharactersDatabase>(CharactersDatabase::DefaultAsset).Characters()) {
        ++characters;
        const PlayerData& character = *playable;
        const std::string key = character.SkinName + CaveStartDialog + DialogZone::KeySuffix;
        for (const std::string& language : package.Languages()) {
            const std::string* line = package.Source().Find(language, key);
            ASSERT_NE(line, nullptr) << key << " in " << language;
            EXPECT_FALSE(line->empty()) << key << " in " << language;
        }
        EXPECT_NE(*package.Source().Find("en", key), *package.Source().Find("ru", key)) << key << " is translated";
    }
    EXPECT_GT(characters, 0);
}

// The real cave level: the character starts in the main room and says its line there, letter by
// letter, in the chosen language; walking away ends it.
class CaveDialogTest : public testsupport::SceneTest {
protected:
    PlayerData& runData = eng::Assets::Get<PlayerData>("characters/RunData");
    PlayerData savedRunData = runData;
    std::string savedLanguage = eng::Localization::Shared().CurrentLanguage();

    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        RegisterGame();
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::Localization::Shared().SetLanguage(savedLanguage);
        StartOptions::Current().StartScene.reset();
        SceneTest::TearDown();
        runData = savedRunData;
    }
    eng::Text& Bubble() { return *Active().Find("SpeechBubble")->GetComponent<eng::Text>(); }
};

TEST_F(CaveDialogTest, TheCharacterSaysItsStartLineInTheChosenLanguageUntilItWalksAway) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        ResetWorld();
        ASSERT_TRUE(eng::Localization::Shared().SetLanguage(language));
        LevelsConfig::Default().CurrentLevel = 0;
        eng::Random::InitState(5);
        // As the program starts straight at a level: the start scene's lasting objects come first.
        StartOptions::Current().StartScene = CavesScene;
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
        RunFrames(1);
        ASSERT_EQ(ActiveIndex(), CavesScene);
        const std::string line = eng::Localization::Shared().Translate(
            runData.SkinName + CaveStartDialog + DialogZone::KeySuffix);
        const auto letters = DialogZone::Letters(line);
        ASSERT_GT(letters.size(), 10u);

        RunSeconds(0.5f, Frame);
        const std::string typed = Bubble().GetText();
        EXPECT_FALSE(typed.empty()) << "the line has begun";
        // What shows is always whole letters of the line, never half of a Cyrillic one.
        std::string prefix;
        bool wholeLetters = false;
        for (const std::string& letter : letters) {
            prefix += letter;
            wholeLetters = wholeLetters || prefix == typed;
        }
        EXPECT_TRUE(wholeLetters) << "typed so far: " << typed;
        RunSeconds(0.05f * static_cast<float>(letters.size()), Frame);  // a letter every 0.05 s, begun before 0.5 s
        EXPECT_EQ(Bubble().GetText(), line);

        // Far from the start, the bubble is empty and stays so.
        auto* player = Active().FindObjectOfType<PlayerHealth>();
        auto* map = Active().FindObjectOfType<MapGenerator>();
        const eng::Vector2 start = map->MainRoom().GetCenterTilePoint();
        eng::Vector2 far = start;
        for (Coord cell : map->MainRoom().tiles) {
            const eng::Vector2 p{static_cast<float>(cell.tileX), static_cast<float>(cell.tileY)};
            if (eng::Vector2::Distance(p, start) > eng::Vector2::Distance(far, start)) far = p;
        }
        ASSERT_GT(eng::Vector2::Distance(far, start), 3.5f) << "a main room wider than the start zone";
        player->GetTransform().SetPosition(far);
        RunSeconds(0.1f, Frame);
        EXPECT_EQ(Bubble().GetText(), "");
        RunSeconds(1, Frame);
        EXPECT_EQ(Bubble().GetText(), "");
    }
}

}  // namespace
