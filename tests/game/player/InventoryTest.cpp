/*
 * Tests the weapon slots of an Inventory: taking, selecting, swapping and dropping. Build loads a
 * scene through the shared InventoryFixture and records the update and selection events. Weapons
 * are taken by template name with a bullet count and go into a list that is full at three, the
 * pickaxe first; after that a new weapon replaces one, and the old one is reported as a drop. A
 * replaced weapon lives until its frame ends, so tests that look at one do so before running a
 * frame. The last test follows a gun's recoil back to the place the inventory gave it.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"

using namespace eng;
using game::Weapon;
using player_test::InventoryFixture;

namespace {

class InventoryTest : public InventoryFixture {
protected:
    std::vector<std::pair<int, Weapon*>> updates;
    int selections = 0;
    // Listeners are added once the scene is loaded, so only later calls are recorded. updates and
    // selections are not cleared here and add up if Build is called twice.
    void Build(bool withDropper = true, bool withPickaxe = true) {
        LoadScene([&, withDropper, withPickaxe](Scene& s) { AddInventory(s, withDropper, withPickaxe); });
        inventory->WeaponUpdated.Add([this](int slot, Weapon* w) { updates.emplace_back(slot, w); });
        inventory->WeaponSelected.Add([this] { ++selections; });
    }
    // The slot must exist, as at() throws otherwise, and its weapon must have a gun, since the
    // result of GetGun is used unchecked.
    int Bullets(int slot) { return inventory->Weapons().at(slot)->GetGun()->BulletsLeft(); }
};

TEST_F(InventoryTest, TakenWeaponsFillTheSlotsHiddenWithTheirBulletsClamped) {
    Build();
    inventory->TakeWeapon("TestPistol", 50);  // above the gun's maximum
    inventory->TakeWeapon("TestRifle", -3);
    ASSERT_EQ(inventory->Weapons().size(), 3u);
    EXPECT_EQ(inventory->Weapons()[0], pickaxe);
    // 50 is cut to the pistol's maximum of 10, and -3 is raised to 0.
    EXPECT_EQ(Bullets(1), 10);
    EXPECT_EQ(Bullets(2), 0);
    for (int slot : {1, 2}) {
        Weapon* w = inventory->Weapons()[slot];
        EXPECT_FALSE(w->GetGameObject().ActiveSelf());  // taken, not selected
        EXPECT_EQ(w->GetTransform().Parent(), &holder->GetTransform());
        EXPECT_EQ(w->GetTransform().Position(), spawnPoint->GetTransform().Position());
    }
    EXPECT_EQ(inventory->Weapons()[1]->Loot(), pistol.get());
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].first, 1);
    EXPECT_EQ(updates[1].first, 2);
    EXPECT_EQ(updates[1].second, inventory->Weapons()[2]);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(inventory->CurrentWeapon(), nullptr);  // nothing selects a slot by itself
}

TEST_F(InventoryTest, SelectingShowsOnlyThatSlotAndAMissingSlotChangesNothing) {
    Build();
    inventory->TakeWeapon("TestPistol", 5);
    EXPECT_FALSE(inventory->SelectWeapon(2));  // only two weapons
    EXPECT_EQ(selections, 0);
    EXPECT_TRUE(inventory->SelectWeapon(1));
    EXPECT_EQ(inventory->CurrentWeapon(), inventory->Weapons()[1]);
    EXPECT_FALSE(inventory->PickaxeEquipped());
    EXPECT_TRUE(inventory->Weapons()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pickaxe->GetGameObject().ActiveSelf());
    EXPECT_FALSE(inventory->SelectWeapon(2));
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 1);
    EXPECT_TRUE(inventory->SelectWeapon(0));
    EXPECT_TRUE(inventory->PickaxeEquipped());
    EXPECT_TRUE(pickaxe->GetGameObject().ActiveSelf());
    EXPECT_FALSE(inventory->Weapons()[1]->GetGameObject().ActiveSelf());
    // Only the two accepted selections are counted, not the two refused ones.
    EXPECT_EQ(selections, 2);
}

TEST_F(InventoryTest, AFullListWithThePickaxeSelectedSwapsSlotOneAndDropsTheOldWeapon) {
    Build();
    inventory->SelectWeapon(0);
    inventory->TakeWeapon("TestPistol", 7);
    inventory->TakeWeapon("TestPistol", 4);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<Weapon> old = inventory->Weapons()[1];
    selections = 0;
    updates.clear();

    // The list is full at three. With the pickaxe selected, slot 1 gives way instead of slot 0, so
    // the pickaxe stays: the gun with 7 bullets goes out and the one with 4 keeps slot 2.
    inventory->TakeWeapon("TestRifle", 12);
    ASSERT_EQ(inventory->Weapons().size(), 3u);
    Weapon* made = inventory->Weapons()[1];
    EXPECT_EQ(made->Loot(), rifle.get());
    EXPECT_EQ(Bullets(1), 12);
    EXPECT_EQ(Bullets(2), 4);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Loot, pistol.get());
    EXPECT_EQ(drops[0].Bullets, 7);  // the bullets the dropped gun had
    EXPECT_EQ(drops[0].From, (Vector2{2, 3}));
    EXPECT_FLOAT_EQ(drops[0].Distance, 1.75f);
    EXPECT_TRUE(inventory->PickaxeEquipped());
    EXPECT_FALSE(made->GetGameObject().ActiveSelf());  // the new weapon stays hidden
    EXPECT_EQ(selections, 0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], (std::pair<int, Weapon*>{1, made}));

    EXPECT_TRUE(old);  // gone at the end of the frame
    RunFrames(1);
    EXPECT_FALSE(old);
}

TEST_F(InventoryTest, AFullListWithSlotTwoSelectedSwapsItAndSelectsTheNewWeapon) {
    Build();
    inventory->TakeWeapon("TestPistol", 7);
    inventory->TakeWeapon("TestPistol", 4);
    inventory->SelectWeapon(2);
    // A raw pointer will do here: no frame runs after the swap, so the old object still exists
    // when it is checked.
    Weapon* old = inventory->Weapons()[2];
    selections = 0;

    inventory->TakeWeapon("TestRifle", 100);
    Weapon* made = inventory->Weapons()[2];
    EXPECT_NE(made, old);
    EXPECT_EQ(inventory->CurrentWeapon(), made);
    EXPECT_TRUE(made->GetGameObject().ActiveSelf());
    EXPECT_FALSE(old->GetGameObject().ActiveSelf());  // nothing swings a weapon on its way out
    // 100 is cut to the rifle's maximum of 30.
    EXPECT_EQ(Bullets(2), 30);
    EXPECT_EQ(selections, 1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Bullets, 4);
}

TEST_F(InventoryTest, WithoutAPickupMakerTheSwapStillHappens) {
    Build(/*withDropper=*/false);
    inventory->TakeWeapon("TestPistol", 1);
    inventory->TakeWeapon("TestPistol", 2);
    // With nothing selected, slot 1 is again the one replaced.
    inventory->TakeWeapon("TestRifle", 3);
    EXPECT_EQ(inventory->Weapons()[1]->Loot(), rifle.get());
    EXPECT_EQ(inventory->Weapons().size(), 3u);
}

