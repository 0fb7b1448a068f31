/*
 * Loads the real hub scene and checks that the credits label and the sound switch show what is
 * stored and follow changes. Values meant for a scene are written first, then LoadHub builds it
 * and runs a frame so that its components can read them. Stored settings and master volume outlive
 * a scene, so SetUp resets both. Widgets are found by object name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/SafePrefs.h"
#include "game/hub/ChangeSoundStateButton.h"
#include "game/hub/CreditsPanel.h"
#include "game/player/PlayersMoney.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

// The real hub scene, headless.
class HubTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        eng::AudioSettings::SetMasterVolume(1);
        RegisterGame();
    }
    void TearDown() override {
        eng::AudioSettings::SetMasterVolume(1);
        SceneTest::TearDown();
    }
    void LoadHub() {
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::MainMenu);
        RunFrames(1);
    }
    // Searched anew each time, as a second LoadHub replaces the objects.
    static eng::Text& CreditsLabel() {
        return *Active().Find("CreditsPanel")->GetComponentInChildren<eng::Text>();
    }
    static eng::Button& SoundButton() { return *Active().Find("SoundButton")->GetComponent<eng::Button>(); }
    // The icon sits on the first child of the button object, so the order of the children matters
    // here.
    static const eng::Sprite* SoundIcon() {
        return Active().Find("SoundButton")->GetTransform().Children()[0]->GetGameObject().GetComponent<eng::Image>()->GetSprite();
    }
};

TEST_F(HubTest, TheCreditsLabelShowsTheStoredBalanceAndFollowsIt) {
    LoadHub();
    EXPECT_EQ(CreditsLabel().GetText(), "0") << "a first start";

    SafePrefs::SetInt(PlayersMoney::CreditsKey, 12);
    LoadHub();
    EXPECT_EQ(CreditsLabel().GetText(), "12");
    auto* money = Active().FindObjectOfType<PlayersMoney>();
    // No frame is run between the withdrawal and the check: the label must follow at once, 12 - 5
    // = 7.
    ASSERT_TRUE(money->TryWithDrawCredits(5));
    EXPECT_EQ(CreditsLabel().GetText(), "7");
}

TEST_F(HubTest, TheSoundSwitchFlipsTheStoredChoiceWhichOutlivesTheProgram) {
    const eng::Sprite* on = eng::SpriteLibrary::Find("sound_on");
    const eng::Sprite* off = eng::SpriteLibrary::Find("sound_off");
    ASSERT_TRUE(on && off);

    LoadHub();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::SettingsStore::GetInt(ChangeSoundStateButton::SoundKey, -1), 1) << "stored on a first start";
    EXPECT_FLOAT_EQ(eng::AudioSettings::GetMasterVolume(), 1);
    EXPECT_EQ(SoundIcon(), on);

    SoundButton().Click();
    EXPECT_EQ(eng::SettingsStore::GetInt(ChangeSoundStateButton::SoundKey, -1), 0);
    EXPECT_FLOAT_EQ(eng::AudioSettings::GetMasterVolume(), 0);
    EXPECT_EQ(SoundIcon(), off);

    // A restart: the settings are read back from their file and the hub starts anew at full volume.
    eng::SettingsStore::Reload();
    // Full volume is set on purpose, so that the 0 read after the load has to come from the stored
    // choice.
    eng::AudioSettings::SetMasterVolume(1);
    LoadHub();
    EXPECT_EQ(eng::SettingsStore::GetInt(ChangeSoundStateButton::SoundKey, -1), 0);
    EXPECT_FLOAT_EQ(eng::AudioSettings::GetMasterVolume(), 0) << "the choice survived";
    EXPECT_EQ(SoundIcon(), off);

    SoundButton().Click();
    EXPECT_EQ(eng::SettingsStore::GetInt(ChangeSoundStateButton::SoundKey, -1), 1);
    EXPECT_FLOAT_EQ(eng::AudioSettings::GetMasterVolume(), 1);
    EXPECT_EQ(SoundIcon(), on);
}

}  // namespace
