#include "game/loot/StoreItemTemplate.h"

#include "engine/render/SpriteLibrary.h"
#include "game/core/ShopPrice.h"

namespace game {

void StoreItemTemplate::Read(StoreItemTemplate& item, const eng::AssetReader& reader) {
    const std::string type = reader.String("ItemType");
    if (type == "Potion") {
        item.ItemType = StoreItemType::Potion;
    } else if (type == "Ammo") {
        item.ItemType = StoreItemType::Ammo;
    } else if (type == "Weapon") {
        item.ItemType = StoreItemType::Weapon;
    } else {
        reader.Fail("ItemType", "must be Potion, Ammo or Weapon, not \"" + type + "\"");
    }
    // A negative price would pay the player for buying; a huge one would overflow the discount.
    item.Cost = reader.Int("Cost", eng::Bounds<int>::Within(0, MaxShopPrice), 0);
    if (reader.Has("Icon")) {
        const std::string icon = reader.String("Icon");
        item.Icon = eng::SpriteLibrary::Find(icon);
        if (!item.Icon) reader.Fail("Icon", "no sprite named \"" + icon + "\"");
    } else if (item.ItemType != StoreItemType::Weapon) {
        reader.Fail("Icon", "a potion or ammunition item needs an icon");
    }
}

}  // namespace game
