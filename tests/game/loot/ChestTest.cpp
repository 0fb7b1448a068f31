#include <gtest/gtest.h>

#include <algorithm>

#include "TradeFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/MapGenerator.h"
#include "game/loot/Chest.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/skills/PlayerSkills.h"

using namespace game;
using loot_test::Record;

namespace {

class ChestTest : public loot_test::TradeFixture {
protected:
    // Out of reach from where the player starts, so a chest here stays shut until a test moves the
    // player.
    static constexpr eng::Vector2 ChestAt{6, 0};

    Chest& ShippedChest(eng::Scene& s) {
        return *s.Instantiate(eng::Prefabs::Get(LootTemplates::Chest), ChestAt, eng::Vector3{}).GetComponent<Chest>();
    }
    // Looks for the same record object; an equal copy would not count.
    static bool Has(const std::vector<WeaponLoot*>& records, const WeaponLoot* record) {
        return std::find(records.begin(), records.end(), record) != records.end();
    }
    static bool ColliderOn(const Chest& chest) { return chest.GetComponent<eng::BoxCollider2D>()->Enabled(); }
};

TEST_F(ChestTest, OnlyThePlayersReachOpensItAndOnlyOnceWithAWeaponThePlayerLacks) {
    testsupport::LogCapture log;
    Chest* chest = nullptr;
    // The callback has run by the time Build returns, which is why the chest pointer set inside it
    // can be used straight afterwards.
    Build({"Pistol"}, [&](eng::Scene& s) {
        chest = &ShippedChest(s);
        // Something on the reach's layer that is no reach lies on the chest from the start.
        auto& stray = s.CreateObject("Stray");
        // Sharing the layer of the player's reach makes this object pass a check by layer alone;
        // the chest must still stay shut while it overlaps it.
        stray.SetLayer(eng::LayerMask::NameToLayer("PlayerZone"));
        stray.GetTransform().SetPosition(ChestAt);
        stray.AddComponent<eng::CircleCollider2D>(0.5f).SetIsTrigger(true);
    });
    RunFrames(3);
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_TRUE(Pickups().empty());
    // The sound count may already include earlier plays, so the test compares the difference.
    const size_t soundsBefore = Played("chest_open");

    MovePlayerTo(ChestAt);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_FALSE(ColliderOn(*chest));
    RunFrames(1);
    EXPECT_EQ(chest->GetComponent<eng::Animator>()->CurrentState(), "opened");
    EXPECT_EQ(Played("chest_open"), soundsBefore + 1);
    ASSERT_EQ(Pickups().size(), 1u);
    BaseWeaponLootItem& pickup = *Pickups().front();
    ASSERT_NE(pickup.Loot(), nullptr);
    EXPECT_TRUE(pickup.Loot()->Opened);
    EXPECT_FALSE(Has(Carried(), pickup.Loot())) << "neither the pickaxe nor the pistol: " << pickup.Loot()->WeaponName;
    EXPECT_EQ(pickup.Bullets(), pickup.Loot()->MaxBullets()) << "a chest's weapon is full";
    EXPECT_EQ(pickup.GetComponent<eng::SpriteRenderer>()->GetSprite(), WeaponTemplateIcon(pickup.Loot()->WeaponPrefab));

    // Thrown around the chest, at most 1.25 away on each axis.
    RunSeconds(0.6f);
    // The offset is measured from the chest: a chest at (6, 0) and an offset of (-1, 0.5) put the
    // pickup at (5, 0.5).
    const eng::Vector2 landed = pickup.GetTransform().Position();
    EXPECT_NEAR(landed.x, ChestAt.x + pickup.Offset().x, 0.05f);
    EXPECT_NEAR(landed.y, ChestAt.y + pickup.Offset().y, 0.05f);
    // Limits the larger of the two axes, not the length: (1.25, -1.25) is still allowed.
    EXPECT_LE(std::max(std::abs(pickup.Offset().x), std::abs(pickup.Offset().y)), 1.25f);

    // The player has to leave and come back so that the reach meets the chest a second time.
    MovePlayerTo({0, 5});
    MovePlayerTo(ChestAt);
    EXPECT_EQ(Pickups().size(), 1u) << "an opened chest stays empty";
    const std::vector<std::string> infos = log.Infos();
    // Matches the whole message, so "chest opened empty" would not be counted here.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "chest opened"), 1);
}

// Every weapon the chest could give is carried already, or locked: it still opens, and leaves no
// pickup without a weapon behind.
TEST_F(ChestTest, AChestWithNothingLeftToGiveStillOpensEmpty) {
    struct Case {
        const char* what;
        std::vector<WeaponLoot*> database;
    };
    // In the first case the pickaxe and pistol are carried and the cluster pistol is locked; in
    // the second the locked weapon is the only entry. Either way no candidate remains.
    const Case cases[] = {
        {"every unlocked weapon carried", {&Record("Pickaxe"), &Record("Pistol"), &Record("ClusterPistol")}},
        {"only locked weapons left", {&Record("ClusterPistol")}},
    };
    // Both cases rest on this: the player does not carry the cluster pistol, so if it were
    // unlocked the chest would have something to give.
    ASSERT_FALSE(Record("ClusterPistol").Opened) << "the shipped data locks the cluster pistol";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        // The chest receives a pointer to this database, so it is declared outside the Build
        // callback and is still there when the player arrives and the chest opens.
        WeaponsItemsDatabase database(c.database);
        Chest* chest = nullptr;
        Build({"Pistol"}, [&](eng::Scene& s) {
            // Assembled by hand, because the settings must point at this case's database. That
            // leaves the layer and the trigger collider to be set up here as well.
            auto& o = s.CreateObject("Chest");
            o.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
            o.GetTransform().SetPosition(ChestAt);
            o.AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1}).SetIsTrigger(true);
            chest = &o.AddComponent<Chest>(Chest::Settings{nullptr, &database, eng::Prefabs::Get(LootTemplates::WeaponLootItem)});
        });
        MovePlayerTo(ChestAt);
        EXPECT_TRUE(chest->IsOpened());
        EXPECT_FALSE(ColliderOn(*chest));
        EXPECT_TRUE(Pickups().empty());
        EXPECT_FALSE(ButtonShown());
        EXPECT_EQ(log.Infos().back(), "chest opened empty");
    }
}

