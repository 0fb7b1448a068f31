/*
 * Checks how the tile drawer dresses a wall stone: which sprite it gets from its neighbours,
 * whether it casts a shadow and whether it can be broken. The fixture registers the level
 * templates and initialises one drawer in a scene of its own before each test. The tests then make
 * fresh stones, draw them against small hand-made grids and read the result back from the stone.
 * Sprites are compared by library name, so the expected shapes can be written as text.
 */
#include <gtest/gtest.h>

#include "support/GameTestSupport.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/LevelPalette.h"
#include "game/level/LevelTemplates.h"
#include "game/level/Stone.h"
#include "game/level/TilesDrawer.h"

using game::Coord;
using game::MapGrid;

namespace {

class TilesDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::LevelTemplates::Register();
        _drawer = &_scene.CreateObject("Drawer").AddComponent<game::TilesDrawer>();
        _drawer->Init(_palette);
    }
    game::Stone& NewStone() {
        return *_scene.Instantiate(eng::Prefabs::Get(game::LevelTemplates::Stone)).GetComponent<game::Stone>();
    }
    // The name the palette gives, so a frame suffix of the library does not matter.
    static std::string NameOf(const game::Stone& stone) {
        // Sprites are matched by address, so one that merely looks the same does not count. A
        // stone with no sprite, or with one from outside the library, ends the loop and gives
        // "(none)".
        for (const auto& name : eng::SpriteLibrary::Names())
            if (&eng::SpriteLibrary::Get(name) == stone.Tile()) return name;
        return "(none)";
    }

    eng::Scene _scene{0, "Drawer"};
    game::LevelPalette& _palette = eng::Assets::Get<game::LevelPalette>("palettes/Caves");
    game::TilesDrawer* _drawer = nullptr;
};

TEST_F(TilesDrawerTest, InitPaintsTheBackgroundInTheWallColour) {
    // SetUp has already called Init, so the colour is there before any stone is drawn.
    EXPECT_EQ(_scene.System<eng::CameraRig>().View().Background, _palette.WallsColor());
}

// Every neighbour pattern of a stone well inside the grid: its sprite, and a shadow exactly when the
// cell below is floor.
TEST_F(TilesDrawerTest, PicksTheWallShapeFromTheFourNeighbours) {
    struct Case {
        int up, down, left, right;
        const char* shape;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "single"},       {0, 0, 0, 1, "rightSingle"}, {0, 0, 1, 0, "leftSingle"},
        {0, 0, 1, 1, "singleMiddle"}, {0, 1, 0, 0, "singleBottom"}, {0, 1, 0, 1, "bottomCL"},
        {0, 1, 1, 0, "bottomCR"},     {0, 1, 1, 1, "bottom"},      {1, 0, 0, 0, "singleTop"},
        {1, 0, 0, 1, "topCL"},        {1, 0, 1, 0, "topCR"},       {1, 0, 1, 1, "top"},
        {1, 1, 0, 0, "singleCross"},  {1, 1, 0, 1, "rightWall"},   {1, 1, 1, 0, "leftWall"},
        {1, 1, 1, 1, "empty"},
    };
    for (const Case& c : cases) {
        // Up is y + 1 and down is y - 1. The row 0, 1, 0, 1 has wall only below and to the right,
        // which must give bottomCL and no shadow; 1, 0, 0, 1 must give topCL, with a shadow
        // because the cell below is floor.
        MapGrid grid(9, 9, MapGrid::Floor);
        grid(4, 4) = MapGrid::Wall;
        grid(4, 5) = c.up;
        grid(4, 3) = c.down;
        grid(3, 4) = c.left;
        grid(5, 4) = c.right;
        // Diagonals never matter.
        grid(3, 3) = grid(5, 5) = MapGrid::Wall;
        game::Stone& stone = NewStone();
        _drawer->DrawTile(stone, Coord(4, 4), grid);
        const std::string what = std::to_string(c.up) + std::to_string(c.down) + std::to_string(c.left) +
                                 std::to_string(c.right);
        EXPECT_EQ(NameOf(stone), std::string("caves_wall_") + c.shape) << what;
        EXPECT_EQ(stone.ShadowShown(), c.down == 0) << what;
        EXPECT_FALSE(stone.IsInvulnerable()) << what;
        if (stone.ShadowShown()) {
            // The shadow is read from the stone's first child, so the child order in the stone
            // template matters here.
            EXPECT_EQ(stone.GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<eng::SpriteRenderer>()->GetSprite(),
                      stone.Tile())
                << "the shadow has the wall's own shape";
        }
    }
}

