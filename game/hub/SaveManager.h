#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/hub/IDataService.h"

namespace game {

class CharactersDatabase;
class WeaponsItemsDatabase;

// The hub's loader and saver of the unlock flags: the characters' and the weapons' save files go to
// and from the flags of the two databases, which every other part reads. Loading raises its event
// whether or not a file could be used, so listeners always go on. A file that cannot be used as a
// whole (damaged, another key, more records than the database, a record of the wrong shape) changes
// no flag at all.
class SaveManager : public eng::Component {
public:
    static constexpr const char* CharactersDataPath = "/characters.json";
    static constexpr const char* WeaponsDataPath = "/weapons.json";

    struct Settings {
        CharactersDatabase* Characters = nullptr;  // null: the shipped database
        WeaponsItemsDatabase* Weapons = nullptr;   // null: the shipped database
        // The service in use; null makes the game's encrypted one.
        std::shared_ptr<IDataService> DataService;
    };

    SaveManager() : SaveManager(Settings{}) {}
    explicit SaveManager(Settings settings);

    // Raised before and after the characters' file is applied.
    eng::Event<> CharactersDataLoaded;
    // Raised after the weapons' file is applied.
    eng::Event<> WeaponsDataLoaded;

    void LoadCharactersData();
    void LoadWeaponsData();
    // True when the file was written; a failure is logged and the old file stays as it was.
    bool SaveCharactersData();
    bool SaveWeaponsData();

    CharactersDatabase& Characters() const { return *_charactersDatabase; }
    WeaponsItemsDatabase& Weapons() const { return *_weaponItemsDatabase; }

protected:
    void Start() override;

private:
    CharactersDatabase* _charactersDatabase;
    WeaponsItemsDatabase* _weaponItemsDatabase;
    std::shared_ptr<IDataService> _dataService;
};

}  // namespace game
