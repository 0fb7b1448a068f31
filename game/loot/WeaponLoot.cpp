#include "game/loot/WeaponLoot.h"

#include <filesystem>

#include "engine/core/Prefab.h"

namespace game {

const eng::Prefab& WeaponLoot::Prefab() const { return eng::Prefabs::Get(WeaponPrefab); }

void WeaponLoot::Read(WeaponLoot& loot, const eng::AssetReader& reader) {
    loot._assetName = std::filesystem::path(reader.File()).stem().string();
    loot.WeaponName = reader.String("WeaponName");
    loot.Opened = reader.Bool("Opened", false);
    loot._id = reader.Int("Id", 0);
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
    int cost = reader.Int("CostInShop", 0);
    if (cost < 0) reader.Fail("CostInShop", "must not be negative");
    loot.SetCostInShop(cost);
    loot._maxBullets = reader.Int("MaxBullets", 100);
    if (loot._maxBullets < 0) reader.Fail("MaxBullets", "must not be negative");
    loot._creditsCost = reader.Int("CreditsCost", 5);
    // A run starts with full guns; the run data overwrites this as the run goes on.
    loot.SetBullets(reader.Int("Bullets", loot._maxBullets));
}

}  // namespace game
