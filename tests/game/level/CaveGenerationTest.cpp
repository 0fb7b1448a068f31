#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"

using game::CaveGeneration;
using game::CaveSettings;
using game::Coord;
using game::MapGrid;

namespace {

TEST(CaveGeneration, EveryRoomIsReachableAndTheOuterRingsAreRock) {
    // 6 sizes, 5 fills and 5 seeds make 150 caves; the message names the three numbers, so a
    // failing cave can be made again alone.
    for (int size : {12, 16, 25, 33, 50, 80}) {
        for (int fill : {35, 45, 48, 52, 58}) {
            for (int32_t seed : {-7007, -1, 0, 4242, 9999}) {
                auto gen = cavetest::GenerationFor(size, fill);
                gen.Generate(seed);
                cavetest::ExpectSoundCave(gen, "size " + std::to_string(size) + " fill " + std::to_string(fill) + " seed " +
                                         std::to_string(seed));
            }
        }
    }
}

TEST(CaveGeneration, SeveralRoomsAreAllJoinedToTheMainRoom) {
    // A large cave, so that the forced passes have work to do.
    auto gen = cavetest::GenerationFor(120, 50);
    gen.Generate(-7007);
    // With a single room there would be nothing to join, so the test first makes sure of at least
    // four.
    ASSERT_GE(gen.SurvivingRooms().size(), 4u);
    cavetest::ExpectSoundCave(gen, "size 120");
    for (const auto& room : gen.SurvivingRooms()) {
        EXPECT_FALSE(room->connectedRooms.empty());
        for (const game::Room* other : room->connectedRooms) EXPECT_TRUE(other->IsConnected(*room)) << "symmetric";
    }
}

TEST(CaveGeneration, TheSameSeedGivesTheSameCave) {
    auto a = cavetest::GenerationFor(40, 48);
    auto b = cavetest::GenerationFor(40, 48);
    a.Generate(-7007);
    b.Generate(-7007);
    EXPECT_TRUE(*a.Map() == *b.Map());
    ASSERT_EQ(a.SurvivingRooms().size(), b.SurvivingRooms().size());
    for (size_t i = 0; i < a.SurvivingRooms().size(); ++i)
        EXPECT_EQ(a.SurvivingRooms()[i]->tiles, b.SurvivingRooms()[i]->tiles);

    // Equal maps would also come from a generator that ignores its seed, so three other seeds must
    // each give a different one.
    int differing = 0;
    for (int32_t seed : {1, 2, 3}) {
        b.Generate(seed);
        differing += !(*a.Map() == *b.Map());
    }
    EXPECT_EQ(differing, 3);
}

// Caves fixed for good: a grid hash and a room count per size, fill and seed, taken from the plain
// version of every step. Any change to the generation's speed must leave all of them as they are.
TEST(CaveGeneration, SeedTableStaysAsItWas) {
    struct Case {
        int size, fill;
        int32_t seed;
        uint64_t hash;
        size_t rooms;
    };
    const Case cases[] = {
        {25, 47, -7007, 0x5a370cda03b4f06aull, 2},
        {25, 47, -1, 0xf8a72ea4c3eed8d3ull, 1},
        {25, 47, 0, 0xd4e236dfb71d1706ull, 1},
        {25, 47, 1, 0xbb3ed1ba4af20489ull, 1},
        {25, 47, 4242, 0xd130aecb1789fbc7ull, 1},
        {25, 47, 9999, 0x55fff4ac083a46b2ull, 1},
        {50, 47, -7007, 0x8f8d295d3738deb0ull, 4},
        {50, 47, -1, 0x202011a64dc8ad07ull, 1},
        {50, 47, 0, 0x077f8fd95099e934ull, 1},
        {50, 47, 1, 0x0b3bad4997bf3c41ull, 3},
        {50, 47, 4242, 0x9ef55baee883fa61ull, 2},
        {50, 47, 9999, 0xa3ab744ae4368ab0ull, 1},
        {100, 47, -7007, 0x2c90464453d0129aull, 4},
        {100, 47, -1, 0x9acf1d915048f7c9ull, 3},
        {100, 47, 0, 0x59fcb2b8efec3c0bull, 2},
        {100, 47, 1, 0x73121d0bd7fb75b1ull, 2},
        {100, 47, 4242, 0x89121d0ce751cb51ull, 2},
        {100, 47, 9999, 0x36bec84761a34640ull, 3},
        {200, 47, -7007, 0xc54919170c96e3bcull, 4},
        {200, 47, -1, 0xe6e7b7c0bcf8a944ull, 6},
        {200, 47, 0, 0xd4fa35b593f7fe7cull, 5},
        {200, 47, 1, 0x23f9489af0305b4eull, 5},
        {200, 47, 4242, 0xd2321f7919284788ull, 10},
        {200, 47, 9999, 0xfc8bdfe63da4b22aull, 6},
        {200, 50, -7007, 0xf943f71868ede53cull, 13},
        {200, 50, -1, 0x1f95e74339d1059full, 21},
        {200, 50, 0, 0x0b4b6eae2450c494ull, 19},
        {200, 50, 1, 0xdef5f7d80ebd5553ull, 32},
        {200, 50, 4242, 0xa7fe1fb457f1ab26ull, 29},
        {200, 50, 9999, 0x86f9895a799d2b70ull, 20},
        {60, 55, -7007, 0xacc4451a4e7c9f43ull, 5},
        {60, 55, -1, 0x0d0ffdcf00b0371bull, 1},
        {60, 55, 0, 0x894eb41ba8679e3eull, 2},
        {60, 55, 1, 0x87dc11e56e995516ull, 3},
        {60, 55, 4242, 0xe08dd0bd6a566fb4ull, 2},
        {60, 55, 9999, 0xcfbf4a32a35e0928ull, 3},
    };
    for (const Case& c : cases) {
        auto gen = cavetest::GenerationFor(c.size, c.fill);
        gen.Generate(c.seed);
        uint64_t hash = 1469598103934665603ull;  // FNV-1a over the cells, column by column
        const MapGrid& grid = *gen.Map();
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y) {
                hash ^= static_cast<uint64_t>(grid(x, y));
                hash *= 1099511628211ull;
            }
        std::string what = "size " + std::to_string(c.size) + " fill " + std::to_string(c.fill) + " seed " +
                           std::to_string(c.seed);
        EXPECT_EQ(hash, c.hash) << what;
        EXPECT_EQ(gen.SurvivingRooms().size(), c.rooms) << what;
    }
}

