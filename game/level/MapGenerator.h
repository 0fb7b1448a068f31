#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/CaveGeneration.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"
#include "game/level/Room.h"

namespace game {

// The level's cave: builds it once in its creation step and owns the bordered grid and the rooms
// for the scene's life. Bordered cell (x, y) is world point (x, y).
class MapGenerator : public eng::Component {
public:
    // The fill's seed unless the level asks for a drawn one, so a level's size and fill fix its shape.
    static constexpr int32_t FixedSeed = -7007;
    // Drawn seeds come from [SeedDrawMin, SeedDrawMax).
    static constexpr int32_t SeedDrawMin = -10000;
    static constexpr int32_t SeedDrawMax = 10000;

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
    };

    MapGenerator() : MapGenerator(Settings{}) {}
    explicit MapGenerator(Settings settings);

    // Raised when a stone is mined away, before its cell turns to floor.
    eng::Event<> MapChanged;

    // The whole cave: grid, rooms and passages; then the steps that dress it.
    void GenerateMap();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The drawn seed as decimal text; empty with the fixed seed.
    const std::string& Seed() const { return _seed; }
    // The seed the surviving cave came from (the drawn or fixed one, or a later one after a retry).
    int32_t UsedSeed() const { return _usedSeed; }
    bool UsedFallbackRoom() const { return _usedFallbackRoom; }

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

protected:
    void Awake() override;

private:
    CaveSettings MakeCaveSettings() const;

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
    std::shared_ptr<MapGrid> _map = std::make_shared<MapGrid>();
    std::vector<std::shared_ptr<Room>> _survivingRooms;
    int32_t _usedSeed = FixedSeed;
    bool _usedFallbackRoom = false;
};

}  // namespace game
