/*
 * Holds the cells of one cave region and answers questions about its borders, links and free
 * places. The constructor finds the edge cells once, while position queries read the shared grid
 * again on each call and so follow later changes. Joining rooms builds a graph of raw pointers,
 * over which the reachable mark spreads.
 */
#include "game/level/Room.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

// roomSize counts tiles, not the moved-from roomTiles, which works because tiles is declared first
// in the class. The map must not be null when there are tiles.
Room::Room(std::vector<Coord> roomTiles, std::shared_ptr<const MapGrid> map)
    : tiles(std::move(roomTiles)), roomSize(static_cast<int32_t>(tiles.size())), _map(std::move(map)) {
    for (const Coord& tile : tiles) {
        for (int x = tile.tileX - 1; x <= tile.tileX + 1; ++x) {
            for (int y = tile.tileY - 1; y <= tile.tileY + 1; ++y) {
                // Leaves out the diagonals. The tile itself passes the test but adds nothing while
                // it is floor.
                if (x != tile.tileX && y != tile.tileY) continue;
                // Beyond the grid is rock too; a room on the grid's edge must not read past it.
                bool wall = !_map->Contains(x, y) || (*_map)(x, y) == MapGrid::Wall;
                if (wall) edgeTiles.push_back(tile);
            }
        }
    }
}

void Room::ConnectRooms(Room& roomA, Room& roomB) {
    // The mark spreads before the link is made, which is enough: the side it comes from is already
    // marked.
    if (roomA.isAccessibleFromMainRoom)
        roomB.SetAccessibleFromMainRoom();
    else if (roomB.isAccessibleFromMainRoom)
        roomA.SetAccessibleFromMainRoom();
    roomA.connectedRooms.push_back(&roomB);
    roomB.connectedRooms.push_back(&roomA);
}

bool Room::IsConnected(const Room& otherRoom) const {
    return std::find(connectedRooms.begin(), connectedRooms.end(), &otherRoom) != connectedRooms.end();
}

void Room::SetAccessibleFromMainRoom() {
    // Depth first over the joined rooms; an explicit stack so long chains cannot exhaust the call stack.
    if (isAccessibleFromMainRoom) return;
    isAccessibleFromMainRoom = true;
    std::vector<std::pair<Room*, size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        // These references point into the stack, so next must advance before emplace_back, which
        // may reallocate and leave them dangling.
        auto& [room, next] = stack.back();
        if (next == room->connectedRooms.size()) {
            stack.pop_back();
            continue;
        }
        Room* other = room->connectedRooms[next++];
        if (other->isAccessibleFromMainRoom) continue;
        // Marked when pushed, so a room in a loop of passages is visited once.
        other->isAccessibleFromMainRoom = true;
        stack.emplace_back(other, 0);
    }
}

int Room::CompareTo(const Room& otherRoom) const {
    // With sizes 50 here and 30 there this is 0 - 1 = -1; equal sizes give 0.
    return (otherRoom.roomSize > roomSize) - (otherRoom.roomSize < roomSize);
}

std::vector<Coord> Room::CellsHolding(int32_t value) const {
    std::vector<Coord> cells;
    // A default-constructed room has no grid.
    if (!_map) return cells;
    for (const Coord& tile : tiles)
        if (_map->Contains(tile.tileX, tile.tileY) && (*_map)(tile.tileX, tile.tileY) == value) cells.push_back(tile);
    return cells;
}

eng::Vector2 Room::GetCenterTilePoint() const {
    auto free = CellsHolding(MapGrid::Floor);
    // With 4 free cells this takes index 2, the later of the two middle ones.
    if (!free.empty()) return PointOf(free[free.size() / 2]);
    // Room cells never turn back to wall, so this is only an empty placeholder room.
    return tiles.empty() ? eng::Vector2{} : PointOf(tiles[tiles.size() / 2]);
}

eng::Vector2 Room::GetRandomFreePosition() const {
    auto free = CellsHolding(MapGrid::Floor);
    if (free.empty()) return GetCenterTilePoint();
    int n = static_cast<int>(free.size());
    Coord pick = free[eng::Random::Range(0, n)];
    // Draws again while Empty is unset, up to n draws in all: with n = 3 at most two redraws,
    // after which the last pick stands.
    for (int draws = 1; !pick.Empty && draws < n; ++draws) pick = free[eng::Random::Range(0, n)];
    return PointOf(pick);
}

std::optional<eng::Vector2> Room::GetRandomStonePosition() const {
    auto stones = CellsHolding(MapGrid::Wall);
    if (stones.empty()) return std::nullopt;
    int n = static_cast<int>(stones.size());
    Coord pick = stones[eng::Random::Range(0, n)];
    for (int draws = 1; !pick.Empty && draws < n; ++draws) pick = stones[eng::Random::Range(0, n)];
    return PointOf(pick);
}

}  // namespace game
