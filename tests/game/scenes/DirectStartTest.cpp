// A start straight at a scene of the chain, as `--scene` makes it: a level's secret room plays with
// the run's character, weapons and ability like any level, and leaving it opens the map cleanly.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/BuildIndex.h"
#include "game/level/SecretLevelExit.h"
#include "game/player/Inventory.h"
#include "game/scenes/StartOptions.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/InteractButton.h"
#include "support/Pilot.h"
#include "support/game/InterfaceSceneTest.h"

using namespace eng;

namespace {

constexpr int SecretRoomScene = 10;

class DirectStartTest : public testsupport::InterfaceSceneTest {
protected:
    void TearDown() override {
        game::StartOptions::Current().StartScene.reset();
        game::StartOptions::Current().StartingCharacter.reset();
        InterfaceSceneTest::TearDown();
    }
    static std::string LabelOf(const std::string& object) {
        GameObject* found = Active().Find(object);
        const Text* text = found ? found->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->GetText() : "<no " + object + ">";
    }
};

TEST_F(DirectStartTest, ASecretRoomPlaysTheRunsCharacterAndLeavesForTheMapWithoutAnError) {
    testsupport::LogCapture log;
    game::StartOptions::Current().StartScene = SecretRoomScene;
    game::StartOptions::Current().StartingCharacter = game::StartOptions::DefaultCharacter;
    SceneManager::Instance().LoadSceneNow(game::BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), SecretRoomScene);
    RunSeconds(0.5f, 1.0f / 60);
    Scene& room = Active();

    auto* inventory = room.FindObjectOfType<game::Inventory>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->Weapons().size(), 2u) << "the pickaxe and the Miner's pistol";
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 1);
    EXPECT_EQ(LabelOf("BulletsPanel"), "60/60");
    auto* ability = room.FindObjectOfType<game::AbilityButton>(true);
    ASSERT_NE(ability, nullptr);
    EXPECT_TRUE(ability->GetGameObject().ActiveSelf()) << "the Miner's dynamite";

    auto* exit = room.FindObjectOfType<game::SecretLevelExit>(true);
    ASSERT_NE(exit, nullptr);
    auto& interact = *room.FindObjectOfType<game::InteractButton>(true);
    {
        testsupport::Pilot pilot(room);
        ASSERT_TRUE(pilot.Follow(exit->GetGameObject()));
        ASSERT_TRUE(pilot.Fly([&] { return interact.CurrentInteractible() == exit; }, 15)) << "the exit was offered";
    }
    testsupport::PressKey(Key::E);
    RunSeconds(2, 1.0f / 60);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    RunSeconds(1, 1.0f / 60);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
