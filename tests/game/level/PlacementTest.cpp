#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaveTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyFactory.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/EnemySpawner.h"
#include "game/level/LevelTemplates.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/level/Room.h"
#include "game/level/Stone.h"
#include "game/level/StoneOfRandom.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootTemplates.h"
#include "game/skills/ActiveAbilities.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/GameTestSupport.h"

using game::Coord;
using game::MapGrid;
using game::Room;

namespace {

using Rooms = std::vector<std::shared_ptr<Room>>;

// The rectangle's cells as a room, in row order.
std::shared_ptr<Room> RoomOf(std::shared_ptr<MapGrid> grid, int x0, int y0, int x1, int y1) {
    // Both corners are included. The floor is carved before the Room is made, because a Room finds
    // its edge tiles by looking at the grid.
    cavetest::FillRect(*grid, x0, y0, x1, y1, MapGrid::Floor);
    std::vector<Coord> tiles;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) tiles.emplace_back(x, y);
    return std::make_shared<Room>(tiles, grid);
}

bool InRoom(const Room& room, eng::Vector2 p) {
    // Exact comparison of floats works here, since objects are placed on whole cell coordinates.
    for (Coord c : room.tiles)
        if (static_cast<float>(c.tileX) == p.x && static_cast<float>(c.tileY) == p.y) return true;
    return false;
}

// The placement steps on hand-made caves: the cave's generator stands on an object that is never
// switched on, so it builds nothing by itself; the test hands it the cave to dress.
class PlacementTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Templates and prefabs are registered before any Load, which looks them up by name.
        game::LevelTemplates::Register();
        game::LootTemplates::Register();
        game::RegisterWeaponPrefabs();
        game::RegisterEnemyPrefabs();
        eng::Prefabs::Register("PlainEnemy", [](eng::GameObject& o) { o.AddComponent<game::Enemy>(); });
        // Stands in for the chest and counts how often one is made.
        eng::Prefabs::Register("ChestMark", [this](eng::GameObject& o) {
            o.Name = "Chest";
            ++Chests;
        });
        _level._levelSize = 20;
        _levels._levels = {&_level};
        _levels.CurrentLevel = 0;
        // The default range gives 0, 1 or 2 enemies of the one kind, as the top is left out.
        Kinds(1, 0, 3);
        eng::Random::InitState(3);
    }

    // Every kind the plain enemy, each with the count range [min, max).
    void Kinds(int kinds, int min, int max) {
        // The three lists run in parallel, one entry per kind, so they are always resized
        // together. Zero kinds leaves all three empty.
        _level._enemies.assign(static_cast<size_t>(kinds), eng::Prefabs::Get("PlainEnemy"));
        _level._minEnemiesCount.assign(static_cast<size_t>(kinds), min);
        _level._maxEnemiesCount.assign(static_cast<size_t>(kinds), max);
    }

    void Load() {
        LoadScene([this](eng::Scene& s) {
            auto& blood = s.CreateObject("Blood").AddComponent<game::EffectsPool>(
                eng::Prefabs::Get(game::EnemyPrefabNames::BloodSplash), 2);
            auto& arrows = game::AddEnemyBulletPool(s, nullptr, 2);
            auto& hole = s.CreateObject("Hole");
            Hole = &hole;
            auto& transition = hole.AddComponent<game::LevelTransition>();
            // The exit starts hidden, so a test that finds it active knows that it was shown while
            // the cave was being filled.
            hole.SetActive(false);
            Counter = &s.CreateObject("Counter").AddComponent<game::EnemiesCounter>(
                game::EnemiesCounter::Settings{&transition});
            Spawner = &s.CreateObject("Spawner").AddComponent<game::EnemySpawner>(
                game::EnemySpawner::Settings{&blood, &arrows});
            Player = &s.CreateObject("Player");
            Secret = &s.CreateObject("SecretLevelTransition");
            Secret->SetActive(false);
            auto& mapObject = s.CreateObject("Map");
            mapObject.SetActive(false);
            Loot = &s.CreateObject("Loot").AddComponent<game::LootPool>(
                eng::Prefabs::Get(game::LootTemplates::LootItem), 10);
            game::MapGenerator::Settings cave;
            cave.Levels = &_levels;
            // Copied into the settings here, so a test must set RandomStones before it calls Load.
            cave.RandomStoneChance = RandomStones;
            game::MapGenerator::Links links;
            links.StonePrefab = eng::Prefabs::Get(game::LevelTemplates::Stone);
            links.RandomStonePrefab = eng::Prefabs::Get(game::LevelTemplates::RandomStone);
            links.Player = Player;
            links.Portal = Hole;
            links.Chest = eng::Prefabs::Get("ChestMark");
            links.Spawner = Spawner;
            links.Counter = Counter;
            links.SecretLevelTransition = Secret;
            Map = &mapObject.AddComponent<game::MapGenerator>(cave, links);
            auto& c = s.GetContainer();
            c.BindLazySingle<game::EnemyFactory, game::IPlacableFactory>();
            c.BindInstance(*Counter);
            c.BindInstance(*Spawner);
            c.BindInstance(*Loot);
        });
    }

    int ActiveLoot() const {
        int n = 0;
        for (auto* item : Loot->Pool()) n += item->GetGameObject().ActiveSelf();
        return n;
    }

    std::vector<eng::Vector2> EnemyCells() const {
        std::vector<eng::Vector2> cells;
        for (auto* enemy : Active().FindObjectsOfType<game::Enemy>()) cells.push_back(enemy->GetTransform().Position());
        return cells;
    }

    game::LevelSettings _level;
    game::LevelsConfig _levels;
    float RandomStones = 0;
    game::LootPool* Loot = nullptr;
    game::MapGenerator* Map = nullptr;
    game::EnemySpawner* Spawner = nullptr;
    game::EnemiesCounter* Counter = nullptr;
    eng::GameObject* Player = nullptr;
    eng::GameObject* Hole = nullptr;
    eng::GameObject* Secret = nullptr;
    // Load does not reset this, so it adds up over all the caves filled in one test.
    int Chests = 0;
};

