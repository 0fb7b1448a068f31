#include <gtest/gtest.h>

#include <algorithm>

#include "CaveTestSupport.h"
#include "engine/core/Random.h"
#include "game/level/CaveGeneration.h"

using cavetest::FillRect;
using game::CaveGeneration;
using game::Coord;
using game::MapGrid;
using game::Room;

namespace {

bool AnyRoomHolds(const CaveGeneration& gen, int x, int y) {
    for (const auto& room : gen.SurvivingRooms())
        for (const Coord& c : room->tiles)
            if (c.tileX == x && c.tileY == y) return true;
    return false;
}

TEST(CavePruning, ThresholdsAreStrictlyFewerThan) {
    // Level size 30, border 2: the range is bordered 2..29.
    auto grid = cavetest::SolidBordered(30);
    FillRect(*grid, 4, 4, 24, 24, 0);     // the big room, 441 cells
    FillRect(*grid, 6, 6, 12, 12, 1);     // wall island of 49: opens
    FillRect(*grid, 15, 6, 19, 15, 1);    // wall island of 50: stays
    FillRect(*grid, 27, 4, 27, 26, 0);    // floor region of 23: closes
    FillRect(*grid, 29, 4, 29, 27, 0);    // floor region of 24: a room
    auto gen = cavetest::GenerationFor(30);
    gen.SetMap(grid);
    gen.ProcessMap();

    const auto& rooms = gen.SurvivingRooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->roomSize, 441 - 50);
    EXPECT_EQ(rooms[1]->roomSize, 24);
    EXPECT_TRUE(rooms[0]->isMainRoom);
    EXPECT_FALSE(rooms[1]->isMainRoom);
    for (int x = 15; x <= 19; ++x)
        for (int y = 6; y <= 15; ++y) EXPECT_EQ((*grid)(x, y), 1);
    for (int y = 4; y <= 26; ++y) EXPECT_FALSE(AnyRoomHolds(gen, 27, y));
    EXPECT_TRUE(AnyRoomHolds(gen, 9, 9));
}

TEST(CavePruning, TheHighSideIsOutsideTheRangeAndOneRoomGetsNoPassage) {
    auto grid = cavetest::SolidBordered(30);
    FillRect(*grid, 4, 4, 29, 29, 0);    // one room up to the last in-range column and row
    FillRect(*grid, 26, 10, 29, 14, 1);  // 20 walls that reach the border only through bordered 30, 31
    FillRect(*grid, 4, 16, 6, 18, 1);    // 9 walls joined in range to the low wall rows: stay
    (*grid)(30, 20) = 0;                 // floor at bordered x = width: never pruned, in no room
    MapGrid expected = *grid;
    FillRect(expected, 26, 10, 29, 14, 0);

    auto gen = cavetest::GenerationFor(30);
    gen.SetMap(grid);
    gen.ProcessMap();

    EXPECT_TRUE(*grid == expected) << "pruning opened the high-side block only, and no passage was carved";
    ASSERT_EQ(gen.SurvivingRooms().size(), 1u);
    const Room& room = *gen.SurvivingRooms()[0];
    EXPECT_EQ(room.roomSize, 26 * 26 - 9);
    EXPECT_TRUE(room.connectedRooms.empty());
    EXPECT_TRUE(room.isMainRoom);
    EXPECT_TRUE(room.isAccessibleFromMainRoom);
    EXPECT_FALSE(AnyRoomHolds(gen, 30, 20));
}

TEST(CavePruning, RoomsAreSortedLargestFirstAndEqualSizesKeepDiscoveryOrder) {
    auto grid = cavetest::SolidBordered(40);
    FillRect(*grid, 5, 5, 9, 9, 0);      // 25, found first
    FillRect(*grid, 15, 5, 22, 12, 0);   // 64
    FillRect(*grid, 30, 5, 34, 9, 0);    // 25, found last
    auto gen = cavetest::GenerationFor(40);
    gen.SetMap(grid);
    gen.ProcessMap();
    const auto& rooms = gen.SurvivingRooms();
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0]->roomSize, 64);
    EXPECT_EQ(rooms[1]->tiles.front(), Coord(5, 5));
    EXPECT_EQ(rooms[2]->tiles.front(), Coord(30, 5));
    EXPECT_LT(rooms[0]->CompareTo(*rooms[1]), 0);
    EXPECT_GT(rooms[1]->CompareTo(*rooms[0]), 0);
    EXPECT_EQ(rooms[1]->CompareTo(*rooms[2]), 0);
}

