#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TradeFixture.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/MapGenerator.h"
#include "game/loot/Merchant.h"
#include "game/loot/MerchantStock.h"
#include "game/loot/StoreItem.h"
#include "game/loot/StoreItemTemplate.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/scenes/ShopMerchant.h"
#include "game/skills/PlayerSkills.h"
#include "support/BonusFlagsSupport.h"

using namespace game;
using loot_test::Record;

namespace {

const StoreItemTemplate& Kind(const char* name) { return eng::Assets::Get<StoreItemTemplate>(std::string("shop/items/") + name); }

class MerchantTest : public loot_test::TradeFixture {
protected:
    // A store item of the shipped kind standing at x on the floor, at `cost` coins when it is no weapon.
    StoreItem& Item(eng::Scene& s, const char* kind, float x, std::optional<int> cost = std::nullopt) {
        // A copy, so that the cost set for one case does not leak into the shared template and
        // from there into later tests.
        StoreItemTemplate item = Kind(kind);
        if (cost) item.Cost = *cost;
        auto& copy = s.Instantiate(StoreItemPrefab(item), eng::Vector2{x, 0}, eng::Vector3{});
        return *copy.GetComponent<StoreItem>();
    }
    // The label is inactive while the player is away, so the search has to include inactive
    // children (the true); otherwise it could find nothing to read.
    static std::string Label(const StoreItem& item) {
        return item.GetGameObject().GetComponentInChildren<eng::Text>(true)->GetText();
    }
    static bool LabelShown(const StoreItem& item) {
        return item.GetGameObject().GetComponentInChildren<eng::Text>(true)->GetGameObject().ActiveInHierarchy();
    }
    // Walks the player onto the item, presses the button and walks back off.
    void Use(StoreItem& item) {
        // The item becomes the button's current one only once the player stands on it, so the move
        // comes before the press. A failed ASSERT leaves Use alone, and the calling test goes on
        // to its own checks.
        MovePlayerTo(item.GetTransform().Position());
        ASSERT_EQ(button->CurrentInteractible(), &item);
        button->Interact();
        MovePlayerTo({0, 10});
    }
};

// Prices are fixed when the shop is stocked: the base price, or with the discount three quarters of it
// with the fraction dropped; a weapon's base price is its record's price in the shop.
TEST_F(MerchantTest, ThePriceTableWithAndWithoutTheDiscount) {
    struct Case {
        const char* kind;
        int cost;  // the item's own price (a weapon's is its record's)
        bool discount;
        int price;
    } cases[] = {
        {"Potion", 10, false, 10}, {"Potion", 10, true, 7}, {"Potion", 3, true, 2},  {"Potion", 1, true, 0},
        {"Ammo", 8, false, 8},     {"Ammo", 8, true, 6},    {"Ammo", 0, true, 0},    {"Weapon", 25, false, 25},
        {"Weapon", 25, true, 18},  {"Weapon", 3, true, 2},
        // The largest price data may give, and one set in code beyond it: three times either fits.
        {"Potion", 1'000'000, true, 750'000}, {"Weapon", 900'000'000, true, 675'000'000},
    };
    WeaponLoot& record = Record("Sword");
    const int shipped = record.CostInShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.cost) + (c.discount ? " with the discount" : ""));
        StoreItem* item = nullptr;
        Build({}, [&](eng::Scene& s) { item = &Item(s, c.kind, 3, c.cost); });
        if (item->ItemType() == StoreItemType::Weapon) {
            record.SetCostInShop(c.cost);
            item->InitLikeWeapon(record);
        }
        item->SetCost(c.discount);
        EXPECT_EQ(item->Cost(), c.price);
        EXPECT_EQ(Label(*item), std::to_string(c.price));
    }
    record.SetCostInShop(shipped);
}

