#pragma once
#include "game/scenes/LevelHud.h"
#include "game/scenes/PlayerBuilder.h"

namespace eng {
class Pathfinder;
class Scene;
}  // namespace eng

namespace game {

class Arena;
class ArenaLayout;
class EnemiesCounter;
class LevelInstaller;
class LevelPalette;
class LevelSettings;
class LevelsConfig;
class LootPool;
class SceneSwitcher;
class SkillsPanel;

// What a hand-made level room is made of, for the builders that add their exits and actors to it.
struct ArenaLevelObjects {
    LevelsConfig* Levels = nullptr;
    // The level whose look and music the room takes.
    LevelSettings* Level = nullptr;
    const ArenaLayout* Layout = nullptr;
    SceneSwitcher* Switcher = nullptr;
    LevelInstaller* Installer = nullptr;
    EnemiesCounter* Counter = nullptr;
    LootPool* Loot = nullptr;
    SkillsPanel* Panel = nullptr;
    Arena* Room = nullptr;
    eng::Pathfinder* Pathfinder = nullptr;
    PlayerObjects Player;
    LevelHudObjects Hud;
};

// A hand-made room's floor, walls and path-finding grid, drawn in the palette's look.
struct ArenaRoom {
    Arena* Room = nullptr;
    eng::Pathfinder* Pathfinder = nullptr;
};
ArenaRoom AddArenaRoom(eng::Scene& scene, const ArenaLayout& layout, const LevelPalette* palette);

struct ArenaLevelSettings {
    const char* Layout = "";  // an arena layout asset
    bool IsBossLevel = false;  // the enemies' count opens no exit
    bool HasEnemies = true;    // false: the interface shows no count of enemies
    // The level whose look the room takes; null: the chain's current level.
    LevelSettings* Level = nullptr;
    // The player starts with the pickaxe in slot 0; without, it has none until it takes the pickaxe (the
    // tutorial, which a first start enters with run data that carries no gun).
    bool Armed = true;
};

// A level in a hand-made room (shop, boss arena, secret room): installers, pools, the room's floor,
// walls and path-finding grid in the current level's look, its music, its interface and the player on
// its start cell.
ArenaLevelObjects BuildArenaLevel(eng::Scene& scene, const ArenaLevelSettings& settings);

}  // namespace game
