/*
 * Plays mining on a loaded cave scene and checks what a hit does to the stone, the grid, the
 * neighbouring sprites, the path-finding grid, the loot and the sound. Each test calls LoadCave
 * first, takes stones from ReachableStone and hits them with TakeDamage, then lets scene time pass
 * with RunSeconds or RunFrames. Time matters throughout: a hit opens a short window in which
 * further hits are ignored, and a break sets off a rescan about a second later. The grid changes
 * within TakeDamage itself, while the stone object lives on to the end of the frame.
 */
#include <gtest/gtest.h>

#include "LevelSceneSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/audio/AudioOutput.h"
#include "game/Game.h"
#include "game/level/MapText.h"
#include "game/loot/LootItem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using game::Coord;
using game::MapGrid;

namespace {

class MiningTest : public leveltest::CaveSceneTest {};

TEST_F(MiningTest, EveryWallCellGetsAStoneDrawnFromItsNeighbours) {
    LoadCave();
    const MapGrid& grid = Map->Map();
    size_t walls = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            game::Stone* stone = Map->StoneAt(x, y);
            // Checks both ways: a stone on each wall cell, and none on floor.
            ASSERT_EQ(stone != nullptr, grid(x, y) == MapGrid::Wall) << x << ", " << y;
            if (!stone) continue;
            ++walls;
            EXPECT_EQ(stone->GetTransform().Position(), (eng::Vector2{float(x), float(y)}));
            EXPECT_EQ(stone->MapPosition(), Coord(x, y));
            EXPECT_EQ(stone->IsInvulnerable(), grid.RingOf(x, y) < 2) << x << ", " << y;
            ASSERT_NE(stone->Tile(), nullptr);
            // The outermost ring has one fixed sprite. Its shape could not be worked out below,
            // since some of its neighbours would lie outside the grid.
            if (grid.RingOf(x, y) == 0) {
                EXPECT_EQ(stone->Tile(), &eng::SpriteLibrary::Get("caves_wall_empty"));
                continue;
            }
            // The neighbours go in the order above, below, left, right; swapping two of them would
            // pick a different shape.
            int shape = game::TilesDrawer::ShapeIndex(grid(x, y + 1), grid(x, y - 1), grid(x - 1, y), grid(x + 1, y));
            EXPECT_EQ(stone->Tile(), Drawer->ShapeSprite(shape)) << x << ", " << y;
        }
    EXPECT_EQ(Map->StoneCount(), walls);
    // The floor has one column and one row fewer than the grid.
    EXPECT_EQ(Floor->FloorTileMap()->TileCount(), (grid.Width() - 1) * (grid.Height() - 1));
}

TEST_F(MiningTest, AThreeHitPointStoneBreaksOnTheThirdCountedHit) {
    LoadCave();
    game::Stone* stone = ReachableStone();
    ASSERT_NE(stone, nullptr);
    ASSERT_EQ(stone->Hp(), 3);
    // A raw pointer cannot tell that its object is gone, but this reference turns false. The cell
    // is copied for the same reason, as it is needed after the break.
    eng::Ref<game::Stone> ref(stone);
    const Coord cell = stone->MapPosition();

    stone->TakeDamage(1);
    EXPECT_EQ(stone->Hp(), 2);
    EXPECT_EQ(ActiveEffects(), 1);
    RunSeconds(0.1f);
    stone->TakeDamage(1);  // inside the window: no damage and no effect
    EXPECT_EQ(stone->Hp(), 2);
    EXPECT_EQ(ActiveEffects(), 1);
    // Adds up to 0.1 + 0.42 = 0.52 s, by which time the window opened by the first hit is over and
    // the next hit counts.
    RunSeconds(0.42f);  // 0.52 s after the first hit
    stone->TakeDamage(1);
    EXPECT_EQ(stone->Hp(), 1);
    RunSeconds(0.52f);
    stone->TakeDamage(0);  // counted: a window and an effect, but no damage
    EXPECT_EQ(stone->Hp(), 1);
    EXPECT_TRUE(stone->IsInvulnerable());
    RunSeconds(0.52f);
    stone->TakeDamage(1);
    EXPECT_EQ(stone->Hp(), 0);
    // No frame has run since the last hit: the cell is floor and the map has let go of the stone
    // already, although the object still exists.
    EXPECT_EQ(Map->Map()(cell.tileX, cell.tileY), MapGrid::Floor);
    EXPECT_EQ(Map->StoneAt(cell.tileX, cell.tileY), nullptr);
    RunFrames(1);
    EXPECT_FALSE(ref) << "the stone object is gone at the end of the frame";
}

