// A level played from the keyboard and the pad alone, through the input module the window feeds:
// each key goes down and up as SdlEventPump would send it, and no pointer is pressed except by the
// press-and-drag of the on-screen stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/EventSystem.h"
#include "game/enemies/Enemy.h"
#include "game/frame/BuildIndex.h"
#include "game/level/MapGenerator.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/InteractButton.h"
#include "support/Pilot.h"
#include "support/game/InterfaceSceneTest.h"

using namespace eng;

namespace {

constexpr int CavesScene = 2;
constexpr int SnowScene = 8;

class KeysAndPad : public testsupport::InterfaceSceneTest {
protected:
    Scene* scene = nullptr;

    void SetUp() override {
        InterfaceSceneTest::SetUp();
        EventSystem::Install();  // pointers go through the interface first, as in the window
    }
    void TearDown() override {
        EventSystem::Uninstall();
        InterfaceSceneTest::TearDown();
    }
    void Start(int sceneIndex, uint64_t seed, int hp = 0) {
        levels.CurrentLevel = 0;
        runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
        if (hp > 0) runData.CurrentHP = hp;
        Random::InitState(seed);
        SceneManager::Instance().LoadSceneNow(sceneIndex);
        scene = SceneManager::Instance().ActiveScene();
        RunSeconds(0.4f, 1.0f / 60);  // the run data is loaded and slot 1 taken up
    }
    void Press(Key key) {
        testsupport::PressKey(key);
        RunFrames(1, 1.0f / 60);
    }
    game::InteractButton& Interact() const { return *scene->FindObjectOfType<game::InteractButton>(true); }
    static size_t Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

// The first seed whose first cave has only its main room: the chest stands on the start cell and the
// exit shows at once. About one cave in a hundred is such a cave (seed 73 is the first).
uint64_t OneRoomSeed(int sceneIndex) {
    for (uint64_t seed = 1; seed < 400; ++seed) {
        Random::InitState(seed);
        SceneManager::Instance().LoadSceneNow(sceneIndex);
        auto* map = SceneManager::Instance().ActiveScene()->FindObjectOfType<game::MapGenerator>();
        if (map && map->SurvivingRooms().size() == 1) return seed;
    }
    return 0;
}

TEST_F(KeysAndPad, EAndThePadsATakeTheChestsWeaponAndTheExitAndTheCardsGoByKeys) {
    levels.CurrentLevel = 0;
    runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    const uint64_t seed = OneRoomSeed(CavesScene);
    ASSERT_NE(seed, 0u);
    testsupport::LogCapture log;
    Start(CavesScene, seed);
    auto* chest = scene->FindObjectOfType<game::Chest>();
    ASSERT_NE(chest, nullptr);
    testsupport::Pilot pilot(*scene);
    ASSERT_TRUE(pilot.Fly([&] { return chest->IsOpened(); }, 3)) << "the chest stands on the start cell";

    // The weapon it throws: walk to it, then E.
    auto pickups = scene->FindObjectsOfType<game::BaseWeaponLootItem>();
    if (!pickups.empty()) {
        game::BaseWeaponLootItem* pickup = pickups.front();
        const std::string name = pickup->Loot()->WeaponName;
        pilot.Wait(0.6f);
        ASSERT_TRUE(pilot.Follow(pickup->GetGameObject()));
        ASSERT_TRUE(pilot.Fly([&] { return Interact().CurrentInteractible() == pickup; }, 10));
        pilot.Stop();
        Press(Key::E);
        EXPECT_EQ(Count(log.Infos(), "weapon taken " + name), 1u);
    }

    // The exit at the player's feet: the pad's A takes it, and the card panel opens.
    auto* panel = scene->GetContainer().TryResolve<game::SkillsPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pilot.Fly([&] { return Interact().GetGameObject().ActiveSelf(); }, 5)) << "the exit is in reach";
    Press(Key::PadA);
    ASSERT_TRUE(pilot.Fly([&] { return panel->GetGameObject().ActiveSelf(); }, 3));
    pilot.Wait(1.5f);  // every card has arrived
    ASSERT_EQ(panel->BonusesOnPanel().size(), 3u);

