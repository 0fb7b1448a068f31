#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SafePrefs.h"
#include "game/level/MapGenerator.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/StartOptions.h"
#include "game/ui/CreditsFloatingPanel.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/FillBar.h"
#include "game/ui/InteractButton.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/MoneyPanel.h"
#include "support/GameTestSupport.h"
#include "support/game/Pilot.h"

using namespace eng;

namespace {

constexpr int CaveScene = 2;

// The real cave level, started the way `--scene 2` starts it: the start scene's lasting objects first.
class LevelHudTest : public testsupport::SceneTest {
protected:
    // A reference to the shared asset, with a copy beside it for TearDown to put back. The
    // reference has to be declared first, since members are initialised in the order of
    // declaration.
    game::PlayerData& runData = Assets::Get<game::PlayerData>("characters/RunData");
    game::PlayerData savedRunData = runData;
    testsupport::LogCapture log;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        Random::InitState(2);
        game::RegisterGame();  // the enemy templates the levels name, first
        game::LevelsConfig::Default().CurrentLevel = 0;
        game::LocalizationManager::Unload();
    }
    void TearDown() override {
        // The scene goes first, so that its objects are not left to write over the values restored
        // below.
        SceneTest::TearDown();
        game::StartOptions::Current().StartScene.reset();
        game::LocalizationManager::Unload();
        game::SafePrefs::DeleteKey(game::LocalizationManager::LangIdKey);
        runData = savedRunData;
        Input::Reset();
    }

