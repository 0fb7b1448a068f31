/*
 * Checks the random dressing of a level: floor tiles, room decorations, crystal sprites and what a
 * broken random stone brings. Where the exact result matters, a test seeds the global generator
 * and reads a copy of it to know the coming draws, so the number and order of draws are part of
 * what is tested. A draw added or moved in the level code can break these tests even if the level
 * still looks right. Other checks compare counts with wide bounds or require every possible sprite
 * to turn up.
 */
#include <gtest/gtest.h>

#include <set>

#include "LevelSceneSupport.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/SpritesRandomizer.h"
#include "game/level/StoneOfRandom.h"

using game::MapGrid;

namespace {

class FloorFillTest : public ::testing::Test {
protected:
    // Each call adds a new floor object to the scene, and _map follows the latest one.
    game::FloorFill& Make(float chance) {
        auto& o = _scene.CreateObject("Floor");
        _map = &o.AddComponent<eng::Tilemap>();
        return o.AddComponent<game::FloorFill>(game::FloorFill::Settings{_map, chance});
    }
    // Sprites are compared by address, which relies on the library returning the same object for
    // the same name. Names listed twice fall together in the set.
    std::set<const eng::Sprite*> Sprites(const std::vector<std::string>& names) {
        std::set<const eng::Sprite*> out;
        for (auto& n : names) out.insert(&eng::SpriteLibrary::Get(n));
        return out;
    }
    eng::Scene _scene{0, "Floor"};
    eng::Tilemap* _map = nullptr;
    game::LevelPalette& _palette = eng::Assets::Get<game::LevelPalette>("palettes/Caves");
};

TEST_F(FloorFillTest, EveryCellButTheLastColumnAndRowGetsATile) {
    eng::Random::InitState(3);
    // A size of 29 covers cells 0 to 27 on both axes, which makes 28 * 28 = 784 tiles.
    Make(0.25f).Fill(29, 29, _palette);
    EXPECT_EQ(_map->TileCount(), 28 * 28);
    EXPECT_TRUE(_map->HasTile(0, 0));
    EXPECT_TRUE(_map->HasTile(27, 27));
    EXPECT_FALSE(_map->HasTile(28, 5));
    EXPECT_FALSE(_map->HasTile(5, 28));
    auto plain = Sprites(_palette._mainFloorTiles), decorated = Sprites(_palette._decorationFloorTiles);
    // At a chance of 0.25 about 196 of the 784 cells are decorated, with a standard deviation near
    // 12, so the bounds lie more than four deviations away.
    int decoratedCount = 0;
    for (int x = 0; x < 28; ++x)
        for (int y = 0; y < 28; ++y) {
            const eng::Sprite* tile = _map->GetTile(x, y);
            ASSERT_TRUE(plain.contains(tile) || decorated.contains(tile));
            decoratedCount += decorated.contains(tile);
        }
    // A quarter of 784 cells, give or take.
    EXPECT_GT(decoratedCount, 140);
    EXPECT_LT(decoratedCount, 260);
}

TEST_F(FloorFillTest, ChanceZeroGivesPlainFloorAndChanceOneDecoratedFloor) {
    for (float chance : {0.0f, 1.0f}) {
        eng::Random::InitState(11);
        Make(chance).Fill(12, 10, _palette);
        auto expected = Sprites(chance == 0 ? _palette._mainFloorTiles : _palette._decorationFloorTiles);
        std::set<const eng::Sprite*> seen;
        // A 12 by 10 fill leaves 11 * 9 = 99 tiles, enough for every tile of the list to be
        // expected among them.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 9; ++y) {
                ASSERT_TRUE(expected.contains(_map->GetTile(x, y))) << "chance " << chance;
                seen.insert(_map->GetTile(x, y));
            }
        EXPECT_EQ(seen, expected) << "every tile of the array comes up";
    }
}

TEST_F(FloorFillTest, EachCellTakesTwoDrawsTheChanceFirst) {
    eng::Random::InitState(5);
    // A copy taken before Fill: it yields the same numbers Fill will draw, without moving the
    // global generator.
    eng::RandomGenerator replay = eng::Random::Global();
    Make(0.5f).Fill(3, 3, _palette);
    // Filling 3 by 3 gives four cells and eight draws. The loops have to nest as Fill does, x
    // outside and y inside, or the draws land on the wrong cells.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            const bool decorated = replay.Value() < 0.5f;
            const auto& names = decorated ? _palette._decorationFloorTiles : _palette._mainFloorTiles;
            // The second draw picks the index, and its upper bound is excluded, so the list size
            // itself can be passed.
            const std::string& name = names[replay.Range(0, static_cast<int>(names.size()))];
            EXPECT_EQ(_map->GetTile(x, y), &eng::SpriteLibrary::Get(name)) << x << ", " << y;
        }
}

// Tests put their decorations into _level before LoadCave, while the scene is not yet built.
class DecorationsTest : public leveltest::CaveSceneTest {};

