#include <gtest/gtest.h>

#include <set>

#include "CaveTestSupport.h"
#include "engine/core/Random.h"
#include "game/level/Room.h"

using game::Coord;
using game::MapGrid;
using game::Room;

namespace {

TEST(RoomQueries, CentreIsTheMiddleOfTheSearchOrderAmongFreeCells) {
    auto grid = cavetest::SolidBordered(20);
    cavetest::FillRect(*grid, 5, 5, 9, 5, 0);
    Room room({{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}, grid);
    EXPECT_EQ(room.GetCenterTilePoint(), (eng::Vector2{7, 5}));
    (*grid)(5, 5) = 1;  // a cell that no longer holds floor is not free
    EXPECT_EQ(room.GetCenterTilePoint(), (eng::Vector2{8, 5}));
    // Four free cells left: index 2 of the free ones.
    EXPECT_EQ(room.roomSize, 5) << "the room's own lists never change";
}

TEST(RoomQueries, RandomFreeCellsAreDrawnAmongFloorCellsOnly) {
    auto grid = cavetest::SolidBordered(20);
    cavetest::FillRect(*grid, 5, 5, 9, 5, 0);
    (*grid)(7, 5) = 1;
    Room room({{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}, grid);
    eng::Random::InitState(11);
    std::set<float> xs;
    for (int i = 0; i < 200; ++i) {
        auto p = room.GetRandomFreePosition();
        EXPECT_EQ(p.y, 5);
        xs.insert(p.x);
    }
    EXPECT_EQ(xs, (std::set<float>{5, 6, 8, 9}));

    auto stone = room.GetRandomStonePosition();
    ASSERT_TRUE(stone.has_value());
    EXPECT_EQ(*stone, (eng::Vector2{7, 5}));
}

TEST(RoomQueries, AnAllFloorRoomHasNoStoneAndAnEmptyRoomAnswersSafely) {
    auto grid = cavetest::SolidBordered(20);
    cavetest::FillRect(*grid, 5, 5, 6, 5, 0);
    Room room({{5, 5}, {6, 5}}, grid);
    EXPECT_FALSE(room.GetRandomStonePosition().has_value());

    Room placeholder;
    EXPECT_EQ(placeholder.roomSize, 0);
    EXPECT_EQ(placeholder.GetCenterTilePoint(), (eng::Vector2{}));
    EXPECT_EQ(placeholder.GetRandomFreePosition(), (eng::Vector2{}));
    EXPECT_FALSE(placeholder.GetRandomStonePosition().has_value());
}

TEST(RoomQueries, EdgeCellsAtTheGridsRimCountTheOutsideAsRock) {
    // Without a border a room can sit on the grid's edge; its edge test must not read past it.
    auto grid = std::make_shared<MapGrid>(3, 3, 0);
    Room room({{0, 0}}, grid);
    EXPECT_EQ(room.edgeTiles.size(), 2u);
}

}  // namespace