    Scene& StartInCave() {
        // Has to be set before the load, since the start scene goes by it to choose where to
        // continue.
        game::StartOptions::Current().StartScene = CaveScene;
        SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
        RunFrames(1);  // the start scene asks for the cave, which loads at the end of the frame
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(ActiveIndex(), CaveScene);
        return Active();
    }
    template <class T>
    T& Find() {
        // The flag includes objects that are switched off, such as the death panel before a death.
        T* found = Active().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static std::string LabelOf(const Component& panel) {
        const Text* text = panel.GetGameObject().GetComponentInChildren<Text>(true);
        return text ? text->GetText() : "<no label>";
    }
    // The filled image of a bar: the one of its images that fills.
    static float FillOf(const Component& bar) {
        for (Image* image : bar.GetGameObject().GetComponentsInChildren<Image>(true))
            if (image->ImageType == Image::Type::Filled) return image->FillAmount();
        // Outside the 0 to 1 range of a fill, so a bar without a filled image fails the
        // comparison.
        return -1;
    }
    // The same for an object found by name; the fallback text carries that name, so a failed
    // comparison tells which object is at issue.
    static std::string LabelOf(const std::string& object) {
        GameObject* found = Active().Find(object);
        const Text* text = found ? found->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->GetText() : "<no " + object + ">";
    }
};

TEST_F(LevelHudTest, ThePanelsShowThePlayerAndTheEnemiesOfTheLevel) {
    // Written before the start, because the level's player and panels take health and coins from
    // the run data.
    runData.CurrentHP = 6;
    runData.MaxHP = 10;
    runData.Coins = 7;
    StartInCave();
    RunSeconds(0.3f);
    auto& health = Find<game::PlayerHealth>();
    auto& counter = Find<game::EnemiesCounter>();
    ASSERT_GT(counter.TotalEnemies(), 0);
    EXPECT_EQ(LabelOf(Find<game::FillBar>()), "6/10");
    EXPECT_FLOAT_EQ(FillOf(Find<game::FillBar>()), 0.6f);
    EXPECT_EQ(LabelOf(Find<game::MoneyPanel>()), "7") << "the run's coins, though no coin changed";
    EXPECT_EQ(LabelOf("BulletsPanel"), "") << "no gun carried: no slot is selected until the player picks one";
    testsupport::PressKey(Key::Alpha1);  // the pickaxe's slot
    EXPECT_EQ(LabelOf("BulletsPanel"), "X/X") << "the pickaxe shoots nothing";
    const std::string all = std::to_string(counter.TotalEnemies());
    EXPECT_EQ(LabelOf("Count"), all + "/" + all);

    health.TakeDamage(1);
    EXPECT_EQ(LabelOf(Find<game::FillBar>()), "5/10");
    EXPECT_FLOAT_EQ(FillOf(Find<game::FillBar>()), 0.5f);
    // Only the number left goes down: with 8 enemies the label would turn from 8/8 into 7/8.
    counter.RemoveEnemy();
    EXPECT_EQ(LabelOf("Count"), std::to_string(counter.TotalEnemies() - 1) + "/" + all);

    // The credits counter floats up for each change of the credits and goes again.
    auto& money = Find<game::PlayersMoney>();
    auto& credits = Find<game::CreditsFloatingPanel>();
    EXPECT_FALSE(credits.GetGameObject().ActiveSelf());
    // One more than the present balance is a change whatever credits are stored. The panel comes
    // on within this call, before a frame has run, and is gone again by 1.3 s.
    money.SetCredits(money.Credits() + 1);
    EXPECT_TRUE(credits.GetGameObject().ActiveSelf());
    EXPECT_EQ(credits.Label()->GetText(), std::to_string(money.Credits()));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(credits.Icon()->Alpha(), 1);
    RunSeconds(1);
    EXPECT_FALSE(credits.GetGameObject().ActiveSelf());
}

TEST_F(LevelHudTest, ADeadPlayerSeesTheDeathPanelWhoseButtonsStartANewRunOrGoHome) {
    struct Case {
        const char* button;
        int scene;
    };
    for (Case c : {Case{"RestartButton", game::BuildIndex::LevelMap}, Case{"MainMenuButton", game::BuildIndex::MainMenu}}) {
        SCOPED_TRACE(c.button);
        // The first button leads out of the cave, so the second turn needs a fresh world and its
        // run data written again before the start.
        ResetWorld();
        runData.CurrentHP = 1;
        runData.MaxHP = 10;
        game::LevelsConfig::Default().CurrentLevel = 1;  // a run well under way
        StartInCave();
        RunFrames(2);
        auto& panel = Find<game::DeathPanel>();
        EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
        // Messages up to here are cut off below by this count, so the tallies cover only what
        // follows the fatal hit.
        const size_t logsBefore = log.Infos().size();
        Find<game::PlayerHealth>().TakeDamage(1);
        // The panel comes 2 s after the death: still off at 1.9 s, on at 2.1 s.
        RunSeconds(1.9f);
        EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
        RunSeconds(0.2f);
        ASSERT_TRUE(panel.GetGameObject().ActiveSelf());
        std::vector<std::string> infos = log.Infos();
        infos.erase(infos.begin(), infos.begin() + static_cast<long>(logsBefore));
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "death panel"), 1);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "death panel would open"), 0);

        GameObject* button = Active().Find(c.button);
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->Click();
        RunFrames(1);
        EXPECT_EQ(ActiveIndex(), c.scene);
        // The level was 1 before, so the 0 shows that a new run began; going home is not checked
        // for it.
        if (c.scene == game::BuildIndex::LevelMap) {
            EXPECT_EQ(game::LevelsConfig::Default().CurrentLevel, 0);
        }
    }
}

TEST_F(LevelHudTest, APlayerTheEnemiesKillSeesTheDeathPanelAndStartsANewRun) {
    // A cave with a room besides the main one, so that it has enemies.
    for (uint64_t seed = 2;; ++seed) {
        ASSERT_LT(seed, 40u) << "no cave with enemies";
        ResetWorld();
        Random::InitState(seed);
        StartInCave();
        if (Find<game::MapGenerator>().SurvivingRooms().size() >= 2) break;
    }
    // Looked up only after the loop, as each start builds new objects and references to earlier
    // ones would dangle.
    auto& player = Find<game::PlayerHealth>();
    auto& panel = Find<game::DeathPanel>();
    testsupport::Pilot pilot(Active());
    pilot.Wait(0.3f);
    player.SetHP(2);

    // Into the enemies, and stay there.
    for (int walk = 0; walk < 10 && !player.IsDead(); ++walk) {
        game::Enemy* nearest = nullptr;
        float distance = 1e9f;
        for (auto* enemy : Active().FindObjectsOfType<game::Enemy>())
            if (!enemy->IsDead() && Vector2::Distance(enemy->GetTransform().Position(), pilot.Position()) < distance) {
                nearest = enemy;
                distance = Vector2::Distance(enemy->GetTransform().Position(), pilot.Position());
            }
        if (!nearest) break;
        pilot.Follow(nearest->GetGameObject());
        pilot.Fly([&] { return player.IsDead() || pilot.Arrived(); }, 20);
        pilot.Stop();
        pilot.Fly([&] { return player.IsDead(); }, 10);
    }
    ASSERT_TRUE(player.IsDead());
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    // The result of Fly tells whether the condition came true within the given time.
    ASSERT_TRUE(pilot.Fly([&] { return panel.GetGameObject().ActiveSelf(); }, 2.2f)) << "the panel 2 s after the death";
    EXPECT_EQ(LabelOf("DeathTitle"), "You died");

    pilot.Stop();
    Active().Find("RestartButton")->GetComponent<Button>()->Click();
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    EXPECT_EQ(game::LevelsConfig::Default().CurrentLevel, 0);
    EXPECT_EQ(runData.CurrentHP, 10) << "the run starts afresh";
}