TEST_F(InventoryTest, UnknownTemplatesAreRefused) {
    Build();
    testsupport::LogCapture log;
    // Two ways to fail are tried: a name with no template, and a template whose object has no
    // Weapon. Both must leave just the pickaxe in the list and raise no update.
    inventory->TakeWeapon("NoSuchGun", 3);
    EXPECT_EQ(inventory->Weapons().size(), 1u);
    EXPECT_TRUE(log.ErrorContains("NoSuchGun"));
    Prefabs::Register("NotAWeapon", [](GameObject&) {});
    inventory->TakeWeapon("NotAWeapon", 3);
    EXPECT_EQ(inventory->Weapons().size(), 1u);
    EXPECT_TRUE(updates.empty());
}

TEST_F(InventoryTest, ThePickaxeIsAddedIntoAnEmptyListAndSelected) {
    LoadScene([&](Scene& s) {
        AddInventory(s, true, true);
    });
    // A scene without the pickaxe in its list, as the tutorial starts.
    inventory->UpdateWeapon(0, nullptr);
    LoadScene([&](Scene& s) {
        holder = &s.CreateObject("Holder");
        auto& pick = holder->CreateChild("Pickaxe");
        // Hidden at first, so the active check at the end shows that AddPickaxe brought it out.
        pick.SetActive(false);
        game::Inventory::Settings settings;
        // Weapons stays empty, so the inventory knows its pickaxe without having it in a slot.
        settings.Pickaxe = &pick.AddComponent<Weapon>();
        pickaxe = settings.Pickaxe;
        inventory = &holder->AddComponent<game::Inventory>(std::move(settings));
    }, 901);
    inventory->WeaponUpdated.Add([this](int slot, Weapon* w) { updates.emplace_back(slot, w); });
    inventory->AddPickaxe();
    ASSERT_EQ(inventory->Weapons().size(), 1u);
    EXPECT_EQ(inventory->CurrentWeapon(), pickaxe);
    EXPECT_TRUE(inventory->PickaxeEquipped());
    EXPECT_TRUE(pickaxe->GetGameObject().ActiveSelf());
    EXPECT_EQ(updates, (std::vector<std::pair<int, Weapon*>>{{0, pickaxe}}));
}

}  // namespace

#include "game/weapons/GunAnimations.h"

namespace {

// The recoil returns a gun to the spawn point the inventory moved it to, whether it first fires on a
// later frame or before its first frame has come.
TEST_F(InventoryTest, ARecoilReturnsTheGunToItsSpawnPoint) {
    eng::Prefabs::Register("RecoilGun", [](GameObject& o) {
        game::Weapon::Settings weapon;
        weapon.Type = game::WeaponType::Range;
        o.AddComponent<game::Weapon>(weapon);
        o.AddComponent<game::Gun>();
        o.AddComponent<game::GunAnimations>();
    });
    // Each pass builds a new scene and a fresh gun. In the second, no frame runs between taking
    // the gun and its first recoil, so a start position read before the inventory placed the gun
    // would show up as a wrong return.
    for (bool firstFrameFirst : {true, false}) {
        SCOPED_TRACE(firstFrameFirst ? "after its first frame" : "before its first frame");
        Build();
        inventory->TakeWeapon("RecoilGun", 1);
        ASSERT_TRUE(inventory->SelectWeapon(1));
        if (firstFrameFirst) RunFrames(1);
        auto* recoil = inventory->CurrentWeapon()->GetComponent<game::GunAnimations>();
        Transform& gun = recoil->GetTransform();
        const float placed = spawnPoint->GetTransform().LocalPosition().x;
        ASSERT_FLOAT_EQ(gun.LocalPosition().x, placed);
        // The second shot shows that the return point does not drift after the first.
        for (int shot = 0; shot < 2; ++shot) {
            // Called on the animation directly, so the gun's single bullet plays no part.
            recoil->RotateAndBack();
            RunFrames(2);
            EXPECT_LT(gun.LocalPosition().x, placed);
            RunSeconds(0.3f);
            EXPECT_NEAR(gun.LocalPosition().x, placed, 1e-4f);
        }
        EXPECT_FLOAT_EQ(recoil->StartPositionX(), placed);
    }
}

}  // namespace