TEST(CaveRegions, BreadthFirstFromTheStartWithSideNeighboursOnly) {
    auto grid = cavetest::SolidBordered(20);
    FillRect(*grid, 10, 10, 10, 12, 0);
    (*grid)(11, 13) = 0;  // touches (10, 12) diagonally only
    auto gen = cavetest::GenerationFor(20);
    gen.SetMap(grid);
    auto tiles = gen.GetRegionTiles(10, 11);
    EXPECT_EQ(tiles, (std::vector<Coord>{{10, 11}, {10, 10}, {10, 12}}));

    // A cell with three wall sides is listed three times in a row, in tiles order.
    Room room(gen.GetRegionTiles(10, 10), grid);
    EXPECT_EQ(room.roomSize, 3);
    EXPECT_EQ(room.edgeTiles, (std::vector<Coord>{{10, 10}, {10, 10}, {10, 10}, {10, 11}, {10, 11}, {10, 12},
                                                  {10, 12}, {10, 12}}));
}

TEST(CaveRegions, OuterWallIsListedAgainFromEveryLowBorderCellThatTouchesIt) {
    auto grid = cavetest::SolidBordered(10);  // 14 x 14, range 2..9
    FillRect(*grid, 4, 4, 9, 9, 0);
    auto gen = cavetest::GenerationFor(10);
    gen.SetMap(grid);
    auto regions = gen.GetRegions(1);
    // In range the wall is columns and rows 2 and 3: 8 * 2 + 6 * 2 = 28 cells.
    size_t lone = std::count_if(regions.begin(), regions.end(), [](const auto& r) { return r.size() == 1; });
    size_t outer = std::count_if(regions.begin(), regions.end(), [](const auto& r) { return r.size() == 29; });
    EXPECT_EQ(lone, 10u + 1u + 1u + 8u);  // column 0 (y < 10), (1, 0), (1, 1), row 0 (x 2..9)
    EXPECT_EQ(outer, 8u + 8u);            // from (1, 2..9) and (2..9, 1)
    EXPECT_EQ(regions.size(), lone + outer);
}

// The fast wall pruning must decide exactly as pruning every listed region of GetRegions(1) would.
TEST(CavePruning, WallPruningMatchesPruningEveryListedRegion) {
    eng::RandomGenerator random(77);
    int cases = 0;
    for (int size : {6, 9, 14, 25, 33}) {
        for (int border : {1, 2, 3}) {
            for (int threshold : {2, 5, 12, 30, 50, 51, 120}) {
                for (int density : {20, 45, 60, 80}) {
                    game::CaveSettings settings;
                    settings.Width = settings.Height = size;
                    settings.BorderSize = border;
                    settings.WallThresholdSize = threshold;
                    CaveGeneration gen(settings);
                    auto grid = std::make_shared<MapGrid>(size + 2 * border, size + 2 * border, 1);
                    for (int x = border; x < size + border; ++x)
                        for (int y = border; y < size + border; ++y) (*grid)(x, y) = random.Range(0, 100) < density;
                    MapGrid literal = *grid;

                    gen.SetMap(std::make_shared<MapGrid>(literal));
                    for (const auto& region : gen.GetRegions(1)) {
                        if (static_cast<int>(region.size()) >= threshold) continue;
                        for (const Coord& c : region)
                            if (gen.IsInMapRange(c.tileX, c.tileY)) literal(c.tileX, c.tileY) = 0;
                    }
                    gen.SetMap(grid);
                    gen.PruneWallRegions();
                    ASSERT_TRUE(*grid == literal) << "size " << size << " border " << border << " threshold "
                                                  << threshold << " density " << density;
                    ++cases;
                }
            }
        }
    }
    EXPECT_EQ(cases, 5 * 3 * 7 * 4);
}

}  // namespace