// Each use of an item: what the player had, and whether coins and item changed hands. Nothing that
// cannot be used now is sold.
TEST_F(MerchantTest, ThePurchaseTable) {
    struct Case {
        const char* what;
        const char* kind;
        int price;
        int coins;
        int hp;            // of 10
        int slot;          // selected: 0 the pickaxe, 1 the pistol (60 bullets at most)
        int bullets;       // in the pistol
        bool bought;
        int hpAfter;
        int bulletsAfter;
    } cases[] = {
        {"a potion paid with every coin", "Potion", 10, 10, 5, 1, 60, true, 6, 60},
        {"a potion one coin short", "Potion", 11, 10, 5, 1, 60, false, 5, 60},
        {"a potion at full hit points", "Potion", 10, 50, 10, 1, 60, false, 10, 60},
        {"ammunition for a gun at 10", "Ammo", 8, 8, 10, 1, 10, true, 10, 40},
        {"ammunition for a gun at 55", "Ammo", 8, 8, 10, 1, 55, true, 10, 60},
        {"ammunition for a full gun", "Ammo", 8, 50, 10, 1, 60, false, 10, 60},
        {"ammunition with the pickaxe in hand", "Ammo", 8, 50, 10, 0, 0, false, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        StoreItem* item = nullptr;
        // The pickaxe holds slot 0, so the one carried weapon, the pistol, is at index 1 in the
        // lines below.
        Build({"Pistol"}, [&](eng::Scene& s) { item = &Item(s, c.kind, 3, c.price); });
        item->SetCost(false);
        // Counting the event rather than setting a flag also shows one that fires twice. The
        // handler refers to this local, so the item must not be used after its own case.
        int bought = 0;
        item->ItemBought.Add([&] { ++bought; });
        money->SetMoney(c.coins);
        health->SetHP(c.hp);
        inventory->SelectWeapon(c.slot);
        // The pistol is loaded even when the pickaxe is selected, so that row also shows that
        // ammunition does not go to a gun that is merely carried.
        inventory->Weapons()[1]->GetGun()->SetBulletsLeft(c.bullets);

        Use(*item);
        EXPECT_EQ(money->Money(), c.bought ? c.coins - c.price : c.coins);
        EXPECT_EQ(item->GetGameObject().ActiveSelf(), !c.bought) << "a bought item is gone, any other stays";
        EXPECT_EQ(bought, c.bought ? 1 : 0);
        EXPECT_EQ(health->HP(), c.hpAfter);
        // A box adds half the gun's maximum, here 30, and stops at the maximum: 10 becomes 40,
        // while 55 would become 85 and is held at 60.
        EXPECT_EQ(BulletsIn(1), c.bulletsAfter);
        const std::vector<std::string> infos = log.Infos();
        // The kind is a plain character pointer; wrapping the literal in a string compares the
        // text instead of the addresses.
        const std::string line = std::string("bought ") + (c.kind == std::string("Potion") ? "potion" : "ammo") +
                                 " for " + std::to_string(c.price);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), line), c.bought ? 1 : 0);
    }
}

TEST_F(MerchantTest, ABoughtWeaponLiesFullOnTheStandUntilTheButtonTakesIt) {
    testsupport::LogCapture log;
    StoreItem* item = nullptr;
    Build({"Pistol"}, [&](eng::Scene& s) { item = &Item(s, "Weapon", 3); });
    // Both calls are needed, in this order: the first gives the stand its weapon and icon, the
    // second takes the price from that weapon.
    item->InitLikeWeapon(Record("Shotgun"));
    item->SetCost(false);
    money->SetMoney(100);
    EXPECT_EQ(item->GetComponent<eng::SpriteRenderer>()->GetSprite(), WeaponTemplateIcon("Shotgun"));

    MovePlayerTo({3, 0});
    button->Interact();
    button->Interact();  // pressed twice in one frame: one purchase
    // The 100 coins drop by one price, so the second press neither charged again nor sold a second
    // weapon.
    EXPECT_EQ(money->Money(), 100 - Record("Shotgun").CostInShop());
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Infos().back(), "bought Shotgun for " + std::to_string(Record("Shotgun").CostInShop()));
    EXPECT_EQ(inventory->Weapons().size(), 2u) << "bought, not yet taken";
    // Gives the pickup time to appear and to become what the button points at. The player has not
    // moved, so it must be found without stepping off the stand and on again.
    RunFrames(2);
    ASSERT_EQ(Pickups().size(), 1u);
    BaseWeaponLootItem& pickup = *Pickups().front();
    EXPECT_EQ(pickup.Loot(), &Record("Shotgun"));
    EXPECT_EQ(pickup.Bullets(), Record("Shotgun").MaxBullets());
    EXPECT_EQ(pickup.GetTransform().Position(), (eng::Vector2{3, 0})) << "it lies where the item stood";
    ASSERT_EQ(button->CurrentInteractible(), &pickup);
    button->Interact();
    EXPECT_EQ(Carried().back(), &Record("Shotgun"));
}

