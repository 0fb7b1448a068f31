/*
 * Helpers for the cave tests: builders of grids and generators, and the check that a finished cave
 * must pass. ExpectSoundCave compares sizes, looks at the outer rings, then floods the floor from
 * the first tile of the main room and asks whether each tile of each room was reached. The flood
 * is written on its own, so it does not rely on the generator's view of which rooms are connected.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include "game/level/CaveGeneration.h"
#include "game/level/MapGrid.h"

namespace cavetest {

// A bordered grid for an inner size with a border of 2, every cell wall.
inline std::shared_ptr<game::MapGrid> SolidBordered(int levelSize, int border = 2) {
    // The border is added on both sides: size 25 with border 2 gives 29 by 29 cells.
    return std::make_shared<game::MapGrid>(levelSize + 2 * border, levelSize + 2 * border, game::MapGrid::Wall);
}

// Sets every cell of the rectangle [x0, x1] x [y0, y1] (ends included).
inline void FillRect(game::MapGrid& grid, int x0, int y0, int x1, int y1, int value) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) grid(x, y) = value;
}

inline game::CaveGeneration GenerationFor(int levelSize, int fill = 47) {
    game::CaveSettings settings;
    settings.Width = settings.Height = levelSize;
    settings.RandomFillPercent = fill;
    return game::CaveGeneration(settings);
}

// Floor cells reachable from (x, y) through side neighbours, as a grid of 0/1 marks.
inline std::vector<std::vector<char>> FloodFloor(const game::MapGrid& grid, int x, int y) {
    std::vector<std::vector<char>> seen(grid.Width(), std::vector<char>(grid.Height(), 0));
    std::vector<std::pair<int, int>> stack{{x, y}};
    // The start is marked unchecked, so it must lie inside the grid. Marking a cell when it is
    // pushed keeps it from entering the stack twice.
    seen[x][y] = 1;
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        const int nx[4] = {cx - 1, cx + 1, cx, cx};
        const int ny[4] = {cy, cy, cy - 1, cy + 1};
        for (int i = 0; i < 4; ++i) {
            // Contains has to come first, since it guards the two lookups after it.
            if (!grid.Contains(nx[i], ny[i]) || seen[nx[i]][ny[i]] || grid(nx[i], ny[i]) != 0) continue;
            seen[nx[i]][ny[i]] = 1;
            stack.emplace_back(nx[i], ny[i]);
        }
    }
    return seen;
}

// What every finished cave must hold, whatever its settings.
inline void ExpectSoundCave(const game::CaveGeneration& gen, const std::string& what) {
    const game::MapGrid& grid = *gen.Map();
    int b = gen.BorderSize();
    ASSERT_EQ(grid.Width(), gen.Width() + 2 * b) << what;
    ASSERT_EQ(grid.Height(), gen.Height() + 2 * b) << what;
    // No more than two outer rings are checked; with a border of 0 no cell qualifies.
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.RingOf(x, y) < std::min(b, 2)) {
                ASSERT_EQ(grid(x, y), 1) << what << " ring cell " << x << ", " << y;
            }

    const auto& rooms = gen.SurvivingRooms();
    ASSERT_FALSE(rooms.empty()) << what;
    EXPECT_TRUE(rooms[0]->isMainRoom) << what;
    game::Coord start = rooms[0]->tiles.front();
    auto reach = FloodFloor(grid, start.tileX, start.tileY);
    for (size_t i = 0; i < rooms.size(); ++i) {
        const auto& room = *rooms[i];
        EXPECT_TRUE(room.isAccessibleFromMainRoom) << what << " room " << i;
        // Rooms must run from large to small, equal sizes allowed, with the main room first.
        if (i > 0) {
            EXPECT_LE(room.roomSize, rooms[i - 1]->roomSize) << what;
        }
        // The carved room does not depend on the threshold and may be smaller, as with a threshold
        // of 1000.
        if (!gen.UsedFallbackRoom()) {
            EXPECT_GE(room.roomSize, gen.Settings().RoomThreshholdSize) << what;
        }
        for (const game::Coord& c : room.tiles) {
            ASSERT_TRUE(gen.IsInMapRange(c.tileX, c.tileY)) << what;
            ASSERT_EQ(grid(c.tileX, c.tileY), 0) << what;
            ASSERT_TRUE(reach[c.tileX][c.tileY]) << what << ": room " << i << " cell " << c.tileX << ", "
                                                << c.tileY << " cannot be reached from the main room";
        }
    }
}

}  // namespace cavetest
