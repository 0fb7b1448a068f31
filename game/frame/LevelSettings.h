#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "game/frame/LevelPalette.h"
#include "game/frame/LevelType.h"

namespace game {

using LevelTypeValue = LevelType;

// Where the level puts a trap: on a free floor cell, or in a wall facing the floor.
enum class TrapSurface { Floor, Wall };

// One kind of trap the level sets out, and how many.
struct TrapSpawn {
    eng::Prefab Template;
    int Count = 0;
    TrapSurface On = TrapSurface::Floor;
};

// One level of the chain: its scene, theme, look, enemies, decorations and cave size.
class LevelSettings {
public:
    // Cave sides in cells. The largest keeps generating the cave and its first frame well under a
    // second; one of 800 took 16 s and most of a gigabyte.
    static constexpr int MinLevelSize = 5;
    static constexpr int MaxLevelSize = 200;
    // The most traps of one kind a level may ask for.
    static constexpr int MaxTrapsPerKind = 16;

    LevelTypeValue LevelType = LevelTypeValue::Caves;
    LevelPalette* Palette = nullptr;
    std::string Theme;  // name of the music clip

    bool HasSecretRoom() const { return _hasSecretRoom; }
    int SecretRoomId() const { return _secretRoomSceneId; }
    int LevelBuildId() const { return _levelBuildId; }
    // The enemy kinds of the level, by index.
    const std::vector<eng::Prefab>& Enemies() const { return _enemies; }
    // A count for one spawning group of that kind: from its minimum (included) to its maximum (excluded).
    int EnemiesCount(int enemyIndex) const;
    // The largest count EnemiesCount can give for that kind (0 for an unknown kind).
    int LargestEnemiesCount(int enemyIndex) const;
    const std::vector<eng::Prefab>& Decorations() const { return _decorations; }
    const std::vector<float>& DecorationSpawnChances() const { return _decorationSpawnChance; }
    int LevelSize() const { return _levelSize; }
    // The chance in percent that a cell of the cave starts as wall; 0 leaves it to the scene.
    int RandomFillPercent() const { return _randomFillPercent; }
    float CrystallSpawnChance() const { return _crystallSpawnChance; }
    int MaxEnemiesOnMap() const { return _maxEnemiesOnMap; }
    int MinEnemiesOnMap() const { return _minEnemiesOnMap; }
    // The traps and turrets the cave sets out, kind by kind.
    const std::vector<TrapSpawn>& Traps() const { return _traps; }

    static void Read(LevelSettings& settings, const eng::AssetReader& reader);
    // Every template the level names is registered; throws an AssetError naming the file and field.
    void CheckTemplates() const;

    // For tests and tools that build a level in code.
    std::string _file;  // the asset it was read from, for messages
    bool _hasSecretRoom = false;
    int _secretRoomSceneId = 0;
    int _levelBuildId = 0;
    std::vector<eng::Prefab> _enemies;
    std::vector<int> _minEnemiesCount;
    std::vector<int> _maxEnemiesCount;
    std::vector<eng::Prefab> _decorations;
    std::vector<float> _decorationSpawnChance;
    int _levelSize = 25;
    int _randomFillPercent = 0;
    float _crystallSpawnChance = 0.1f;
    int _maxEnemiesOnMap = 10;
    int _minEnemiesOnMap = 5;
    std::vector<TrapSpawn> _traps;
};

}  // namespace game
