#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/WeaponsDataForSave.h"

namespace game {

class Inventory;

// Every weapon record of the game, in a fixed order. The unlock flags are saved by position in this
// list, so the order must never change: new weapons go at the end.
class WeaponsItemsDatabase {
public:
    static constexpr const char* DefaultAsset = "weapons/WeaponsDatabase";
    // The shipped database (read once, shared like every asset).
    static WeaponsItemsDatabase& Default();

    WeaponsItemsDatabase() = default;
    explicit WeaponsItemsDatabase(std::vector<WeaponLoot*> weapons) : _weapons(std::move(weapons)) {}

    const std::vector<WeaponLoot*>& Weapons() const { return _weapons; }

    // A random unlocked record that the inventory does not carry; null when there is none.
    WeaponLoot* GetRandomWeapon(const Inventory& inventory) const;
    // The same for a list of carried records.
    WeaponLoot* GetRandomWeapon(const std::vector<const WeaponLoot*>& carried) const;
    // The first `count` locked records, in list order; fewer when fewer are locked.
    std::vector<WeaponLoot*> GetNotOpenedWeapons(int count) const;

    // The unlock flags in list order, as the save file holds them.
    std::vector<WeaponsDataForSave> SaveData() const;
    // Copies saved flags back by position. A file from a shorter list leaves the newer records as
    // the data ships them; entries past the end of the list are ignored.
    void LoadSaveData(const std::vector<WeaponsDataForSave>& saved);

    static void Read(WeaponsItemsDatabase& database, const eng::AssetReader& reader);

private:
    std::vector<WeaponLoot*> _weapons;
};

}  // namespace game
