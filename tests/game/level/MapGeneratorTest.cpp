/*
 * Checks the MapGenerator component against caves built directly by CaveGeneration from the same
 * size, fill and seed. The fixture's Make adds the component to a scene and runs the pending
 * starts; only then do the tests read the grid, rooms and wall cells. Seeds drawn at random come
 * from one global generator, so its state is set before each draw that must repeat. The text dump
 * is checked apart, on a small hand-made grid.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/CaveGeneration.h"
#include "game/level/MapGenerator.h"
#include "game/level/MapText.h"

using game::MapGenerator;
using game::MapGrid;

namespace {

// Border size and region thresholds keep their CaveSettings defaults, so a comparison holds only
// while the component generates with those same values.
game::CaveGeneration Expected(int size, int fill, int32_t seed) {
    game::CaveSettings settings;
    settings.Width = settings.Height = size;
    settings.RandomFillPercent = fill;
    game::CaveGeneration gen(settings);
    gen.Generate(seed);
    return gen;
}

class MapGeneratorTest : public ::testing::Test {
protected:
    // The cave is built in the creation step, after injection.
    MapGenerator& Make(MapGenerator::Settings settings) {
        auto& map = _scene.CreateObject("Map").AddComponent<MapGenerator>(settings);
        EXPECT_FALSE(map.IsGenerated());
        _scene.RunPendingStarts();
        EXPECT_TRUE(map.IsGenerated());
        return map;
    }
    eng::Scene _scene{0, "Level"};
};

TEST_F(MapGeneratorTest, BuildsTheFixedSeedCaveWhenItIsCreated) {
    MapGenerator::Settings settings;
    settings.LevelSize = 30;
    settings.RandomFillPercent = 48;
    auto& map = Make(settings);
    EXPECT_EQ(map.Width(), 30);
    EXPECT_EQ(map.Height(), 30);
    // The grid adds a border of two cells on each side: 30 + 2 + 2 = 34.
    EXPECT_EQ(map.Map().Width(), 34);
    EXPECT_TRUE(map.Seed().empty());
    EXPECT_EQ(map.UsedSeed(), MapGenerator::FixedSeed);
    EXPECT_TRUE(map.Map() == *Expected(30, 48, MapGenerator::FixedSeed).Map());
    ASSERT_FALSE(map.SurvivingRooms().empty());
    // Compared by address: the main room is the first surviving room itself, not a copy of it.
    EXPECT_EQ(&map.MainRoom(), map.SurvivingRooms()[0].get());

    auto& again = Make(settings);
    EXPECT_TRUE(again.Map() == map.Map()) << "a level of one size and fill has one shape";
}

TEST_F(MapGeneratorTest, ADrawnSeedComesFromTheGlobalGeneratorAndIsShownAsText) {
    MapGenerator::Settings settings;
    settings.LevelSize = 28;
    settings.UseRandomSeed = true;
    eng::Random::InitState(2024);
    int32_t drawn = eng::Random::Range(MapGenerator::SeedDrawMin, MapGenerator::SeedDrawMax);
    // The draw above moved the generator on, so the state is set again; otherwise the component
    // would draw the next number and build another cave.
    eng::Random::InitState(2024);
    auto& map = Make(settings);
    EXPECT_EQ(map.Seed(), std::to_string(drawn));
    EXPECT_TRUE(map.Map() == *Expected(28, settings.RandomFillPercent, drawn).Map());

    eng::Random::InitState(2024);
    auto& replay = Make(settings);
    EXPECT_TRUE(replay.Map() == map.Map()) << "the same run seed replays the cave";
}

TEST_F(MapGeneratorTest, TakesItsSizeFromTheCurrentLevel) {
    game::LevelSettings small, large;
    small._levelSize = 26;
    large._levelSize = 37;
    game::LevelsConfig levels;
    levels._levels = {&small, &large};
    levels.CurrentLevel = 1;
    MapGenerator::Settings settings;
    // LevelSize stays at its default here, so the 37 must come from the level at index 1.
    settings.Levels = &levels;
    auto& map = Make(settings);
    EXPECT_EQ(map.Width(), 37);
    EXPECT_EQ(map.Map().Width(), 41);
}

TEST_F(MapGeneratorTest, HandsOverWallCellsInStoneOrderWithTheOuterRingsUnbreakable) {
    MapGenerator::Settings settings;
    settings.LevelSize = 25;
    auto& map = Make(settings);
    const MapGrid& grid = map.Map();
    auto walls = map.WallCells();
    size_t expectedCount = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) expectedCount += grid(x, y) == 1;
    ASSERT_EQ(walls.size(), expectedCount);
    EXPECT_EQ(walls.front(), game::Coord(0, 0));
    EXPECT_EQ(walls[1], game::Coord(0, 1)) << "y runs inside x";
    // The order is strict, so this also shows that no cell is listed twice.
    for (size_t i = 1; i < walls.size(); ++i) {
        bool ordered = walls[i - 1].tileX < walls[i].tileX ||
                       (walls[i - 1].tileX == walls[i].tileX && walls[i - 1].tileY < walls[i].tileY);
        ASSERT_TRUE(ordered);
    }
    EXPECT_TRUE(map.IsUnbreakableCell(0, 10));
    EXPECT_TRUE(map.IsUnbreakableCell(1, 10));
    // The grid is 25 + 4 = 29 cells wide, with indices 0 to 28. Columns 27 and 28 are the two
    // outer rings on the high side, and 26 is the first breakable one.
    EXPECT_TRUE(map.IsUnbreakableCell(27, 10));
    EXPECT_TRUE(map.IsUnbreakableCell(10, 28));
    EXPECT_FALSE(map.IsUnbreakableCell(2, 10));
    EXPECT_FALSE(map.IsUnbreakableCell(26, 26));

    map.UpdateMapData(5, 5, 0);
    EXPECT_EQ(map.Map()(5, 5), 0);
    map.UpdateMapData(-1, 500, 0);  // ignored, logged
}

TEST(MapText, OneLinePerRowFromTheBottomRow) {
    MapGrid grid(3, 2, 1);
    grid(1, 0) = 0;
    grid(2, 1) = 0;
    // Row y = 0 comes out first: its floor at x = 1 gives "#.#", then row 1 with its floor at x =
    // 2 gives "##.".
    EXPECT_EQ(game::MapToText(grid), "#.#\n##.\n");
    EXPECT_EQ(game::MapToText(MapGrid()), "");
}

}  // namespace
