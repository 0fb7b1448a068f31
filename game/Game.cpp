#include "game/Game.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/loc/XmlTable.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SafePrefs.h"
#include "game/level/MapGenerator.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/level/MapText.h"
#include "game/player/PlayerData.h"
#include "game/scenes/Scenes.h"
#include "game/skills/BonusesDatabase.h"
#include "game/ui/LocalizationManager.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void RegisterGame() {
    RegisterWeaponPrefabs();
    RegisterScenes();
}

void ValidateData() {
    eng::PhysicsLayers::Load();
    LevelsConfig::Default();
    eng::Assets::Get<PlayerData>("characters/RunData");
    SafePrefs::Salt();
    eng::XmlTable::Load(LocalizationManager::DefaultFile);
    ValidateWeaponData();
    WeaponsItemsDatabase::Default();
    BonusesDatabase::Default();
}

void DumpCurrentMap(const std::string& path) {
    eng::Scene* scene = eng::SceneManager::Instance().ActiveScene();
    MapGenerator* map = scene ? scene->FindObjectOfType<MapGenerator>(true) : nullptr;
    if (!map || !map->IsGenerated()) {
        eng::Log::Error("no cave is loaded; nothing written to " + path);
        return;
    }
    // The grid as it stands now: mined cells are floor.
    std::ofstream out(path, std::ios::trunc);
    WriteMapText(out, map->Map());
    out.close();
    if (!out) {
        eng::Log::Error("cannot write the cave map to " + path);
        return;
    }
    eng::Log::Info("cave map written to " + path);
}

}  // namespace game
