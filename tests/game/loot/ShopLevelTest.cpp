#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Merchant.h"
#include "game/loot/StoreItem.h"
#include "game/loot/StoreItemTemplate.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/Scenes.h"
#include "game/skills/Bonus.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/Pilot.h"
#include "support/Taps.h"
#include "support/game/InterfaceSceneTest.h"

using namespace game;

namespace {

// The real shop level, headless, entered with 200 coins, 5 of 10 hit points and a pistol of 10
// bullets; everything is bought the way a player buys it: walk to the stand, tap the button.
class ShopLevelTest : public testsupport::InterfaceSceneTest {
protected:
    WeaponLoot& pistol = eng::Assets::Get<WeaponLoot>("weapons/Pistol");
    // Members are initialised in the order they are declared, so this reads the shared pistol
    // record after it is bound and before SetUp changes its bullets.
    int savedBullets = pistol.Bullets();

    void SetUp() override {
        InterfaceSceneTest::SetUp();
        eng::Random::InitState(4);
        runData.Coins = 200;
        runData.MaxHP = 10;
        runData.CurrentHP = 5;
        runData.Weapons = {&pistol};
        pistol.SetBullets(10);
    }
    void TearDown() override {
        InterfaceSceneTest::TearDown();
        // Restored after the scene is torn down, so that nothing living in it can write to the
        // shared record afterwards.
        pistol.SetBullets(savedBullets);
    }

    eng::Scene& EnterShop() {
        // Finds the shop by the kind of its scene and takes the first match, so the test keeps
        // working when levels are added or reordered.
        for (size_t i = 0; i < levels.Levels().size(); ++i)
            if (LevelSceneKindOf(levels.Levels()[i]->LevelBuildId()) == LevelSceneKind::Shop) {
                levels.CurrentLevel = static_cast<int>(i);
                break;
            }
        eng::SceneManager::Instance().LoadSceneNow(levels.CurrentLevelSettings().LevelBuildId());
        return Active();
    }

