#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <queue>
#include <random>

#include "engine/nav/GridAStar.h"

using namespace eng;

namespace {
// Every step of a path is one of the eight moves, onto open cells, without cutting corners.
void ExpectValid(const GridGraph& g, const GridPath& p) {
    for (size_t i = 0; i < p.Cells.size(); ++i) {
        EXPECT_TRUE(g.IsWalkable(p.Cells[i]));
        if (i == 0) continue;
        GridCell a = p.Cells[i - 1], b = p.Cells[i];
        int dx = b.X - a.X, dy = b.Y - a.Y;
        EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy));
        if (dx && dy) {
            EXPECT_TRUE(g.IsWalkable({a.X + dx, a.Y}));
            EXPECT_TRUE(g.IsWalkable({a.X, a.Y + dy}));
        }
    }
}

GridGraph FromRows(const std::vector<std::string>& rows) {
    // The first row is the top (highest y).
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    GridGraph g(w, h);
    g.ScanBlocked([&](GridCell c) { return rows[h - 1 - c.Y][c.X] == '#'; });
    return g;
}

// The cheapest cost by the same moves, by plain Dijkstra, to check the search against.
float ReferenceCost(const GridGraph& g, GridCell s, GridCell t) {
    std::vector<float> best(g.Width() * g.Height(), INFINITY);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    best[g.Index(s)] = 0;
    q.push({0, g.Index(s)});
    while (!q.empty()) {
        auto [d, i] = q.top();
        q.pop();
        if (d > best[i]) continue;
        GridCell c{i % g.Width(), i / g.Width()};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                GridCell n{c.X + dx, c.Y + dy};
                if (!g.IsWalkable(n)) continue;
                if (dx && dy && (!g.IsWalkable({c.X + dx, c.Y}) || !g.IsWalkable({c.X, c.Y + dy}))) continue;
                float nd = d + (dx && dy ? 1.41421356f : 1.0f);
                if (nd < best[g.Index(n)]) {
                    best[g.Index(n)] = nd;
                    q.push({nd, g.Index(n)});
                }
            }
    }
    return best[g.Index(t)];
}
}  // namespace

TEST(GridAStar, OpenGroundGivesStraightAndDiagonalPaths) {
    GridGraph g(8, 8);
    GridAStar search;
    auto straight = search.FindPath(g, {0, 0}, {4, 0});
    EXPECT_TRUE(straight.Complete);
    EXPECT_EQ(straight.Cells.size(), 5u);
    EXPECT_FLOAT_EQ(straight.Cost, 4);
    auto diagonal = search.FindPath(g, {0, 0}, {3, 3});
    EXPECT_EQ(diagonal.Cells.size(), 4u);
    EXPECT_NEAR(diagonal.Cost, 3 * std::sqrt(2.0f), 1e-4f);
    auto same = search.FindPath(g, {2, 2}, {2, 2});
    EXPECT_TRUE(same.Complete);
    EXPECT_EQ(same.Cells, (std::vector<GridCell>{{2, 2}}));
}

TEST(GridAStar, PathsGoRoundWallsAndNeverCutACorner) {
    GridAStar search;
    auto g = FromRows({
        "......",
        "..#...",
        "..#...",
        "..#...",
        "......",
    });
    auto p = search.FindPath(g, {0, 2}, {5, 2});
    EXPECT_TRUE(p.Complete);
    ExpectValid(g, p);
    EXPECT_NEAR(p.Cost, ReferenceCost(g, {0, 2}, {5, 2}), 1e-4f);

    // One corner closed: the diagonal is not allowed, the way round costs 2.
    auto corner = FromRows({
        "..",
        ".#",
    });
    auto round = search.FindPath(corner, {0, 0}, {1, 1});
    EXPECT_EQ(round.Cells, (std::vector<GridCell>{{0, 0}, {0, 1}, {1, 1}}));
    // Both closed: the diagonal cell cannot be reached at all.
    auto both = FromRows({
        "#.",
        ".#",
    });
    auto none = search.FindPath(both, {0, 0}, {1, 1});
    EXPECT_FALSE(none.Complete);
    EXPECT_EQ(none.Cells, (std::vector<GridCell>{{0, 0}}));
}

TEST(GridAStar, AnUnreachableGoalGivesThePathToTheNearestReachedCell) {
    GridAStar search;
    auto g = FromRows({
        ".....#...",
        ".....#.#.",
        ".....#...",
        "......###",
    });
    // The goal's pocket (x 6..8, y 1..3) is sealed off, its corner at (5, 0) too: the path ends at
    // the reached cell nearest the goal.
    auto p = search.FindPath(g, {0, 3}, {6, 2});
    EXPECT_FALSE(p.Complete);
    ExpectValid(g, p);
    EXPECT_EQ(p.Cells.front(), (GridCell{0, 3}));
    EXPECT_EQ(p.Cells.back(), (GridCell{4, 2}));
    // A blocked goal is never reached either, but the path ends beside it.
    auto beside = search.FindPath(g, {0, 3}, {5, 2});
    EXPECT_FALSE(beside.Complete);
    EXPECT_EQ(beside.Cells.back(), (GridCell{4, 2}));
    // A blocked start gives nothing.
    EXPECT_TRUE(search.FindPath(g, {5, 3}, {0, 0}).Cells.empty());
}

TEST(GridAStar, CostsMatchAPlainSearchOnRandomCaves) {
    std::mt19937 rng(7);
    GridAStar search;  // one search object across sizes and runs, as the pathfinder keeps it
    for (int run = 0; run < 60; ++run) {
        int w = 5 + run % 23, h = 4 + (run * 7) % 19;
        GridGraph g(w, h);
        std::bernoulli_distribution wall(0.3);
        g.ScanBlocked([&](GridCell) { return wall(rng); });
        std::uniform_int_distribution<int> x(0, w - 1), y(0, h - 1);
        GridCell s{x(rng), y(rng)}, t{x(rng), y(rng)};
        g.SetWalkable(s, true);
        g.SetWalkable(t, true);
        auto p = search.FindPath(g, s, t);
        float ref = ReferenceCost(g, s, t);
        SCOPED_TRACE(run);
        ExpectValid(g, p);
        EXPECT_EQ(p.Complete, std::isfinite(ref));
        if (p.Complete) {
            EXPECT_NEAR(p.Cost, ref, 1e-3f);
            EXPECT_EQ(p.Cells.back(), t);
        }
    }
}
