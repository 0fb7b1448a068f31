#pragma once
#include "game/scenes/LevelHud.h"

namespace eng {
class GameObject;
class Pathfinder;
class Scene;
class Tilemap;
class VirtualCamera;
}  // namespace eng

namespace game {

class AmmoSpawner;
class BulletsPool;
class DialogZone;
class EffectsPool;
class EnemiesCounter;
class EnemySpawner;
class EntityAudio;
class FloorFill;
class LevelInstaller;
class LevelTransition;
class LevelsConfig;
class LootPool;
class MapGenerator;
class MapSounds;
class SceneSwitcher;
class SecretLevelTransition;
class SkillsPanel;
class TilesDrawer;

// The fill of every cave level scene: with the shipped level sizes most caves have several rooms.
constexpr int CaveFillPercent = 50;
// The cave's loot pool, sized for the peak: every enemy a shipped cave level can hold dying with a drop
// on every roll while a box lies on each ammunition point (a test holds the data to it), with room to
// spare for random stones and crystals.
constexpr int CaveLootPoolSize = 60;

// What a cave level scene is made of, for tests and for the builders that add to it.
struct CaveLevelObjects {
    LevelsConfig* Levels = nullptr;
    SceneSwitcher* Switcher = nullptr;
    LevelInstaller* Installer = nullptr;
    EnemiesCounter* Counter = nullptr;
    EnemySpawner* Spawner = nullptr;
    LevelTransition* Hole = nullptr;
    // The secret entrance, off until the cave hides it under a stone on a level with a secret room.
    SecretLevelTransition* SecretEntrance = nullptr;
    SkillsPanel* Panel = nullptr;
    EffectsPool* StoneEffects = nullptr;
    EffectsPool* BloodEffects = nullptr;
    BulletsPool* EnemyBullets = nullptr;
    EffectsPool* Explosions = nullptr;  // the exploding-bullets perk's
    LootPool* Loot = nullptr;
    eng::Tilemap* FloorTiles = nullptr;
    FloorFill* Floor = nullptr;
    eng::Pathfinder* Pathfinder = nullptr;
    MapGenerator* Map = nullptr;
    TilesDrawer* Drawer = nullptr;
    MapSounds* Sounds = nullptr;
    EntityAudio* StoneAudio = nullptr;
    // Where the player starts: the cave moves it to the main room's centre, and the level's
    // stand-in camera looks at it until the player brings its own cameras.
    eng::GameObject* PlayerStart = nullptr;
    eng::VirtualCamera* Camera = nullptr;
    LevelHudObjects Hud;
    // The start line of the character, and the ammunition boxes dropped in the main room now and then.
    DialogZone* StartDialog = nullptr;
    AmmoSpawner* Ammo = nullptr;
};

// The cave level: installers, the hidden exit and the enemy counter, pools, floor, path-finding grid,
// the cave with its stones, enemies and sounds, the level music, a camera on the start point and the
// level's interface.
CaveLevelObjects BuildCaveLevel(eng::Scene& scene);

}  // namespace game
