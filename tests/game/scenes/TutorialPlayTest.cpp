#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/Screen.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/frame/BuildIndex.h"
#include "game/level/Arena.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/GuideDroid.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialStep.h"
#include "game/weapons/Weapon.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/game/Pilot.h"
#include "support/game/TutorialPlayer.h"

using namespace eng;

namespace {

// A first start of the real program's scenes, the tutorial played by a player at the stick: the
// pilot walks onto the pickaxe, beside each crystal and at the slimes, and onto the way out.
class TutorialPlayTest : public testsupport::InterfaceSceneTest {
protected:
    void SetUp() override {
        InterfaceSceneTest::SetUp();
        Random::InitState(3);
    }
};

TEST_F(TutorialPlayTest, AFirstStartPlaysTheWholeTutorialByInputAndTheNextStartGoesStraightToTheHub) {
    testsupport::LogCapture log;
    bool storedBeforeTheHub = false;
    Connection loaded = SceneManager::Instance().SceneLoaded.Add([&](int index) {
        if (index != game::BuildIndex::MainMenu) return;
        // On disk, not only in memory: a program stopped in the hub has passed the tutorial.
        auto file = DataFolder::ReadAll("settings.json");
        storedBeforeTheHub = file && file->find("\"TutorialDone\": 1") != std::string::npos;
    });
    SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::Tutorial);
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 0);

    auto* tutorial = Active().FindObjectOfType<game::Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    auto* inventory = Active().FindObjectOfType<game::Inventory>();
    EXPECT_TRUE(inventory->Weapons().empty()) << "the player starts without a weapon";
    auto* droid = Active().FindObjectOfType<game::GuideDroid>();
    auto* stepText = droid->GetGameObject().GetComponentInChildren<LocalizedText>();
    EXPECT_EQ(stepText->Key(), "TutorialStep0");
    EXPECT_FALSE(stepText->Text().empty());
    EXPECT_EQ(droid->GetTransform().Position(), tutorial->CurrentStepMarker()->GetTransform().Position());

    // The enemies' count shows with the slimes, once the crystals are gone, and counts them down.
    GameObject* enemiesLeft = Active().Find("EnemiesCounterPanel");
    ASSERT_NE(enemiesLeft, nullptr);
    auto countOf = [&] {
        for (Text* text : enemiesLeft->GetComponentsInChildren<Text>(true))
            if (text->GetText().find('/') != std::string::npos) return text->GetText();
        return std::string();
    };
    EXPECT_FALSE(enemiesLeft->ActiveInHierarchy()) << "no count while the slimes sleep";

    testsupport::TutorialPlayer player(Active());
    ASSERT_NO_FATAL_FAILURE(player.TakePickaxe());
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_FALSE(enemiesLeft->ActiveInHierarchy());
    ASSERT_EQ(inventory->Weapons().size(), 1u);
    EXPECT_EQ(inventory->CurrentWeapon(), inventory->Pickaxe);
    EXPECT_EQ(Active().Find("TutorialPickaxe"), nullptr) << "the pickaxe left the floor";
    EXPECT_EQ(stepText->Key(), "TutorialStep1");
    EXPECT_EQ(droid->GetTransform().Position(), tutorial->CurrentStepMarker()->GetTransform().Position());

    ASSERT_NO_FATAL_FAILURE(player.MineCrystals());
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    EXPECT_EQ(stepText->Key(), "TutorialStep2");
    EXPECT_TRUE(enemiesLeft->ActiveInHierarchy());
    EXPECT_EQ(countOf(), "3/3");

    ASSERT_NO_FATAL_FAILURE(player.KillEnemies());
    EXPECT_EQ(countOf(), "0/3");
    EXPECT_EQ(tutorial->CurrentStep(), 3);
    EXPECT_EQ(stepText->Key(), "TutorialStep3");
    EXPECT_GT(Active().FindObjectOfType<game::PlayerHealth>()->HP(), 0);

    ASSERT_NO_FATAL_FAILURE(player.Leave());
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::MainMenu);
    EXPECT_TRUE(storedBeforeTheHub) << "\"TutorialDone\" is stored before the hub opens";
    auto infos = log.Infos();
    for (int step = 0; step < 4; ++step)
        EXPECT_EQ(std::count(infos.begin(), infos.end(), "tutorial step " + std::to_string(step)), 1) << step;
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "tutorial done"), 1);
    for (const char* event : {"start_tutorial", "tutorial_step_done_0", "tutorial_step_done_3", "tutorial_end"})
        EXPECT_NE(std::find(analytics->Events.begin(), analytics->Events.end(), event), analytics->Events.end()) << event;
    // The hub's save files do not exist before the first run: the hub says so and goes on.
    const auto errors = log.ErrorsWithout("File does not exist!");
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The next start of the same data goes straight to the hub.
    SceneManager::Instance().Reset();
    analytics->Events.clear();
    SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::MainMenu);
    EXPECT_NE(std::find(analytics->Events.begin(), analytics->Events.end(), "open_menu"), analytics->Events.end());
}

