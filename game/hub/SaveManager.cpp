#include "game/hub/SaveManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/hub/CharactersDatabase.h"
#include "game/hub/CharactersSaveData.h"
#include "game/hub/JsonDataService.h"
#include "game/hub/WeaponsSaveData.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/PlayerData.h"

namespace game {

namespace {
// "/characters.json" as the log names it.
std::string Shown(const char* relativePath) { return std::string(relativePath).substr(1); }

// More records than entries means entries were removed since the file was written: which flag
// belongs to which entry is then unknown, so none is taken.
bool FitsDatabase(IDataService& service, const char* path, size_t records, size_t entries, const char* what) {
    if (records <= entries) return true;
    service.ReportUnusable(path, "it holds " + std::to_string(records) + " records for the " + std::to_string(entries) +
                                     " " + what + " of the game");
    return false;
}
}  // namespace

SaveManager::SaveManager(Settings settings)
    : _charactersDatabase(settings.Characters ? settings.Characters : &CharactersDatabase::Default()),
      _weaponItemsDatabase(settings.Weapons ? settings.Weapons : &WeaponsItemsDatabase::Default()),
      // Made with the component, so it is there before any enable or creation step of the scene.
      _dataService(settings.DataService ? std::move(settings.DataService) : std::make_shared<JsonDataService>()) {}

void SaveManager::Start() { LoadCharactersData(); }

void SaveManager::LoadCharactersData() {
    // Listeners see the flags as they are before the load, then after it.
    CharactersDataLoaded.Raise();
    auto record = _dataService->LoadData<CharactersSaveData>(CharactersDataPath, true);
    const auto& characters = _charactersDatabase->Characters();
    if (record && FitsDatabase(*_dataService, CharactersDataPath, record->CharactersData.size(), characters.size(), "characters")) {
        for (size_t i = 0; i < record->CharactersData.size(); ++i) characters[i]->Opened = record->CharactersData[i].Opened;
        eng::Log::Info("loaded " + Shown(CharactersDataPath));
    }
    CharactersDataLoaded.Raise();
}

void SaveManager::LoadWeaponsData() {
    auto record = _dataService->LoadData<WeaponsSaveData>(WeaponsDataPath, true);
    if (record && FitsDatabase(*_dataService, WeaponsDataPath, record->WeaponsData.size(),
                               _weaponItemsDatabase->Weapons().size(), "weapons")) {
        _weaponItemsDatabase->LoadSaveData(record->WeaponsData);
        eng::Log::Info("loaded " + Shown(WeaponsDataPath));
    }
    WeaponsDataLoaded.Raise();
}

bool SaveManager::SaveCharactersData() {
    CharactersSaveData record;
    record.AddData(*_charactersDatabase);
    if (!_dataService->SaveData(CharactersDataPath, record, true)) return false;
    eng::Log::Info("CHARACTERS DATA SAVED");
    return true;
}

bool SaveManager::SaveWeaponsData() {
    WeaponsSaveData record;
    record.AddData(*_weaponItemsDatabase);
    if (!_dataService->SaveData(WeaponsDataPath, record, true)) return false;
    eng::Log::Info("WEAPONS DATA SAVED");
    return true;
}

}  // namespace game
