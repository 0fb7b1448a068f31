#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/frame/LevelSettings.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"
#include "game/level/Room.h"

namespace game {

// Chooses where a cave's traps go, as plain data: free floor cells of the rooms for floor traps, wall
// cells beside a room's floor for wall traps (facing that floor). Never in or beside the main room,
// where the player starts. The same cave, requests and seed give the same spots.
class TrapPlacement {
public:
    struct Settings {
        // Spots for all kinds together, whatever the requests add up to.
        int MaxTraps = 24;
        // A wall trap needs at least this many floor cells straight ahead of it.
        int MinLane = 3;
    };
    struct Request {
        int Count = 0;
        TrapSurface On = TrapSurface::Floor;
    };
    struct Spot {
        size_t Request = 0;  // index of the request it serves
        Coord Cell;          // the floor cell, or the wall cell
        int FacingX = 0;     // wall traps: one step from the wall into the floor; zero on the floor
        int FacingY = 0;
    };

    TrapPlacement() : TrapPlacement(Settings{}) {}
    explicit TrapPlacement(Settings settings) : _settings(settings) {}

    // Requests are served in order, each with as many spots as it asks for and the cave still has.
    // `taken` cells (the chest's) are left alone. `rooms` has the main room first.
    std::vector<Spot> Choose(const MapGrid& map, const std::vector<std::shared_ptr<Room>>& rooms,
                             const std::vector<Request>& requests, uint64_t seed,
                             const std::vector<Coord>& taken = {}) const;

    // Floor cells straight ahead of (x, y) in direction (dx, dy), the cell itself included.
    static int LaneLength(const MapGrid& map, int x, int y, int dx, int dy);

private:
    std::vector<Spot> FloorCandidates(const MapGrid& map, const std::vector<std::shared_ptr<Room>>& rooms) const;
    std::vector<Spot> WallCandidates(const MapGrid& map, const std::vector<std::shared_ptr<Room>>& rooms) const;

    Settings _settings;
};

}  // namespace game
