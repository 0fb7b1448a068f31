#include "game/Game.h"

#include <fstream>

#include "engine/core/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/GameAssets.h"
#include "game/bosses/BossPrefabs.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/level/MapGenerator.h"
#include "game/level/MapText.h"
#include "game/scenes/Scenes.h"
#include "game/weapons/EffectPrefabs.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void RegisterGame() {
    RegisterWeaponPrefabs();
    RegisterEffectPrefabs();
    // Before the chain of levels is read: the levels name the enemy templates.
    RegisterEnemyPrefabs();
    RegisterBossPrefabs();
    RegisterScenes();
}

void ValidateData() {
    eng::AssetCatalog catalog;
    RegisterGameAssets(catalog);
    catalog.ValidateAll();
}

bool DumpCurrentMap(const std::string& path) {
    eng::Scene* scene = eng::SceneManager::Instance().ActiveScene();
    MapGenerator* map = scene ? scene->FindObjectOfType<MapGenerator>(true) : nullptr;
    // Covers no active scene, a scene without a generator and a generator that has not run yet,
    // all before the file is opened and emptied.
    if (!map || !map->IsGenerated()) {
        eng::Log::Error("no cave is loaded; nothing written to " + path);
        return false;
    }
    // The grid as it stands now: mined cells are floor.
    std::ofstream out(path, std::ios::trunc);
    WriteMapText(out, map->Map());
    // Closing flushes the buffer, so the test below catches a failed open, a failed write and a
    // failed flush alike.
    out.close();
    if (!out) {
        eng::Log::Error("cannot write the cave map to " + path);
        return false;
    }
    eng::Log::Info("cave map written to " + path);
    return true;
}

}  // namespace game
