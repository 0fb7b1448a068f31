#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/di/Container.h"
#include "game/enemies/EnemyFactory.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/CaveGeneration.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"
#include "game/level/Room.h"
#include "game/level/TrapPlacement.h"

namespace eng {
class GameObject;
class Pathfinder;
}  // namespace eng

namespace game {

class EffectsPool;
class EnemiesCounter;
class EnemySpawner;
class FloorFill;
class MapSounds;
class Stone;
class TilesDrawer;

// The level's cave: builds it once in its creation step (after injection), lays the floor, makes one
// stone per wall cell through the container and places what stands in the rooms. It owns the bordered
// grid, the rooms and the table of stones for the scene's life. Bordered cell (x, y) is world point (x, y).
class MapGenerator : public eng::Component {
public:
    // The fill's seed unless the level asks for a drawn one, so a level's size and fill fix its shape.
    static constexpr int32_t FixedSeed = -7007;
    // Drawn seeds come from [SeedDrawMin, SeedDrawMax).
    static constexpr int32_t SeedDrawMin = -10000;
    static constexpr int32_t SeedDrawMax = 10000;
    // The enemy placement gives up short of the level's minimum after this many passes.
    static constexpr int MaxEnemyPasses = 100;
    // The secret entrance keeps only stones from this cell on (the two outer rings stay whole).
    static constexpr int SecretEntranceMinCell = 4;

    struct Settings {
        // The chain of levels: the current level's LevelSize gives both sides of the inner grid.
        LevelsConfig* Levels = nullptr;
        // The side used when there is no chain (tools, tests).
        int LevelSize = 25;
        int RandomFillPercent = 47;
        bool UseRandomSeed = false;
        int BorderSize = 2;
        int SmoothIterations = 5;
        int WallThresholdSize = 50;
        int RoomThreshholdSize = 24;
        // Mining is gathered this long before the path-finding grid is updated.
        float RescanDelay = 1;
        // The share of breakable stones made from the random-stone template, when one is linked.
        float RandomStoneChance = 0.04f;
    };
    // Scene objects and templates the cave dresses itself with; any of them may be missing.
    struct Links {
        TilesDrawer* Drawer = nullptr;
        FloorFill* Floor = nullptr;
        eng::Prefab StonePrefab;
        // Made in place of some breakable stones; which ones is fixed by the cave's seed.
        eng::Prefab RandomStonePrefab;
        EffectsPool* StoneEffectsPool = nullptr;
        // Handed to the exploding barrels and crates the level sets out among its traps.
        EffectsPool* ExplosionsPool = nullptr;
        MapSounds* Sounds = nullptr;  // default: the MapSounds on this object
        eng::Pathfinder* Pathfinder = nullptr;
        // Moved to the main room's centre: the player's root object and the hidden level exit.
        eng::GameObject* Player = nullptr;
        eng::GameObject* Portal = nullptr;
        // Copied into a room other than the main one; without it only the spot is chosen.
        eng::Prefab Chest;
        // Makes and counts the enemies; the counter shows the exit at once when none was made.
        EnemySpawner* Spawner = nullptr;
        EnemiesCounter* Counter = nullptr;
        // Switched on under a stone of the inner square on levels with a secret room.
        eng::GameObject* SecretLevelTransition = nullptr;
        // Small decorations for SpawnSmallDecorations.
        std::vector<eng::Prefab> Grass;
    };

    MapGenerator() : MapGenerator(Settings{}) {}
    explicit MapGenerator(Settings settings);
    MapGenerator(Settings settings, Links links);
    ~MapGenerator() override;

    // Raised when a stone is mined away, while its cell is still wall.
    eng::Event<> MapChanged;

    // Both may be missing: the enemy factory only in scenes without a level installer.
    void Construct(EnemyFactory* enemyFactory, eng::Container& container);

    // The whole cave: grid, rooms and passages; then floor, stones and placements.
    void GenerateMap();
    // Dresses a finished cave (the bordered grid and its rooms, the main room first): floor, stones,
    // then the player and exit, the chest, the enemies, the decorations and the secret entrance.
    // GenerateMap hands it the cave it made; a hand-made cave works the same way.
    void FillCave(std::shared_ptr<MapGrid> borderedMap, std::vector<std::shared_ptr<Room>> rooms);
    // One stone per wall cell, x outer and y inner, each with its crystal roll and its sprite.
    void DrawTiles(const MapGrid& borderedMap);
    // A stone broke at `position`: listeners hear of it, the cell turns to floor and the four
    // neighbours are redrawn.
    void RedrawNearestTiles(Coord position);
    // A MapChanged listener: starts a rescan unless one is already pending.
    void ScanGraph();
    // Rescans the path-finding cells under the stones broken since the last scan, now (a pending
    // rescan does this when its wait ends).
    void UpdateGraph();
    void PlacePlayer();
    // A room other than the main one when there is one; the chest stands at its centre cell.
    void PlaceChest();
    // Room by room (never the main room) until the level's minimum is met, or no pass can add more.
    void SpawnEnemies();
    // Under a random stone of the inner square, on levels with a secret room.
    void SpawnSecretRoomEntrance();
    void SpawnDecorations();
    void SpawnSmallDecorations();
    // The level's traps: floor traps on free cells of the rooms, wall traps in the stones beside them
    // (a mined stone takes its trap with it). Where they go is fixed by the cave's seed.
    void PlaceTraps();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The drawn seed as decimal text; empty with the fixed seed.
    const std::string& Seed() const { return _seed; }
    // The seed the surviving cave came from (the drawn or fixed one, or a later one after a retry).
    int32_t UsedSeed() const { return _usedSeed; }
    bool UsedFallbackRoom() const { return _usedFallbackRoom; }
    bool IsGenerated() const { return _generated; }

