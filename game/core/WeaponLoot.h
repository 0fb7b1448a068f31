#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {
struct Prefab;
}

namespace game {

// The record of one weapon: its name (the stem of its text keys), unlock flag, template, prices and
// the bullets it carries. A record is one shared asset for the whole program: the unlock flag and the
// carried bullets are live state seen by every list that holds it.
class WeaponLoot {
public:
    // A designer's category label of the record.
    enum class LootWeaponType : int { Melee = 0, Rifle = 1, Pistol = 2 };

    std::string WeaponName;
    bool Opened = false;
    std::string WeaponPrefab;  // the name of the weapon's template (an eng::Prefab)

    // The record's own name: its file name without folder and extension ("Pistol").
    const std::string& AssetName() const { return _assetName; }

    int Id() const { return _id; }
    LootWeaponType WeaponType() const { return _weaponType; }
    int CostInShop() const { return _costInShop; }
    void SetCostInShop(int cost) { _costInShop = cost < 0 ? 0 : cost; }
    int MaxBullets() const { return _maxBullets; }
    int CreditsCost() const { return _creditsCost; }
    int Bullets() const { return _bullets; }
    // Clamped to 0..MaxBullets.
    void SetBullets(int bullets) { _bullets = bullets < 0 ? 0 : (bullets > _maxBullets ? _maxBullets : bullets); }

    // The weapon's template; throws naming it when it is not registered.
    const eng::Prefab& Prefab() const;

    static void Read(WeaponLoot& loot, const eng::AssetReader& reader);

private:
    std::string _assetName;
    int _id = 0;
    LootWeaponType _weaponType = LootWeaponType::Melee;
    int _costInShop = 0;
    int _maxBullets = 100;
    int _creditsCost = 5;
    int _bullets = 0;
};

}  // namespace game
