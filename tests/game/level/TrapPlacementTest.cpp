/*
 * Checks where traps may stand in a cave: on the floor of a room other than the first, or in a
 * wall looking into such a room, and not beside the first room, which is the start. Generated
 * caves of several sizes go through a checker that works the rules out again from the grid and the
 * room lists. Further tests cover repeatable seeds, the cap on the total, cells already taken, and
 * a small hand-built cave whose spots can be counted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaveTestSupport.h"
#include "game/level/TrapPlacement.h"

namespace {

using game::TrapPlacement;
using game::TrapSurface;
using Cell = std::pair<int, int>;

// What any choice of spots must hold, checked cell by cell against the grid and rooms themselves.
void ExpectSoundSpots(const game::CaveGeneration& cave, const std::vector<TrapPlacement::Request>& requests,
                      const std::vector<TrapPlacement::Spot>& spots, const TrapPlacement::Settings& settings,
                      const std::string& what) {
    const game::MapGrid& grid = *cave.Map();
    const auto& rooms = cave.SurvivingRooms();
    std::set<Cell> mainRoom, otherRooms;
    // The first room in the list is taken as the start room, so the order of the rooms matters.
    for (game::Coord c : rooms[0]->tiles) mainRoom.insert({c.tileX, c.tileY});
    for (size_t r = 1; r < rooms.size(); ++r)
        for (game::Coord c : rooms[r]->tiles) otherRooms.insert({c.tileX, c.tileY});
    // Looks at the cell itself and its eight neighbours, so touching the start room by a corner is
    // already too near.
    auto nearMain = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (mainRoom.contains({x + dx, y + dy})) return true;
        return false;
    };
    std::set<Cell> used;
    std::vector<int> perRequest(requests.size(), 0);
    EXPECT_LE(static_cast<int>(spots.size()), settings.MaxTraps) << what;
    for (const auto& spot : spots) {
        const int x = spot.Cell.tileX, y = spot.Cell.tileY;
        // Request is an index into requests, so it is checked with an ASSERT before it is used; a
        // failure leaves this function but not the calling test.
        ASSERT_LT(spot.Request, requests.size()) << what;
        ++perRequest[spot.Request];
        EXPECT_TRUE(used.insert({x, y}).second) << what << ": two traps on " << x << "," << y;
        EXPECT_FALSE(nearMain(x, y)) << what << ": a trap beside the start room at " << x << "," << y;
        if (requests[spot.Request].On == TrapSurface::Floor) {
            EXPECT_EQ(grid(x, y), game::MapGrid::Floor) << what;
            EXPECT_TRUE(otherRooms.contains({x, y})) << what;
            EXPECT_EQ(spot.FacingX, 0);
            EXPECT_EQ(spot.FacingY, 0);
            continue;
        }
        EXPECT_EQ(grid(x, y), game::MapGrid::Wall) << what;
        // The sum is 1 only for the four straight directions: 0, 0 gives 0 and a diagonal such as
        // 1, -1 gives 2.
        EXPECT_EQ(std::abs(spot.FacingX) + std::abs(spot.FacingY), 1) << what;
        const int fx = x + spot.FacingX, fy = y + spot.FacingY;
        EXPECT_TRUE(otherRooms.contains({fx, fy})) << what << ": a wall trap facing no room";
        // The lane is the run of floor that starts at the faced cell and goes on in the facing
        // direction until a wall or the grid's end. Contains is asked first so that the grid is
        // not read outside its bounds.
        int lane = 0;
        for (int lx = fx, ly = fy; grid.Contains(lx, ly) && grid(lx, ly) == game::MapGrid::Floor;
             lx += spot.FacingX, ly += spot.FacingY)
            ++lane;
        EXPECT_GE(lane, settings.MinLane) << what;
    }
    // Count is an upper limit: too few fitting cells, or the cap on the total, may leave a request
    // with fewer.
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_LE(perRequest[i], requests[i].Count) << what;
}

TEST(TrapPlacement, SpotsStandOnFreeFloorOrInWallsFacingARoomAwayFromTheStartForEveryCave) {
    const std::vector<TrapPlacement::Request> requests{
        {3, TrapSurface::Floor}, {2, TrapSurface::Wall}, {2, TrapSurface::Floor}, {4, TrapSurface::Wall}};
    const TrapPlacement::Settings settings;
    int cavesWithRooms = 0;
    for (int size : {30, 44, 60})
        for (int32_t seed : {-7007, 1, 2, 3, 77}) {
            const std::string what = "size " + std::to_string(size) + " seed " + std::to_string(seed);
            auto cave = cavetest::GenerationFor(size);
            cave.Generate(seed);
            const auto spots = TrapPlacement(settings).Choose(*cave.Map(), cave.SurvivingRooms(), requests, 5);
            if (cave.SurvivingRooms().size() < 2) {
                EXPECT_TRUE(spots.empty()) << what << ": only the start room";
                continue;
            }
            ++cavesWithRooms;
            ExpectSoundSpots(cave, requests, spots, settings, what);
            EXPECT_FALSE(spots.empty()) << what;
        }
    // Three sizes and five seeds make 15 caves. Asking for 8 with a second room keeps the test
    // from passing merely because most caves skipped the checks.
    EXPECT_GE(cavesWithRooms, 8);
}

TEST(TrapPlacement, TheSameCaveAndSeedGiveTheSameSpotsAndTheCapHoldsWhateverIsAsked) {
    auto cave = cavetest::GenerationFor(60);
    cave.Generate(3);
    ASSERT_GE(cave.SurvivingRooms().size(), 2u);
    const std::vector<TrapPlacement::Request> many{{16, TrapSurface::Floor}, {16, TrapSurface::Wall}};
    TrapPlacement::Settings capped;
    capped.MaxTraps = 5;
    auto key = [](const std::vector<TrapPlacement::Spot>& spots) {
        std::vector<Cell> cells;
        for (const auto& s : spots) cells.push_back({s.Cell.tileX, s.Cell.tileY});
        return cells;
    };
    const auto first = TrapPlacement(capped).Choose(*cave.Map(), cave.SurvivingRooms(), many, 11);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(key(first), key(TrapPlacement(capped).Choose(*cave.Map(), cave.SurvivingRooms(), many, 11)));
    EXPECT_NE(key(first), key(TrapPlacement(capped).Choose(*cave.Map(), cave.SurvivingRooms(), many, 12)));

    // A cell taken already (the chest's) is left alone, however often it would be drawn.
    const game::Coord chest = first.front().Cell;
    // The taken cell is one that seed 11 really chose, so it is known to be a fitting one; eight
    // other seeds must all pass it over.
    for (uint64_t seed = 0; seed < 8; ++seed)
        for (const auto& spot : TrapPlacement(capped).Choose(*cave.Map(), cave.SurvivingRooms(), many, seed, {chest}))
            EXPECT_FALSE(spot.Cell.tileX == chest.tileX && spot.Cell.tileY == chest.tileY);
}

TEST(TrapPlacement, ARequestGetsNoMoreThanTheCaveHasRoomFor) {
    // A start room and one small room of 3 x 2 cells, joined by nothing (placement does not care).
    auto grid = cavetest::SolidBordered(20);
    cavetest::FillRect(*grid, 3, 3, 8, 8, game::MapGrid::Floor);
    cavetest::FillRect(*grid, 14, 14, 16, 15, game::MapGrid::Floor);
    std::vector<game::Coord> start, small;
    for (int x = 3; x <= 8; ++x)
        for (int y = 3; y <= 8; ++y) start.emplace_back(x, y);
    for (int x = 14; x <= 16; ++x)
        for (int y = 14; y <= 15; ++y) small.emplace_back(x, y);
    std::vector<std::shared_ptr<game::Room>> rooms{std::make_shared<game::Room>(start, grid),
                                                   std::make_shared<game::Room>(small, grid)};
    // The small room has 3 * 2 = 6 floor cells for the ten floor traps asked for. Walls at x = 13
    // and x = 17 in rows 14 and 15 look along three cells, which makes four wall spots; the walls
    // above and below look along only two.
    const auto spots = TrapPlacement().Choose(*grid, rooms, {{10, TrapSurface::Floor}, {10, TrapSurface::Wall}}, 1);
    int floors = 0, walls = 0;
    for (const auto& s : spots) (s.Request == 0 ? floors : walls)++;
    EXPECT_EQ(floors, 6);
    // Only the walls at the ends of its three-cell rows see a lane of three.
    EXPECT_EQ(walls, 4);
}

}  // namespace
