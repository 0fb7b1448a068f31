/*
 * Tests GridGraph first on its own, as cell arithmetic and walkability flags, then through a
 * Pathfinder that fills it from the colliders of a scene. The scene tests place obstacles in Load,
 * call Scan or ScanAreas, and read the outcome from Graph(). The grid is a snapshot, so a change
 * to the scene shows in it only after such a call. The last test takes a full scan as the
 * reference for a partial one.
 */
#include "NavTestScene.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/CircleCollider2D.h"

using namespace eng;
using namespace nav_test;

TEST(GridGraph, CellsSitOnTheOriginAndNodeSize) {
    GridGraph g(10, 5, {-2, 3}, 0.5f);
    // A centre lies at origin plus index times node size: -2 + 4 * 0.5 = 0 and 3 + 2 * 0.5 = 4.
    EXPECT_EQ(g.CellCenter({4, 2}), Vector2(0, 4));
    EXPECT_EQ(g.CellAt({0.2f, 4.2f}), (GridCell{4, 2}));
    // Cell 0 is centred on -2 and reaches from -2.25 to -1.75. The point -2.3 is 0.6 cells left of
    // the centre and must give -1; cutting towards zero would wrongly put it in cell 0.
    EXPECT_EQ(g.CellAt({-2.2f, 3}), (GridCell{0, 0}));
    EXPECT_EQ(g.CellAt({-2.3f, 3}), (GridCell{-1, 0}));
    // Cells off the grid count as blocked, so neighbours can be probed without a bounds check.
    EXPECT_FALSE(g.IsWalkable({-1, 0}));
    EXPECT_FALSE(g.IsWalkable({10, 0}));
    EXPECT_EQ(g.WalkableCount(), 50);
    EXPECT_THROW(g.Resize(3, 3, {}, 0), std::invalid_argument);
}

TEST(GridGraph, ScanFromAGridReplacesEveryCell) {
    GridGraph g(3, 2);
    unsigned v = g.Version();
    // The flags run row by row from y = 0, so in a grid 3 wide index 5 is the cell (2, 1).
    g.ScanBlocked(std::vector<bool>{true, false, false, false, false, true});
    EXPECT_GT(g.Version(), v);
    EXPECT_FALSE(g.IsWalkable({0, 0}));
    EXPECT_TRUE(g.IsWalkable({1, 0}));
    EXPECT_FALSE(g.IsWalkable({2, 1}));
    g.ScanBlocked([](GridCell c) { return c.Y == 0; });
    EXPECT_TRUE(g.IsWalkable({2, 1}));
    EXPECT_FALSE(g.IsWalkable({1, 0}));
    // Five flags for six cells are refused.
    EXPECT_THROW(g.ScanBlocked(std::vector<bool>(5)), std::invalid_argument);
}

TEST(GridGraph, NearestWalkableTakesTheClosestOpenCellOfTheNearestRing) {
    GridGraph g(7, 7);
    g.ScanBlocked([](GridCell c) { return c.X >= 2 && c.X <= 4 && c.Y >= 2 && c.Y <= 4; });
    EXPECT_EQ(g.NearestWalkable({3, 3}, 1), std::nullopt);
    // The point lies in cell (4, 3), whose open neighbours are x = 5 with y from 2 to 4; (5, 3)
    // has the centre closest to the point.
    EXPECT_EQ(g.NearestWalkable({3.9f, 3.2f}, 1), (GridCell{5, 3}));
    EXPECT_EQ(g.NearestWalkable({2.9f, 2.1f}, 1), (GridCell{3, 1}));
    // The first ring with an open cell wins; within it, the nearest centre.
    EXPECT_EQ(g.NearestWalkable({3.3f, 2.6f}, 2), (GridCell{3, 1}));
    EXPECT_EQ(g.NearestWalkable({0, 0}), (GridCell{0, 0}));
}

TEST_F(NavTest, ScanBlocksTheCellsSolidObstaclesReachInto) {
    Pathfinder* pf = nullptr;
    Load([&](Scene& s) {
        pf = &Grid(s, 10, 10);
        Stone(s, 2, 2);
        // A small round obstacle astride two cells.
        auto& post = s.CreateObject("post");
        post.GetTransform().SetPosition({5.5f, 5});
        post.SetLayer(LayerMask::NameToLayer("Walls"));
        // The circle spans x from 5.3 to 5.7, across the cell border at 5.5, so cells 5 and 6 are
        // both blocked.
        post.AddComponent<CircleCollider2D>(0.2f);
        // Neither a trigger on the walls layer nor a solid on another blocks.
        Stone(s, 7, 7).GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        auto& crate = Stone(s, 8, 8);
        crate.SetLayer(LayerMask::NameToLayer("Default"));
        // Outside the grid: ignored.
        Stone(s, 20, 20);
    });
    pf->Scan();
    const GridGraph& g = pf->Graph();
    EXPECT_FALSE(g.IsWalkable({2, 2}));
    // The stone's edges lie exactly on the borders of its cell; touching a neighbour must not
    // block it.
    for (GridCell n : {GridCell{1, 2}, GridCell{3, 2}, GridCell{2, 1}, GridCell{2, 3}, GridCell{3, 3}})
        EXPECT_TRUE(g.IsWalkable(n)) << n.X << "," << n.Y;
    EXPECT_FALSE(g.IsWalkable({5, 5}));
    EXPECT_FALSE(g.IsWalkable({6, 5}));
    EXPECT_TRUE(g.IsWalkable({7, 7}));
    EXPECT_TRUE(g.IsWalkable({8, 8}));
    // Of 100 cells the stone takes one and the post two.
    EXPECT_EQ(g.WalkableCount(), 97);
}