TEST(CaveGeneration, ACaveWithoutRoomsIsMadeAgainFromTheNextSeed) {
    // Find a seed whose own cave keeps no room but whose successor does.
    auto probe = cavetest::GenerationFor(25, 56);
    int32_t failing = 0;
    bool found = false;
    // Takes the first seed that fails while its successor succeeds, so that exactly one retry is
    // needed. The right-hand call runs only after the left one failed.
    for (int32_t seed = -10000; seed < -9000 && !found; ++seed)
        if (!probe.TryGenerate(seed) && probe.TryGenerate(seed + 1)) failing = seed, found = true;
    ASSERT_TRUE(found);

    auto gen = cavetest::GenerationFor(25, 56);
    gen.Generate(failing);
    // The failed attempt counts too, so one retry makes 2.
    EXPECT_EQ(gen.Attempts(), 2);
    EXPECT_EQ(gen.UsedSeed(), failing + 1);
    EXPECT_FALSE(gen.UsedFallbackRoom());
    auto direct = cavetest::GenerationFor(25, 56);
    direct.Generate(failing + 1);
    EXPECT_TRUE(*gen.Map() == *direct.Map());
    cavetest::ExpectSoundCave(gen, "retried");
}

TEST(CaveGeneration, WhenNoSeedGivesARoomOneIsCarvedInTheCentre) {
    // A fill of 100 gives no room in any attempt, which uses up the first try and every retry.
    auto gen = cavetest::GenerationFor(25, 100);
    gen.Generate(-7007);
    EXPECT_EQ(gen.Attempts(), CaveGeneration::MaxRegenerations + 1);
    EXPECT_TRUE(gen.UsedFallbackRoom());
    ASSERT_EQ(gen.SurvivingRooms().size(), 1u);
    const auto& room = *gen.SurvivingRooms()[0];
    EXPECT_EQ(room.roomSize, 49);
    EXPECT_EQ(room.tiles.front(), Coord(13, 13));  // the disc around the middle of the range 2..24
    EXPECT_TRUE(room.connectedRooms.empty());
    cavetest::ExpectSoundCave(gen, "fallback");
}

