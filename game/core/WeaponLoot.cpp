#include "game/core/WeaponLoot.h"

#include <filesystem>

#include "engine/core/Prefab.h"
#include "game/core/ShopPrice.h"

namespace game {

const eng::Prefab& WeaponLoot::Prefab() const { return eng::Prefabs::Get(WeaponPrefab); }

void WeaponLoot::Read(WeaponLoot& loot, const eng::AssetReader& reader) {
    loot._assetName = std::filesystem::path(reader.File()).stem().string();
    loot.WeaponName = reader.String("WeaponName");
    loot.Opened = reader.Bool("Opened", false);
    loot._id = reader.Int("Id", eng::Bounds<int>::AtLeast(0), loot._id);
    loot.WeaponPrefab = reader.String("WeaponPrefab", loot.WeaponName);
    std::string type = reader.String("WeaponType", "Melee");
    if (type == "Melee")
        loot._weaponType = LootWeaponType::Melee;
    else if (type == "Rifle")
        loot._weaponType = LootWeaponType::Rifle;
    else if (type == "Pistol")
        loot._weaponType = LootWeaponType::Pistol;
    else
        reader.Fail("WeaponType", "must be Melee, Rifle or Pistol, not \"" + type + "\"");
    loot.SetCostInShop(reader.Int("CostInShop", eng::Bounds<int>::Within(0, MaxShopPrice), loot._costInShop));
    loot._maxBullets = reader.Int("MaxBullets", eng::Bounds<int>::AtLeast(0), loot._maxBullets);
    loot._creditsCost = reader.Int("CreditsCost", eng::Bounds<int>::AtLeast(0), loot._creditsCost);
    // A run starts with full guns; the run data overwrites this as the run goes on.
    loot.SetBullets(reader.Int("Bullets", eng::Bounds<int>::Within(0, loot._maxBullets), loot._maxBullets));
}

}  // namespace game
