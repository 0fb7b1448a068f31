#include "game/hub/CharactersSaveData.h"

#include "game/hub/CharactersDatabase.h"
#include "game/hub/SavedFlags.h"
#include "game/player/PlayerData.h"

namespace game {

void CharactersSaveData::AddData(const CharactersDatabase& charactersDatabase) {
    CharactersData.clear();
    for (const PlayerData* character : charactersDatabase.Characters()) CharactersData.emplace_back(character->Opened);
}

nlohmann::json CharactersSaveData::ToJson() const {
    std::vector<bool> opened;
    for (const PlayerDataForSave& entry : CharactersData) opened.push_back(entry.Opened);
    return SavedFlags::ToJson(Property, opened);
}

std::optional<CharactersSaveData> CharactersSaveData::FromJson(const nlohmann::json& json, std::string& problem) {
    auto flags = SavedFlags::FromJson(json, Property, problem);
    if (!flags) return std::nullopt;
    CharactersSaveData record;
    for (bool flag : *flags) record.CharactersData.emplace_back(flag);
    return record;
}

}  // namespace game