// Texts that are numbers the panels write, not labels to translate.
bool IsNumberText(const std::string& text) {
    // Accepts an empty text, X/X, 7, 6/10 or (+13), and nothing with words in it. Static, so the
    // pattern is built once and not for each label.
    static const std::regex numbers(R"(^(|X/X|\d+|\d+/\d+|\(\+\d+\))$)");
    return std::regex_match(text, numbers);
}

TEST_F(LevelHudTest, EveryFixedLabelGoesThroughTheGamesTableInTheChosenLanguage) {
    struct Case {
        int language;
        std::map<std::string, std::string> labels;  // object -> text
    };
    const std::vector<Case> cases = {
        {0, {{"EnemiesLeftTitle", "Enemies left"}, {"InteractButton", "Use"}, {"DeathTitle", "You died"},
             {"CreditsTitle", "Credits"}, {"RestartButton", "Restart"}, {"MainMenuButton", "Main menu"}}},
        {1, {{"EnemiesLeftTitle", "Осталось врагов"}, {"InteractButton", "Использовать"}, {"DeathTitle", "Вы погибли"},
             {"CreditsTitle", "Кредиты"}, {"RestartButton", "Заново"}, {"MainMenuButton", "Главное меню"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        ResetWorld();
        game::LocalizationManager::Unload();
        game::SafePrefs::SetInt(game::LocalizationManager::LangIdKey, c.language);
        StartInCave();
        RunSeconds(0.5f);
        // The level's own canvas (the card panel has one of its own).
        GameObject* hud = Active().Find("LevelCanvas");
        ASSERT_NE(hud, nullptr);
        Canvas& canvas = *hud->GetComponent<Canvas>();
        int fixed = 0;
        for (Text* text : canvas.GetGameObject().GetComponentsInChildren<Text>(true)) {
            SCOPED_TRACE(text->GetGameObject().Name + ": \"" + text->GetText() + "\"");
            auto* localized = text->GetComponent<game::LocalizationText>();
            if (!localized) {
                // A button's keyboard key (1, 2, 3, E, Q) is printed on the keys whatever the language.
                const bool keyLegend = text->GetGameObject().Name == "Key" &&
                                       std::regex_match(text->GetText(), std::regex("^[0-9A-Z]$"));
                EXPECT_TRUE(IsNumberText(text->GetText()) || keyLegend) << "a fixed label without a translation";
                continue;
            }
            ++fixed;
            ASSERT_TRUE(localized->Key().has_value());
            const std::string& key = *localized->Key();
            // Russian texts never equal their keys: a key missing from the table would show itself.
            EXPECT_NE(game::LocalizationManager::GetTranslate(key, 1), key) << "a key the table lacks";
            EXPECT_EQ(text->GetText(), game::LocalizationManager::GetTranslate(key, c.language));
        }
        EXPECT_GE(fixed, 6);
        for (const auto& [object, expected] : c.labels) {
            GameObject* found = Active().Find(object);
            ASSERT_NE(found, nullptr) << object;
            EXPECT_EQ(found->GetComponentInChildren<Text>(true)->GetText(), expected) << object;
        }
    }
}

}  // namespace