    // Walks onto the stand and taps the interact button once it offers `what`.
    void BuyAt(testsupport::Pilot& pilot, eng::Component& what) {
        // Inactive objects are included because the button may be hidden while there is nothing to
        // interact with.
        auto* button = Active().FindObjectOfType<InteractButton>(true);
        ASSERT_TRUE(pilot.GoTo(what.GetTransform().Position()));
        // Reaching the stand is not enough: the button must point at this very object, or the tap
        // would go to a neighbour or to nothing. Fifteen seconds is the limit for the walk.
        ASSERT_TRUE(pilot.Fly([&] { return button->CurrentInteractible() == &what; }, 15)) << what.Name() << " was offered";
        pilot.Stop();
        testsupport::TapOn(*button->GetComponent<eng::RectTransform>());
        // Gives the tap time to be handled before the caller looks at coins, log or stock.
        pilot.Wait(0.1f);
    }
    bool Logged(testsupport::LogCapture& log, const std::string& line) {
        const std::vector<std::string> infos = log.Infos();
        return std::find(infos.begin(), infos.end(), line) != infos.end();
    }
};

TEST_F(ShopLevelTest, TheMerchantSellsAPotionAmmunitionAndAWeapon) {
    testsupport::LogCapture log;
    eng::Scene& shop = EnterShop();
    testsupport::Pilot pilot(shop);
    pilot.Wait(0.7f);  // the merchant stocks his stands half a second in
    auto* merchant = shop.FindObjectOfType<Merchant>();
    ASSERT_NE(merchant, nullptr);
    ASSERT_TRUE(merchant->IsStocked());
    StoreItem *potion = nullptr, *ammo = nullptr, *weapon = nullptr;
    // Keeps the first item of each kind; the shop may have several of one, such as two weapons.
    for (const auto& item : merchant->Stock()) {
        if (item->ItemType() == StoreItemType::Potion && !potion) potion = item.Get();
        if (item->ItemType() == StoreItemType::Ammo && !ammo) ammo = item.Get();
        if (item->ItemType() == StoreItemType::Weapon && !weapon) weapon = item.Get();
    }
    ASSERT_TRUE(potion && ammo && weapon) << "the shop's stock holds all three kinds";
    auto& money = *shop.FindObjectOfType<PlayersMoney>();
    auto& health = *shop.FindObjectOfType<PlayerHealth>();
    auto& inventory = *shop.FindObjectOfType<Inventory>();
    ASSERT_EQ(money.Money(), 200);
    // Slot 0 is the pickaxe. The pistol must be the one in hand, since the ammunition bought later
    // goes to the selected gun.
    ASSERT_EQ(inventory.CurrentWeaponIndex(), 1) << "the pistol in hand";
    Gun& gun = *inventory.CurrentWeapon()->GetGun();

    // Prices and the offered weapon are noted before anything is bought, so the later checks do
    // not depend on items that are gone by then.
    const int potionPrice = potion->Cost(), ammoPrice = ammo->Cost(), weaponPrice = weapon->Cost();
    WeaponLoot* offered = weapon->OfferedWeapon();
    ASSERT_NE(offered, nullptr);
    EXPECT_NE(offered, &pistol) << "not the weapon the player carries";
    EXPECT_EQ(weaponPrice, offered->CostInShop());

    // Standing on a stand shows its price over it.
    eng::Text& price = *potion->GetGameObject().GetComponentInChildren<eng::Text>(true);
    EXPECT_FALSE(price.GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(pilot.GoTo(potion->GetTransform().Position()));
    ASSERT_TRUE(pilot.FlyToDestination(10));
    pilot.Stop();
    pilot.Wait(0.1f);
    EXPECT_TRUE(price.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(price.GetText(), std::to_string(potion->Cost()));
    // The label lives in screen space and the item in the world, so the item's position is
    // converted to screen coordinates before the two are compared.
    const eng::Vector2 over = price.GetComponent<eng::RectTransform>()->ScreenPosition() -
                              eng::Graphics::WorldToScreenPoint(potion->GetTransform().Position());
    EXPECT_NEAR(over.x, 0, 2);
    EXPECT_GT(over.y, 20) << "above the item";
    // The player is already on this stand, so only the tap is left to do.
    BuyAt(pilot, *potion);
    EXPECT_TRUE(Logged(log, "bought potion for " + std::to_string(potionPrice)));
    EXPECT_EQ(health.HP(), 6);
    EXPECT_FALSE(price.GetGameObject().ActiveInHierarchy()) << "gone with its item";
    BuyAt(pilot, *ammo);
    EXPECT_TRUE(Logged(log, "bought ammo for " + std::to_string(ammoPrice)));
    // Half of the maximum is added to the 10 bullets set in SetUp. With a maximum of 60 that makes
    // 40; the upper limit plays no part as long as the maximum is at least 20.
    EXPECT_EQ(gun.BulletsLeft(), 10 + gun.MaxBullets() / 2);
    BuyAt(pilot, *weapon);
    EXPECT_TRUE(Logged(log, "bought " + offered->WeaponName + " for " + std::to_string(weaponPrice)));
    // Checked before the pickup is taken. The 200 coins have to cover all three prices, or one of
    // the purchases above would have been refused.
    EXPECT_EQ(money.Money(), 200 - potionPrice - ammoPrice - weaponPrice);

    // The bought weapon lies on its stand until the button takes it.
    auto pickups = shop.FindObjectsOfType<BaseWeaponLootItem>();
    ASSERT_EQ(pickups.size(), 1u);
    // The same walk and tap serve for the pickup, as it is offered through the same button. Taking
    // it costs nothing, because it was paid for at the stand.
    BuyAt(pilot, *pickups.front());
    EXPECT_TRUE(Logged(log, "weapon taken " + offered->WeaponName));
    EXPECT_EQ(inventory.Weapons().back()->Loot(), offered);
}

// The loyalty card chosen earlier in the run is applied again as the shop starts, before the merchant
// stocks his stands: every price is three quarters of its base, the fraction dropped.
TEST_F(ShopLevelTest, WithTheLoyaltyCardEveryPriceIsCut) {
    // Must be set before the shop is entered: prices are fixed at stocking, so a bonus added later
    // would leave them at their base.
    runData.ActiveBonuses = {&eng::Assets::Get<Bonus>("skills/bonuses/LoyaltyCardBuff")};
    eng::Scene& shop = EnterShop();
    testsupport::Pilot pilot(shop);
    pilot.Wait(0.7f);
    auto* merchant = shop.FindObjectOfType<Merchant>();
    ASSERT_TRUE(merchant && merchant->IsStocked());
    ASSERT_EQ(merchant->Stock().size(), 4u);
    for (const auto& item : merchant->Stock()) {
        int base = 0;
        switch (item->ItemType()) {
            case StoreItemType::Potion: base = eng::Assets::Get<StoreItemTemplate>("shop/items/Potion").Cost; break;
            case StoreItemType::Ammo: base = eng::Assets::Get<StoreItemTemplate>("shop/items/Ammo").Cost; break;
            // A weapon's base comes from the record it offers, while the other two kinds take
            // theirs from the item template.
            case StoreItemType::Weapon: base = item->OfferedWeapon()->CostInShop(); break;
        }
        // Multiplied before dividing, in whole numbers, so a base of 10 gives 30 / 4 = 7.
        EXPECT_EQ(item->Cost(), base * 3 / 4) << item->Name();
    }
}

}  // namespace
