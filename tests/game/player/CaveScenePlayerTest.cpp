#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/Game.h"
#include "game/core/WeaponLoot.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/Analytics.h"
#include "game/frame/FollowCamera.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/HolePointer.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDeath.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/Weapon.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// The real cave level scene, headless, with the player in it.
class CaveScenePlayerTest : public testsupport::SceneTest {
protected:
    // These three point into the loaded scene, which owns them; they are valid from the end of
    // SetUp until the scene is torn down.
    Scene* scene = nullptr;
    game::MapGenerator* map = nullptr;
    game::Player* player = nullptr;

    // A reference to the asset itself, so what a test writes here is what the game reads, and the
    // reverse.
    game::PlayerData& runData = Assets::Get<game::PlayerData>("characters/RunData");
    // A copy by value, taken while the fixture is constructed and so before SetUp can change
    // anything. It must stay declared after runData, from which it is initialised.
    game::PlayerData savedRunData = runData;

    // Runs after the game is registered and before the level loads, the last moment at which run
    // data can still shape the player.
    virtual void BeforeLoad() {}
    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        // The seed has to be set before the load, because the cave is generated during it.
        Random::InitState(5);
        game::LevelsConfig::Default().CurrentLevel = 0;
        game::RegisterGame();
        BeforeLoad();
        SceneManager::Instance().LoadSceneNow(2);
        scene = SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<game::MapGenerator>();
        player = scene->FindObjectOfType<game::Player>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use both
        // pointers unchecked.
        ASSERT_NE(map, nullptr);
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override {
        Input::Reset();
        SceneTest::TearDown();
        // Restored last, so that whatever the scene writes while it is torn down is overwritten
        // too. The assignment copies into the shared asset, and its address stays the same.
        runData = savedRunData;
    }
    // Counts the cells holding 0, which are floor; a wall holds 1. Digging turns walls into floor,
    // so a higher count means stone was broken.
    int FloorCells() const {
        int n = 0;
        for (int x = 0; x < map->Map().Width(); ++x)
            for (int y = 0; y < map->Map().Height(); ++y) n += map->Map()(x, y) == 0;
        return n;
    }
    // The axis direction in which the nearest wall lies, straight from the start cell.
    Vector2 TowardsNearestWall(Vector2 start) const {
        const Vector2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        Vector2 best{1, 0};
        // Larger than any step count, so the first wall found wins. On a tie the earlier direction
        // stays, as the comparison is strict, and with no wall in reach the result is {1, 0}.
        int bestSteps = 1 << 30;
        for (Vector2 d : dirs) {
            for (int k = 1; k < 100; ++k) {
                // The cast drops the fraction: from x = 12.5, three steps to the left give 9.5 and
                // so cell 9.
                int x = static_cast<int>(start.x + d.x * k), y = static_cast<int>(start.y + d.y * k);
                // Past the map's edge this direction has no wall to offer, and the search goes on
                // with the next one.
                if (!map->Map().Contains(x, y)) break;
                if (map->Map()(x, y) == 1) {
                    // With walls 4 steps to the right and 2 steps up, right is stored first and
                    // then replaced by up.
                    if (k < bestSteps) bestSteps = k, best = d;
                    break;
                }
            }
        }
        return best;
    }
};

TEST_F(CaveScenePlayerTest, ThePlayerStandsAtTheMainRoomCentreOverTheHiddenExit) {
    GameObject& root = player->GetGameObject();
    Vector2 centre = map->MainRoom().GetCenterTilePoint();
    EXPECT_EQ(root.GetTransform().Position(), centre);
    // The exit may be inactive at this point, and the argument true makes the search include such
    // objects.
    auto* hole = scene->FindObjectOfType<game::LevelTransition>(true);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetTransform().Position(), centre);
    // Hidden while enemies stand; a cave of one room has none, and shows its exit at once.
    const bool noEnemies = scene->FindObjectOfType<game::EnemiesCounter>()->TotalEnemies() == 0;
    EXPECT_EQ(hole->GetGameObject().ActiveSelf(), noEnemies);
    EXPECT_EQ(scene->FindObjectOfType<game::HolePointer>(true)->GetGameObject().ActiveSelf(), noEnemies);

    // The installer bound the player's services for everything the container makes.
    Container& c = scene->GetContainer();
    // Compares addresses: the container must hand out the component on this very player, not
    // another instance.
    EXPECT_EQ(c.TryResolve<game::PlayerHealth>(), root.GetComponent<game::PlayerHealth>());
    EXPECT_NE(c.TryResolve<game::Inventory>(), nullptr);
    EXPECT_NE(c.TryResolve<game::PlayerWeaponHolder>(), nullptr);
    auto* director = c.TryResolve<game::FollowCamera>();
    ASSERT_NE(director, nullptr);

    RunFrames(1);
    EXPECT_EQ(scene->System<CameraRig>().LiveCamera(), director->Follow());
    auto* health = root.GetComponent<game::PlayerHealth>();
    EXPECT_EQ(health->HP(), 10);  // from the run data

    // The last hit point lost shows the character's death.
    health->SetHP(1);
    health->TakeDamage(1);
    RunFrames(1);
    auto* animator = root.GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "death");
}