TEST_F(MerchantTest, ThePriceShowsOnlyWhileThePlayerStandsAtTheItem) {
    StoreItem* item = nullptr;
    Build({}, [&](eng::Scene& s) { item = &Item(s, "Potion", 3); });
    item->SetCost(false);
    // Checked before any visit as well, so the label must start hidden rather than be hidden only
    // when the player leaves.
    EXPECT_FALSE(LabelShown(*item));
    MovePlayerTo({3, 0});
    EXPECT_TRUE(LabelShown(*item));
    MovePlayerTo({0, 10});
    EXPECT_FALSE(LabelShown(*item));
}

// The merchant as the shop builds him, on a floor of his own points.
class MerchantStockingTest : public loot_test::TradeFixture {
protected:
    Merchant* merchant = nullptr;
    // The merchant gets only a raw pointer to the database, so the fixture owns it and keeps it
    // alive as long as the merchant may read it.
    std::unique_ptr<WeaponsItemsDatabase> database;

    void BuildShop(std::vector<WeaponLoot*> weapons, std::vector<std::string> carried, bool discount = false) {
        database = std::make_unique<WeaponsItemsDatabase>(std::move(weapons));
        Build(std::move(carried), [&](eng::Scene& s) {
            auto& o = s.CreateObject("Merchant");
            o.AddComponent<eng::AudioSource>();
            Merchant::Settings settings;
            settings.WeaponsDatabase = database.get();
            // Points and items are paired by position in their lists: the potion goes to x = 3,
            // the weapons to 5 and 7, the ammunition to 9.
            settings.StorePoints = {{3, 0}, {5, 0}, {7, 0}, {9, 0}};
            for (const char* kind : {"Potion", "Weapon", "Weapon", "Ammo"}) settings.StoreItems.push_back(StoreItemPrefab(Kind(kind)));
            settings.BuySound = eng::ClipLibrary::Shared().Find("buy");
            merchant = &o.AddComponent<Merchant>(std::move(settings));
        });
        // Set after the scene is built but before the stands are filled, which is soon enough
        // because the merchant looks at the flag when he stocks.
        testsupport::BonusFlagsOf(*merchant).Discount = discount;
    }
    std::vector<StoreItem*> Stock() const {
        std::vector<StoreItem*> items;
        for (const auto& item : merchant->Stock()) items.push_back(item.Get());
        return items;
    }
};

TEST_F(MerchantStockingTest, HalfASecondInEachPointGetsItsItemAndWeaponsTheyLackAtPricesFixedThen) {
    BuildShop({&Record("Pistol"), &Record("Shotgun"), &Record("LaserGun")}, {"Pistol"}, true);
    // The two checks enclose the half second: nothing at 0.4, everything by 0.6.
    RunSeconds(0.4f);
    EXPECT_FALSE(merchant->IsStocked());
    RunSeconds(0.2f);
    ASSERT_TRUE(merchant->IsStocked());
    const std::vector<StoreItem*> stock = Stock();
    ASSERT_EQ(stock.size(), 4u);
    const StoreItemType kinds[] = {StoreItemType::Potion, StoreItemType::Weapon, StoreItemType::Weapon, StoreItemType::Ammo};
    for (size_t i = 0; i < stock.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stock[i]->ItemType(), kinds[i]);
        EXPECT_EQ(stock[i]->GetTransform().Position(), (eng::Vector2{3.0f + 2 * i, 0}));
    }
    // With the pistol ruled out, two of the three weapons in the database remain for the two
    // weapon stands.
    for (StoreItem* weapon : {stock[1], stock[2]}) {
        ASSERT_NE(weapon->OfferedWeapon(), nullptr);
        EXPECT_NE(weapon->OfferedWeapon(), &Record("Pistol")) << "the player carries it";
        // The multiplication must come first: in whole numbers 3 / 4 alone is 0, while 25 * 3 / 4
        // is 75 / 4, which gives 18.
        EXPECT_EQ(weapon->Cost(), weapon->OfferedWeapon()->CostInShop() * 3 / 4);
    }
    EXPECT_EQ(stock[0]->Cost(), Kind("Potion").Cost * 3 / 4);

    // The discount gained later in the level changes no price.
    testsupport::BonusFlagsOf(*merchant).Discount = false;
    // The flag has just gone from true to false. A price worked out anew on each read would now be
    // back at the full base, so the unchanged one shows that it was stored at stocking.
    RunFrames(2);
    EXPECT_EQ(stock[0]->Cost(), Kind("Potion").Cost * 3 / 4);

    // Each purchase plays the merchant's buy sound.
    const size_t sounds = Played("buy");
    money->SetMoney(1000);
    // A potion is refused at full hit points, so the player has to be hurt for the purchase, and
    // its sound, to happen.
    health->SetHP(5);
    MovePlayerTo({3, 0});
    button->Interact();
    EXPECT_EQ(Played("buy"), sounds + 1);
}

