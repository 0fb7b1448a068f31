#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "engine/di/MonoInstaller.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/LevelTransition.h"
#include "game/player/HolePointer.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataForSave.h"
#include "game/player/PlayerDataManager.h"
#include "game/player/PlayerDeath.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/Bonus.h"
#include "game/skills/PlayerSkills.h"
#include "game/ui/DeathPanel.h"
#include "game/wiring/PlayerInstaller.h"

using namespace eng;
using game::Player;
using game::PlayerData;

namespace {

// Offers a single counter to the scene's injection in place of a level's full installer. It is
// dereferenced when the bindings are installed, so it must not be null by then.
class BindCounter : public MonoInstaller {
public:
    explicit BindCounter(game::EnemiesCounter* counter) : _counter(counter) {}
    void InstallBindings(Container& c) override { c.BindInstance(*_counter); }
    game::EnemiesCounter* _counter;
};

// A level's player: inventory, hit points, money and the root, wired through the player installer.
class RunDataTest : public player_test::InventoryFixture {
protected:
    PlayerData runData;
    Player* player = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayersMoney* money = nullptr;
    game::EnemiesCounter* counter = nullptr;
    GameObject* pointer = nullptr;
    // Build does not clear these two lists, so reports from a second level would add to those of
    // the first.
    std::vector<std::pair<int, int>> hpChanges;
    std::vector<int> moneyChanges;

    void SetUp() override {
        InventoryFixture::SetUp();
        // The points, maximum and coins all differ from each other and from the scene's own
        // values, so a mixed-up or skipped field shows.
        runData.CurrentHP = 6;
        runData.MaxHP = 12;
        runData.Coins = 9;
    }

    // When set, the program's run-data manager holds this run data instead of the player's own link.
    PlayerData* managedRunData = nullptr;