TEST(CaveGeneration, DegenerateSettingsStillGiveAMainRoom) {
    struct Case {
        int size, border, fill, roomThreshold, wallThreshold;
    } cases[] = {
        {0, 2, 47, 24, 50},    // no grid at all
        {1, 2, 47, 24, 50},    // smaller than the border
        {2, 2, 47, 24, 50},    // nothing inside the range
        {3, 2, 47, 24, 50},    // one cell inside the range
        {-5, 2, 47, 24, 50},
        {25, 0, 47, 24, 50},   // no border
        {25, -3, 47, 24, 50},  // a negative border
        {25, 2, 0, 24, 50},    // empty fill
        {25, 2, 47, 0, 50},    // every floor region a room
        {25, 2, 47, 1000, 50}, // no floor region can be a room
        {12, 2, 40, 24, 500},  // every wall region opens
        {25, 2, -20, 24, 50},
        {25, 2, 250, 24, 50},
    };
    for (auto c : cases) {
        CaveSettings settings;
        settings.Width = settings.Height = c.size;
        settings.BorderSize = c.border;
        settings.RandomFillPercent = c.fill;
        settings.RoomThreshholdSize = c.roomThreshold;
        settings.WallThresholdSize = c.wallThreshold;
        CaveGeneration gen(settings);
        gen.Generate(-7007);
        std::string what = "size " + std::to_string(c.size) + " border " + std::to_string(c.border) + " fill " +
                           std::to_string(c.fill) + " room threshold " + std::to_string(c.roomThreshold) +
                           " wall threshold " + std::to_string(c.wallThreshold);
        // The generator raises sizes it cannot use: with a border of 2, a requested 0 or -5 must
        // come out as at least 3.
        EXPECT_GE(gen.Width(), gen.BorderSize() + 1) << what;
        cavetest::ExpectSoundCave(gen, what);
    }
}

TEST(CaveGeneration, ATinyCaveKeepsItsBorderWhenItsWallsArePruned) {
    // Small caves have walls below the threshold; opening them must not open the border rings.
    for (int size = 4; size <= 15; ++size)
        for (int fill : {30, 45, 55})
            for (int32_t seed : {-7007, 5, 77}) {
                auto gen = cavetest::GenerationFor(size, fill);
                gen.Generate(seed);
                cavetest::ExpectSoundCave(gen, "size " + std::to_string(size) + " fill " + std::to_string(fill));
            }
}

TEST(CaveGeneration, ExtremeSeedsWrapInsteadOfOverflowing) {
    auto gen = cavetest::GenerationFor(25, 100);
    gen.Generate(INT32_MAX - 3);
    // Ten steps on from the first seed: three reach INT32_MAX, the fourth wraps to INT32_MIN and
    // six more give INT32_MIN + 6. The fill of 100 forces all the retries, and a different retry
    // limit would move this number.
    EXPECT_EQ(gen.UsedSeed(), INT32_MIN + 6);
    EXPECT_TRUE(gen.UsedFallbackRoom());
}

}  // namespace