TEST_F(CaveScenePlayerTest, WalkingIntoAWallThePickaxeBreaksStones) {
    if (!Prefabs::Has("Pickaxe")) GTEST_SKIP() << "no pickaxe template registered yet";
    auto* inventory = scene->FindObjectOfType<game::Inventory>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(inventory->Weapons().size(), 1u);
    // Leaves time for a weapon to be selected automatically, so the null below means that none
    // was.
    RunSeconds(0.3f);
    ASSERT_EQ(inventory->CurrentWeapon(), nullptr) << "with no gun carried nothing is selected on its own";
    testsupport::PressKey(Key::Alpha1);  // the player picks the pickaxe's slot
    EXPECT_TRUE(inventory->PickaxeEquipped());
    ASSERT_NE(inventory->CurrentWeapon(), nullptr);

    int floorBefore = FloorCells();
    Vector2 start = player->GetTransform().Position();
    Vector2 dir = TowardsNearestWall(start);
    // Walks towards the wall for the full 10 s. No attack key is pressed, so the digging has to
    // come from walking with the pickaxe equipped.
    Input::PlayScript({{10, dir.x, dir.y}});
    RunSeconds(10);
    EXPECT_GT(FloorCells(), floorBefore);
    Vector2 moved = player->GetTransform().Position() - start;
    // The dot product keeps just the part of the movement along the walking direction: for dir
    // {-1, 0} a move of (-2.5, 0.3) counts as 2.5, and sliding sideways counts as nothing.
    EXPECT_GT(Vector2::Dot(moved, dir), 1.0f);  // it walked, and on into the mined cells
}