TEST_F(PlacementTest, ACaveOfOneRoomHasNoEnemiesItsChestAtTheStartAndItsExitShownAtOnce) {
    _level._minEnemiesOnMap = 5;
    Load();
    auto grid = cavetest::SolidBordered(20);
    Rooms rooms{RoomOf(grid, 4, 4, 12, 12)};
    Map->FillCave(grid, rooms);

    // With a single room there is only one place to go: the player, the chest and the exit all
    // stand on its centre tile.
    const eng::Vector2 start = rooms[0]->GetCenterTilePoint();
    EXPECT_EQ(Player->GetTransform().Position(), start);
    ASSERT_TRUE(Map->ChestPosition().has_value());
    EXPECT_EQ(*Map->ChestPosition(), start);
    EXPECT_EQ(Chests, 1);
    // The minimum of 5 cannot be met without a second room, and the filling gives up after one
    // pass.
    EXPECT_EQ(Spawner->TotalEnemies(), 0);
    EXPECT_EQ(Map->EnemyPasses(), 1);
    EXPECT_TRUE(Hole->ActiveSelf());
    EXPECT_EQ(Hole->GetTransform().Position(), start);
}

TEST_F(PlacementTest, EveryPassEndsWhenItsMinimumCannotBeMet) {
    struct Case {
        const char* Name;
        int Kinds, Min, Max;  // per kind
        int MinOnMap, MaxOnMap;
        int Enemies;          // exactly this many
    };
    const Case cases[] = {
        {"no kinds", 0, 0, 0, 5, 10, 0},
        {"counts of nothing", 2, 0, 1, 5, 10, 0},
        {"a count range upside down gives its bottom", 1, 0, -3, 5, 10, 0},
        {"a maximum below the minimum", 1, 2, 3, 8, 3, 4},  // two rooms, two each: past 3, never 8
        {"no minimum: one pass", 1, 1, 2, 0, 10, 2},
    };
    // Enemies go to the two rooms after the first. In the fourth case each gets two: the total is
    // 0 and then 2 when the maximum of 3 is tested, so both groups are placed and make 4. Later
    // passes add nothing and the minimum of 8 is never reached, so the passes must end on their
    // own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kinds(c.Kinds, c.Min, c.Max);
        _level._minEnemiesOnMap = c.MinOnMap;
        _level._maxEnemiesOnMap = c.MaxOnMap;
        // A new scene for each case, so that the spawner and the counter start again from zero.
        Load();
        auto grid = cavetest::SolidBordered(20);
        Rooms rooms{RoomOf(grid, 3, 3, 10, 10), RoomOf(grid, 14, 3, 17, 6), RoomOf(grid, 14, 14, 17, 17)};
        Map->FillCave(grid, rooms);
        EXPECT_EQ(Spawner->TotalEnemies(), c.Enemies);
        EXPECT_EQ(Counter->TotalEnemies(), c.Enemies);
        // The cap keeps a minimum that cannot be met from looping for ever.
        EXPECT_LE(Map->EnemyPasses(), game::MapGenerator::MaxEnemyPasses);
        EXPECT_EQ(Hole->ActiveSelf(), c.Enemies == 0) << "the exit shows at once only on a level without enemies";
    }
}

