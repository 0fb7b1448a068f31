/*
 * Builds two lists of possible spots, floor cells and wall cells, and draws traps from them at
 * random. Choose drives it: each request takes its spots from the list for its surface, while one
 * set of used cells and one total limit hold across all requests. The generator is local and
 * seeded by the caller, and both lists are built in room order, so the order of loops and draws is
 * part of the result: changing it moves the traps for an existing seed.
 */
#include "game/level/TrapPlacement.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Random.h"

namespace game {

namespace {

using Cell = std::pair<int, int>;

Cell Key(Coord c) { return {c.tileX, c.tileY}; }

// Cells of the main room and their eight neighbours: nothing stands there, nor in the walls round it.
std::set<Cell> NearMainRoom(const std::vector<std::shared_ptr<Room>>& rooms) {
    std::set<Cell> near;
    if (rooms.empty()) return near;
    for (Coord c : rooms.front()->tiles)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) near.insert({c.tileX + dx, c.tileY + dy});
    return near;
}

constexpr int Steps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

// Walks until the first cell that is not floor or lies off the map, so a start on a wall gives 0.
// The step must not be (0, 0): on a floor cell the loop would never end.
int TrapPlacement::LaneLength(const MapGrid& map, int x, int y, int dx, int dy) {
    int length = 0;
    while (map.Contains(x, y) && map(x, y) == MapGrid::Floor) {
        ++length;
        x += dx;
        y += dy;
    }
    return length;
}

std::vector<TrapPlacement::Spot> TrapPlacement::FloorCandidates(const MapGrid& map,
                                                                const std::vector<std::shared_ptr<Room>>& rooms) const {
    const std::set<Cell> near = NearMainRoom(rooms);
    std::vector<Spot> out;
    // Starts at 1 because room 0 is the main room.
    for (size_t r = 1; r < rooms.size(); ++r)
        for (Coord c : rooms[r]->tiles)
            if (map(c.tileX, c.tileY) == MapGrid::Floor && !near.contains(Key(c))) out.push_back(Spot{0, c, 0, 0});
    return out;
}

std::vector<TrapPlacement::Spot> TrapPlacement::WallCandidates(const MapGrid& map,
                                                               const std::vector<std::shared_ptr<Room>>& rooms) const {
    const std::set<Cell> near = NearMainRoom(rooms);
    std::set<Cell> seen;
    std::vector<Spot> out;
    for (size_t r = 1; r < rooms.size(); ++r)
        for (Coord floor : rooms[r]->edgeTiles)
            for (const auto& step : Steps) {
                const int wx = floor.tileX + step[0], wy = floor.tileY + step[1];
                if (!map.Contains(wx, wy) || map(wx, wy) != MapGrid::Wall || near.contains({wx, wy})) continue;
                // One trap per wall cell, facing the first floor found beside it.
                if (seen.contains({wx, wy})) continue;
                if (map(floor.tileX, floor.tileY) != MapGrid::Floor) continue;
                // With the wall at (5, 6) and floor at (5, 5), the lane runs through (5, 5), (5,
                // 4) and (5, 3), which just meets a MinLane of 3.
                if (LaneLength(map, floor.tileX, floor.tileY, -step[0], -step[1]) < _settings.MinLane) continue;
                // Marked only once accepted, so a wall turned down for a short lane can still
                // qualify from a floor cell on another side.
                seen.insert({wx, wy});
                out.push_back(Spot{0, Coord(wx, wy), -step[0], -step[1]});
            }
    return out;
}

std::vector<TrapPlacement::Spot> TrapPlacement::Choose(const MapGrid& map, const std::vector<std::shared_ptr<Room>>& rooms,
                                                       const std::vector<Request>& requests, uint64_t seed,
                                                       const std::vector<Coord>& taken) const {
    std::vector<Spot> chosen;
    if (requests.empty() || rooms.size() < 2) return chosen;
    eng::RandomGenerator random(seed);
    std::set<Cell> used;
    for (Coord c : taken) used.insert(Key(c));
    std::vector<Spot> floors = FloorCandidates(map, rooms);
    std::vector<Spot> walls = WallCandidates(map, rooms);
    for (size_t i = 0; i < requests.size(); ++i) {
        std::vector<Spot>& pool = requests[i].On == TrapSurface::Floor ? floors : walls;
        int wanted = requests[i].Count;
        // A partial shuffle: each pick is drawn from the spots not yet looked at.
        for (size_t next = 0; next < pool.size() && wanted > 0; ++next) {
            // The limit ends the whole choice, so later requests may get nothing.
            if (static_cast<int>(chosen.size()) >= _settings.MaxTraps) return chosen;
            const int pick = random.Range(static_cast<int>(next), static_cast<int>(pool.size()));
            std::swap(pool[next], pool[static_cast<size_t>(pick)]);
            Spot spot = pool[next];
            // A later request on the same surface starts at the front of the pool again and may
            // meet cells already given out; a skipped cell does not use up the count.
            if (used.contains(Key(spot.Cell))) continue;
            used.insert(Key(spot.Cell));
            spot.Request = i;
            chosen.push_back(spot);
            --wanted;
        }
    }
    return chosen;
}

}  // namespace game
