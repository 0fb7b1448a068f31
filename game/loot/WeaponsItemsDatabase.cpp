/*
 * Picks weapons by their live Opened flags and copies those flags to and from save data. The
 * records are shared, so LoadSaveData changes what every other holder of a record sees, and later
 * picks follow it at once. Saved flags carry no names: the position in _weapons is their only link
 * to a weapon.
 */
#include "game/loot/WeaponsItemsDatabase.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/player/Inventory.h"
#include "game/weapons/Weapon.h"

namespace game {

WeaponsItemsDatabase& WeaponsItemsDatabase::Default() { return eng::Assets::Get<WeaponsItemsDatabase>(DefaultAsset); }

WeaponLoot* WeaponsItemsDatabase::GetRandomWeapon(const Inventory& inventory) const {
    // Empty slots and weapons without a record are left out. Records are matched by address, not
    // by name or id.
    std::vector<const WeaponLoot*> carried;
    for (const Weapon* weapon : inventory.Weapons())
        if (weapon && weapon->Loot()) carried.push_back(weapon->Loot());
    return GetRandomWeapon(carried);
}

WeaponLoot* WeaponsItemsDatabase::GetRandomWeapon(const std::vector<const WeaponLoot*>& carried) const {
    // Each record once, even when the list names it twice; locked ones are never offered.
    std::vector<WeaponLoot*> candidates;
    for (WeaponLoot* record : _weapons) {
        if (std::find(carried.begin(), carried.end(), record) != carried.end()) continue;
        if (std::find(candidates.begin(), candidates.end(), record) != candidates.end()) continue;
        if (record->Opened) candidates.push_back(record);
    }
    // Must come before the draw, which needs at least one candidate to index. Callers have to
    // expect null.
    if (candidates.empty()) return nullptr;
    return candidates[eng::Random::Range(0, static_cast<int>(candidates.size()))];
}

// Takes the first locked records in database order, with no random choice, and returns fewer than
// count when they run out.
std::vector<WeaponLoot*> WeaponsItemsDatabase::GetNotOpenedWeapons(int count) const {
    std::vector<WeaponLoot*> locked;
    for (WeaponLoot* record : _weapons) {
        // The cast keeps the comparison signed, so a negative count gives an empty list instead of
        // turning into a huge unsigned limit.
        if (static_cast<int>(locked.size()) >= count) break;
        if (!record->Opened) locked.push_back(record);
    }
    return locked;
}

std::vector<WeaponsDataForSave> WeaponsItemsDatabase::SaveData() const {
    std::vector<WeaponsDataForSave> saved;
    saved.reserve(_weapons.size());
    for (const WeaponLoot* record : _weapons) saved.emplace_back(record->Opened);
    return saved;
}

// Only the common length is applied: with 5 saved flags and 7 records the last 2 keep their
// current state. Reordering the database would hand saved flags to other weapons.
void WeaponsItemsDatabase::LoadSaveData(const std::vector<WeaponsDataForSave>& saved) {
    size_t n = std::min(saved.size(), _weapons.size());
    for (size_t i = 0; i < n; ++i) _weapons[i]->Opened = saved[i].Opened;
}

void WeaponsItemsDatabase::Read(WeaponsItemsDatabase& database, const eng::AssetReader& reader) {
    database._weapons = reader.AssetArray<WeaponLoot>("Weapons", true);
    if (database._weapons.empty()) reader.Fail("Weapons", "must list at least one weapon record");
}

}  // namespace game
