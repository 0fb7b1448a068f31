#include "game/level/MapGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

MapGenerator::MapGenerator(Settings settings)
    : _levelsConfig(settings.Levels),
      _levelSize(settings.LevelSize),
      _width(settings.LevelSize),
      _height(settings.LevelSize),
      _useRandomSeed(settings.UseRandomSeed),
      _borderSize(settings.BorderSize),
      _randomFillPercent(settings.RandomFillPercent),
      _smoothIterations(settings.SmoothIterations),
      _wallThresholdSize(settings.WallThresholdSize),
      _roomThreshholdSize(settings.RoomThreshholdSize) {}

void MapGenerator::Awake() {
    // Both sides come from the current level's size.
    int levelSize = _levelSize;
    if (_levelsConfig)
        if (LevelSettings* level = _levelsConfig->TryCurrentLevelSettings()) levelSize = level->LevelSize();
    _width = levelSize;
    _height = levelSize;
    GenerateMap();
}

CaveSettings MapGenerator::MakeCaveSettings() const {
    CaveSettings cave;
    cave.Width = _width;
    cave.Height = _height;
    cave.BorderSize = _borderSize;
    cave.RandomFillPercent = _randomFillPercent;
    cave.SmoothIterations = _smoothIterations;
    cave.WallThresholdSize = _wallThresholdSize;
    cave.RoomThreshholdSize = _roomThreshholdSize;
    return cave;
}

void MapGenerator::GenerateMap() {
    int32_t fillSeed = FixedSeed;
    _seed.clear();
    if (_useRandomSeed) {
        // From the global generator, so a run started with a fixed seed draws the same caves.
        fillSeed = eng::Random::Range(SeedDrawMin, SeedDrawMax);
        _seed = std::to_string(fillSeed);
    }

    CaveGeneration generation(MakeCaveSettings());
    generation.Generate(fillSeed);
    _width = generation.Width();
    _height = generation.Height();
    _map = generation.Map();
    _survivingRooms = generation.SurvivingRooms();
    _usedSeed = generation.UsedSeed();
    _usedFallbackRoom = generation.UsedFallbackRoom();

    // Then, in this order, once their systems exist: floor tiles over the bordered grid, one stone
    // per wall cell (WallCells, with IsUnbreakableCell for the two outer rings), and the placements
    // (player and exit, chest, enemies, decorations, secret entrance).
}

std::vector<Coord> MapGenerator::WallCells() const {
    std::vector<Coord> cells;
    const MapGrid& grid = *_map;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid(x, y) == MapGrid::Wall) cells.emplace_back(x, y);
    return cells;
}

void MapGenerator::UpdateMapData(int x, int y, int32_t value) {
    if (!_map->Contains(x, y)) {
        eng::Log::Error("Map cell " + std::to_string(x) + " " + std::to_string(y) + " is outside the map");
        return;
    }
    (*_map)(x, y) = value;
}

}  // namespace game