    void Build(bool loadWeapons = true) {
        LoadScene([&, loadWeapons](Scene& s) {
            if (managedRunData) s.CreateObject("PlayerDataManager").AddComponent<game::PlayerDataManager>(managedRunData);
            AddInventory(s);
            auto& root = s.CreateObject("Player");
            // The 3 is the scene's own maximum, which stays only when the run data is not loaded.
            health = &root.AddComponent<game::PlayerHealth>(game::PlayerHealth::Settings{false, 3});
            money = &root.AddComponent<game::PlayersMoney>();
            pointer = &root.CreateChild("HolePointer");
            auto& arrow = pointer->AddComponent<game::HolePointer>();
            // Asleep from the start; the exit's appearance has to wake it from outside.
            pointer->SetActive(false);
            player = &root.AddComponent<Player>(Player::Settings{loadWeapons, &runData, &arrow});
            root.AddComponent<game::PlayerDeath>();
            // Listeners that subscribe at injection hear the start values.
            struct Listener : Component {
                RunDataTest* test;
                explicit Listener(RunDataTest* t) : test(t) {}
                // The parameter types say what injection should pass in. The lambdas capture the
                // test pointer by value and so do not depend on this component.
                void Construct(game::PlayerHealth& h, game::PlayersMoney& m) {
                    h.HpChanged.Add([t = test](int hp, int max) { t->hpChanges.emplace_back(hp, max); });
                    m.MoneyChanged.Add([t = test](int c) { t->moneyChanges.push_back(c); });
                }
            };
            root.AddComponent<Listener>(this);
            counter = &s.CreateObject("Counter").AddComponent<game::EnemiesCounter>();
            s.CreateObject("LevelInstaller").AddComponent<BindCounter>(counter);
            game::PlayerInstaller::Links links;
            links._player = health;
            links._inventory = inventory;
            links._playersMoney = money;
            s.CreateObject("PlayerInstaller").AddComponent<game::PlayerInstaller>(links);
        });
    }
    // Slot 0 is the pickaxe, so carried guns count from 1; at() throws on a slot that does not
    // exist.
    int Bullets(int slot) { return inventory->Weapons().at(slot)->GetGun()->BulletsLeft(); }
};

TEST_F(RunDataTest, TheLevelStartsFromTheRunData) {
    pistol->SetBullets(3);
    rifle->SetBullets(25);
    // Rifle before pistol, with different bullet counts, so both a changed order and swapped
    // bullets would show.
    runData.Weapons = {rifle.get(), pistol.get()};
    Build();
    ASSERT_EQ(inventory->Weapons().size(), 3u);
    EXPECT_EQ(inventory->Weapons()[1]->Loot(), rifle.get());  // in their saved order
    EXPECT_EQ(Bullets(1), 25);
    EXPECT_EQ(inventory->Weapons()[2]->Loot(), pistol.get());
    EXPECT_EQ(Bullets(2), 3);
    EXPECT_EQ(health->HP(), 6);
    EXPECT_EQ(health->MaxHp(), 12);
    // Points and maximum arrive in one report; setting them one after the other would show a mixed
    // pair first.
    EXPECT_EQ(hpChanges, (std::vector<std::pair<int, int>>{{6, 12}}));
    EXPECT_EQ(money->Money(), 9);
    EXPECT_TRUE(moneyChanges.empty());  // the panel reads the coins later
}

TEST_F(RunDataTest, NoCarriedWeaponsLeaveOnlyThePickaxe) {
    Build();
    EXPECT_EQ(inventory->Weapons(), (std::vector<game::Weapon*>{pickaxe}));
}

TEST_F(RunDataTest, WithoutLoadingTheSceneValuesStay) {
    runData.Weapons = {pistol.get()};
    // The run data still holds 6 of 12 points and 9 coins, so the checks show that this flag skips
    // those along with the weapons.
    Build(/*loadWeapons=*/false);
    EXPECT_EQ(inventory->Weapons().size(), 1u);
    EXPECT_EQ(health->MaxHp(), 3);
    EXPECT_EQ(health->HP(), 0);
    EXPECT_EQ(money->Money(), 0);
    EXPECT_TRUE(hpChanges.empty());
}

TEST_F(RunDataTest, SavingWritesHitPointsCoinsAndTheCarriedGunsClampedToTheirRecords) {
    // The record allows fewer bullets than the gun holds.
    auto small = player_test::Record("SmallRecord", 5);
    player_test::RegisterGun(*small, 40);
    runData.Weapons = {small.get(), rifle.get()};
    Build();
    // 33 fits the gun's 40 but not the record's 5, so the save must cut it to 5. The empty rifle
    // is saved as 0 and stays in the list.
    inventory->Weapons()[1]->GetGun()->SetBulletsLeft(33);
    inventory->Weapons()[2]->GetGun()->SetBulletsLeft(0);
    health->SetHP(4);
    money->AddMoney(2);
    player->SavePlayerStats();
    EXPECT_EQ(runData.CurrentHP, 4);
    EXPECT_EQ(runData.MaxHP, 12);
    EXPECT_EQ(runData.Coins, 11);
    ASSERT_EQ(runData.Weapons, (std::vector<game::WeaponLoot*>{small.get(), rifle.get()}));  // no pickaxe
    EXPECT_EQ(small->Bullets(), 5);
    EXPECT_EQ(rifle->Bullets(), 0);
}

TEST_F(RunDataTest, TwoWeaponsOfOneRecordShareItsBullets) {
    runData.Weapons = {pistol.get(), pistol.get()};
    Build();
    inventory->Weapons()[1]->GetGun()->SetBulletsLeft(8);
    inventory->Weapons()[2]->GetGun()->SetBulletsLeft(2);
    // Saving goes through the slots in order and writes to the same record twice: first 8, then 2
    // over it.
    player->SavePlayerStats();
    EXPECT_EQ(runData.Weapons, (std::vector<game::WeaponLoot*>{pistol.get(), pistol.get()}));
    EXPECT_EQ(pistol->Bullets(), 2);  // the later slot's count
}

// The level loads, saves and resets one run data: the manager's, whatever the scene's own link says.
TEST_F(RunDataTest, LoadSaveAndDeathGoThroughTheOneManager) {
    PlayerData managed;
    managed.CurrentHP = 4;
    managed.MaxHP = 8;
    managed.Coins = 2;
    managed.Weapons = {pistol.get()};
    pistol->SetBullets(6);
    managedRunData = &managed;
    runData.Weapons = {rifle.get()};
    // A copy to compare with at the end, taken after the last change the test itself makes to this
    // data.
    const PlayerData sceneLinkBefore = runData;
    Build();
    ASSERT_NE(game::PlayerDataManager::Instance(), nullptr);
    EXPECT_EQ(player->RunData(), &managed);
    ASSERT_EQ(inventory->Weapons().size(), 2u);
    EXPECT_EQ(inventory->Weapons()[1]->Loot(), pistol.get());
    EXPECT_EQ(Bullets(1), 6);
    EXPECT_EQ(health->HP(), 4);
    EXPECT_EQ(money->Money(), 2);

    inventory->Weapons()[1]->GetGun()->SetBulletsLeft(1);
    health->SetHP(3);
    money->AddMoney(5);
    player->SavePlayerStats();
    EXPECT_EQ(managed.CurrentHP, 3);
    EXPECT_EQ(managed.Coins, 7);
    EXPECT_EQ(managed.Weapons, (std::vector<game::WeaponLoot*>{pistol.get()}));
    EXPECT_EQ(pistol->Bullets(), 1);
    // The next level, made by the same program, starts from what was saved.
    Build();
    EXPECT_EQ(health->HP(), 3);
    EXPECT_EQ(money->Money(), 7);
    EXPECT_EQ(Bullets(1), 1);

    // The death resets the same run data.
    health->SetHP(1);
    // No time runs before the checks, so the reset must happen within the killing hit, unlike the
    // death panel's delay.
    health->TakeDamage(1);
    EXPECT_EQ(managed.CurrentHP, 10);
    EXPECT_EQ(managed.Coins, 0);
    EXPECT_TRUE(managed.Weapons.empty());
    EXPECT_EQ(runData.CurrentHP, sceneLinkBefore.CurrentHP) << "the scene's own link is left alone";
    EXPECT_EQ(runData.Coins, sceneLinkBefore.Coins);
    EXPECT_EQ(runData.Weapons, sceneLinkBefore.Weapons);
}

TEST_F(RunDataTest, TheExitArrowWakesWhenTheExitAppears) {
    Build();
    EXPECT_FALSE(pointer->ActiveSelf());
    // Raised by hand, so no enemies have to be spawned and killed. The counter reaches the
    // player's side through BindCounter.
    counter->HoleSpawn.Raise();
    EXPECT_TRUE(pointer->ActiveSelf());
}

// The saved record of a character's unlock flag: locked unless told otherwise.
TEST(PlayerDataTest, TheSavedRecordCarriesOnlyTheUnlockFlag) {
    EXPECT_FALSE(game::PlayerDataForSave{}.Opened);
    EXPECT_TRUE(game::PlayerDataForSave{true}.Opened);
    EXPECT_FALSE(game::PlayerDataForSave{false}.Opened);
}

TEST(PlayerDataTest, TakingOverACharacterAndTheResetAtDeath) {
    auto pistol = player_test::Record("P", 10);
    pistol->SetBullets(1);
    game::Bonus bonus;
    PlayerData miner;
    miner.SkinName = "Digger";
    miner.CurrentHP = 8;
    miner.MaxHP = 9;
    miner.Coins = 4;
    miner.Weapons = {pistol.get()};
    miner.ActiveBonuses = {&bonus};
    PlayerData run;
    run.CostInShop = 77;
    // Two entries against the character's one: the list must be replaced, since appending would
    // leave three.
    run.ActiveBonuses = {&bonus, &bonus};
    // The weapons are copied as pointers, so refilling goes to the shared record: the pistol's 1
    // bullet becomes 10 for both miner and run.
    run.SetPlayerData(miner);
    EXPECT_EQ(run.SkinName, "Digger");
    EXPECT_EQ(run.CurrentHP, 8);
    EXPECT_EQ(run.MaxHP, 9);
    EXPECT_EQ(run.Coins, 4);
    EXPECT_EQ(run.CostInShop, 77);  // not copied
    EXPECT_EQ(run.Weapons, (std::vector<game::WeaponLoot*>{pistol.get()}));
    EXPECT_EQ(pistol->Bullets(), 10);  // a new run starts with full guns
    EXPECT_EQ(run.ActiveBonuses, (std::vector<game::Bonus*>{&bonus}));

    pistol->SetBullets(2);
    // The reset refills the carried records, 2 back to 10, as well as emptying the list. The order
    // matters: once the list is empty, the records can no longer be reached from it.
    run.ResetData();
    EXPECT_EQ(run.CurrentHP, 10);
    EXPECT_EQ(run.MaxHP, 10);
    EXPECT_EQ(run.Coins, 0);
    EXPECT_TRUE(run.Weapons.empty());
    EXPECT_TRUE(run.ActiveBonuses.empty());
    EXPECT_EQ(pistol->Bullets(), 10);
    // The reset ends the run but keeps the chosen character.
    EXPECT_EQ(run.SkinName, "Digger");
}

}  // namespace
