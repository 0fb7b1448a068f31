#include <gtest/gtest.h>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"

using game::CaveGeneration;
using game::MapGrid;

namespace {

// Inner 10 x 10 grid with border 2: the range is x, y in [2, 10), on the inner grid as on the bordered.
CaveGeneration InnerGrid(std::shared_ptr<MapGrid>& grid) {
    auto gen = cavetest::GenerationFor(10);
    grid = std::make_shared<MapGrid>(10, 10, 0);
    gen.SetMap(grid);
    return gen;
}

TEST(CaveRange, UsesTheInnerSizeAsTheUpperBoundOnEveryGrid) {
    auto gen = cavetest::GenerationFor(25);
    EXPECT_FALSE(gen.IsInMapRange(1, 10));
    EXPECT_FALSE(gen.IsInMapRange(10, 1));
    EXPECT_TRUE(gen.IsInMapRange(2, 2));
    EXPECT_TRUE(gen.IsInMapRange(24, 24));
    EXPECT_FALSE(gen.IsInMapRange(25, 10));  // bordered 25 is inner 23: already outside
    EXPECT_FALSE(gen.IsInMapRange(10, 25));
}

TEST(CaveSmoothing, CountsOutOfRangeNeighboursAsWallAtBothEdges) {
    std::shared_ptr<MapGrid> grid;
    auto gen = InnerGrid(grid);
    struct Case {
        int x, y, expected;
    } cases[] = {
        {0, 0, 9},  // the whole block is outside, the centre included
        {1, 5, 6},  // columns 0 and 1 fail
        {2, 2, 5},  // five neighbours fail, the in-range centre does not count
        {5, 5, 0},
        {9, 5, 3},  // column 10 is outside; column 9 itself is inside
        {9, 9, 5},
    };
    for (auto c : cases) EXPECT_EQ(gen.GetSurroundingWallCount(c.x, c.y), c.expected) << c.x << ", " << c.y;

    cavetest::FillRect(*grid, 8, 4, 8, 6, 1);
    (*grid)(5, 5) = 1;
    EXPECT_EQ(gen.GetSurroundingWallCount(9, 5), 6);
    EXPECT_EQ(gen.GetSurroundingWallCount(5, 5), 0) << "the centre's own value never counts";
}

TEST(CaveSmoothing, WorksInPlaceAndLeavesCountFourUnchanged) {
    std::shared_ptr<MapGrid> grid;
    auto gen = InnerGrid(grid);
    (*grid)(2, 3) = 1;
    gen.SmoothMap();
    // (2, 2) counts 5 and turns to wall first; (2, 3) then counts 3 + that new wall = 4 and keeps its
    // wall (from a copy of the grid it would count 3 and open); (2, 4) counts 4 and stays floor.
    EXPECT_EQ((*grid)(2, 2), 1);
    EXPECT_EQ((*grid)(2, 3), 1);
    EXPECT_EQ((*grid)(2, 4), 0);
    EXPECT_EQ((*grid)(3, 5), 0);
}

TEST(CaveSmoothing, LowRowsAndColumnsTurnToWallWhateverTheFill) {
    for (int fill : {0, 30, 55}) {
        auto gen = cavetest::GenerationFor(25, fill);
        gen.SetMap(std::make_shared<MapGrid>(25, 25, 0));
        gen.RandomFillMap(123);
        const MapGrid& grid = *gen.Map();
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(grid(0, i), 1);
            EXPECT_EQ(grid(24, i), 1);
            EXPECT_EQ(grid(i, 0), 1);
            EXPECT_EQ(grid(i, 24), 1);
        }
        gen.SmoothMap();
        for (int i = 0; i < 25; ++i) {
            for (int j : {0, 1}) {
                EXPECT_EQ(grid(j, i), 1) << "fill " << fill;
                EXPECT_EQ(grid(i, j), 1) << "fill " << fill;
            }
            EXPECT_EQ(grid(24, i), 1) << "the edge stays wall";
            EXPECT_EQ(grid(i, 24), 1);
        }
        for (int pass = 1; pass < 5; ++pass) gen.SmoothMap();
        EXPECT_EQ(grid(2, 2), 1) << "it counts at least 5 in every pass";
    }
}

TEST(CaveFill, EmptyAndFullFillsAndTheSameSeedRepeats) {
    auto count = [](int fill, int32_t seed) {
        auto gen = cavetest::GenerationFor(20, fill);
        gen.SetMap(std::make_shared<MapGrid>(20, 20, 0));
        gen.RandomFillMap(seed);
        int walls = 0;
        for (int x = 1; x < 19; ++x)
            for (int y = 1; y < 19; ++y) walls += (*gen.Map())(x, y);
        return walls;
    };
    EXPECT_EQ(count(0, 5), 0);
    EXPECT_EQ(count(100, 5), 18 * 18);
    EXPECT_EQ(count(47, 5), count(47, 5));
    int half = count(50, 99);
    EXPECT_GT(half, 18 * 18 / 4);
    EXPECT_LT(half, 18 * 18 * 3 / 4);
}

}  // namespace
