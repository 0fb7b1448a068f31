#include "game/scenes/CaveLevelScene.h"

#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/LevelSoundLoader.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/MapSounds.h"
#include "game/frame/SceneSwitcher.h"
#include "game/level/EnemySpawner.h"
#include "game/level/FloorFill.h"
#include "game/level/LevelTemplates.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/level/TilesDrawer.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootTemplates.h"
#include "game/scenes/CaveLootParts.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/LevelSceneParts.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SkillsPanelBuilder.h"
#include "game/ui/LocalizationManager.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/EffectPrefabs.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/LevelInstaller.h"
#include "game/wiring/UIInstaller.h"

namespace game {

namespace {

// A blast breaks the whole rock face in its reach at once: the busiest fights measured 9 chips out.
constexpr int StoneEffectsCount = 16;
// Ten enemies hit at once.
constexpr int BloodEffectsCount = 20;
constexpr int EnemyBulletHitsCount = 20;
// Every enemy of the fullest level firing its largest burst together (thirteen rings of twelve).
constexpr int EnemyBulletsCount = 160;
constexpr float StandInCameraSize = 7;

// Keeps the order of the names. An unknown name is logged and left out, so the set can come back
// shorter or empty but never holds a null.
EntityAudio::ClipSet Clips(std::initializer_list<const char*> names) {
    EntityAudio::ClipSet set;
    for (const char* name : names) {
        if (const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(name)) {
            set.push_back(clip);
        } else {
            eng::Log::Error(std::string("no sound clip named \"") + name + "\" for the cave");
        }
    }
    return set;
}

}  // namespace

CaveLevelObjects BuildCaveLevel(eng::Scene& scene) {
    CaveLevelObjects o;
    LevelsConfig& levels = LevelsConfig::Default();
    o.Levels = &levels;

    scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();

    o.Switcher = &scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&levels);
    o.Panel = &BuildSkillsPanel(scene);
    // The exits wait hidden: the counter shows the hole, the cave hides the secret entrance.
    o.Hole = &AddLevelTransition(scene, {o.Switcher, o.Panel, &levels});
    o.Counter = &scene.CreateObject("EnemiesCounter").AddComponent<EnemiesCounter>(EnemiesCounter::Settings{o.Hole});
    o.SecretEntrance = &AddSecretLevelTransition(scene, {o.Switcher, o.Panel, &levels});

    auto& pools = scene.CreateObject("Pools");
    o.StoneEffects = &pools.CreateChild("StoneEffectsPool")
                          .AddComponent<EffectsPool>(eng::Prefabs::Get(LevelTemplates::StoneHitEffect), StoneEffectsCount);
    o.Loot = &pools.CreateChild("LootPool").AddComponent<LootPool>(eng::Prefabs::Get(LootTemplates::LootItem), CaveLootPoolSize);
    o.BloodEffects = &pools.CreateChild("BloodEffectsPool")
                          .AddComponent<EffectsPool>(eng::Prefabs::Get(EnemyPrefabNames::BloodSplash), BloodEffectsCount);
    auto* enemyHits = &pools.CreateChild("EnemyBulletHits")
                           .AddComponent<EffectsPool>(eng::Prefabs::Get(WeaponPrefabNames::BulletHit), EnemyBulletHitsCount);
    o.EnemyBullets = &AddEnemyBulletPool(scene, enemyHits, EnemyBulletsCount);
    o.Explosions = &AddExplosionsPool(scene);
    o.Spawner = &scene.CreateObject("EnemySpawner")
                     .AddComponent<EnemySpawner>(EnemySpawner::Settings{o.BloodEffects, o.EnemyBullets});

    auto& floorObject = scene.CreateObject("Floor");
    // Tile (x, y) centred on the world point (x, y), under the stone or floor of that cell.
    floorObject.GetTransform().SetPosition({-0.5f, -0.5f});
    o.FloorTiles = &floorObject.AddComponent<eng::Tilemap>(LevelTemplates::FloorOrder);
    o.Floor = &floorObject.AddComponent<FloorFill>(FloorFill::Settings{o.FloorTiles});

