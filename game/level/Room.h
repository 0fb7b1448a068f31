#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"

namespace game {

// A floor region that survived pruning. It shares the generator's grid, so its queries see mining.
class Room {
public:
    // An empty room: only a placeholder, never one of the cave's rooms.
    Room() = default;
    Room(std::vector<Coord> roomTiles, std::shared_ptr<const MapGrid> map);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // Joins two rooms both ways and spreads reachability from whichever side has it.
    static void ConnectRooms(Room& roomA, Room& roomB);
    bool IsConnected(const Room& otherRoom) const;
    void SetAccessibleFromMainRoom();
    // Negative when this room is the larger, so sorting by it puts the largest first.
    int CompareTo(const Room& otherRoom) const;

    // The middle free cell of the search order (not the geometric centre).
    eng::Vector2 GetCenterTilePoint() const;
    // A random free cell, drawn from the global generator.
    eng::Vector2 GetRandomFreePosition() const;
    // A random room cell that holds wall; none while cells only ever turn to floor.
    std::optional<eng::Vector2> GetRandomStonePosition() const;

    std::vector<Coord> tiles;
    // Each cell once per wall side neighbour at construction, in tiles order.
    std::vector<Coord> edgeTiles;
    // Rooms joined by a passage, in joining order; owned by the cave's room list.
    std::vector<Room*> connectedRooms;
    int32_t roomSize = 0;
    bool isAccessibleFromMainRoom = false;
    bool isMainRoom = false;

private:
    std::vector<Coord> CellsHolding(int32_t value) const;
    static eng::Vector2 PointOf(Coord c) { return {static_cast<float>(c.tileX), static_cast<float>(c.tileY)}; }

    std::shared_ptr<const MapGrid> _map;
};

}  // namespace game
