#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/loot/WeaponsDataForSave.h"

namespace game {

class WeaponsItemsDatabase;

// The weapons' save file: one unlock flag per record of the weapons database, in its order.
class WeaponsSaveData {
public:
    static constexpr const char* Property = "WeaponsData";

    std::vector<WeaponsDataForSave> WeaponsData;

    void AddData(const WeaponsItemsDatabase& database);

    nlohmann::json ToJson() const;
    static std::optional<WeaponsSaveData> FromJson(const nlohmann::json& json, std::string& problem);
};

}  // namespace game