TEST_F(MiningTest, ABrokenStoneRedrawsItsNeighboursAndRaisesMapChangedWhileStillWall) {
    LoadCave();
    // Several stones, so that the one above a broken stone and the one below both show up.
    int checkedAbove = 0, checkedBelow = 0;
    for (int k = 0; k < 40; ++k) {
        game::Stone* stone = ReachableStone(k);
        if (!stone) break;
        const Coord c = stone->MapPosition();
        if (Map->Map()(c.tileX, c.tileY) != MapGrid::Wall) continue;
        int heard = 0;
        // The handler runs inside TakeDamage, before the cell is cleared, so listeners still find
        // the wall and its stone. It captures locals of this loop by reference, which is why it is
        // removed before the pass ends.
        auto connection = Map->MapChanged.Add([&] {
            ++heard;
            EXPECT_EQ(Map->Map()(c.tileX, c.tileY), MapGrid::Wall);
            EXPECT_NE(Map->StoneAt(c.tileX, c.tileY), nullptr);
        });
        const size_t before = Map->StoneCount();
        stone->TakeDamage(5);
        connection.Remove();
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(Map->StoneCount(), before - 1);
        const MapGrid& grid = Map->Map();
        const Coord around[4] = {{c.tileX, c.tileY + 1}, {c.tileX, c.tileY - 1}, {c.tileX - 1, c.tileY}, {c.tileX + 1, c.tileY}};
        // The expected shapes are worked out from the grid after the break, so a neighbour left
        // with its old sprite fails here. Ring 0 is skipped, because it keeps its fixed sprite.
        for (Coord n : around) {
            game::Stone* neighbour = Map->StoneAt(n.tileX, n.tileY);
            if (!neighbour || grid.RingOf(n.tileX, n.tileY) == 0) continue;
            int shape = game::TilesDrawer::ShapeIndex(grid(n.tileX, n.tileY + 1), grid(n.tileX, n.tileY - 1),
                                                      grid(n.tileX - 1, n.tileY), grid(n.tileX + 1, n.tileY));
            EXPECT_EQ(neighbour->Tile(), Drawer->ShapeSprite(shape));
            // A redraw must not change which stones can be broken: rings 0 and 1 stay invulnerable
            // and the others stay open to hits.
            EXPECT_EQ(neighbour->IsInvulnerable(), grid.RingOf(n.tileX, n.tileY) < 2);
        }
        if (game::Stone* above = Map->StoneAt(c.tileX, c.tileY + 1); above && grid.RingOf(c.tileX, c.tileY + 1) > 0) {
            EXPECT_TRUE(above->ShadowShown()) << "the stone above now casts its shadow on the new floor";
            ++checkedAbove;
        }
        // Only counted, as its sprite was compared in the loop above.
        if (Map->StoneAt(c.tileX, c.tileY - 1)) ++checkedBelow;
        RunSeconds(0.6f);
    }
    // Without these counts the test could pass on a run in which no stone above or below was ever
    // looked at.
    EXPECT_GT(checkedAbove, 0);
    EXPECT_GT(checkedBelow, 0);
}

