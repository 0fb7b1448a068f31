#include <gtest/gtest.h>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"

using game::CaveGeneration;
using game::Coord;
using game::MapGrid;

namespace {

struct LineCase {
    Coord from;
    Coord to;
    std::vector<Coord> expected;
};

TEST(CaveLine, WalksFromTheStartAndStopsOneCellShort) {
    const std::vector<LineCase> cases = {
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{10, 10}, {8, 15}, {{10, 10}, {10, 11}, {9, 12}, {9, 13}, {8, 14}}},
        {{3, 3}, {4, 4}, {{3, 3}}},         // diagonal neighbour: the start alone
        {{3, 3}, {2, 2}, {{3, 3}}},
        {{7, 7}, {7, 7}, {}},               // to itself: nothing
        {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},  // backwards along x
        {{0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
        // the mirror of the first: the gradient steps the other way
        {{0, 0}, {-5, -2}, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}, {-4, -2}}},
    };
    for (const auto& c : cases) {
        auto line = CaveGeneration::GetLine(c.from, c.to);
        EXPECT_EQ(line, c.expected) << "from (" << c.from.tileX << ", " << c.from.tileY << ") to (" << c.to.tileX
                                    << ", " << c.to.tileY << ")";
    }
}

TEST(CaveLine, EveryCellItMakesIsMarkedEmpty) {
    for (const Coord& c : CaveGeneration::GetLine({2, 9}, {17, 3})) EXPECT_TRUE(c.Empty);
}

TEST(CaveCircle, ClearsADiscOfFortyNineCellsInsideTheRange) {
    auto gen = cavetest::GenerationFor(30);
    gen.SetMap(cavetest::SolidBordered(30));
    gen.DrawCircle({15, 15}, 4);
    const MapGrid& grid = *gen.Map();
    int floor = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) floor += grid(x, y) == 0;
    EXPECT_EQ(floor, 49);
    EXPECT_EQ(grid(19, 15), 0);
    EXPECT_EQ(grid(15, 11), 0);
    EXPECT_EQ(grid(18, 18), 1);  // 9 + 9 > 16
}

TEST(CaveCircle, NeverTouchesCellsOutsideTheRange) {
    // Level size 30: the range is bordered 2..29 on both axes.
    auto gen = cavetest::GenerationFor(30);
    gen.SetMap(cavetest::SolidBordered(30));
    gen.DrawCircle({2, 2}, 4);    // the low corner: may open bordered 2 and 3, never 0 and 1
    gen.DrawCircle({29, 29}, 4);  // the high corner: inner 28 and 29 (bordered 30, 31) stay rock
    const MapGrid& grid = *gen.Map();
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            bool inRange = x >= 2 && x < 30 && y >= 2 && y < 30;
            if (!inRange) {
                EXPECT_EQ(grid(x, y), 1) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(grid(2, 2), 0);
    EXPECT_EQ(grid(29, 29), 0);
}

}  // namespace
