#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/WeaponLoot.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/loot/LootTemplates.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Weapon.h"
#include "support/Pilot.h"
#include "support/Taps.h"
#include "support/game/InterfaceSceneTest.h"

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

// The floor cells the player can walk to from where it stands: its own open region of the cave.
std::set<std::pair<int, int>> ReachableFloor(const MapGrid& grid, eng::Vector2 from) {
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<int, int>> open{{static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y))}};
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop_front();
        if (!grid.Contains(x, y) || grid(x, y) != MapGrid::Floor || !seen.insert({x, y}).second) continue;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back({x + dx, y + dy});
    }
    return seen;
}

// Over many caves, beside the rock: a chest set down on a floor cell by a wall opens for the player
// and throws its weapon, and the player standing there swaps the gun in hand for another. Every
// weapon comes to rest on a floor cell of the player's own region, never in the rock.
TEST_F(CaveChestTest, WeaponsThrownOrSwappedBesideTheRockLandOnFloorThePlayerReaches) {
    int chestThrows = 0, swaps = 0;
    std::vector<std::string> lost;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(CavesScene);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<MapGenerator>();
        auto* inventory = scene->FindObjectOfType<Inventory>();
        eng::Transform& player = scene->FindObjectOfType<PlayerHealth>()->GetTransform();
        RunSeconds(0.3f);  // the run data is in and slot 1 taken up
        const MapGrid& grid = map->Map();
        const auto reachable = ReachableFloor(grid, player.Position());
        std::vector<std::pair<int, int>> besideRock;
        for (auto [x, y] : reachable)
            if (grid(x + 1, y) == MapGrid::Wall || grid(x - 1, y) == MapGrid::Wall || grid(x, y + 1) == MapGrid::Wall ||
                grid(x, y - 1) == MapGrid::Wall)
                besideRock.push_back({x, y});
        ASSERT_FALSE(besideRock.empty());
        std::set<BaseWeaponLootItem*> known;
        auto landed = [&](const std::string& what, eng::Vector2 from) {
            RunSeconds(0.7f);  // the throw's half second and its bounce
            for (BaseWeaponLootItem* item : scene->FindObjectsOfType<BaseWeaponLootItem>()) {
                if (!known.insert(item).second) continue;
                const eng::Vector2 at = item->GetTransform().Position();
                if (!reachable.contains({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))}))
                    lost.push_back("seed " + std::to_string(seed) + ": " + what + " from " + std::to_string(from.x) + "," +
                                   std::to_string(from.y) + " came to rest at " + std::to_string(at.x) + "," +
                                   std::to_string(at.y));
                // Out of the way of the next throw.
                scene->Destroy(item->GetGameObject());
            }
        };
        const size_t step = std::max<size_t>(1, besideRock.size() / 8);
        for (size_t i = 0; i < besideRock.size(); i += step) {
            const eng::Vector2 cell{static_cast<float>(besideRock[i].first), static_cast<float>(besideRock[i].second)};
            // A chest by the rock, opened by the player's reach.
            eng::GameObject& chestObject = scene->Instantiate(eng::Prefabs::Get(LootTemplates::Chest), cell);
            auto* chest = chestObject.GetComponent<Chest>();
            player.SetPosition(cell);
            RunFrames(2);
            ASSERT_TRUE(chest->IsOpened());
            landed("a chest's throw", cell);
            ++chestThrows;
            scene->Destroy(chestObject);
            // A full inventory swaps the gun in hand: the old one is thrown from the player's feet.
            ASSERT_EQ(inventory->CurrentWeaponIndex(), 1);
            const eng::Vector2 feet = player.Position();
            inventory->TakeWeapon(Record(swaps % 2 ? "Pistol" : "Shotgun").WeaponPrefab, 10);
            landed("a swapped weapon", feet);
            ++swaps;
        }
    }
    EXPECT_GE(chestThrows, 30);
    EXPECT_GE(swaps, 30);
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << chestThrows + swaps << " weapons lost in the rock, the first: "
                              << (lost.empty() ? std::string() : lost.front());
}

}  // namespace