TEST_F(MiningTest, SeveralBreaksWithinASecondCauseOneRescanASecondAfterTheFirst) {
    LoadCave();
    EXPECT_EQ(Map->GraphScans(), 1) << "the start scans at once";
    RunSeconds(1.2f);
    EXPECT_EQ(Map->GraphScans(), 2) << "and once more a second later";
    // The fixture's own count runs one behind GraphScans: 1 against 2 here, 2 against 3 at the
    // end.
    EXPECT_EQ(Scans, 1);

    game::Stone* first = ReachableStone(0);
    game::Stone* second = ReachableStone(1);
    game::Stone* third = ReachableStone(2);
    ASSERT_TRUE(first && second && third);
    const Coord firstCell = first->MapPosition();
    const eng::GridCell navCell{firstCell.tileX, firstCell.tileY};
    EXPECT_FALSE(Nav->Graph().IsWalkable(navCell));
    // Timeline from this break: further breaks at 0.3 s, still no rescan at 0.9 s, rescan done by
    // 1.1 s. If later breaks restarted the wait, it would not be due before 1.3 s.
    first->TakeDamage(3);
    EXPECT_TRUE(Map->IsMapScanning());
    RunSeconds(0.3f);
    second->TakeDamage(3);
    third->TakeDamage(3);
    RunSeconds(0.6f);  // 0.9 s after the first break
    EXPECT_EQ(Map->GraphScans(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(Map->GraphScans(), 3);
    // Both full scans belong to the start of the level.
    EXPECT_EQ(Map->FullGraphScans(), 2) << "mining rescans only the cells of the broken stones";
    EXPECT_FALSE(Map->IsMapScanning());
    EXPECT_TRUE(Nav->Graph().IsWalkable(navCell)) << "the mined cell is open to the path-finding grid";
    // Two more seconds show that the second and third breaks left no rescan of their own waiting.
    RunSeconds(2);
    EXPECT_EQ(Map->GraphScans(), 3);
    EXPECT_EQ(Scans, 2);
}

TEST_F(MiningTest, ABreakDuringTheStartsPendingScanAddsNoRescan) {
    LoadCave();
    // Breaks a stone right after loading, while the start's second scan is still due. That scan
    // serves the break too, so the count stops at 2.
    ReachableStone()->TakeDamage(3);
    RunSeconds(1.1f);
    EXPECT_EQ(Map->GraphScans(), 2);
    RunSeconds(2);
    EXPECT_EQ(Map->GraphScans(), 2);
}

TEST_F(MiningTest, CrystalsVanishOnTheBorderAndABrokenCrystalStoneDropsOneCredit) {
    // Set before loading, because the cave's stones are made during LoadCave.
    _level._crystallSpawnChance = 1;  // every stone rolls a crystal
    LoadCave();
    const MapGrid& grid = Map->Map();
    for (Coord c : Map->StoneCells())
        ASSERT_EQ(Map->StoneAt(c.tileX, c.tileY)->HasCrystall(), grid.RingOf(c.tileX, c.tileY) >= 2);

    game::Stone* stone = ReachableStone();
    const eng::Vector2 at = stone->GetTransform().Position();
    stone->TakeDamage(1);
    EXPECT_TRUE(stone->HasCrystall()) << "the window after a hit leaves the crystal alone";
    // Waits out the window of the first hit; otherwise the next one would be ignored and nothing
    // would drop.
    RunSeconds(0.6f);
    stone->TakeDamage(5);
    int dropped = 0;
    // The pool also holds idle items, so only the active ones count as dropped.
    for (game::LootItem* item : Loot->Pool())
        if (item->GetGameObject().ActiveSelf()) {
            ++dropped;
            EXPECT_EQ(item->Type(), game::LootType::Credits);
            EXPECT_EQ(item->GetTransform().Position(), at);
        }
    EXPECT_EQ(dropped, 1);
}

TEST_F(MiningTest, AStoneThatKeepsItsCellLeavesTheGridAlone) {
    LoadCave();
    game::Stone* breakable = ReachableStone();
    const Coord c = breakable->MapPosition();
    // A stone of its own whose break must not touch the cave.
    auto& object = Map->GetScene().CreateObject("Loose");
    object.AddComponent<eng::SpriteRenderer>();
    game::Stone::Settings settings;
    // With this off, the break leaves the map alone, even though the stone is given the map and
    // the cell of a real stone.
    settings.RedrawTiles = false;
    auto& loose = object.AddComponent<game::Stone>(settings, game::Stone::Links{});
    loose.Initialize(nullptr, c, Map, false, nullptr);
    int heard = 0;
    auto connection = Map->MapChanged.Add([&] { ++heard; });
    loose.TakeDamage(10);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Map->Map()(c.tileX, c.tileY), MapGrid::Wall);
    // The map still names its own stone for the cell, not the loose one that broke.
    EXPECT_EQ(Map->StoneAt(c.tileX, c.tileY), breakable);
    connection.Remove();
}

TEST_F(MiningTest, TheDumpedMapIsTheGridAsItStandsWithMinedCellsAsFloor) {
    LoadCave();
    game::Stone* stone = ReachableStone();
    const Coord c = stone->MapPosition();
    stone->TakeDamage(3);
    RunFrames(2);
    const auto path = std::filesystem::temp_directory_path() / "cavebound-dump-test.txt";
    game::DumpCurrentMap(path.string());
    std::stringstream text;
    // The temporary stream closes at the end of this statement, so the file is no longer open when
    // it is removed; Windows would refuse to delete it otherwise.
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(text.str(), game::MapToText(Map->Map()));
    // Row y is line y from the top of the file.
    std::string line;
    std::istringstream rows(text.str());
    // Reads tileY + 1 lines, so the last one kept is the row of the mined cell.
    for (int y = 0; y <= c.tileY; ++y) std::getline(rows, line);
    EXPECT_EQ(line[c.tileX], '.');
}

TEST_F(MiningTest, BreaksInOneFrameMakeOneStoneSound) {
    eng::AudioOutput::Shutdown();
    LoadCave();
    // No frame runs between these two breaks, so they share one sound. After 0.6 s a further break
    // makes its own.
    ReachableStone(0)->TakeDamage(3);
    ReachableStone(1)->TakeDamage(3);
    EXPECT_EQ(eng::AudioOutput::Recorder()->CountOf("stone_break"), 1u);
    RunSeconds(0.6f);
    ReachableStone(0)->TakeDamage(3);
    EXPECT_EQ(eng::AudioOutput::Recorder()->CountOf("stone_break"), 2u);
}

}  // namespace