TEST_F(TilesDrawerTest, TheTwoOuterRingsAreUnbreakableAndTheOuterOneIsPlain) {
    MapGrid grid(9, 9, MapGrid::Wall);
    for (int x = 2; x <= 6; ++x)
        for (int y = 2; y <= 6; ++y) grid(x, y) = MapGrid::Floor;

    struct Case {
        int x, y;
        bool invulnerable;
        const char* sprite;
    };
    // The cell 1, 4 has wall above, below and to its left and floor at 2, 4, hence leftWall; 4, 7
    // has floor only below it, at 4, 6, hence top.
    const Case cases[] = {
        {0, 4, true, "caves_wall_empty"},  {8, 4, true, "caves_wall_empty"}, {4, 0, true, "caves_wall_empty"},
        {4, 8, true, "caves_wall_empty"},  {0, 0, true, "caves_wall_empty"},
        // Inner ring: unbreakable, but drawn by its neighbours (floor to its right here).
        {1, 4, true, "caves_wall_leftWall"}, {4, 7, true, "caves_wall_top"},
    };
    for (const Case& c : cases) {
        game::Stone& stone = NewStone();
        // The stone is given a crystal before it is drawn, since otherwise its absence afterwards
        // would prove nothing.
        stone.Initialize(nullptr, Coord(c.x, c.y), nullptr, true, &_palette);
        ASSERT_TRUE(stone.HasCrystall());
        _drawer->DrawTile(stone, Coord(c.x, c.y), grid);
        const std::string what = std::to_string(c.x) + ", " + std::to_string(c.y);
        EXPECT_EQ(stone.IsInvulnerable(), c.invulnerable) << what;
        EXPECT_EQ(NameOf(stone), c.sprite) << what;
        EXPECT_FALSE(stone.HasCrystall()) << what << ": a rolled crystal goes with the ring";
        const int hp = stone.Hp();
        stone.TakeDamage(100);
        EXPECT_EQ(stone.Hp(), hp) << what;
        EXPECT_FALSE(stone.GetGameObject().IsDestroyed()) << what;
    }
    // The outer ring's stone gets no shadow even over floor; the third ring is breakable.
    MapGrid open(9, 9, MapGrid::Floor);
    game::Stone& edge = NewStone();
    _drawer->DrawTile(edge, Coord(3, 0), open);
    EXPECT_FALSE(edge.ShadowShown());
    game::Stone& inner = NewStone();
    inner.Initialize(nullptr, Coord(2, 2), nullptr, true, &_palette);
    // The ring follows from the coordinates, not from the cell's content: 2, 2 is two cells from
    // the rim, and this grid even holds floor there.
    _drawer->DrawTile(inner, Coord(2, 2), grid);
    EXPECT_FALSE(inner.IsInvulnerable());
    EXPECT_TRUE(inner.HasCrystall());
}

TEST_F(TilesDrawerTest, AReadOutsideTheGridIsLoggedAndTheSpriteKept) {
    testsupport::LogCapture log;
    MapGrid grid(5, 5, MapGrid::Wall);
    game::Stone& stone = NewStone();
    // This first call, at 1, 1, has all four neighbours inside the grid and gives the stone a
    // sprite to keep. The second, at 0, 3, needs the cell at x = -1. CheckNearestTiles is called
    // directly because DrawTile draws the outer ring plain.
    _drawer->CheckNearestTiles(stone, Coord(1, 1), grid);
    const eng::Sprite* before = stone.Tile();
    ASSERT_NE(before, nullptr);
    _drawer->CheckNearestTiles(stone, Coord(0, 3), grid);
    EXPECT_EQ(stone.Tile(), before);
    EXPECT_TRUE(log.ErrorContains("POSITION IS 0 3"));
}

}  // namespace