TEST_F(NavTest, ARescanAfterMiningOpensTheWay) {
    Pathfinder* pf = nullptr;
    Load([&](Scene& s) {
        pf = &Grid(s, 7, 3);
        for (int y = 0; y < 3; ++y) Stone(s, 3, y);  // a wall across the grid
    });
    int scans = 0;
    pf->Scanned.Add([&] { ++scans; });
    pf->Scan();
    NavRoute blocked = pf->FindPath({0, 1}, {6, 1});
    EXPECT_FALSE(blocked.Complete);
    EXPECT_NEAR(blocked.Points.back().x, 2.0f, 1e-6f);  // as near as it gets

    Active().Destroy(*Active().Find("stone 3,1"));
    Frames(1);
    EXPECT_FALSE(pf->Graph().IsWalkable({3, 1}));  // nothing changes before the rescan
    pf->Scan();
    // Scanned fires once for each call to Scan.
    EXPECT_EQ(scans, 2);
    EXPECT_TRUE(pf->Graph().IsWalkable({3, 1}));
    NavRoute open = pf->FindPath({0, 1}, {6.2f, 1.1f});
    EXPECT_TRUE(open.Complete);
    // One point for each column from 0 to 6, with the last cell's centre replaced by the
    // destination.
    EXPECT_EQ(open.Points.size(), 7u);
    EXPECT_EQ(open.Points.back(), Vector2(6.2f, 1.1f));  // ends at the destination itself
}

TEST_F(NavTest, AnAreaScanLeavesTheCellsItTouchesAsAFullScanWould) {
    // Half-unit cells off the world's grid, and obstacles of every shape and placement.
    Pathfinder* pf = nullptr;
    Load([&](Scene& s) {
        Pathfinder::Settings settings;
        settings.Width = 24;
        settings.Height = 20;
        settings.Origin = {0.3f, -0.2f};
        settings.NodeSize = 0.5f;
        settings.ObstacleMask = LayerMask::GetMask({"Walls"});
        pf = &s.CreateObject("pathfinder").AddComponent<Pathfinder>(settings);
        // Cell borders fall at x = 0.05, 0.55, 1.05 and so on, while stone edges lie on halves, so
        // the edges cut through cells instead of lining up with them.
        for (int x = 2; x < 10; ++x) Stone(s, x, 4);
        Stone(s, 0, 0);    // over the grid's corner
        Stone(s, 12, 9);   // half outside
        auto& turned = Stone(s, 6, 7);
        turned.GetTransform().SetEulerAngles({0, 0, 30});
        auto& post = s.CreateObject("post");
        post.GetTransform().SetPosition({3.3f, 6.1f});
        post.SetLayer(LayerMask::NameToLayer("Walls"));
        post.AddComponent<CircleCollider2D>(0.35f);
        Stone(s, 8, 2).GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        Stone(s, 9, 2).SetLayer(LayerMask::NameToLayer("Default"));
    });
    pf->Scan();
    const std::vector<uint8_t> before = pf->Graph().Cells();

    // Mining and moving: the areas are where obstacles were and where they are now.
    std::vector<Rect> areas;
    auto boundsOf = [](GameObject& o) { return o.GetComponent<Collider2D>()->Bounds(); };
    for (const char* name : {"stone 4,4", "stone 5,4", "stone 0,0", "stone 12,9", "stone 6,7"}) {
        GameObject& o = *Active().Find(name);
        // The bounds are taken before the object is destroyed or moved. Without its old area in
        // the list, the cells it used to block would stay blocked.
        areas.push_back(boundsOf(o));
        Active().Destroy(o);
    }
    GameObject& post = *Active().Find("post");
    areas.push_back(boundsOf(post));
    post.GetTransform().SetPosition({5.05f, 5.2f});
    Stone(Active(), 7, 6);
    Frames(1);
    areas.push_back(boundsOf(post));
    areas.push_back(boundsOf(*Active().Find("stone 7,6")));
    areas.push_back({40, 40, 1, 1});  // off the grid: nothing to do

    int scans = 0;
    pf->Scanned.Add([&] { ++scans; });
    const unsigned version = pf->Graph().Version();
    pf->ScanAreas(areas);
    // The whole batch counts as one change with one event, however many areas it holds, so
    // listeners react once.
    EXPECT_EQ(pf->Graph().Version(), version + 1);
    EXPECT_EQ(scans, 1);
    const std::vector<uint8_t> updated = pf->Graph().Cells();
    // Makes sure the edits really changed cells, as otherwise the comparison with the full scan
    // would prove little.
    EXPECT_NE(updated, before);
    pf->Scan();
    EXPECT_EQ(updated, pf->Graph().Cells());
}