// The guide's words are read whole wherever the player walks: never under the level's panels at
// the top of the screen (the hit points, the count of enemies), never past a side of the screen.
TEST_F(TutorialPlayTest, TheGuidesWordsStayClearOfTheTopPanelsAndInsideTheScreen) {
    SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::Tutorial);
    GameObject* bubble = Active().Find("StepTextBubble");
    ASSERT_NE(bubble, nullptr);
    auto* rect = bubble->GetComponent<RectTransform>();
    const float panels = float(Screen::Height()) - 170 * rect->GetCanvas()->ScaleFactor();
    auto expectReadable = [&](const std::string& where) {
        RunFrames(1);
        Vector2 corners[4];
        rect->ScreenCorners(corners);
        for (const Vector2& corner : corners) {
            EXPECT_LE(corner.y, panels + 0.5f) << where;
            EXPECT_GE(corner.x, -0.5f) << where;
            EXPECT_LE(corner.x, float(Screen::Width()) + 0.5f) << where;
        }
    };
    expectReadable("at the start");
    testsupport::TutorialPlayer player(Active());
    ASSERT_NO_FATAL_FAILURE(player.TakePickaxe());
    expectReadable("at the pickaxe");
    // Low in the room the guide, at the crystals' step, stands high on the screen; at the far left
    // it stands off to the right.
    testsupport::Pilot pilot(Active());
    for (Vector2 cell : {Vector2{9, 1}, Vector2{1, 1}, Vector2{1, 7}}) {
        ASSERT_TRUE(pilot.GoTo(game::Arena::WorldPoint(cell)));
        ASSERT_TRUE(pilot.FlyToDestination(20));
        expectReadable("at cell " + std::to_string(int(cell.x)) + "," + std::to_string(int(cell.y)));
    }
}

// Death is rare here (the pickaxe fights whatever comes near), so the slimes' hits are dealt
// directly; the death panel's Restart then plays the tutorial again from its first step, as a
// first-time player has no character chosen for a run yet.
TEST_F(TutorialPlayTest, ADeathInTheTutorialPlaysTheTutorialAgain) {
    testsupport::LogCapture log;
    SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::Tutorial);
    {
        testsupport::TutorialPlayer player(Active());
        ASSERT_NO_FATAL_FAILURE(player.TakePickaxe());
    }
    auto* health = Active().FindObjectOfType<game::PlayerHealth>();
    for (int hit = 0; hit < 60 && health->HP() > 0; ++hit) {
        health->TakeDamage(1);
        RunSeconds(0.5f);  // past the blink after a hit
    }
    ASSERT_EQ(health->HP(), 0);
    RunSeconds(3);
    Tap("RestartButton");
    RunFrames(2);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::Tutorial);
    EXPECT_EQ(Active().FindObjectOfType<game::Tutorial>()->CurrentStep(), 0);
    EXPECT_NE(Active().Find("TutorialPickaxe"), nullptr) << "the pickaxe lies on the floor again";
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