namespace {

// Bursts of mining on caves of several sizes: after each rescan the path-finding grid, updated only
// under the broken stones, is the one a full scan of the cave gives.
TEST_F(MiningTest, AfterBurstsOfMiningThePathGridIsWhatAFullScanGives) {
    struct Cave {
        int size, fill;
    };
    for (Cave cave : {Cave{25, 45}, Cave{46, 50}, Cave{70, 47}}) {
        SCOPED_TRACE("size " + std::to_string(cave.size));
        _level._levelSize = cave.size;
        LoadCave(cave.fill);
        RunSeconds(1.2f);  // the start's own scans are over
        // A second path-finder with the same settings, which only ever scans in full. It is made
        // anew for each cave, in the scene just loaded.
        auto& oracle = Active().CreateObject("Oracle").AddComponent<eng::Pathfinder>(Nav->GetSettings());
        int broken = 0;
        for (int burst = 0; burst < 4; ++burst) {
            // A dozen stones within the second, some side by side, some opening into the rock.
            for (int k = 0; k < 12; ++k) {
                // Jumps about among the first nine reachable stones, in the order 0, 5, 1, 6, 2,
                // 7, 3, 8, 4, 0, 5, 1, so that one burst opens cells in different places.
                if (game::Stone* stone = ReachableStone((k * 5) % 9)) {
                    stone->TakeDamage(5);
                    ++broken;
                }
                // Twelve steps of 0.05 s make 0.6 s, so the burst ends before the rescan of its
                // first break. The 1.1 s after it then lets that rescan finish before the grids
                // are compared.
                RunSeconds(0.05f);
            }
            RunSeconds(1.1f);
            oracle.Scan();
            ASSERT_EQ(Nav->Graph().Cells(), oracle.Graph().Cells()) << "after burst " << burst;
        }
        // At most 4 * 12 = 48 stones can break, so nearly every try must have found one.
        EXPECT_GT(broken, 40);
        EXPECT_EQ(Map->FullGraphScans(), 2) << "the mining itself never scans the whole grid";
        // Two scans at the start and at least one for each of the four bursts.
        EXPECT_GE(Map->GraphScans(), 6);
    }
}

}  // namespace
