#include <gtest/gtest.h>

#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"

#include <regex>
#include <string>

#include "engine/ui/Text.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/SafePrefs.h"
#include "game/loot/OpenedWeaponsTextInfo.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizationText.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/game/TutorialPlayer.h"

namespace {

constexpr int Russian = 1;

// The scenes of a first start in Russian, from the tutorial through the hub to the map of levels:
// every text a scene shows is a translated label, a number, or the game's name.
class SceneLabelsTest : public testsupport::InterfaceSceneTest {
protected:
    void SetUp() override {
        InterfaceSceneTest::SetUp();
        // The manager and the preferences are static and outlive a test, so both are reset on the
        // way in and on the way out.
        game::LocalizationManager::Unload();
        game::SafePrefs::SetInt(game::LocalizationManager::LangIdKey, Russian);
    }
    void TearDown() override {
        InterfaceSceneTest::TearDown();
        game::LocalizationManager::Unload();
        game::SafePrefs::DeleteKey(game::LocalizationManager::LangIdKey);
    }

    // Returns how many translated labels the active scene shows.
    int ExpectOnlyTranslatedLabels() {
        static const std::regex numbers(R"(^(|X/X|\d+|\d+/\d+|\(\+\d+\))$)");
        int translated = 0;
        for (eng::Text* text : Active().FindObjectsOfType<eng::Text>(true)) {
            SCOPED_TRACE(text->GetGameObject().Name + ": \"" + text->GetText() + "\"");
            if (text->GetComponent<game::OpenedWeaponsTextInfo>()) continue;  // the testers' note of unlocks
            if (text->GetGameObject().Name == "Key") continue;  // a button's key hint names a key, no word
            // A name or description of a thing (the guide's words, a weapon's name) is a label of the
            // localization package: it shows its key's text, or nothing before it has a key.
            if (auto* keyed = text->GetComponent<eng::LocalizedText>()) {
                if (keyed->HasKey()) {
                    EXPECT_TRUE(eng::Localization::Shared().Has(keyed->Key())) << "a key the package lacks";
                }
                EXPECT_EQ(text->GetText(), keyed->HasKey() ? keyed->Text() : std::string());
                continue;
            }
            auto* localized = text->GetComponent<game::LocalizationText>();
            if (!localized) {
                EXPECT_TRUE(std::regex_match(text->GetText(), numbers) || text->GetText() == "Cavebound")
                    << "a fixed label without a translation";
                continue;
            }
            ++translated;
            if (!localized->Key()) {
                ADD_FAILURE() << "a translated label without a key";
                continue;
            }
            const std::string& key = *localized->Key();
            EXPECT_NE(game::LocalizationManager::GetTranslate(key, Russian), key) << "a key the table lacks";
            EXPECT_EQ(text->GetText(), game::LocalizationManager::GetTranslate(key, Russian));
        }
        return translated;
    }
};

TEST_F(SceneLabelsTest, TheTutorialTheHubAndTheMapShowOnlyTranslatedLabels) {
    eng::SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(2);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::Tutorial);
    EXPECT_GE(ExpectOnlyTranslatedLabels(), 10) << "the level's panels and the pause panel";
    {
        testsupport::TutorialPlayer tutorial(Active());
        ASSERT_NO_FATAL_FAILURE(tutorial.PlayThrough());
    }
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::MainMenu);
    RunFrames(1);
    EXPECT_GE(ExpectOnlyTranslatedLabels(), 2) << "the hub's signs";
    StartRunInHub();
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    RunFrames(1);
    EXPECT_GE(ExpectOnlyTranslatedLabels(), 1) << "the location's name";
}

}  // namespace
