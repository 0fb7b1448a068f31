#pragma once
#include "engine/core/Assets.h"
#include "game/loot/StoreItemType.h"

namespace eng {
struct Sprite;
}

namespace game {

// The designer data of one kind of store item (assets/shop/items/NAME.json):
//   "ItemType": "Potion" | "Ammo" | "Weapon", "Cost": coins, at least 0 (a weapon's price is its
//   record's CostInShop instead), "Icon": sprite (a weapon item shows its weapon's icon).
struct StoreItemTemplate {
    StoreItemType ItemType = StoreItemType::Potion;
    int Cost = 0;
    const eng::Sprite* Icon = nullptr;

    static void Read(StoreItemTemplate& item, const eng::AssetReader& reader);
};

}  // namespace game