    // The bordered grid, 1 wall and 0 floor.
    const MapGrid& Map() const { return *_map; }
    const std::shared_ptr<MapGrid>& SharedMap() const { return _map; }
    // Largest first; element 0 is the main room. Never empty after GenerateMap.
    const std::vector<std::shared_ptr<Room>>& SurvivingRooms() const { return _survivingRooms; }
    Room& MainRoom() const { return *_survivingRooms.front(); }

    // Every wall cell in the order the stones are made: x outer, y inner.
    std::vector<Coord> WallCells() const;
    // Stones in the two outer rings of the bordered grid can never be mined.
    bool IsUnbreakableCell(int x, int y) const { return _map->RingOf(x, y) < 2; }
    // Writes one grid cell (mining); a cell outside the grid is ignored.
    void UpdateMapData(int x, int y, int32_t value);

    // The stone standing on a cell, or null.
    Stone* StoneAt(int x, int y) const;
    // Stones not yet broken, in the order they were made.
    size_t StoneCount() const { return _stoneOrder.size(); }
    const std::vector<Coord>& StoneCells() const { return _stoneOrder; }
    bool IsMapScanning() const { return _isMapScanning; }
    // Where PlaceChest put the chest; none before it ran.
    std::optional<eng::Vector2> ChestPosition() const { return _chestPosition; }
    // Whole passes of the enemy placement in the last SpawnEnemies.
    int EnemyPasses() const { return _enemyPasses; }
    // Scans of the path-finding grid so far: full ones, and those of the cells under broken stones.
    int GraphScans() const { return _graphScans; }
    int FullGraphScans() const { return _fullGraphScans; }
    // Where PlaceTraps put the level's traps, and what it made there.
    const std::vector<TrapPlacement::Spot>& TrapSpots() const { return _trapSpots; }
    const std::vector<eng::Ref<eng::GameObject>>& Traps() const { return _traps; }

protected:
    void Start() override;

private:
    CaveSettings MakeCaveSettings() const;
    LevelSettings* CurrentLevel() const;
    const LevelPalette* CurrentPalette() const;
    eng::Container& StoneContainer();
    void EnemyPass(LevelSettings& level);
    bool AnotherEnemyPassCanAdd(const LevelSettings& level) const;
    void ScanNow();
    // The start's own rescan is a full one; one started by mining updates the mined cells.
    eng::Routine RescanGrid(bool full);

    LevelsConfig* _levelsConfig = nullptr;
    int _levelSize = 25;
    int _width = 0;
    int _height = 0;
    std::string _seed;
    bool _useRandomSeed = false;
    int _borderSize = 2;
    int _randomFillPercent = 0;
    int _smoothIterations = 5;
    int _wallThresholdSize = 50;
    int _roomThreshholdSize = 24;
    float _rescanDelay = 1;
    float _randomStoneChance = 0;
    Links _links;
    eng::Ref<MapSounds> _mapSounds;
    eng::Ref<eng::Pathfinder> _pathfinder;
    eng::Ref<eng::GameObject> _player;
    eng::Ref<eng::GameObject> _portal;
    eng::Ref<eng::GameObject> _secretLevelTransition;
    std::optional<eng::Vector2> _chestPosition;
    std::vector<TrapPlacement::Spot> _trapSpots;
    std::vector<eng::Ref<eng::GameObject>> _traps;
    int _enemyPasses = 0;
    std::shared_ptr<MapGrid> _map = std::make_shared<MapGrid>();
    std::vector<std::shared_ptr<Room>> _survivingRooms;
    // The stone table: one slot per grid cell, and the cells in the order the stones were made.
    std::vector<eng::Ref<Stone>> _stonesMap;
    std::vector<Coord> _stoneOrder;
    EnemyFactory* _enemyFactory = nullptr;
    eng::Container* _container = nullptr;
    bool _isMapScanning = false;
    eng::WaitSeconds _rescanWait;
    int _graphScans = 0;
    int _fullGraphScans = 0;
    // Where stones broke since the last scan: their colliders' bounds, or their cells.
    std::vector<eng::Rect> _minedAreas;
    int32_t _usedSeed = FixedSeed;
    bool _usedFallbackRoom = false;
    bool _generated = false;
};

}  // namespace game
