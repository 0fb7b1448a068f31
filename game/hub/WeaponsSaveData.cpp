#include "game/hub/WeaponsSaveData.h"

#include "game/hub/SavedFlags.h"
#include "game/loot/WeaponsItemsDatabase.h"

namespace game {

void WeaponsSaveData::AddData(const WeaponsItemsDatabase& database) { WeaponsData = database.SaveData(); }

nlohmann::json WeaponsSaveData::ToJson() const {
    std::vector<bool> opened;
    for (const WeaponsDataForSave& entry : WeaponsData) opened.push_back(entry.Opened);
    return SavedFlags::ToJson(Property, opened);
}

std::optional<WeaponsSaveData> WeaponsSaveData::FromJson(const nlohmann::json& json, std::string& problem) {
    auto flags = SavedFlags::FromJson(json, Property, problem);
    if (!flags) return std::nullopt;
    WeaponsSaveData record;
    for (bool flag : *flags) record.WeaponsData.emplace_back(flag);
    return record;
}

}  // namespace game
