#include <gtest/gtest.h>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"

using cavetest::FillRect;
using game::CaveGeneration;
using game::Coord;
using game::MapGrid;
using game::Room;

namespace {

// A hand-made cave of level size 40 (range 2..39) whose rooms are given in a chosen list order.
struct Cave {
    std::shared_ptr<MapGrid> grid = cavetest::SolidBordered(40);
    CaveGeneration gen = cavetest::GenerationFor(40);
    std::vector<std::shared_ptr<Room>> rooms;

    void Add(int x0, int y0, int x1, int y1) { FillRect(*grid, x0, y0, x1, y1, 0); }
    // Rooms are made after every floor is in, so their edge cells see the finished grid.
    void MakeRooms(std::initializer_list<Coord> starts) {
        gen.SetMap(grid);
        for (Coord s : starts) rooms.push_back(std::make_shared<Room>(gen.GetRegionTiles(s.tileX, s.tileY), grid));
        rooms[0]->isMainRoom = true;
        rooms[0]->isAccessibleFromMainRoom = true;
    }
};

TEST(CaveJoining, OfEqualCellPairsTheFirstMetCarvesThePassage) {
    Cave cave;
    cave.Add(10, 5, 10, 24);
    cave.Add(20, 5, 20, 24);
    cave.MakeRooms({{10, 5}, {20, 5}});
    cave.gen.ConnectClosestRooms(cave.rooms);
    // Every pair straight across is at distance 100; (10, 5)-(20, 5) is met first.
    const MapGrid& grid = *cave.grid;
    EXPECT_EQ(grid(15, 5), 0);
    EXPECT_EQ(grid(15, 9), 0);
    EXPECT_EQ(grid(15, 10), 1);
    EXPECT_EQ(grid(15, 24), 1);
    EXPECT_TRUE(cave.rooms[1]->isAccessibleFromMainRoom);
}

TEST(CaveJoining, OfEqualRoomsTheFirstInTheListIsJoined) {
    Cave cave;
    cave.Add(20, 10, 20, 20);  // the main room in the middle
    cave.Add(10, 10, 10, 20);
    cave.Add(30, 10, 30, 20);
    cave.MakeRooms({{20, 10}, {10, 10}, {30, 10}});
    Room& middle = *cave.rooms[0];
    Room& left = *cave.rooms[1];
    Room& right = *cave.rooms[2];
    cave.gen.ConnectClosestRooms(cave.rooms);
    // The middle room meets both at 100 and keeps the left; the left is then skipped as joined; the
    // right, still without a passage, takes its nearest, the middle.
    EXPECT_EQ(middle.connectedRooms, (std::vector<Room*>{&left, &right}));
    EXPECT_EQ(left.connectedRooms, (std::vector<Room*>{&middle}));
    EXPECT_EQ(right.connectedRooms, (std::vector<Room*>{&middle}));
    EXPECT_TRUE(left.isAccessibleFromMainRoom);
    EXPECT_TRUE(right.isAccessibleFromMainRoom);
}

TEST(CaveJoining, ForcedPassesJoinTheNearestUnreachableAndReachablePair) {
    Cave cave;
    cave.Add(5, 10, 5, 20);
    cave.Add(9, 10, 9, 20);
    cave.Add(30, 10, 30, 20);
    cave.Add(34, 10, 34, 20);
    cave.MakeRooms({{5, 10}, {9, 10}, {30, 10}, {34, 10}});
    auto& r = cave.rooms;
    cave.gen.ConnectClosestRooms(r);
    // First pass: two islands. Forced pass: the third room (unreachable) to the second (reachable).
    EXPECT_EQ(r[0]->connectedRooms, (std::vector<Room*>{r[1].get()}));
    EXPECT_EQ(r[1]->connectedRooms, (std::vector<Room*>{r[0].get(), r[2].get()}));
    EXPECT_EQ(r[2]->connectedRooms, (std::vector<Room*>{r[3].get(), r[1].get()}));
    EXPECT_EQ(r[3]->connectedRooms, (std::vector<Room*>{r[2].get()}));
    for (auto& room : r) EXPECT_TRUE(room->isAccessibleFromMainRoom);
    // The passage runs at the rooms' first cells, y = 10.
    EXPECT_EQ((*cave.grid)(20, 10), 0);
    EXPECT_EQ((*cave.grid)(20, 20), 1);
    auto reach = cavetest::FloodFloor(*cave.grid, 5, 10);
    EXPECT_TRUE(reach[34][20]);
}

TEST(CaveJoining, DiagonalRoomsAreOpenedByOneDisc) {
    Cave cave;
    cave.Add(10, 10, 14, 14);
    cave.Add(15, 15, 19, 19);
    cave.MakeRooms({{10, 10}, {15, 15}});
    EXPECT_EQ(CaveGeneration::GetLine({14, 14}, {15, 15}).size(), 1u);
    EXPECT_EQ(cavetest::FloodFloor(*cave.grid, 10, 10)[19][19], 0);
    cave.gen.ConnectClosestRooms(cave.rooms);
    EXPECT_EQ((*cave.grid)(15, 14), 0);
    EXPECT_EQ((*cave.grid)(14, 15), 0);
    EXPECT_EQ((*cave.grid)(18, 14), 0);  // the disc around (14, 14), radius 4
    EXPECT_EQ((*cave.grid)(19, 14), 1);
    EXPECT_EQ(cavetest::FloodFloor(*cave.grid, 10, 10)[19][19], 1);
}

TEST(CaveJoining, ARoomAloneGetsNoPassageAndAForcedPassWithNothingToJoinEnds) {
    Cave cave;
    cave.Add(10, 10, 20, 20);
    cave.MakeRooms({{10, 10}});
    MapGrid before = *cave.grid;
    cave.gen.ConnectClosestRooms(cave.rooms);
    cave.gen.ConnectClosestRooms(cave.rooms, true);
    EXPECT_TRUE(*cave.grid == before);
    EXPECT_TRUE(cave.rooms[0]->connectedRooms.empty());
}

TEST(CaveRooms, ConnectingSpreadsReachabilityThroughEarlierJoins) {
    auto grid = cavetest::SolidBordered(20);
    Room main({{5, 5}}, grid), a({{7, 7}}, grid), b({{9, 9}}, grid), c({{11, 11}}, grid);
    main.isAccessibleFromMainRoom = true;
    Room::ConnectRooms(a, b);
    Room::ConnectRooms(b, c);
    EXPECT_FALSE(a.isAccessibleFromMainRoom);
    Room::ConnectRooms(c, main);  // roomB reachable: roomA's side is flooded
    EXPECT_TRUE(a.isAccessibleFromMainRoom && b.isAccessibleFromMainRoom && c.isAccessibleFromMainRoom);
    EXPECT_TRUE(main.IsConnected(c) && c.IsConnected(main));
    EXPECT_FALSE(main.IsConnected(a));
    EXPECT_EQ(c.connectedRooms, (std::vector<Room*>{&b, &main}));
}

}  // namespace