// One enemy per room and pass in two rooms besides the main one: the pass runs again and again until
// the level's minimum is met, and not once more.
TEST_F(PlacementTest, ThePassRepeatsUntilTheLevelsMinimumIsMet) {
    struct Case {
        int MinOnMap;
        int Enemies, Passes;
    };
    const Case cases[] = {{1, 2, 1}, {2, 2, 1}, {3, 4, 2}, {6, 6, 3}, {7, 8, 4}, {9, 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("minimum " + std::to_string(c.MinOnMap));
        Kinds(1, 1, 2);
        _level._minEnemiesOnMap = c.MinOnMap;
        _level._maxEnemiesOnMap = 20;
        Load();
        auto grid = cavetest::SolidBordered(20);
        Rooms rooms{RoomOf(grid, 3, 3, 10, 10), RoomOf(grid, 14, 3, 17, 6), RoomOf(grid, 14, 14, 17, 17)};
        Map->FillCave(grid, rooms);
        EXPECT_EQ(Spawner->TotalEnemies(), c.Enemies);
        EXPECT_EQ(Map->EnemyPasses(), c.Passes);
    }
}

TEST_F(PlacementTest, EnemiesStandOnlyOutsideTheMainRoomAndACountIsCutToTheRoomsCells) {
    Kinds(2, 10, 11);  // ten of each kind per room, rooms of four and six cells
    _level._minEnemiesOnMap = 0;
    _level._maxEnemiesOnMap = 100;
    Load();
    auto grid = cavetest::SolidBordered(20);
    Rooms rooms{RoomOf(grid, 3, 3, 10, 10), RoomOf(grid, 14, 3, 15, 4), RoomOf(grid, 14, 14, 16, 15)};
    Map->FillCave(grid, rooms);
    // The cut is made per kind and not per room: ten becomes 4 in the first room and 6 in the
    // second, for each of two kinds, 20 in all. Eight enemies on four cells also means that
    // enemies of different kinds can share a cell.
    EXPECT_EQ(Spawner->TotalEnemies(), 2 * 4 + 2 * 6);
    for (eng::Vector2 p : EnemyCells())
        EXPECT_TRUE(InRoom(*rooms[1], p) || InRoom(*rooms[2], p)) << p.x << "," << p.y;
    EXPECT_FALSE(Hole->ActiveSelf());
    // The chest stands in a room other than the main one.
    EXPECT_TRUE(InRoom(*rooms[1], *Map->ChestPosition()) || InRoom(*rooms[2], *Map->ChestPosition()));
}

TEST_F(PlacementTest, TheMaximumIsTestedBeforeEachGroupSoOneGroupCanPassIt) {
    Kinds(2, 3, 4);  // three each time
    _level._minEnemiesOnMap = 0;
    _level._maxEnemiesOnMap = 2;
    Load();
    auto grid = cavetest::SolidBordered(20);
    Rooms rooms{RoomOf(grid, 3, 3, 10, 10), RoomOf(grid, 14, 3, 17, 6), RoomOf(grid, 14, 14, 17, 17)};
    Map->FillCave(grid, rooms);
    // The total is 0 when the first group is tested against the maximum of 2, so all three are
    // placed. At 3 the remaining groups are refused.
    EXPECT_EQ(Spawner->TotalEnemies(), 3);
}

TEST_F(PlacementTest, TheSecretEntranceHidesUnderAStoneOfTheInnerSquareOrIsLeftOutWithoutOne) {
    _level._hasSecretRoom = true;
    Load();
    auto grid = cavetest::SolidBordered(20);
    Rooms rooms{RoomOf(grid, 6, 6, 14, 14)};
    // Several seeds, since a single draw could land on a stone by luck. The same cave is filled
    // again each time.
    for (int i = 0; i < 8; ++i) {
        eng::Random::InitState(100 + i);
        Map->FillCave(grid, rooms);
        ASSERT_TRUE(Secret->ActiveSelf());
        const eng::Vector2 p = Secret->GetTransform().Position();
        // The level is 20 cells wide and the entrance keeps to cells 4 to 19 on both axes, clear
        // of the outer rings.
        EXPECT_GE(p.x, 4);
        EXPECT_LT(p.x, 20);
        EXPECT_GE(p.y, 4);
        EXPECT_LT(p.y, 20);
        EXPECT_NE(Map->StoneAt(static_cast<int>(p.x), static_cast<int>(p.y)), nullptr) << "the stone stays";
    }

    // A cave of four cells a side has stones only in its two outer rings.
    Load();
    auto tiny = cavetest::SolidBordered(4);
    Rooms one{RoomOf(tiny, 2, 2, 5, 5)};
    testsupport::LogCapture log;
    Map->FillCave(tiny, one);
    EXPECT_FALSE(Secret->ActiveSelf());
    EXPECT_GT(Map->StoneCount(), 0u);
}

TEST_F(PlacementTest, ARandomStoneThatBreaksSummonsTheLevelsFirstKindOrDropsLoot) {
    // The range [0, 1) can only give zero, so no enemies are placed by the filling and each one
    // counted later was summoned by a stone.
    Kinds(1, 0, 1);
    RandomStones = 1;  // every breakable stone
    Load();
    auto grid = cavetest::SolidBordered(20);
    Rooms rooms{RoomOf(grid, 6, 6, 14, 14)};
    Map->FillCave(grid, rooms);
    EXPECT_EQ(Map->StoneAt(0, 0)->GetComponent<game::StoneOfRandom>(), nullptr) << "the outer rings stay plain";
    int summons = 0, drops = 0;
    // Row 5 is the wall just below the room, which begins at 6. It gives eleven stones, all
    // breakable and all random.
    for (int x = 5; x <= 15; ++x) {
        game::Stone* stone = Map->StoneAt(x, 5);
        ASSERT_NE(stone, nullptr);
        ASSERT_NE(stone->GetComponent<game::StoneOfRandom>(), nullptr);
        // Both totals are taken before the break, so that the change can be put down to this one
        // stone.
        const int enemies = Counter->TotalEnemies();
        const int items = ActiveLoot();
        stone->TakeDamage(100);
        const int itemsAfter = ActiveLoot();
        if (Counter->TotalEnemies() > enemies) {
            ++summons;
            EXPECT_LE(Counter->TotalEnemies() - enemies, 2);
        } else {
            // A break that neither summons nor drops anything is left uncounted.
            drops += itemsAfter > items;
        }
        // Puts the loot back to sleep after each stone; eleven stones could otherwise use up the
        // pool of ten.
        for (auto* item : Loot->Pool()) item->GetGameObject().SetActive(false);
    }
    // Both outcomes must turn up among the eleven breaks, or one branch above was never tried.
    EXPECT_GT(summons, 0);
    EXPECT_GT(drops, 0);
    // A summoned enemy appears in the row of the stone that broke.
    for (auto* enemy : Active().FindObjectsOfType<game::Enemy>()) EXPECT_EQ(enemy->GetTransform().Position().y, 5);
}

}  // namespace
