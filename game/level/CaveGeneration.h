#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/level/CaveSettings.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"
#include "game/level/Room.h"

namespace game {

// The cave algorithm on its own: fill, smooth, border, prune, sort and join rooms.
// It knows nothing of stones, tiles or scenes, so tests and benchmarks run it directly.
class CaveGeneration {
public:
    // A cave with no room is made again from the next seed this many times before a room is carved.
    static constexpr int MaxRegenerations = 10;
    static constexpr int PassageRadius = 4;

    explicit CaveGeneration(CaveSettings settings = {});

    // Every step in order. A cave without a surviving room is regenerated from seed + 1, seed + 2, ...;
    // when all of those fail a main room is carved in the centre.
    void Generate(int32_t seed);
    // One attempt with one seed; false when no floor region survived.
    bool TryGenerate(int32_t seed);

    // The steps, public so that tests can drive them one by one.
    void RandomFillMap(int32_t seed);
    void SmoothMap();
    void AddBorder();
    void ProcessMap();
    // ProcessMap's first step: every wall region that GetRegions(1) lists with fewer than the wall
    // threshold cells opens to floor (inside the range only).
    void PruneWallRegions();
    bool IsInMapRange(int x, int y) const {
        return _borderSize <= x && x < _width && _borderSize <= y && y < _height;
    }
    int GetSurroundingWallCount(int gridX, int gridY) const;
    std::vector<std::vector<Coord>> GetRegions(int32_t tileType);
    std::vector<Coord> GetRegionTiles(int startX, int startY);
    void ConnectClosestRooms(const std::vector<std::shared_ptr<Room>>& allRooms,
                             bool forceAccessibilityFromMainRoom = false);
    void CreatePassage(Room& roomA, Room& roomB, Coord tileA, Coord tileB);
    static std::vector<Coord> GetLine(Coord from, Coord to);
    void DrawCircle(Coord c, int r);

    // Settings after the safety clamps (sizes at least one cell past the border, border not negative).
    const CaveSettings& Settings() const { return _settings; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int BorderSize() const { return _borderSize; }

    // The grid: inner until bordering, bordered afterwards. Rooms share it.
    const std::shared_ptr<MapGrid>& Map() const { return _map; }
    // Puts a hand-made grid in place (tests drive single steps on it).
    void SetMap(std::shared_ptr<MapGrid> grid);
    // Largest first; element 0 is the main room.
    const std::vector<std::shared_ptr<Room>>& SurvivingRooms() const { return _survivingRooms; }

    // What the last Generate did.
    int32_t UsedSeed() const { return _usedSeed; }
    int Attempts() const { return _attempts; }
    bool UsedFallbackRoom() const { return _usedFallbackRoom; }

private:
    void CarveFallbackRoom();
    static int Sign(int v) { return (v > 0) - (v < 0); }

    CaveSettings _settings;
    int _width;
    int _height;
    int _borderSize;
    int _randomFillPercent;
    int _smoothIterations;
    int _wallThresholdSize;
    int _roomThreshholdSize;

    std::shared_ptr<MapGrid> _map;
    std::vector<std::shared_ptr<Room>> _survivingRooms;

    // Region search scratch: a stamp per cell stands for a fresh visited grid on every search.
    std::vector<uint32_t> _visited;
    uint32_t _visitStamp = 0;

    int32_t _usedSeed = 0;
    int _attempts = 0;
    bool _usedFallbackRoom = false;
};

}  // namespace game