// Two decorations with chances 0.5 and 0.2: one draw per room decides both, so a draw below 0.2
// places both, one between them only the first, one above 0.5 neither.
TEST_F(DecorationsTest, ChancesAreIndependentThresholdsOnTheRoomsOneDraw) {
    // The prefabs add nothing to their objects, which are recognised by name alone.
    eng::Prefabs::Register("TestDecoA", [](eng::GameObject&) {});
    eng::Prefabs::Register("TestDecoB", [](eng::GameObject&) {});
    _level._decorations = {eng::Prefabs::Get("TestDecoA"), eng::Prefabs::Get("TestDecoB")};
    _level._decorationSpawnChance = {0.5f, 0.2f};
    LoadCave();
    // The fixed-seed cave of this size and fill is one room, so the room's draw is the first draw.
    ASSERT_EQ(Map->SurvivingRooms().size(), 1u);
    auto count = [&](const std::string& name) {
        int n = 0;
        // Destroyed objects may still be listed, so they are left out of the count.
        for (auto& o : Map->GetScene().Objects()) n += o->Name == name && !o->IsDestroyed();
        return n;
    };
    std::set<int> outcomes;
    // Tries seeds until all three outcomes have been seen, at most 59 of them.
    for (uint64_t seed = 1; seed < 60 && outcomes.size() < 3; ++seed) {
        // Decorations from earlier rounds stay in the scene, so each round compares the counts
        // before and after.
        const int a0 = count("TestDecoA"), b0 = count("TestDecoB");
        eng::Random::InitState(seed);
        // Reads from a temporary copy, so SpawnDecorations still gets this same number as its
        // first draw.
        const float firstRoomDraw = eng::RandomGenerator(eng::Random::Global()).Value();
        Map->SpawnDecorations();
        const int a = count("TestDecoA") - a0, b = count("TestDecoB") - b0;
        EXPECT_EQ(a, firstRoomDraw < 0.5f) << "draw " << firstRoomDraw;
        EXPECT_EQ(b, firstRoomDraw < 0.2f) << "draw " << firstRoomDraw;
        // The lower threshold is tested first: a draw of 0.1 gives 2, 0.3 gives 1 and 0.7 gives 0.
        outcomes.insert(firstRoomDraw < 0.2f ? 2 : firstRoomDraw < 0.5f ? 1 : 0);
    }
    EXPECT_EQ(outcomes.size(), 3u) << "both, the first only and neither all came up";
    // Decorations stand on free cells of a room.
    for (auto& o : Map->GetScene().Objects()) {
        if (o->Name != "TestDecoA" && o->Name != "TestDecoB") continue;
        eng::Vector2 p = o->GetTransform().Position();
        EXPECT_EQ(Map->Map()(int(p.x), int(p.y)), MapGrid::Floor);
    }
}

TEST_F(DecorationsTest, ALevelWithoutDecorationsDrawsNothing) {
    LoadCave();
    eng::Random::InitState(9);
    // If nothing is drawn, this copy and the global generator still agree on their next number.
    eng::RandomGenerator before = eng::Random::Global();
    Map->SpawnDecorations();
    EXPECT_EQ(eng::Random::Global().Next(), before.Next());
}

TEST(SpritesRandomizer, GivesOneOfThePalettesCrystalsAndRefusesAnEmptyList) {
    eng::Scene scene{0, "Crystal"};
    auto& o = scene.CreateObject("Crystal");
    auto& renderer = o.AddComponent<eng::SpriteRenderer>();
    auto& randomizer = o.AddComponent<game::SpritesRandomizer>();
    auto& palette = eng::Assets::Get<game::LevelPalette>("palettes/Snow");
    std::set<const eng::Sprite*> seen;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(randomizer.SetSprite(palette));
        seen.insert(renderer.GetSprite());
    }
    std::set<const eng::Sprite*> expected;
    for (auto& n : palette.Crystalls()) expected.insert(&eng::SpriteLibrary::Get(n));
    // Equal sets show both that no foreign sprite was given and that each crystal came up within
    // the 40 tries.
    EXPECT_EQ(seen, expected);

    testsupport::LogCapture log;
    // A palette built by default has no crystals, which must give false and a logged error.
    game::LevelPalette empty;
    EXPECT_FALSE(randomizer.SetSprite(empty));
    EXPECT_FALSE(log.Errors().empty());
}

TEST(StoneOfRandom, EnemiesComeWhenTheDrawIsAboveTheChanceAndMissingPartsAreSkipped) {
    eng::Scene scene{0, "Random"};
    // The stone is given no links, so only the reported outcome can be checked.
    auto& random = scene.CreateObject("Stone").AddComponent<game::StoneOfRandom>();
    int summons = 0, loot = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        eng::Random::InitState(seed);
        const float draw = eng::RandomGenerator(eng::Random::Global()).Value();
        auto outcome = random.SpawnAfterDestroy();
        // The comparison is strict: a draw of exactly 0.6 counts as loot.
        EXPECT_EQ(outcome == game::StoneOfRandom::Outcome::Summon, draw > 0.6f) << "draw " << draw;
        (outcome == game::StoneOfRandom::Outcome::Summon ? summons : loot)++;
    }
    // About 40 % enemies, 60 % loot.
    EXPECT_GT(summons, 120);
    // Of 400 draws about 240 should give loot and 160 enemies, so both bounds leave 40 to spare.
    EXPECT_GT(loot, 200);
}

}  // namespace
