#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player/PlayerDataForSave.h"

namespace game {

class CharactersDatabase;

// The characters' save file: one unlock flag per entry of the characters database, in its order.
class CharactersSaveData {
public:
    static constexpr const char* Property = "CharactersData";

    std::vector<PlayerDataForSave> CharactersData;

    void AddData(const CharactersDatabase& charactersDatabase);

    nlohmann::json ToJson() const;
    static std::optional<CharactersSaveData> FromJson(const nlohmann::json& json, std::string& problem);
};

}  // namespace game
