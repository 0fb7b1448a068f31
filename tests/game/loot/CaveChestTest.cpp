/*
 * Plays the chest of a cave level from end to end in the real scene. The fixture sets the level
 * and the carried weapons before the scene loads, then tries seeds until the cave has a second
 * room. A pilot walks the player to the chest, which opens and offers one weapon; a tap on the
 * interact button swaps it with the one in hand. The log, the inventory and the pickups left in
 * the scene show whether the swap was complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/loot/WeaponLoot.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Weapon.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/Pilot.h"
#include "support/Taps.h"

using namespace game;

namespace {

constexpr int CavesScene = 2;

// The real cave level, headless, with a player who carries a pistol and a shotgun: the chest of a room
// besides the main one, walked to and taken from through the interface.
class CaveChestTest : public testsupport::InterfaceSceneTest {
protected:
    eng::Scene* scene = nullptr;
    MapGenerator* map = nullptr;

    void SetUp() override {
        InterfaceSceneTest::SetUp();
        // The level and the run data are changed after the base set-up and before any scene is
        // loaded, so that the cave level starts from them.
        levels.CurrentLevel = 0;
        runData.Weapons = {&Record("Pistol"), &Record("Shotgun")};
        // Enough hit points to walk through the enemies on the way.
        runData.MaxHP = runData.CurrentHP = 60;
    }
    // Gives a reference to the asset itself, so the test can tell weapons apart by comparing
    // addresses.
    static WeaponLoot& Record(const std::string& name) { return eng::Assets::Get<WeaponLoot>("weapons/" + name); }

    // The first seed whose cave puts the chest in a room of its own.
    void StartWithChestInAnotherRoom() {
        for (uint64_t seed = 1; seed < 40; ++seed) {
            // The random state is set right before each load, so that a seed stands for one cave.
            // Each load brings a new active scene, so scene and map are fetched again every time.
            eng::Random::InitState(seed);
            eng::SceneManager::Instance().LoadSceneNow(CavesScene);
            scene = eng::SceneManager::Instance().ActiveScene();
            map = scene->FindObjectOfType<MapGenerator>();
            if (map->SurvivingRooms().size() >= 2) return;
        }
        FAIL() << "no cave with two rooms in 40 seeds";
    }

    // A tap on the interact button, where it is on the screen.
    void TapInteract() {
        testsupport::TapOn(*Button().GetComponent<eng::RectTransform>());
        RunFrames(1);
    }
    InteractButton& Button() const { return *scene->FindObjectOfType<InteractButton>(true); }
};

TEST_F(CaveChestTest, TheChestOpensAndItsWeaponIsTakenWhileTheOldOneIsLeftLying) {
    testsupport::LogCapture log;
    StartWithChestInAnotherRoom();
    auto* chest = scene->FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr) << "every cave has its chest";
    ASSERT_TRUE(map->ChestPosition().has_value());
    EXPECT_EQ(chest->GetTransform().Position(), *map->ChestPosition());
    auto* inventory = scene->FindObjectOfType<Inventory>();

    testsupport::Pilot pilot(*scene);
    pilot.Wait(0.3f);
    ASSERT_EQ(inventory->CurrentWeaponIndex(), 1) << "the panel took up slot 1";
    ASSERT_TRUE(pilot.GoTo(*map->ChestPosition()));
    ASSERT_TRUE(pilot.Fly([&] { return chest->IsOpened(); }, 40)) << "the walk reached the chest";
    pilot.Stop();
    // This is a copy that does not grow with the log, which is why the lines are fetched again
    // after the swap.
    std::vector<std::string> infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "chest opened"), infos.end());

    auto pickups = scene->FindObjectsOfType<BaseWeaponLootItem>();
    ASSERT_EQ(pickups.size(), 1u);
    BaseWeaponLootItem* pickup = pickups.front();
    // The loot is remembered now because the pickup itself is gone once the weapon is taken.
    WeaponLoot* offered = pickup->Loot();
    ASSERT_NE(offered, nullptr);
    EXPECT_NE(offered, &Record("Pistol"));
    EXPECT_NE(offered, &Record("Shotgun"));
    pilot.Wait(0.6f);  // it lands

    ASSERT_TRUE(pilot.Follow(pickup->GetGameObject()));
    ASSERT_TRUE(pilot.Fly([&] { return Button().CurrentInteractible() == pickup; }, 10)) << "the pickup was offered";
    pilot.Stop();
    ASSERT_TRUE(Button().GetGameObject().ActiveSelf());
    TapInteract();

    infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "weapon taken " + offered->WeaponName), infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "weapon dropped Pistol"), infos.end());
    // The pistol was in hand at slot 1, so only that slot changes; the shotgun stays at slot 2.
    EXPECT_EQ(inventory->Weapons()[1]->Loot(), offered) << "the weapon in hand was swapped";
    EXPECT_EQ(inventory->Weapons()[2]->Loot(), &Record("Shotgun"));
    RunFrames(1);
    pickups = scene->FindObjectsOfType<BaseWeaponLootItem>();
    // One pickup lay there before the swap as well, so the count alone does not show a change; the
    // loot tells the dropped pistol from the chest's weapon.
    ASSERT_EQ(pickups.size(), 1u) << "the chest's pickup is gone, the pistol lies in its place";
    EXPECT_EQ(pickups.front()->Loot(), &Record("Pistol"));
}

}  // namespace