    Press(Key::Right);  // from nothing: the first card
    EXPECT_EQ(panel->SelectedBonus(), panel->BonusesOnPanel()[0]);
    Press(Key::Alpha3);
    EXPECT_EQ(panel->SelectedBonus(), panel->BonusesOnPanel()[2]);
    Press(Key::Left);
    game::Bonus* chosen = panel->BonusesOnPanel()[1];
    EXPECT_EQ(panel->SelectedBonus(), chosen);
    Press(Key::E);  // the level's keys are the panel's now: nothing
    EXPECT_FALSE(Has(log.Infos(), "card chosen"));
    Press(Key::Enter);
    RunSeconds(0.5f, 1.0f / 60);
    EXPECT_EQ(Count(log.Infos(), "card chosen " + chosen->SkillName()), 1u);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
}

TEST_F(KeysAndPad, QAndThePadsXThrowTheDynamiteAndTheShouldersChangeSlot) {
    testsupport::LogCapture log;
    Start(CavesScene, 4);
    auto* inventory = scene->FindObjectOfType<game::Inventory>();
    auto* abilities = scene->FindObjectOfType<game::ActiveAbilities>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(abilities, nullptr);
    ASSERT_EQ(inventory->CurrentWeaponIndex(), 1);

    Press(Key::Q);
    EXPECT_EQ(Count(log.Infos(), "ability MinerAbility"), 1u);
    Press(Key::PadX);  // spent: the button takes no key, as it takes no tap
    EXPECT_EQ(Count(log.Infos(), "ability MinerAbility"), 1u);

    Press(Key::PadRightShoulder);  // the Miner carries one gun: round to the pickaxe
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 0);
    Press(Key::PadLeftShoulder);
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 1);
    Press(Key::Alpha1);
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 0);
}

TEST_F(KeysAndPad, TheDeathPanelsButtonsGoByKeysAndPad) {
    struct Case {
        std::vector<Key> keys;
        int scene;
    } cases[] = {
        {{Key::Enter}, game::BuildIndex::LevelMap},               // the restart stands first
        {{Key::Right, Key::Space}, game::BuildIndex::MainMenu},
        {{Key::PadDpadRight, Key::PadDpadLeft, Key::PadA}, game::BuildIndex::LevelMap},
        {{Key::Alpha2, Key::PadA}, game::BuildIndex::MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Input::NameOf(c.keys.front()));
        Start(SnowScene, 17, 1);
        // Walk into the nearest enemy with one hit point left.
        GameObject* death = scene->Find("DeathPanel");
        ASSERT_NE(death, nullptr);
        auto* enemy = scene->FindObjectOfType<game::Enemy>();
        ASSERT_NE(enemy, nullptr);
        {
            testsupport::Pilot pilot(*scene);
            ASSERT_TRUE(pilot.Follow(enemy->GetGameObject()));
            ASSERT_TRUE(pilot.Fly([&] { return death->ActiveInHierarchy(); }, 30)) << "an enemy killed the player";
        }
        RunSeconds(0.2f, 1.0f / 60);
        for (Key key : c.keys) Press(key);
        RunSeconds(0.2f, 1.0f / 60);
        EXPECT_EQ(ActiveIndex(), c.scene);
        Input::Reset();
    }
}

// A press that no button takes starts the floating stick there; dragging it steers as a held key does.
TEST_F(KeysAndPad, APressAndDragOnTheFloatingStickSteersLikeTheKeys) {
    auto walk = [&](bool withStick) {
        Start(CavesScene, 4);
        auto& player = scene->FindObjectOfType<game::PlayerMovement>()->GetTransform();
        Vector2 from = player.Position();
        if (withStick)
            Input::PlayScript({{0.5f, 0, 0, Vector2{300, 500}, Vector2{420, 500}}});
        else
            Input::PlayKeyScript({{0, Key::D, 0.5f}});
        RunFrames(2, 1.0f / 60);
        if (withStick) {
            auto* stick = scene->FindObjectOfType<OnScreenJoystick>();
            EXPECT_TRUE(stick && stick->IsPressed()) << "the press reached the stick";
            GameObject* base = scene->Find("JoystickBase");
            EXPECT_TRUE(base && base->ActiveInHierarchy()) << "the stick is drawn while held";
        }
        RunSeconds(0.8f, 1.0f / 60);
        if (withStick) {
            GameObject* base = scene->Find("JoystickBase");
            EXPECT_TRUE(base && !base->ActiveInHierarchy()) << "letting go hides it";
        }
        return Vector2(player.Position()) - from;
    };
    Vector2 keys = walk(false);
    Vector2 stick = walk(true);
    EXPECT_GT(keys.x, 0.3f);
    EXPECT_NEAR(stick.x, keys.x, 0.15f);
    EXPECT_NEAR(stick.y, keys.y, 0.1f);
}

}  // namespace