// The button takes the weapon, and then lets go of the pickup at once: pressed again before the pickup
// is gone, it gives nothing more.
TEST_F(ChestTest, AWeaponPickupIsTakenWithTheButtonOnceAndLetGo) {
    testsupport::LogCapture log;
    BaseWeaponLootItem* pickup = nullptr;
    Build({"Pistol"}, [&](eng::Scene& s) {
        pickup = s.Instantiate(eng::Prefabs::Get(LootTemplates::WeaponLootItem), eng::Vector2{3, 0}, eng::Vector3{})
                     .GetComponent<BaseWeaponLootItem>();
        // The 17 bullets belong to the pickup, and the same number must turn up in the gun once it
        // is taken.
        pickup->Init(Record("Shotgun"), 17);
    });
    int taken = 0;
    pickup->OnTakeItem.Add([&] { ++taken; });
    // Shows later whether the pickup has been destroyed, when the raw pointer may no longer be
    // followed.
    eng::Ref<BaseWeaponLootItem> lying(pickup);
    EXPECT_FALSE(ButtonShown());
    MovePlayerTo({3, 0});
    ASSERT_TRUE(ButtonShown()) << "a pickup in reach is offered, not taken";
    EXPECT_EQ(button->CurrentInteractible(), pickup);
    EXPECT_EQ(inventory->Weapons().size(), 2u);

    button->Interact();
    // The pickaxe and pistol fill slots 0 and 1, so the shotgun is added as slot 2 and nothing is
    // swapped out.
    ASSERT_EQ(inventory->Weapons().size(), 3u);
    EXPECT_EQ(Carried()[2], &Record("Shotgun"));
    EXPECT_EQ(BulletsIn(2), 17);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(log.Infos().back(), "weapon taken Shotgun");
    // No frame has run since the press: the zone and the button must both let go within Interact
    // itself, not at the next update.
    EXPECT_EQ(zone->CurrentInteractible(), nullptr);
    EXPECT_EQ(button->CurrentInteractible(), nullptr);
    EXPECT_FALSE(ButtonShown());

    // The button holds nothing by now, so this press has no target. The direct call that follows
    // goes around the button to the pickup, which exists until the frame ends and must itself
    // refuse to give twice.
    button->Interact();   // a second press in the same frame
    pickup->Interact(*zone);  // or anything else that still holds it
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Carried()[2], &Record("Shotgun"));
    EXPECT_TRUE(Pickups().empty() || !Pickups().front()->GetGameObject().ActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(lying) << "gone at the end of the frame";
}