// Every unlocked weapon carried: the weapon stands stay empty; the others are stocked as ever.
TEST_F(MerchantStockingTest, WithNoWeaponLeftToOfferTheWeaponStandsStayEmpty) {
    testsupport::LogCapture log;
    // The database holds one weapon more than the player carries, so the stands stay empty only if
    // ClusterPistol is ruled out as well.
    BuildShop({&Record("Pistol"), &Record("ClusterPistol")}, {"Pistol"});
    RunSeconds(0.6f);
    const std::vector<StoreItem*> stock = Stock();
    // An empty stand leaves no null entry in the stock. The list closes up, so the ammunition from
    // the fourth stand is at index 1.
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock[0]->ItemType(), StoreItemType::Potion);
    EXPECT_EQ(stock[1]->ItemType(), StoreItemType::Ammo);
    RunFrames(1);
    // This searches the scene instead of the merchant's list, which would not show an item created
    // for a weapon stand and then left out of the stock.
    EXPECT_EQ(Active().FindObjectsOfType<StoreItem>().size(), 2u) << "no blank item is left on a stand";
    const std::vector<std::string> infos = log.Infos();
    // The message comes once for each weapon stand that stays empty, hence twice.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "the merchant has no weapon left to offer"), 2);
}

// Designer data that would sell at a negative price, or leave store points without an item, is
// refused when it is read, naming the file and the field.
TEST(MerchantData, BadStockIsRefusedAtLoad) {
    struct Case {
        const char* what;
        eng::Json json;
        bool stock;  // a merchant's stock, else an item template
        const char* field;
    };
    // Each case names the one field the error must point to. The stock with too few templates has
    // two points and one template, and the blame falls on StoreItems, not on StorePoints.
    const Case cases[] = {
        {"a negative price", {{"ItemType", "Potion"}, {"Cost", -1}, {"Icon", "loot_heal"}}, false, "Cost"},
        {"a negative weapon price", {{"ItemType", "Weapon"}, {"Cost", -5}}, false, "Cost"},
        {"an unknown kind", {{"ItemType", "Scroll"}, {"Icon", "loot_heal"}}, false, "ItemType"},
        {"a potion without an icon", {{"ItemType", "Potion"}, {"Cost", 3}}, false, "Icon"},
        {"fewer templates than points",
         {{"Position", {0, 0}}, {"StorePoints", {{1, 1}, {2, 1}}}, {"StoreItems", {"shop/items/Potion"}}, {"BuySound", "buy"}},
         true, "StoreItems"},
        {"no such sound",
         {{"Position", {0, 0}}, {"StorePoints", {{1, 1}}}, {"StoreItems", {"shop/items/Potion"}}, {"BuySound", "nope"}},
         true, "BuySound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The JSON is passed in directly; the path serves as the name that the error has to
            // carry.
            eng::AssetReader reader(c.json, "shop/Bad.json");
            if (c.stock) {
                MerchantStock stock;
                MerchantStock::Read(stock, reader);
            } else {
                StoreItemTemplate item;
                StoreItemTemplate::Read(item, reader);
            }
            // Reached only when the reader threw nothing. Without this line a case that was
            // wrongly accepted would pass in silence.
            ADD_FAILURE() << "accepted";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, "shop/Bad.json");
            EXPECT_EQ(e.Field, c.field) << e.what();
        }
    }
}

}  // namespace
