/*
 * Follows one skill card from the panel of the cave level into the run data and on to the player
 * of the next level. The panel is resolved from the scene's container, shown with the scene's
 * player and switcher, and operated by pointer events at the widgets' screen positions, so layout
 * and hit testing are covered as well. After the level map has opened, the cave is loaded again to
 * see that a recorded bonus reaches a new player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/SkillCard.h"
#include "game/skills/SkillsPanel.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// The card panel of the real cave level scene, bound by its interface installer and tapped through
// the pointer, as the exits will show it.
class CaveSceneCardsTest : public testsupport::SceneTest {
protected:
    game::PlayerData& runData = Assets::Get<game::PlayerData>("characters/RunData");
    game::PlayerData savedRunData = runData;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        EventSystem::Reset();
        SettingsStore::DeleteAll();
        Random::InitState(11);
        game::LevelsConfig::Default().CurrentLevel = 0;
        game::RegisterGame();
    }
    void TearDown() override {
        EventSystem::Reset();
        SceneTest::TearDown();
        runData = savedRunData;
        // Showing the panel mutes the sound. A test that stops before the next level opens would
        // otherwise leave later tests silent.
        AudioSettings::SetMasterVolume(1);
    }
    // Press and release at one point with no frame between them make a tap, not a drag.
    static void TapAt(Vector2 screen) {
        EventSystem::PointerDown(0, screen);
        EventSystem::PointerUp(0, screen);
    }
    static Vector2 ScreenPointOf(const Component& widget) {
        return widget.GetComponent<RectTransform>()->ScreenPosition();
    }
};

TEST_F(CaveSceneCardsTest, APickedCardIsRecordedAndTheMapOfLevelsOpens) {
    SceneManager::Instance().LoadSceneNow(2);
    Scene& scene = Active();
    auto* panel = scene.GetContainer().TryResolve<game::SkillsPanel>();
    ASSERT_NE(panel, nullptr) << "the interface installer binds the panel";
    // The panel can be resolved while it is still inactive; the test switches it on itself before
    // calling Show.
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    auto* player = scene.FindObjectOfType<game::Player>();
    auto* switcher = scene.FindObjectOfType<game::SceneSwitcher>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(switcher, nullptr);
    RunFrames(3);

    testsupport::LogCapture log;
    panel->GetGameObject().SetActive(true);
    panel->Show(*player, *switcher);
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0);
    ASSERT_EQ(panel->BonusesOnPanel().size(), 3u);
    RunSeconds(1.5f);  // every card has arrived

    game::SkillCard& second = *panel->SkillCards()[1];
    TapAt(ScreenPointOf(second));
    ASSERT_EQ(panel->SelectedBonus(), second.GetBonus()) << "the tap reached the card through the dimmed level";
    // The bonus is kept by pointer because the card belongs to this scene and must not be used
    // once the map has opened.
    game::Bonus* chosen = second.GetBonus();
    eng::GameObject* next = panel->NextLevelButton();
    ASSERT_TRUE(next->ActiveSelf());
    TapAt(ScreenPointOf(*next->GetComponent<RectTransform>()));
    // The second tap is deliberate: the single recorded bonus and the single "card chosen" line
    // below show that a double tap does not choose twice.
    TapAt(ScreenPointOf(*next->GetComponent<RectTransform>()));
    RunSeconds(0.3f);

    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    EXPECT_EQ(runData.ActiveBonuses, (std::vector<game::Bonus*>{chosen}));
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 1);
    auto infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "card chosen " + chosen->SkillName()), 1);

    // The next cave level gives the run's repeatable bonuses back to its player.
    auto& aim = Assets::Get<game::Bonus>("skills/bonuses/AimBuff");
    // If the picked card was already this bonus, it is not added again, so the run data holds it
    // once in either case.
    if (chosen != &aim) runData.ActiveBonuses.push_back(&aim);
    SceneManager::Instance().LoadSceneNow(2);
    RunFrames(2);
    // The earlier player went with its scene, so the new one has to be looked up.
    auto* nextPlayer = Active().FindObjectOfType<game::Player>();
    ASSERT_NE(nextPlayer, nullptr);
    EXPECT_FLOAT_EQ(testsupport::BonusFlagsOf(*nextPlayer).SpreadThreshold, 0.2f);
}

}  // namespace