    eng::Pathfinder::Settings nav;
    nav.ObstacleMask = eng::LayerMask::GetMask({"Walls", "Obstacle"});
    o.Pathfinder = &scene.CreateObject("Pathfinder").AddComponent<eng::Pathfinder>(nav);

    o.PlayerStart = &scene.CreateObject("PlayerStart");

    auto& mapObject = scene.CreateObject("Map");
    o.Drawer = &mapObject.AddComponent<TilesDrawer>();
    mapObject.AddComponent<eng::AudioSource>();
    EntityAudio::Settings stoneSounds;
    stoneSounds.DeathSounds = Clips({"stone_break", "stone_break_2"});
    o.StoneAudio = &mapObject.AddComponent<EntityAudio>(stoneSounds);
    o.Sounds = &mapObject.AddComponent<MapSounds>(MapSounds::Settings{o.StoneAudio});
    MapGenerator::Settings cave;
    cave.Levels = &levels;
    cave.RandomFillPercent = CaveFillPercent;
    cave.UseRandomSeed = true;  // from the global generator: --seed replays a run's caves
    MapGenerator::Links links;
    links.Drawer = o.Drawer;
    links.Floor = o.Floor;
    links.StonePrefab = eng::Prefabs::Get(LevelTemplates::Stone);
    links.RandomStonePrefab = eng::Prefabs::Get(LevelTemplates::RandomStone);
    links.StoneEffectsPool = o.StoneEffects;
    links.ExplosionsPool = o.Explosions;
    links.Sounds = o.Sounds;
    links.Pathfinder = o.Pathfinder;
    links.Player = o.PlayerStart;
    links.Portal = &o.Hole->GetGameObject();
    links.Chest = eng::Prefabs::Get(LootTemplates::Chest);
    links.Spawner = o.Spawner;
    links.Counter = o.Counter;
    links.SecretLevelTransition = &o.SecretEntrance->GetGameObject();
    o.Map = &mapObject.AddComponent<MapGenerator>(cave, links);

    AddLevelMusic(scene, levels);

    // Until the player brings its own cameras (which outrank this one), look at the start point.
    eng::VirtualCamera::Settings view;
    view.Priority = 1;
    view.OrthographicSize = StandInCameraSize;
    o.Camera = &scene.CreateObject("StandInCamera").AddComponent<eng::VirtualCamera>(view);
    o.Camera->SetLookAt(&o.PlayerStart->GetTransform());

    auto& installers = scene.CreateObject("Installers");
    LevelInstaller::Links levelLinks;
    levelLinks._caveGenerator = o.Map;
    levelLinks._enemiesCounter = o.Counter;
    levelLinks._enemySpawner = o.Spawner;
    levelLinks._hole = o.Hole;
    levelLinks._lootPool = o.Loot;
    o.Installer = &installers.AddComponent<LevelInstaller>(levelLinks);
    o.Hud = BuildLevelHud(scene, LevelHudSettings{o.Switcher});
    UIInstaller::Links interfaceLinks = o.Hud.InstallerLinks();
    interfaceLinks._skillsPanel = o.Panel;
    installers.AddComponent<UIInstaller>(interfaceLinks);
    o.StartDialog = &AddCaveStartDialog(scene, *o.Map);
    o.Ammo = &AddCaveAmmoSpawner(scene, *o.Map, *o.Loot);
    return o;
}

void BuildCaveLevelScene(eng::Scene& scene) {
    CaveLevelObjects cave = BuildCaveLevel(scene);
    // The player is the start point the cave places; its own cameras take over from the stand-in.
    PlayerBuildSettings player;
    // The map already points to this object as its player, so wherever it puts the start point,
    // the player goes too.
    player.Root = cave.PlayerStart;
    player.ArrowsPool = AddPlayerBulletPools(scene).Bullets;
    player.FloatingCredits = cave.Hud.CreditsPanel;
    player.ExplosionsPool = cave.Explosions;
    BuildPlayer(scene, player);
    // Switched off here and not in BuildCaveLevel, so a cave built without a player keeps a view.
    cave.Camera->GetGameObject().SetActive(false);
}

}  // namespace game
