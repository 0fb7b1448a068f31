#include "game/scenes/ArenaLevelScene.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Tilemap.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/level/EnemySpawner.h"
#include "game/level/FloorFill.h"
#include "game/level/LevelTemplates.h"
#include "game/level/TilesDrawer.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootTemplates.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/LevelSceneParts.h"
#include "game/scenes/SkillsPanelBuilder.h"
#include "game/ui/LocalizationManager.h"
#include "game/weapons/EffectPrefabs.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/LevelInstaller.h"
#include "game/wiring/UIInstaller.h"

namespace game {

namespace {
// As in a cave: a boss drops loot, and the shop and the rooms may hold pickups.
constexpr int LootCount = 40;
}  // namespace

ArenaRoom AddArenaRoom(eng::Scene& scene, const ArenaLayout& layout, const LevelPalette* palette) {
    ArenaRoom made;
    auto& floorObject = scene.CreateObject("Floor");
    floorObject.GetTransform().SetPosition({-0.5f, -0.5f});  // tile (x, y) centred on the world point (x, y)
    auto& floorTiles = floorObject.AddComponent<eng::Tilemap>(LevelTemplates::FloorOrder);
    auto& floor = floorObject.AddComponent<FloorFill>(FloorFill::Settings{&floorTiles});

    auto& wallsObject = scene.CreateObject("Walls");
    wallsObject.SetLayer(eng::LayerMask::NameToLayer("Walls"));
    wallsObject.GetTransform().SetPosition({-0.5f, -0.5f});
    auto& wallTiles = wallsObject.AddComponent<eng::Tilemap>(LevelTemplates::StoneOrder);
    auto& drawer = wallsObject.AddComponent<TilesDrawer>();
    auto& colliders = scene.CreateObject("WallColliders");
    colliders.SetLayer(eng::LayerMask::NameToLayer("Walls"));
    for (const Arena::WallBox& box : Arena::WallBoxes(layout)) colliders.AddComponent<eng::BoxCollider2D>(box.Size, box.Center);

    eng::Pathfinder::Settings nav;
    nav.ObstacleMask = eng::LayerMask::GetMask({"Walls", "Obstacle"});
    made.Pathfinder = &scene.CreateObject("Pathfinder").AddComponent<eng::Pathfinder>(nav);

    Arena::Settings room;
    room.Layout = &layout;
    room.Palette = palette;
    room.Drawer = &drawer;
    room.Floor = &floor;
    room.Walls = &wallTiles;
    room.Pathfinder = made.Pathfinder;
    made.Room = &scene.CreateObject("Room").AddComponent<Arena>(room);
    return made;
}

ArenaLevelObjects BuildArenaLevel(eng::Scene& scene, const ArenaLevelSettings& settings) {
    ArenaLevelObjects o;
    LevelsConfig& levels = LevelsConfig::Default();
    o.Levels = &levels;
    o.Level = settings.Level ? settings.Level : levels.TryCurrentLevelSettings();
    if (!o.Level) eng::Log::Error("no current level for the room of scene " + std::to_string(scene.BuildIndex()));
    o.Layout = &eng::Assets::Get<ArenaLayout>(settings.Layout);

    scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    o.Switcher = &scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&levels);
    EnemiesCounter::Settings counter;
    counter.IsBossLevel = settings.IsBossLevel;
    o.Counter = &scene.CreateObject("EnemiesCounter").AddComponent<EnemiesCounter>(counter);
    auto& spawner = scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>();
    o.Loot = &scene.CreateObject("LootPool").AddComponent<LootPool>(eng::Prefabs::Get(LootTemplates::LootItem), LootCount);
    o.Panel = &BuildSkillsPanel(scene);

    ArenaRoom room = AddArenaRoom(scene, *o.Layout, o.Level ? o.Level->Palette : nullptr);
    o.Room = room.Room;
    o.Pathfinder = room.Pathfinder;

    AddLevelMusic(scene, levels);

    LevelHudSettings hud{o.Switcher};
    hud.PickaxeShown = settings.Armed;
    hud.ShowEnemiesLeft = settings.HasEnemies;
    o.Hud = BuildLevelHud(scene, hud);

    PlayerBuildSettings player;
    player.ArrowsPool = AddPlayerBulletPools(scene).Bullets;
    player.FloatingCredits = o.Hud.CreditsPanel;
    player.ExplosionsPool = &AddExplosionsPool(scene);
    player.PickaxeInSlot = settings.Armed;
    o.Player = BuildPlayer(scene, player);
    o.Player.Root->GetTransform().SetPosition(Arena::WorldPoint(o.Layout->PlayerStart));

    auto& installers = scene.CreateObject("Installers");
    LevelInstaller::Links levelLinks;
    levelLinks._enemiesCounter = o.Counter;
    levelLinks._enemySpawner = &spawner;
    levelLinks._lootPool = o.Loot;
    o.Installer = &installers.AddComponent<LevelInstaller>(levelLinks);
    UIInstaller::Links interfaceLinks = o.Hud.InstallerLinks();
    interfaceLinks._skillsPanel = o.Panel;
    installers.AddComponent<UIInstaller>(interfaceLinks);
    return o;
}

}  // namespace game