// With both weapon slots full the new weapon takes the selected slot (slot 1 while the pickaxe is
// selected) and the old one lies as a pickup with the bullets it had, to be taken again.
TEST_F(ChestTest, AFullInventorySwapsAndTheOldWeaponLiesAsAPickupWithItsBullets) {
    testsupport::LogCapture log;
    Build({"Pistol", "Shotgun"});
    // Slot 0 is the pickaxe, so this puts the pistol in hand and makes its slot the one to be
    // swapped.
    ASSERT_TRUE(inventory->SelectWeapon(1));
    inventory->CurrentWeapon()->GetGun()->SetBulletsLeft(9);
    // Taken before the swap, since the dropped weapon is thrown from here.
    const eng::Vector2 from = inventory->GetTransform().Position();
    // Lies where the player already stands, so it comes into reach after a few frames without a
    // move.
    auto& laser = *Active().Instantiate(eng::Prefabs::Get(LootTemplates::WeaponLootItem), eng::Vector2{}, eng::Vector3{})
                       .GetComponent<BaseWeaponLootItem>();
    laser.Init(Record("LaserGun"), 40);
    RunFrames(2);
    ASSERT_EQ(button->CurrentInteractible(), &laser);

    // Marks the end of the log so that only messages added by the press are compared below,
    // including their order: taken first, dropped second.
    const size_t logged = log.Infos().size();
    button->Interact();
    EXPECT_EQ(Carried(), (std::vector<WeaponLoot*>{&Record("Pickaxe"), &Record("LaserGun"), &Record("Shotgun")}));
    EXPECT_EQ(inventory->CurrentWeapon(), inventory->Weapons()[1]) << "the new weapon is in hand";
    // Kept in one vector because both iterators of the range below must come from the same one.
    const std::vector<std::string> infos = log.Infos();
    EXPECT_EQ(std::vector<std::string>(infos.begin() + logged, infos.end()),
              (std::vector<std::string>{"weapon taken LaserGun", "weapon dropped Pistol"}));
    // After this frame the taken laser pickup is gone, leaving the dropped pistol as the single
    // pickup.
    RunFrames(1);
    ASSERT_EQ(Pickups().size(), 1u);
    BaseWeaponLootItem& dropped = *Pickups().front();
    EXPECT_EQ(dropped.Loot(), &Record("Pistol"));
    EXPECT_EQ(dropped.Bullets(), 9);
    RunSeconds(0.6f);
    const eng::Vector2 landed = dropped.GetTransform().Position();
    // Here the offset is scaled, unlike a chest's: an offset of (1, 0) lands one DropDistance to
    // the right of the player.
    EXPECT_NEAR(landed.x, from.x + dropped.Offset().x * Inventory::DropDistance, 0.05f);
    EXPECT_NEAR(landed.y, from.y + dropped.Offset().y * Inventory::DropDistance, 0.05f);

    // Picked up again, the pistol comes back with its 9 bullets.
    MovePlayerTo({20, 20});
    // The visit to (20, 20) takes the pickup out of reach first, so this arrival offers it afresh.
    MovePlayerTo(landed);
    ASSERT_EQ(button->CurrentInteractible(), &dropped);
    button->Interact();
    // The laser gun was still in hand, so this second swap returns the pistol to slot 1.
    EXPECT_EQ(Carried()[1], &Record("Pistol"));
    EXPECT_EQ(BulletsIn(1), 9);
}

// A swap whose new weapon cannot be made keeps the old one in its slot and drops no copy of it.
TEST_F(ChestTest, AFailedSwapKeepsTheOldWeaponAndDropsNothing) {
    Build({"Pistol", "Shotgun"});
    ASSERT_TRUE(inventory->SelectWeapon(1));
    // The prefab's builder adds no components, so the object made from it holds no weapon. With
    // the slots full, the call has to go through the swap, and it must not give up the pistol
    // before the new weapon is known to exist.
    inventory->TakeWeapon(eng::Prefab{"NoWeapon", [](eng::GameObject&) {}}, 10);
    RunFrames(1);
    EXPECT_EQ(Carried(), (std::vector<WeaponLoot*>{&Record("Pickaxe"), &Record("Pistol"), &Record("Shotgun")}));
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(ChestTest, APlacedPickupCarriesItsWeaponFullFromTheMomentItIsSwitchedOn) {
    BaseWeaponLootItem* placed = nullptr;
    Build({}, [&](eng::Scene& s) {
        auto& o = s.CreateObject("PlacedShotgun");
        auto& renderer = o.AddComponent<eng::SpriteRenderer>();
        // Switched off before the pickup component is added; otherwise it would already be
        // initialised during Build and the check for 0 bullets would fail.
        o.SetActive(false);
        BaseWeaponLootItem::Settings settings;
        settings.Loot = &Record("Shotgun");
        settings.InitOnStart = true;
        placed = &o.AddComponent<BaseWeaponLootItem>(settings);
        (void)renderer;
    });
    EXPECT_EQ(placed->Bullets(), 0);
    placed->GetGameObject().SetActive(true);
    // No frame runs in between, so switching the object on must fill the pickup at once. The
    // settings give no bullet count, so it comes from the weapon's own maximum.
    EXPECT_EQ(placed->Bullets(), Record("Shotgun").MaxBullets());
    EXPECT_EQ(placed->GetComponent<eng::SpriteRenderer>()->GetSprite(), WeaponTemplateIcon("Shotgun"));
}

}  // namespace