// A run started with the miner: the shipped character carries a pistol.
class MinerRunTest : public CaveScenePlayerTest {
protected:
    // Copies the character's data into the run data, from which the level then equips the player.
    // The base TearDown undoes it.
    void BeforeLoad() override { runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner")); }
};

TEST_F(MinerRunTest, TheMinerStartsWithHisPistolInHand) {
    auto* inventory = scene->FindObjectOfType<game::Inventory>();
    // Slot 0 holds the pickaxe and slot 1 the pistol.
    ASSERT_EQ(inventory->Weapons().size(), 2u);
    game::Weapon* pistol = inventory->Weapons()[1];
    ASSERT_NE(pistol->Loot(), nullptr);
    EXPECT_EQ(pistol->Loot()->WeaponName, "Pistol");
    EXPECT_EQ(pistol->GetGun()->BulletsLeft(), pistol->Loot()->MaxBullets());
    RunSeconds(0.3f);
    EXPECT_EQ(inventory->CurrentWeapon(), pistol);  // slot 1 is taken up at the start
    EXPECT_TRUE(pistol->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(player->GetGameObject().GetComponent<game::PlayerHealth>()->MaxHp(), 10);

    pistol->GetGun()->SetBulletsLeft(17);
    player->SavePlayerStats();
    // Two weapons are carried but one is saved: the pickaxe does not go into the run data.
    ASSERT_EQ(runData.Weapons.size(), 1u);
    EXPECT_EQ(runData.Weapons[0]->Bullets(), 17);
}

// The recoil brings the pistol back to the spawn point the inventory put it at, not to where its
// template was built, so every bullet leaves from the same muzzle position.
TEST_F(MinerRunTest, ThePistolsRecoilReturnsItToItsSpawnPoint) {
    auto* inventory = scene->FindObjectOfType<game::Inventory>();
    game::Weapon* pistol = inventory->Weapons().at(1);
    auto* recoil = pistol->GetComponent<game::GunAnimations>();
    ASSERT_NE(recoil, nullptr);
    RunSeconds(0.3f);
    ASSERT_EQ(inventory->CurrentWeapon(), pistol);
    // The local position is relative to the parent, so movement of the player does not disturb the
    // comparison.
    const float placed = pistol->GetTransform().LocalPosition().x;
    EXPECT_GT(placed, 0.1f) << "the inventory moved it out to the spawn point";
    // The recoil must have taken its rest position after the inventory moved the pistol; otherwise
    // the first shot would pull it back to where the template had it.
    EXPECT_FLOAT_EQ(recoil->StartPositionX(), placed);

    // Each shot is measured against the same starting value, so a small drift per shot would add
    // up and show.
    for (int shot = 0; shot < 3; ++shot) {
        int before = pistol->GetGun()->BulletsLeft();
        pistol->GetGun()->Shoot();
        // Without a shot really fired, the kickback checks below would prove nothing.
        ASSERT_EQ(pistol->GetGun()->BulletsLeft(), before - 1) << "the shot was fired";
        // Two frames catch the pistol while it is still displaced; the 0.3 s further down let it
        // come back.
        RunFrames(2);
        EXPECT_LT(pistol->GetTransform().LocalPosition().x, placed) << "kicked back";
        RunSeconds(0.3f);
        EXPECT_NEAR(pistol->GetTransform().LocalPosition().x, placed, 1e-4f) << "after shot " << shot;
    }
}

// The real level with the analytics facade the start scene would have left behind.
class CaveDeathTest : public CaveScenePlayerTest {
protected:
    // Shared with the global analytics service, so the test can read the recorded events itself.
    std::shared_ptr<testsupport::FakeAnalyticsService> service = std::make_shared<testsupport::FakeAnalyticsService>();
    // Being a member, it exists before SetUp runs and also captures what is logged while the level
    // loads.
    testsupport::LogCapture log;

    void BeforeLoad() override {
        AnalyticsService::SetInstance(service);
        // The object is made in a scene of its own, before the cave is loaded; the test asserts
        // that its instance is still there afterwards.
        LoadScene([](Scene& s) { s.CreateObject("Analytics").AddComponent<game::Analytics>(&game::LevelsConfig::Default()); });
    }
    void TearDown() override {
        // The scene goes first, so code that reports while shutting down still finds the service.
        CaveScenePlayerTest::TearDown();
        AnalyticsService::SetInstance(nullptr);
    }
    // Counts whole-line matches, so "death panel would open" is not taken for "death panel".
    int Logged(const std::string& line) {
        int n = 0;
        for (const auto& info : log.Infos()) n += info == line;
        return n;
    }
};

TEST_F(CaveDeathTest, AFireHitAtOnePointKillsThePlayerOnce) {
    GameObject& root = player->GetGameObject();
    auto* health = root.GetComponent<game::PlayerHealth>();
    auto* weaponHolder = root.GetComponentInChildren<game::PlayerWeaponHolder>();
    auto* zone = root.GetComponentInChildren<game::PlayerInteractionZone>();
    auto* director = scene->GetContainer().TryResolve<game::FollowCamera>();
    ASSERT_NE(game::Analytics::Instance(), nullptr);
    ASSERT_NE(zone, nullptr);
    RunSeconds(0.3f);
    // Set after loading, to a number other than the 0 from SetUp: the event name must use the
    // level current at the time of death.
    game::LevelsConfig::Default().CurrentLevel = 4;
    // Coins and hit points differ from the values after a reset, 0 and 10, so the checks below can
    // tell that a reset took place.
    runData.Coins = 7;
    runData.CurrentHP = 3;
    int deaths = 0;
    health->PlayerDead.Add([&] { ++deaths; });
    int hpChanges = 0;
    health->HpChanged.Add([&](int, int) { ++hpChanges; });
    health->SetHP(1);
    // Setting the hit points can raise the event as well; from here on just the fire hit is
    // counted.
    hpChanges = 0;

    health->TakeDamage(1, game::DamageType::Fire);
    EXPECT_EQ(health->HP(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hpChanges, 2) << "the fire hit ended with its first, lethal part";
    EXPECT_EQ(service->Events, std::vector<std::string>{"death_on_level_4"});
    EXPECT_EQ(Logged("player dead"), 1);

    // The run data is reset and the player stopped at once.
    EXPECT_EQ(runData.CurrentHP, 10);
    EXPECT_EQ(runData.MaxHP, 10);
    EXPECT_EQ(runData.Coins, 0);
    EXPECT_TRUE(runData.Weapons.empty());
    EXPECT_FALSE(weaponHolder->Enabled());
    EXPECT_FALSE(weaponHolder->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.GetComponent<CircleCollider2D>()->Enabled());
    EXPECT_FALSE(root.GetComponent<game::PlayerMovement>()->Enabled());
    EXPECT_FALSE(root.GetComponent<game::PlayerInput>()->Enabled());
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
    // The root stays active while its parts are switched off, because the animator in its
    // hierarchy still has to play the death.
    EXPECT_TRUE(root.ActiveSelf());

    // Walking does nothing now, the death camera frames the player and the death plays.
    Vector2 at = root.GetTransform().Position();
    Input::PlayScript({{3, 1, 0}});
    // Stops just short of the panel's 2 s delay; the further 0.2 s below carry the time to 2.1 s,
    // past it.
    RunSeconds(1.9f);
    EXPECT_LT(Vector2::Distance(root.GetTransform().Position(), at), 0.01f);
    EXPECT_EQ(scene->System<CameraRig>().LiveCamera(), director->Death());
    EXPECT_EQ(root.GetComponentInChildren<Animator>()->CurrentState(), "death");
    EXPECT_EQ(Logged("death panel"), 0) << "not before 2 s";

    // Later hits, burns and contacts change nothing.
    health->TakeDamage(1);
    health->TakeDamage(0, game::DamageType::Fire);
    health->TakeHeal(2);
    RunSeconds(0.2f);
    EXPECT_EQ(Logged("death panel"), 1) << "the level's own panel opens";
    // Gives a delayed burn, a second death or a second panel time to appear before the totals are
    // compared again.
    RunSeconds(3);
    EXPECT_EQ(health->HP(), 0);
    EXPECT_EQ(hpChanges, 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(service->Events.size(), 1u);
    EXPECT_EQ(Logged("player dead"), 1);
    EXPECT_EQ(Logged("death panel"), 1);
    EXPECT_EQ(Logged("death panel would open"), 0);
    EXPECT_FALSE(log.ErrorContains("PlayerDeath"));
}

}  // namespace
