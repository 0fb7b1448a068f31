#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/PausePanel.h"
#include "support/GameTestSupport.h"
#include "support/PictureSceneTest.h"
#include "support/SdlPicture.h"

using namespace eng;

namespace {

constexpr int CaveScene = 2;

// The tutorial's guide and the pause panel drawn by SDL (in a window when there is a display, off
// screen otherwise), in English and in Russian. With CAVEBOUND_KEEP_FRAMES set, the frames are written
// there as tutorial_droid_<language>.png, pause_panel_<language>.png and, worked by keys only,
// pause_keys_weapon.png and pause_keys_bonus.png.
class TutorialAndPausePicturesTest : public testsupport::PictureSceneTest {
protected:
    void SetUp() override {
        PictureSceneTest::SetUp();
        game::LocalizationManager::Unload();
    }
    void TearDown() override {
        PictureSceneTest::TearDown();
        Localization::Shared().SetLanguage("en");
        game::LocalizationManager::Unload();
    }

    // Both tables: the package's names and descriptions, and the game's own fixed labels.
    static void UseLanguage(const char* code, int index) {
        Localization::Shared().SetLanguage(code);
        game::LocalizationManager::SetLanguage(index);
    }
    void Tap(const std::string& widget) {
        GameObject* object = Active().Find(widget);
        ASSERT_NE(object, nullptr) << widget;
        Vector2 at = object->GetComponent<RectTransform>()->ScreenPosition();
        EventSystem::PointerDown(0, at);
        EventSystem::PointerUp(0, at);
        RunFrames(1, 1.0f / 60);
    }
};

TEST_F(TutorialAndPausePicturesTest, TheGuideDroidSaysItsStepInBothLanguages) {
    for (auto [code, index] : {std::pair{"en", 0}, std::pair{"ru", 1}}) {
        SCOPED_TRACE(code);
        SceneManager::Instance().LoadSceneNow(game::BuildIndex::Tutorial);
        UseLanguage(code, index);
        RunFrames(30, 1.0f / 60);
        auto image = testsupport::CaptureFrame(std::string("tutorial_droid_") + code + ".png");
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width, 1280);
    }
}

TEST_F(TutorialAndPausePicturesTest, ThePausePanelShowsTheBonusesAndAWeaponInBothLanguages) {
    levels.CurrentLevel = 0;
    runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    runData.Weapons.push_back(&Assets::Get<game::WeaponLoot>("weapons/Shotgun"));
    for (const char* skill : {"AimBuff", "InjectionBuff", "ScavengerBuff", "CowboyBuff", "LoyaltyCardBuff"})
        runData.ActiveBonuses.push_back(&Assets::Get<game::Bonus>(std::string("skills/bonuses/") + skill));
    for (auto [code, index] : {std::pair{"en", 0}, std::pair{"ru", 1}}) {
        SCOPED_TRACE(code);
        Random::InitState(1);
        SceneManager::Instance().LoadSceneNow(CaveScene);
        UseLanguage(code, index);
        RunFrames(30, 1.0f / 60);
        testsupport::PressKey(Key::P);
        RunFrames(1, 1.0f / 60);
        ASSERT_TRUE(Active().FindObjectOfType<game::PausePanel>(true)->GetGameObject().ActiveInHierarchy());
        Tap("WeaponInfoItem1");
        RunFrames(2, 1.0f / 60);
        auto image = testsupport::CaptureFrame(std::string("pause_panel_") + code + ".png");
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width, 1280);
        testsupport::PressKey(Key::P);
    }
}

TEST_F(TutorialAndPausePicturesTest, ThePausePanelWorkedByKeysShowsItsFocus) {
    levels.CurrentLevel = 0;
    runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    runData.Weapons.push_back(&Assets::Get<game::WeaponLoot>("weapons/Shotgun"));
    for (const char* skill : {"AimBuff", "InjectionBuff", "ScavengerBuff"})
        runData.ActiveBonuses.push_back(&Assets::Get<game::Bonus>(std::string("skills/bonuses/") + skill));
    Random::InitState(1);
    SceneManager::Instance().LoadSceneNow(CaveScene);
    UseLanguage("en", 0);
    RunFrames(30, 1.0f / 60);
    auto press = [&](Key key) {
        testsupport::PressKey(key);
        RunFrames(2, 1.0f / 60);
    };
    press(Key::Escape);
    ASSERT_TRUE(Active().FindObjectOfType<game::PausePanel>(true)->GetGameObject().ActiveInHierarchy());
    press(Key::Left);  // from resume to the shotgun
    press(Key::Enter);
    auto weapon = testsupport::CaptureFrame("pause_keys_weapon.png");
    ASSERT_TRUE(weapon.has_value());
    for (int step = 0; step < 2; ++step) press(Key::Left);  // over the pistol to the last bonus
    press(Key::Enter);
    auto bonus = testsupport::CaptureFrame("pause_keys_bonus.png");
    ASSERT_TRUE(bonus.has_value());
    press(Key::Escape);
    EXPECT_FALSE(Active().FindObjectOfType<game::PausePanel>(true)->GetGameObject().ActiveInHierarchy());
}

}  // namespace
