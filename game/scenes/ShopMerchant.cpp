#include "game/scenes/ShopMerchant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/Arena.h"
#include "game/loot/LootTemplates.h"
#include "game/loot/Merchant.h"
#include "game/loot/MerchantStock.h"
#include "game/loot/StoreItem.h"
#include "game/loot/StoreItemTemplate.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/ui/WorldPointLabel.h"

namespace game {

namespace {
// A store item is offered while the player's reach touches its stand.
constexpr float StandSize = 0.9f;
// Prices over the level, under its interface.
constexpr int PriceSortingOrder = 5;
constexpr int MerchantSortingOrder = 19;  // as the enemies, under the player
// The price shows while the player stands at the item: high enough over the stand to clear the
// character's head.
constexpr eng::Vector2 PriceOffset{0, 1.6f};
constexpr float PriceOutline = 2;
}  // namespace

void BuildStoreItem(eng::GameObject& root, const StoreItemTemplate& item) {
    root.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
    // The item's own sprite comes first: a weapon item puts its weapon's icon on it.
    root.AddComponent<eng::SpriteRenderer>(item.Icon, LootTemplates::LootOrder + 1);
    root.AddComponent<eng::BoxCollider2D>(eng::Vector2{StandSize, StandSize}).SetIsTrigger(true);
    auto& stand = root.CreateChild("Stand");
    stand.GetTransform().SetLocalPosition({0, -0.3f});
    stand.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("store_stand"), LootTemplates::LootOrder);

    auto& canvas = root.CreateChild("PriceCanvas");
    canvas.AddComponent<eng::Canvas>(PriceSortingOrder);
    auto& price = canvas.CreateChild("Price");
    auto& rect = eng::RectTransform::AddAnchored(price, {0, 0}, {90, 40});
    auto& text = price.AddComponent<eng::Text>("", 30, eng::TextAnchor::MiddleCenter);
    text.SetColor({1, 0.85f, 0.3f, 1});
    text.OutlineWidth = PriceOutline;
    text.RaycastTarget = false;
    canvas.AddComponent<WorldPointLabel>(WorldPointLabel::Settings{&rect, PriceOffset});
    price.SetActive(false);

    StoreItem::Settings settings;
    settings.ItemType = item.ItemType;
    settings.WeaponToSpawn = eng::Prefabs::Get(LootTemplates::WeaponLootItem);
    settings.Cost = item.Cost;
    settings.CostText = &text;
    root.AddComponent<StoreItem>(std::move(settings));
}

// The closure keeps only the address, so an item is built from what the kind holds at that moment,
// not when the prefab was made.
eng::Prefab StoreItemPrefab(const StoreItemTemplate& item) {
    const StoreItemTemplate* kind = &item;
    return eng::Prefab{"StoreItem", [kind](eng::GameObject& root) { BuildStoreItem(root, *kind); }};
}

Merchant& AddMerchant(eng::Scene& scene, const MerchantStock& stock) {
    auto& merchant = scene.CreateObject("Merchant");
    merchant.SetLayer(eng::LayerMask::NameToLayer("Obstacle"));
    merchant.GetTransform().SetPosition(Arena::WorldPoint(stock.Position));
    merchant.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("merchant"), MerchantSortingOrder);
    // Solid, unlike the items' boxes. Half the height of 0.5 equals the upward offset of 0.25, so
    // the box stands on the merchant's position and reaches from 0 to 0.5 above it.
    merchant.AddComponent<eng::BoxCollider2D>(eng::Vector2{0.7f, 0.5f}, eng::Vector2{0, 0.25f});
    merchant.AddComponent<eng::AudioSource>();
    Merchant::Settings settings;
    settings.WeaponsDatabase = &WeaponsItemsDatabase::Default();
    // Points and items are separate lists, each kept in the order of the stock.
    for (eng::Vector2 cell : stock.StorePoints) settings.StorePoints.push_back(Arena::WorldPoint(cell));
    for (const StoreItemTemplate* item : stock.StoreItems)
        settings.StoreItems.push_back(StoreItemPrefab(*item));
    settings.BuySound = stock.BuySound;
    return merchant.AddComponent<Merchant>(std::move(settings));
}

}  // namespace game
